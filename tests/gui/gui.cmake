# Windows on a display of their own: every test here runs under tests/gui/with-xvfb.sh (its own
# X server) and carries the label `gui`. kivo_add_gui_test(<target> <suite> <cases...>) registers
# one CTest test per case, each in its own process.
set(KIVO_WITH_XVFB ${CMAKE_SOURCE_DIR}/tests/gui/with-xvfb.sh)
set(KIVO_GUI_ARTEFACTS ${CMAKE_BINARY_DIR}/gui-artefacts)

get_property(player_install_added GLOBAL PROPERTY KIVO_GUI_PLAYER_INSTALL)
if(NOT player_install_added)
    set_property(GLOBAL PROPERTY KIVO_GUI_PLAYER_INSTALL TRUE)
    find_program(KIVO_NPM_FOR_TESTS npm REQUIRED)
    add_test(NAME gui_player_install
             COMMAND ${CMAKE_COMMAND} -DNPM=${KIVO_NPM_FOR_TESTS} -DFOLDER=${KIVO_RUFFLE_INSTALL}
                     -P ${CMAKE_SOURCE_DIR}/tests/gui/InstallPlayer.cmake)
    set_tests_properties(gui_player_install PROPERTIES
        LABELS gui FIXTURES_SETUP movie_player TIMEOUT 300)
endif()

# kivo_add_display_cases(<target> <suite> <player> [WM] <cases...>): one test per case; with
# player TRUE it waits for the movie player's install and gets two cores and more time; with WM
# each case runs under openbox (label `wm` as well), as on a user's desktop.
function(kivo_add_display_cases target suite player)
    target_compile_definitions(${target} PRIVATE KIVO_GUI_ARTEFACTS="${KIVO_GUI_ARTEFACTS}")
    cmake_parse_arguments(ARG "WM" "" "" ${ARGN})
    set(xvfb ${KIVO_WITH_XVFB})
    set(labels gui)
    if(ARG_WM)
        list(APPEND xvfb --openbox)
        list(APPEND labels wm)
    endif()
    foreach(case ${ARG_UNPARSED_ARGUMENTS})
        add_test(NAME ${suite}.${case}
                 COMMAND ${xvfb} $<TARGET_FILE:${target}> --gtest_filter=${suite}.${case})
        if(player)
            # A web view and its player take two cores while they start.
            set_tests_properties(${suite}.${case} PROPERTIES
                LABELS "${labels}" TIMEOUT 400 PROCESSORS 2 FIXTURES_REQUIRED movie_player
                ENVIRONMENT "LC_ALL=C.UTF-8;KIVO_RUFFLE_DIR=${KIVO_RUFFLE_DIR}")
        else()
            set_tests_properties(${suite}.${case} PROPERTIES
                LABELS "${labels}" TIMEOUT 120 ENVIRONMENT "LC_ALL=C.UTF-8")
        endif()
    endforeach()
endfunction()

function(kivo_add_gui_test target suite)
    kivo_add_display_cases(${target} ${suite} TRUE ${ARGN})
endfunction()

# kivo_add_window_test(<target> <suite> <cases...>): as kivo_add_gui_test, for windows that need
# neither the movie player nor a second core.
function(kivo_add_window_test target suite)
    kivo_add_display_cases(${target} ${suite} FALSE ${ARGN})
endfunction()

# kivo_add_wm_window_test(<target> <suite> <cases...>) and kivo_add_wm_gui_test: as the two
# above, each case under openbox.
function(kivo_add_wm_window_test target suite)
    kivo_add_display_cases(${target} ${suite} FALSE WM ${ARGN})
endfunction()
function(kivo_add_wm_gui_test target suite)
    kivo_add_display_cases(${target} ${suite} TRUE WM ${ARGN})
endfunction()

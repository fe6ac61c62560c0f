# The studio under a seeded random user (tests/studio/gui/KivoRandomInput.cpp, label
# random_input). Built with the windows; registered only in the sanitizer build, where a fault it
# provokes is reported. Each example design gets 30 s with its own seed, on an X server of its
# own; the effects run has a window manager on it (openbox), as on a user's desktop. The
# toolkit's own leaks would drown LeakSanitizer's report, so the run leaves leaks out; the
# sanitizer pass's other tests still check them, and so does the exporter the studio runs.
add_executable(kivo_random_input ${CMAKE_CURRENT_LIST_DIR}/gui/KivoRandomInput.cpp)
target_link_libraries(kivo_random_input PRIVATE studio_gui)
add_dependencies(kivo_random_input pextor)
if(KIVO_SANITIZE)
    # <design>:<seed>[:wm]
    set(kivo_random_designs sample:11 effects:12:wm menus:13 media/media:14)
    foreach(entry ${kivo_random_designs})
        string(REPLACE ":" ";" parts ${entry})
        list(GET parts 0 design)
        list(GET parts 1 seed)
        get_filename_component(name ${design} NAME)
        set(xvfb ${CMAKE_SOURCE_DIR}/tests/gui/with-xvfb.sh)
        set(labels random_input)
        if(entry MATCHES ":wm$")
            list(APPEND xvfb --openbox)
            list(APPEND labels wm)
        endif()
        add_test(NAME random_input.${name}
                 COMMAND ${xvfb} $<TARGET_FILE:kivo_random_input>
                         --design ${CMAKE_SOURCE_DIR}/examples/${design}.kvd --seed ${seed}
                         --seconds 30 --exporter $<TARGET_FILE:pextor>
                         --help-folder ${CMAKE_BINARY_DIR}/studio/help
                         --log ${CMAKE_BINARY_DIR}/random-input/${name}.log)
        set_tests_properties(random_input.${name} PROPERTIES
            LABELS "${labels}" TIMEOUT 240 PROCESSORS 2
            ENVIRONMENT "LC_ALL=C.UTF-8;ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=1")
    endforeach()
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/random-input)
endif()

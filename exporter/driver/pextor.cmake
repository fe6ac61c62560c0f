# The pextor program: `pextor -e design.kvd movie.swf`, or `... __preview__` for its window.
# pextor itself links no window library: with the windowed layer its window is the module
# pextor-preview.so (exporter/preview), loaded beside it only when a run has something to show
# and a display is named; without it, the stderr stand-in answers.
add_executable(pextor ${CMAKE_CURRENT_LIST_DIR}/PextorMain.cpp)
if(TARGET pextor_preview)
    # The module resolves the export, its state and the message service against the program:
    # every object of the exporter is linked in, and the program's symbols are exported. (A
    # module that needs more of the libraries below fails to load, which the window checks of
    # tests/exporter/preview show.) Libraries the program does not call are not loaded.
    target_link_libraries(pextor PRIVATE exporter)
    target_link_options(pextor PRIVATE LINKER:--whole-archive $<TARGET_FILE:exporter>
                        LINKER:--no-whole-archive LINKER:--as-needed)
    set_target_properties(pextor PROPERTIES ENABLE_EXPORTS ON)
    target_compile_definitions(pextor PRIVATE KIVO_WINDOWED_PEXTOR)
    # Building pextor builds the window it loads.
    add_dependencies(pextor pextor_preview)
else()
    target_link_libraries(pextor PRIVATE exporter)
endif()
# Installed beside the studio, which runs it from its own folder.
include(GNUInstallDirs)
install(TARGETS pextor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

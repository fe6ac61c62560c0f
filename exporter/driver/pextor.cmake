# The pextor program: `pextor -e design.kvd movie.swf`, or `... __preview__` for its window.
# pextor itself links no window library: with the windowed layer its window is the module
# pextor-preview.so (exporter/preview), loaded beside it only when a run has something to show
# and a display is named; without it, the stderr stand-in answers.
add_executable(pextor ${CMAKE_CURRENT_LIST_DIR}/PextorMain.cpp)
if(TARGET pextor_preview)
    # The module resolves the export, its state and the message service against the program:
    # every object of the exporter and of platform_core is linked in (platform_gui is compiled
    # in batches, and a batch the module needs may call more of platform_core than the file it
    # needs), and the program exports what the module leaves
    # undefined, and nothing else (a version script written from the built module). (A module
    # that needs more of the libraries below fails to load, which the window checks of
    # tests/exporter/preview show.) Libraries the program does not call are not loaded.
    # Exporting every symbol would export the program's own copies of standard-library
    # templates too, and the toolkit and web engine the module loads would bind to those instead
    # of their own: in the sanitizer build, instrumented code run on the engine's objects.
    target_link_libraries(pextor PRIVATE exporter)
    target_link_options(pextor PRIVATE LINKER:--whole-archive $<TARGET_FILE:exporter>
                        $<TARGET_FILE:platform_core> LINKER:--no-whole-archive LINKER:--as-needed)
    set(pextor_exports ${CMAKE_CURRENT_BINARY_DIR}/pextor.exports)
    add_custom_command(OUTPUT ${pextor_exports}
        COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DMODULE=$<TARGET_FILE:pextor_preview>
                -DOUT=${pextor_exports} -P ${CMAKE_CURRENT_LIST_DIR}/ProgramExports.cmake
        DEPENDS pextor_preview ${CMAKE_CURRENT_LIST_DIR}/ProgramExports.cmake
        COMMENT "Listing what pextor exports to pextor-preview.so")
    # Building pextor builds the window it loads.
    add_custom_target(pextor_exports DEPENDS ${pextor_exports})
    add_dependencies(pextor pextor_exports)
    set_target_properties(pextor PROPERTIES ENABLE_EXPORTS ON)
    target_link_options(pextor PRIVATE LINKER:--version-script=${pextor_exports})
    set_property(TARGET pextor APPEND PROPERTY LINK_DEPENDS ${pextor_exports})
    target_compile_definitions(pextor PRIVATE KIVO_WINDOWED_PEXTOR)
else()
    target_link_libraries(pextor PRIVATE exporter)
endif()
# Installed beside the studio, which runs it from its own folder.
include(GNUInstallDirs)
install(TARGETS pextor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

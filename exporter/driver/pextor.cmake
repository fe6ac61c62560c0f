# The pextor program: `pextor -e design.kvd movie.swf`, or `... __preview__` for its window.
# With the windowed layer it links the window (used only when a display is there and the run
# needs it); without it, the stderr stand-in answers.
add_executable(pextor ${CMAKE_CURRENT_LIST_DIR}/PextorMain.cpp)
if(TARGET exporter_preview)
    target_link_libraries(pextor PRIVATE exporter_preview)
    target_compile_definitions(pextor PRIVATE KIVO_WINDOWED_PEXTOR)
else()
    target_link_libraries(pextor PRIVATE exporter)
endif()
# Installed beside the studio, which runs it from its own folder.
include(GNUInstallDirs)
install(TARGETS pextor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Export driver, main timeline and pextor's start-up.
kivo_add_test(exporter_driver_tests LIBS exporter swf_reader export_driver_support kivo_test_user
    SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/driver/CommandLineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/EffectMovieTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/ExportDriverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/FontCodesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/FrameSamplingTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/GoldenMovieTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/InterruptedExportTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/MainTimelineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/MoviePathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/NavigationActionTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/PreviewLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/driver/WindowLibrariesTest.cpp
)
target_include_directories(exporter_driver_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(exporter_driver_tests PRIVATE
    KIVO_MEDIA_SAMPLE_FOLDER="${CMAKE_SOURCE_DIR}/examples/media")
if(TARGET pextor)
    # The built program, run by the tests that check it from the outside.
    add_dependencies(exporter_driver_tests pextor)
    target_compile_definitions(exporter_driver_tests PRIVATE
        KIVO_PEXTOR_PATH="$<TARGET_FILE:pextor>"
        KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd")
    # Loaded into the program to stop it once it has flushed a part file, so that a test can
    # interrupt an export while its files are half made.
    add_library(hold_at_part_files MODULE ${CMAKE_CURRENT_LIST_DIR}/driver/HoldAtPartFiles.c)
    target_link_libraries(hold_at_part_files PRIVATE ${CMAKE_DL_LIBS})
    add_dependencies(exporter_driver_tests hold_at_part_files)
    target_compile_definitions(exporter_driver_tests PRIVATE
        KIVO_HOLD_AT_PART_FILES="$<TARGET_FILE:hold_at_part_files>")
    add_test(NAME pextor_command_line
        COMMAND ${CMAKE_COMMAND} -DPEXTOR=$<TARGET_FILE:pextor>
                -DSAMPLE=${CMAKE_SOURCE_DIR}/examples/sample.kvd
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/pextor_command_line
                -P ${CMAKE_CURRENT_LIST_DIR}/driver/RunPextor.cmake)
endif()
if(TARGET pextor_preview)
    # The window module the program loads for a preview (its loading is checked from outside).
    add_dependencies(exporter_driver_tests pextor_preview)
    target_compile_definitions(exporter_driver_tests PRIVATE
        KIVO_PREVIEW_MODULE="$<TARGET_FILE:pextor_preview>")
endif()

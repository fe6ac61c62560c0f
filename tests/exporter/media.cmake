# Image and audio exporters and their readers.
kivo_add_test(exporter_media_tests LIBS exporter swf_reader export_driver_support SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/media/MediaTestFiles.cpp
    ${CMAKE_CURRENT_LIST_DIR}/media/AudioExporterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/media/ImageExporterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/media/MediaReadersTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/media/MediaSampleTest.cpp
)
target_include_directories(exporter_media_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(exporter_media_tests PRIVATE
    KIVO_MEDIA_SAMPLE_FOLDER="${CMAKE_SOURCE_DIR}/examples/media")
if(TARGET pextor)
    # The built program, run by the test that checks it from the outside.
    add_dependencies(exporter_media_tests pextor)
    target_compile_definitions(exporter_media_tests PRIVATE KIVO_PEXTOR_PATH="$<TARGET_FILE:pextor>")
endif()

# Shape exporters: definitions decoded back through the test SWF reader.
kivo_add_test(exporter_shapes_tests
    LIBS exporter swf_reader
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeExportersTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeExportTestSupport.cpp
)

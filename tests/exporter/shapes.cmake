# Shape exporters: definitions decoded back through the test SWF reader.
kivo_add_test(exporter_shapes_tests
    LIBS exporter
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/SwfBitReader.cpp
        ${CMAKE_CURRENT_LIST_DIR}/SwfReader.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeExportersTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeExportTestSupport.cpp
)

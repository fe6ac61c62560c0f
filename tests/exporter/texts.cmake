# Embedded fonts and text exporters: glyphs, font definitions, static text and text fields,
# decoded back through the test SWF reader.
kivo_add_test(exporter_texts_tests
    LIBS exporter swf_reader
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeExportTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/FontGlyphSetTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/GlyphOutlineTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/texts/TextExportersTest.cpp
)

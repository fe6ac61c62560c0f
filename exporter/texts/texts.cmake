# Text in movies: glyph outlines, embedded fonts, single-line and multi-line text exporters.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FontGlyphSet.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontKey.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontOutlineSource.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontUsageCollector.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HFGlyph.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MultiLineTextExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextExportStrings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextExporter.cpp
)

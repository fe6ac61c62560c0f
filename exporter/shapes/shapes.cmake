# Shape exporters: coloured actors' colour, rectangles (and the substitute outline), ellipses,
# polygons.
list(APPEND EXPORTER_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColoredActorExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EllipseExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PolygonExporter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RectangleExporter.cpp
)

# Polygon actor and the production manager's stock shapes.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/PolygonActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StockShapeLibrary.cpp
)

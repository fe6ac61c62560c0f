# Polygon actor and stock shapes.
kivo_add_test(document_shapes_tests
    LIBS document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DocumentTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ElementTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/PolygonActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/StockShapeLibraryTest.cpp
)

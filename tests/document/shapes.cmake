# Polygon actor and stock shapes.
kivo_add_test(document_shapes_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/shapes/PolygonActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/ShapeTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/shapes/StockShapeLibraryTest.cpp
)

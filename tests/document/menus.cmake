# Menus and their item decorations.
kivo_add_test(document_menus_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/menus/ItemDecorationTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menus/MenuActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menus/MenuFileTest.cpp
)

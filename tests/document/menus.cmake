# Menus and their item decorations.
kivo_add_test(document_menus_tests
    LIBS document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/DocumentTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/elements/ElementTestSupport.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menus/ItemDecorationTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menus/MenuActorTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menus/MenuFileTest.cpp
)

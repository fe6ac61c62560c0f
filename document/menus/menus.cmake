# Menus, their items and item decorations.
list(APPEND DOCUMENT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/BorderDecoration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BulletDecoration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DecorationScripts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighlightDecoration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ItemDecoration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuActor.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MenuItem.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextDecoration.cpp
)

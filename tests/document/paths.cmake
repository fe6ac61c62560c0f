# Colour, path and waypoint scripts.
kivo_add_test(document_paths_tests
    LIBS document_test_support document
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/paths/ColorScriptTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/paths/PathScriptRecordTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/paths/PathScriptTest.cpp
)

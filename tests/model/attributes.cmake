# Property values and the stored drawing attributes; a test executable of their own.
kivo_add_test(model_attributes_tests LIBS model SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LogFontTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PropertyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SBrushSPenTest.cpp
)

# Property values and the stored drawing attributes (colours, fonts, brushes and pens).
list(APPEND MODEL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ColorChooser.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LogFont.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SBrush.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SPen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/AbstractProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/Choice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/ChoiceProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/ColorProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/FontProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/IntProperty.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/IPropertyProvider.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/Property.cpp
    ${CMAKE_CURRENT_LIST_DIR}/property/StringProperty.cpp
)

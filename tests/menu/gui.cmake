# Context menus on a display of their own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(menu_gui_tests ${CMAKE_CURRENT_LIST_DIR}/gui/PopupMenuTest.cpp)
target_link_libraries(menu_gui_tests PRIVATE menu_popup GTest::gtest)
kivo_add_gui_test(menu_gui_tests PopupMenuTest
    TheEntryChosenWithTheKeysComesBackAsItsCommand
    TheEntryClickedWithTheMouseComesBackAsItsCommand
    EntriesKeepTheirFlagsOnTheScreen)

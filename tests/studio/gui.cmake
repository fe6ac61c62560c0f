# The studio's prompts on a display of their own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(studio_gui_tests ${CMAKE_CURRENT_LIST_DIR}/gui/StudioDialogsTest.cpp)
target_link_libraries(studio_gui_tests PRIVATE studio_gui GTest::gtest)
kivo_add_gui_test(studio_gui_tests StudioDialogsTest
    EnterAndEscapeAnswerTheBoxByItsStyle
    ATickedBoxAnsweredNoIsNotShownAgainAndTheFileSaysSo
    TwoIntegersAreTakenOnlyWhenBothAreNumbers
    AStringPromptKeepsTheTextWithinItsBuffer
    OnlyAllowedTargetsReachTheDesktop)

# The roduz in real windows on a display of their own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(didavude_window_tests
    ${CMAKE_CURRENT_LIST_DIR}/window/RoduzWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordingWindowServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RoduzTestSupport.cpp
)
target_include_directories(didavude_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(didavude_window_tests PRIVATE didavude_window GTest::gtest)
kivo_add_window_test(didavude_window_tests RoduzWindowTest
    TheMouseSelectsMovesAndResizesAnIconOneUndoStepPerRelease
    AnIconGoesToTheOtherWindowByDragAndByTheClipboard
    GridOptionsRefuseStepsOutsideOneToFourHundredAndSetBothSteps
    WindowAndCoreOwnEachOtherAsToldWhicheverGoesFirst
    AForwardedCommandThatThrowsLeavesTheNextOnesWorking)

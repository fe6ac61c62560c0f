# platform_gui without a display: the settings file, the desktop launcher, child processes,
# dialogs refused.
kivo_add_test(platform_gui_logic_tests LIBS platform_gui SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gui/ChildProcessTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/DesktopLauncherTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/DialogWithoutDisplayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/SettingsTest.cpp
)

# platform_gui on a display of its own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(platform_gui_tests ${CMAKE_CURRENT_LIST_DIR}/gui/WindowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/DialogTest.cpp)
target_link_libraries(platform_gui_tests PRIVATE platform_gui GTest::gtest)
target_compile_definitions(platform_gui_tests PRIVATE
    KIVO_RUFFLE_DIR_FOR_TESTS="${KIVO_RUFFLE_DIR}")
kivo_add_gui_test(platform_gui_tests WindowMessageServiceTest
    ABoxOnTheScreenAnswersWithTheButtonAKeyChooses
    EachKindOfBoxShowsTheDesktopsIconOfItsKind)
kivo_add_gui_test(platform_gui_tests FormTest AFormShowsItsControlsWhereTheyWerePut)
kivo_add_gui_test(platform_gui_tests MainFrameTest
    AStatusTextIsDrawnWithTheNextPaintAndPaintsNothingAtOnce
    AClosedFrameRunsNoCommandThatReachesItAfterwards)
kivo_add_gui_test(platform_gui_tests FlashPlayerTest
    AMovieThePlayerCannotPlayEndsNotPlayingWithAReason
    WithoutItsFilesThePlayerSaysWhereItLooked)
kivo_add_gui_test(platform_gui_tests DialogTest
    BadInputKeepsTheDialogOpenWithItsMessageUntilItIsMended
    EscapeCancelsAndTheCallersValuesStay
    TypingAtOnceGoesIntoTheFirstField
    IntegersAreReadOnlyWhenTheWholeFieldIsANumber
    TheHelpButtonAsksForTheDialogsOwnHelpPage
    AScrollBarKeepsItsPositionInsideItsRange
    RadioGroupsListsAndDropDownsKeepTheirChoices
    DesignTextKeepsItsBytesAndACharacterOutsideTheSetIsRefused
    APathFieldCutsBetweenCharacters)
# Other programs' windows as the X server shows them, and the wait for another program.
find_package(X11 REQUIRED)
add_executable(program_windows_tests ${CMAKE_CURRENT_LIST_DIR}/gui/ProgramWindowsTest.cpp)
target_link_libraries(program_windows_tests PRIVATE platform_gui X11::X11 GTest::gtest)
kivo_add_window_test(program_windows_tests ProgramWindowsTest
    AProgramsWindowIsFoundHoweverDeepItsManagerNestsIt)
kivo_add_window_test(program_windows_tests ModalWaitTest
    InputGivenAsTheWaitEndsIsDroppedAndInputAfterItIsTaken)

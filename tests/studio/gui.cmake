# The studio's prompts and the sequencer's dialogs on a display of their own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(studio_gui_tests ${CMAKE_CURRENT_LIST_DIR}/gui/StudioDialogsTest.cpp)
target_link_libraries(studio_gui_tests PRIVATE studio_gui sequencer_window GTest::gtest)
kivo_add_gui_test(studio_gui_tests StudioDialogsTest
    EnterAndEscapeAnswerTheBoxByItsStyle
    ATickedBoxAnsweredNoIsNotShownAgainAndTheFileSaysSo
    TwoIntegersAreTakenOnlyWhenBothAreNumbers
    AStringPromptKeepsTheTextWithinItsBuffer
    OnlyAllowedTargetsReachTheDesktop
    AUrlLinkNeedsAnAddressAndANamedFrameBeforeOkTakesIt
    TheActionPropertiesDialogRefusesBadNumbersAndWritesOnlyOnOk
    ThePathAndColourDialogsKeepTheirOwnPartsUntilOk
    TheSceneAndTextDialogsTakeWhatTheUserChose
    TheStagesPromptsAreTheStudiosDialogs
    TheImageDialogImportsTheChosenFileAndTheAudioDialogIsCutShort
    TheStageManagerChoosesAndHidesTheClickedActor
    TheTriggeringDialogKeepsAValidTimeAndDropsANewActionOnCancel
    TheCyclerDialogStaysOpenUntilTheIntervalCoversAFrame
    TheWizardsInnerDialogsWriteWhatTheUserChose
    TheColourDialogTakesTheShownColourOnEnterAndNothingOnEscape)
add_executable(kivo_window_tests ${CMAKE_CURRENT_LIST_DIR}/gui/KivoWindowTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/stage/window/FontDialogsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/stage/window/SceneRowsWindowTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/document/DocumentTestSupport.cpp)
target_link_libraries(kivo_window_tests PRIVATE studio_gui GTest::gtest)
target_compile_definitions(kivo_window_tests PRIVATE
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd"
    KIVO_EFFECTS_DESIGN="${CMAKE_SOURCE_DIR}/examples/effects.kvd"
    KIVO_PEXTOR="$<TARGET_FILE:pextor>")
# The export from the menu runs the real exporter.
add_dependencies(kivo_window_tests pextor)
kivo_add_window_test(kivo_window_tests KivoWindowTest
    TheStageShowsEachShapeInItsColourAtItsPlace
    TheSequencerShowsTheCurrentElementAndTheTime
    NewActionAddsTheChosenScriptAndItsTriggeringCancelTakesItBack
    TheTimeScaleCountsSecondsAndAClickSetsTheTime
    AClickSelectsAndADragMovesTheActorAsOneUndoableChange
    DraggingAPolygonsNodeReshapesItAsOneUndoableChange
    TheShapeDialogsOpenFromTheActorsMenuAndWriteOnlyOnOk
    TheStatusBarShowsTheLockKeys
    AResizedProductionRewritesThePlayerPagesAndPutsTheTagOnTheClipboard
    TheStartDialogOpensARecentDesignOrLeadsToAWizard)
kivo_add_window_test(kivo_window_tests KivoEffectsTest EachEffectActorMovesByADragAndAnArrowKey)
kivo_add_window_test(kivo_window_tests FontDialogsTest
    TheFontDialogWarnsOfAMissingFaceRefusesHeightZeroAndTakesTheRest)
kivo_add_window_test(kivo_window_tests SceneRowsWindowTest
    AScenesRowDraggedOntoTheFirstMakesItTheFirstScene)
kivo_add_window_test(kivo_window_tests KivoHelpTest
    ShiftF1ThenAMenuEntryShowsItsHelpInsteadOfRunningIt
    F1OnAHighlightedMenuEntryShowsItsHelp)
kivo_add_window_test(kivo_window_tests KivoNewActorTest
    ANewMultiLineTextIsWrappedAndItsContentsAreEditedInTheTextDialog
    ANewImageOpensItsPropertiesBeforeTheNoteOnImages)
kivo_add_window_test(kivo_window_tests KivoWizardTest
    TheMenuWizardBuildsAMenuOnOkAndLeavesNothingOnCancel
    TheTextEffectsWizardBuildsABannerOnOkAndLeavesNothingOnCancel)
kivo_add_window_test(kivo_window_tests KivoArrangeTest GroupsTheSelectedActorsAndUngroupsThemAgain)
kivo_add_window_test(kivo_window_tests KivoPropertiesTest
    TheDialogRefusesABadFolderStoresOnOkAndCancelKeepsTheScenesColour)
kivo_add_window_test(kivo_window_tests KivoExportTest
    TheFileMenusFlashExportWritesAVersionFiveMovieBesideTheDesign)
kivo_add_window_test(kivo_window_tests KivoSceneManagerTest
    ThePaneListsTheScenesAddsEditsAndDeletesOnlyAfterAsking)

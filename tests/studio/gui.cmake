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
    TriggeringPropertiesTellsWhyATypedTimeWasNotTaken
    EnterAndEscapeAnswerTheDialogAfterItsButtonsDidTheirWork
    TheCyclerDialogStaysOpenUntilTheIntervalCoversAFrame
    TheWizardsInnerDialogsWriteWhatTheUserChose
    AnOldDesignsAccentedTextOpensInEveryTextDialogAndIsSavedBackAsItWas
    TheColourDialogTakesTheShownColourOnEnterAndNothingOnEscape)
add_executable(kivo_window_tests ${CMAKE_CURRENT_LIST_DIR}/gui/KivoWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoEffectPlayTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoWiringTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoExportWaitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoTutorialTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/stage/window/FontDialogsTest.cpp
    ${CMAKE_SOURCE_DIR}/tests/stage/window/SceneRowsWindowTest.cpp)
target_link_libraries(kivo_window_tests PRIVATE studio_gui document_test_support swf_reader GTest::gtest)
target_compile_definitions(kivo_window_tests PRIVATE
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd"
    KIVO_EFFECTS_DESIGN="${CMAKE_SOURCE_DIR}/examples/effects.kvd"
    KIVO_MENUS_DESIGN="${CMAKE_SOURCE_DIR}/examples/menus.kvd"
    KIVO_MEDIA_DESIGN="${CMAKE_SOURCE_DIR}/examples/media/media.kvd"
    KIVO_PEXTOR="$<TARGET_FILE:pextor>")
# The export from the menu runs the real exporter; the wait for it is also tried on a stand-in.
add_executable(stand_in_exporter ${CMAKE_CURRENT_LIST_DIR}/gui/StandInExporter.cpp)
target_link_libraries(stand_in_exporter PRIVATE platform_gui)
target_compile_definitions(kivo_window_tests PRIVATE
    KIVO_STAND_IN_EXPORTER="$<TARGET_FILE:stand_in_exporter>")
add_dependencies(kivo_window_tests pextor stand_in_exporter)
# The tutorial's routes open the tutorial design the build writes beside the program.
if(TARGET kivo_tutorial)
    add_dependencies(kivo_window_tests kivo_tutorial)
    target_compile_definitions(kivo_window_tests PRIVATE
        KIVO_TUTORIAL_DESIGN="$<TARGET_FILE_DIR:kivo>/kivotimes.kvd"
        KIVO_HELP_FOLDER="${CMAKE_SOURCE_DIR}/studio/help")
    kivo_add_window_test(kivo_window_tests KivoTutorialTest
        GettingStartedsRecommendedOptionOpensTheTutorialDesign
        HelpTutorialInTheMenuOpensTheTutorialDesign
        AHelpPageThatTheDesktopCannotShowIsNamedInABox)
    kivo_add_window_test(kivo_window_tests KivoQuickStartTest
        YesToTheQuickStartQuestionOpensTheTutorialDesign)
    kivo_add_window_test(kivo_window_tests KivoTutorialStepsTest
        NoSceneEndsByItselfAndTheMastheadIsTypedWhereItsWordsStay
        TheSealsBarAndTheSunsClickActionAreWhereThePageSays
        ANewColourActionTakesTheTimesThePageGivesIt)
endif()
kivo_add_window_test(kivo_window_tests KivoWindowTest
    TheStageShowsEachShapeInItsColourAtItsPlace
    InterfaceTextIsDrawnSmoothlyAndTheStagesTextExactly
    TheSequencerShowsTheCurrentElementAndTheTime
    NewActionAddsTheChosenScriptAndItsTriggeringCancelTakesItBack
    TheTimeScaleCountsSecondsAndAClickSetsTheTime
    AClickSelectsAndADragMovesTheActorAsOneUndoableChange
    DraggingAPolygonsNodeReshapesItAsOneUndoableChange
    TheShapeDialogsOpenFromTheActorsMenuAndWriteOnlyOnOk
    TheStatusBarShowsTheLockKeys
    AResizedProductionRewritesThePlayerPagesAndPutsTheTagOnTheClipboard
    TheStartDialogOpensARecentDesignOrLeadsToAWizard
    TheStartDialogCutsALongRecentPathBetweenCharacters)
kivo_add_window_test(kivo_window_tests KivoEffectsTest EachEffectActorMovesByADragAndAnArrowKey)
kivo_add_window_test(kivo_window_tests KivoOpenAtTimeTest
    TheRecentListOpensTheDesignAtZeroAsAFreshStudioShowsIt)
kivo_add_window_test(kivo_window_tests KivoEffectPlayTest
    StoppedTheTargetStandsInPlaceAndPlayedTheEffectShows
    CancellingANewMenuWizardLeavesTheStageAsItWas)
kivo_add_window_test(kivo_window_tests KivoWrappedPathTest
    ThePathStaysWhereItWasMadeThroughSaveReopenAndRemovingTheEffect
    ADraggedEffectActorIsOneStepThatUndoAndRedoTakeBackAndForth)
kivo_add_window_test(kivo_window_tests KivoGroupPathTest
    AGroupShowsItsMembersPathAsTheReopenedDesignDoes)
kivo_add_window_test(kivo_window_tests KivoMenusTest
    TheFirstScenesPageIsInViewWhenTheDesignOpens
    TheStageManagersThumbnailsLeaveTheRowsTextsClear)
kivo_add_window_test(kivo_window_tests KivoWiringTest
    GettingStartedsMenuAndBannerOpenTheirWizards
    EnterOnAChosenRecentDesignOpensIt
    GridSettingsSurviveARestartOfTheStudio
    AMissingHelpPageIsNamedInAMessageBox
    AboutTwiceThenAClickClosesTheBoxAndTheStudioGoesOn)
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
kivo_add_wm_window_test(kivo_window_tests KivoWizardTest TheStagesPageStaysInSightBehindItsDialogs)
kivo_add_window_test(kivo_window_tests KivoArrangeTest GroupsTheSelectedActorsAndUngroupsThemAgain)
kivo_add_window_test(kivo_window_tests KivoPropertiesTest
    TheDialogRefusesABadFolderStoresOnOkAndCancelKeepsTheScenesColour)
kivo_add_window_test(kivo_window_tests KivoCharsetTest
    AccentedTextIsStoredAsWindows1252ShownDrawnAndExportedAsTyped)
kivo_add_window_test(kivo_window_tests KivoExportTest
    TheFileMenusFlashExportWritesAVersionFiveMovieBesideTheDesign)
# The exporter's list of warnings open beside the studio, on a desktop with a window manager.
kivo_add_wm_window_test(kivo_window_tests KivoExportWaitTest
    TheStudioTakesInputWhileTheExportersListIsOpen)
# Its first step waits for pextor as long as the studio does (60 s) on a busy machine.
set_tests_properties(KivoExportWaitTest.TheStudioTakesInputWhileTheExportersListIsOpen
    PROPERTIES TIMEOUT 300)
kivo_add_window_test(kivo_window_tests ExporterRunnerTest
    AnExporterIsWaitedForOnlyUntilItsWindowShows
    AnExporterLeftToItsUserIsCollectedWhenItEnds
    AnExporterAtWorkWithoutAWindowIsLeftToRunAfterTheLimit)
kivo_add_window_test(kivo_window_tests KivoSceneManagerTest
    ThePaneListsTheScenesAddsEditsAndDeletesOnlyAfterAsking)
# The command wiring: the command table against the running studio, and the commands a user
# reaches through menus, buttons and context menus.
add_executable(kivo_command_tests ${CMAKE_CURRENT_LIST_DIR}/gui/KivoCommandsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoContextMenusTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gui/KivoCommandEffectsTest.cpp)
target_link_libraries(kivo_command_tests PRIVATE studio_gui document_test_support GTest::gtest)
target_compile_definitions(kivo_command_tests PRIVATE
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd"
    KIVO_PEXTOR="$<TARGET_FILE:pextor>")
add_dependencies(kivo_command_tests pextor)
kivo_add_window_test(kivo_command_tests KivoCommandsTest
    EveryShownCommandHasAHandlerInTheRunningStudio
    NewTextAddsATextActorThatTheStageDraws
    TheEmptyStagesMenuAddsARectangleAndOpensProductionProperties
    AnActorsUrlLinkAddsAClickActionWhoseUrlTheMovieCarries
    AnArrivalEffectOnARectangleGivesAnEffectActorThatPlays)
# Each case chooses a few dozen entries, each on the design as saved: more time on a busy machine.
set(kivo_context_menu_cases
    EveryEntryOfTheEmptyStagesMenuReachesAnEnabledHandler
    EveryEntryOfAShapesMenuReachesAnEnabledHandler
    EveryEntryOfATextsMenuReachesAnEnabledHandler
    EveryEntryOfAnEffectActorsMenuReachesAnEnabledHandler
    EveryEntryOfASceneRowsMenuReachesAnEnabledHandler
    EveryEntryOfALayerRowsMenuReachesAnEnabledHandler
    EveryEntryOfASequencerBarsMenuReachesAnEnabledHandler
    EveryEntryOfTheSequencersEmptyAreaMenuReachesAnEnabledHandler)
kivo_add_window_test(kivo_command_tests KivoContextMenusTest ${kivo_context_menu_cases})
foreach(case ${kivo_context_menu_cases})
    set_tests_properties(KivoContextMenusTest.${case} PROPERTIES TIMEOUT 400)
endforeach()
kivo_add_window_test(kivo_command_tests KivoCommandEffectsTest
    TheArrangeCommandsChangeTheDrawingOrder
    TheJustifyButtonsAlignTheSelectedText
    EachGridSettingIsChangedAloneAndKeptInKivoIni
    ActorVisibilityHidesAndShowsTheSelectedActor
    EachNewActorCommandAddsItsKindOfActor
    EachWizardAddsWhatItBuilds
    TheEditKeysCutCopyPasteUndoAndRedo)
# Every dialog template of the programs' libraries, built and measured (label gui).
add_executable(dialog_layout_tests ${CMAKE_CURRENT_LIST_DIR}/gui/DialogLayoutTest.cpp)
# Whole archives: a template registers itself from its dialog's file, which nothing here names.
set(kivo_dialog_libraries studio_gui sequencer_window stage_window didavude_window platform_gui)
set(kivo_dialog_archives)
foreach(library ${kivo_dialog_libraries})
    list(APPEND kivo_dialog_archives $<TARGET_FILE:${library}>)
endforeach()
target_link_libraries(dialog_layout_tests PRIVATE
    -Wl,--whole-archive ${kivo_dialog_archives} -Wl,--no-whole-archive
    ${kivo_dialog_libraries} GTest::gtest)
target_compile_definitions(dialog_layout_tests PRIVATE KIVO_GUI_ARTEFACTS="${KIVO_GUI_ARTEFACTS}")
# The help pages against every help context the windows ask for (the same whole archives: the
# contexts are registered where they are asked for) and the Help menu run in the studio's logic;
# no display is needed.
add_executable(help_pages_tests ${CMAKE_CURRENT_LIST_DIR}/HelpPagesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StudioTestSupport.cpp)
target_link_libraries(help_pages_tests PRIVATE document_test_support)
target_link_libraries(help_pages_tests PRIVATE
    -Wl,--whole-archive ${kivo_dialog_archives} -Wl,--no-whole-archive
    ${kivo_dialog_libraries} GTest::gtest GTest::gtest_main)
target_compile_definitions(help_pages_tests PRIVATE
    KIVO_HELP_SOURCE_DIR="${CMAKE_SOURCE_DIR}/studio/help"
    KIVO_PROGRAM_FOLDER="$<TARGET_FILE_DIR:kivo>")
if(TARGET kivo_tutorial)
    add_dependencies(help_pages_tests kivo_tutorial)
    target_compile_definitions(help_pages_tests PRIVATE KIVO_TUTORIAL_SHIPS=1)
else()
    target_compile_definitions(help_pages_tests PRIVATE KIVO_TUTORIAL_SHIPS=0)
endif()
set_property(GLOBAL APPEND PROPERTY KIVO_LOGIC_TESTS help_pages_tests)
if(KIVO_SANITIZE)
    add_test(NAME help_pages_tests COMMAND help_pages_tests --gtest_brief=1)
    set_tests_properties(help_pages_tests PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
else()
    gtest_discover_tests(help_pages_tests DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8")
endif()
# Under openbox, as on a user's desktop: each dialog is shown with the manager's title bar, which
# its width must hold the caption in.
add_test(NAME DialogLayoutTest.EveryTemplate
         COMMAND ${KIVO_WITH_XVFB} --openbox $<TARGET_FILE:dialog_layout_tests>)
set_tests_properties(DialogLayoutTest.EveryTemplate PROPERTIES
    LABELS "gui;wm" TIMEOUT 300 ENVIRONMENT "LC_ALL=C.UTF-8")
# The studio started, its dialogs opened and its splash shown, with the toolkit's log read back.
add_executable(kivo_layout_tests ${CMAKE_CURRENT_LIST_DIR}/gui/KivoLayoutTest.cpp)
target_link_libraries(kivo_layout_tests PRIVATE studio_gui document_test_support GTest::gtest)
target_compile_definitions(kivo_layout_tests PRIVATE
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd")
kivo_add_window_test(kivo_layout_tests KivoLayoutTest
    TheStudioAndItsDialogsOpenWithEveryTextInItsPlaceAndNoSizeWarning
    TheSplashIsCentredOnTheScreenAndEscapeClosesIt)
# The same studio under a window manager: the splash and About keys, the main window's start,
# maximise and restore.
kivo_add_wm_window_test(kivo_layout_tests KivoLayoutTest
    SpaceAndEscapeCloseTheSplashAndTheAboutBoxThatHoldTheFocus
    TheMainWindowStartsMaximisedWithoutAComplaint
    RestoredFromMaximisedTheMainWindowShowsEveryPane
    EveryToolBarButtonIsInSightMaximisedAndRestored
    AtEightHundredBySixHundredTheSceneManagersButtonsShowWhole
    SizedDownToItsLeastTheMainWindowComplainsOfNothing)
# Each starts the studio more than once; on a busy machine a case took up to 115 s.
foreach(case SpaceAndEscapeCloseTheSplashAndTheAboutBoxThatHoldTheFocus
             TheMainWindowStartsMaximisedWithoutAComplaint
             RestoredFromMaximisedTheMainWindowShowsEveryPane)
    set_tests_properties(KivoLayoutTest.${case} PROPERTIES TIMEOUT 300)
endforeach()

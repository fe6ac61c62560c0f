# pextor's window, on a display of its own (label gui).
include(${CMAKE_SOURCE_DIR}/tests/gui/gui.cmake)
add_executable(exporter_preview_tests
    ${CMAKE_CURRENT_LIST_DIR}/preview/PreviewWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/preview/ProgramPreviewTest.cpp
)
target_include_directories(exporter_preview_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
                           ${CMAKE_CURRENT_LIST_DIR}/driver)
target_link_libraries(exporter_preview_tests PRIVATE exporter_preview export_driver_support GTest::gtest)
target_compile_definitions(exporter_preview_tests PRIVATE
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd")
kivo_add_gui_test(exporter_preview_tests PreviewWindowTest
    TheSampleDesignPlaysInTheWindowSizedForIt
    AnExportWithWarningsListsThemAndLeavesNoMovie
    ALongWarningWrapsInTheListInsteadOfBeingCut
    TheWarningsListClosesOnItsCloseButton
    TheWarningsListClosesOnEscape
    APreviewWithWarningsListsThemInsteadOfPlaying
    NoTemporaryFolderEndsWithAMessageAndTheFailureFlags
    APlayerThatCannotStartGivesThePreviewFailedBox
    ThePreviewShowsTheMovieFromItsFirstFrame
)
# The built program, its window loaded from the module beside it.
add_dependencies(exporter_preview_tests pextor)
target_compile_definitions(exporter_preview_tests PRIVATE KIVO_PEXTOR_PATH="$<TARGET_FILE:pextor>")
kivo_add_gui_test(exporter_preview_tests ProgramPreview
    TheProgramOpensItsWindowFromTheModuleAndShowsTheMovie
)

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
    KIVO_SAMPLE_DESIGN="${CMAKE_SOURCE_DIR}/examples/sample.kvd"
    KIVO_MEDIA_SAMPLE_FOLDER="${CMAKE_SOURCE_DIR}/examples/media")
kivo_add_gui_test(exporter_preview_tests PreviewWindowTest
    TheSampleDesignPlaysInTheWindowSizedForIt
    AnExportWithWarningsListsThemAndLeavesNoMovie
    ARefusedMoviePathIsListedAndNothingIsRemoved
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
# In the sanitizer build: one preview of a design for 60 s, with the web engine loaded into the
# sanitized program, fails on any report (label sanitized_preview, which the sanitizer pass runs).
if(KIVO_SANITIZE)
    add_test(NAME sanitized_preview
             COMMAND ${KIVO_WITH_XVFB} ${CMAKE_CURRENT_LIST_DIR}/preview/sanitized-preview.sh
                     $<TARGET_FILE:pextor> ${CMAKE_SOURCE_DIR}/examples/sample.kvd 60)
    set_tests_properties(sanitized_preview PROPERTIES
        LABELS sanitized_preview TIMEOUT 240 PROCESSORS 2 FIXTURES_REQUIRED movie_player
        ENVIRONMENT "LC_ALL=C.UTF-8;KIVO_RUFFLE_DIR=${KIVO_RUFFLE_DIR}")
endif()

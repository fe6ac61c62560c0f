#include "exporter/preview/TMainForm.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PreviewLayout.h"
#include "exporter/driver/SwfProductionManager.h"
#include "platform/MessageService.h"

#include <cstdio>
#include <filesystem>

TMainForm::TMainForm(PextorState &state, const std::string &playerFolder)
    : state(state), Form1(kPreviewerTitle, {kPreviewerClientWidth, kPreviewerClientHeight}),
      Panel1(Form1), errorsLabel(Panel1, {kErrorsLabelLeft, kErrorsLabelTop}, kErrorsLabelText),
      errorsMemo(Panel1, {kErrorsMemoLeft, kErrorsMemoTop, kErrorsMemoLeft + kErrorsMemoWidth,
                          kErrorsMemoTop + kErrorsMemoHeight}),
      playerFolder(playerFolder) {
    Panel1.alignToParent();
    // The player reads the movie when it loads it, which may be long after the window has
    // appeared; the movie goes with the window.
    Form1.onClosing([this] { removePreviewMovie(); });
    Form1.onShown([this] {
        windowShown = true;
        startMovieWhenReady();
        if (shownHandler)
            shownHandler();
    });
    FormCreate();
}

TMainForm::~TMainForm() { removePreviewMovie(); }

void TMainForm::FormCreate() {
    if (state.previewMode) {
        previewMovie = std::make_unique<PreviewMovieFile>();
        if (!previewMovie->made()) {
            platform::showMessage(previewMovie->failure(), kPreviewerTitle,
                                  platform::MessageIcon::Error);
            state.exportResult = kExportFailed | kExportWarnings;
            ended = true;
            return;
        }
        state.commandWords[2] = previewMovie->path();
    }
    if (state.exportResult == 0)
        exportDesignToSwf(state.commandWords[1], state.commandWords[2]);
    if (state.exportResult & kExportWarnings)
        listWarnings();
    else
        preview();
}

void TMainForm::FormShow() {}

void TMainForm::show() {
    if (showAsked)
        return;
    showAsked = true;
    if (playingMovie && flashPreview->available() && !flashPreview->settled()) {
        showLimit.start(kLongestHiddenLoadMs, [this] { showNow(); });
        return;
    }
    showNow();
}

void TMainForm::showNow() {
    showLimit.stop();
    if (showDone)
        return;
    showDone = true;
    Form1.show();
    FormShow();
}

int TMainForm::exitCode() const { return static_cast<int>(state.exportResult); }

std::string TMainForm::previewMoviePath() const {
    return previewMovie && previewMovie->made() ? previewMovie->path() : std::string();
}

void TMainForm::listWarnings() {
    // Closed by the button or Escape as well as by a window manager's title bar, which a
    // desktop may not have.
    Form1.setClientSize({kPreviewerClientWidth, kErrorsClientHeight});
    Form1.centreOnDesktop();
    const int32_t right = kErrorsMemoLeft + kErrorsMemoWidth;
    closeListButton = std::make_unique<platform::PushButton>(
        Panel1,
        platform::Rect{right - kCloseButtonWidth, kCloseButtonTop, right,
                       kCloseButtonTop + kCloseButtonHeight},
        kCloseButtonText, [this] { Form1.close(); });
    closeListButton->setFocus();
    Form1.closeOnEscape();
    if (SwfProductionManager *manager = getSwfProductionManager())
        for (const std::string &line : errorListLines(manager->getWarnings()))
            errorsMemo.addLine(line);
    // A movie whose export recorded warnings is not delivered.
    deleteMovie();
}

void TMainForm::preview() {
    // The player covers the list; hidden, the list cannot hold the window wider than the movie.
    errorsLabel.hide();
    errorsMemo.hide();
    const platform::FrameMetrics frame = Form1.frameMetrics();
    const PreviewerSize size =
        previewerSizeForMovie(state.movieWidth, state.movieHeight, frame.dialogFrameWidth,
                              frame.dialogFrameHeight, frame.captionHeight);
    Form1.setSize({size.width, size.height});
    Form1.centreOnDesktop();

    const std::string movie = state.commandWords[2];
    std::error_code error;
    uintmax_t length = std::filesystem::file_size(movie, error);
    if (error)
        length = 0;

    // Hidden until it has the movie.
    flashPreview = std::make_unique<platform::FlashPlayer>(Panel1, playerFolder);
    flashPreview->alignToParent();
    flashPreview->hide();
    if (flashPreview->available()) {
        try {
            flashPreview->setPlaying(false);
            flashPreview->setMovie(kPlaceholderMovie);
            flashPreview->setBackgroundColor(kNoBackgroundColor);
            flashPreview->setMovie(movie);
            flashPreview->show();
            playingMovie = true;
        } catch (...) {
            flashPreview->setPlaying(false);
        }
    }
    Form1.setCaption(movieSizeCaption(length));
    // The player tells whether it could load the movie; a movie that loaded is started once the
    // window is on the screen. Whether it plays is known only after that start, so the load's
    // own result decides the failure box.
    flashPreview->onSettled([this] {
        if (showAsked)
            showNow();
        if (!flashPreview->available() || !flashPreview->failure().empty())
            reportPreviewFailed();
        else
            startMovieWhenReady();
    });
}

void TMainForm::startMovieWhenReady() {
    if (movieStarted || !windowShown || !flashPreview || !flashPreview->settled() ||
        !flashPreview->available() || !flashPreview->failure().empty())
        return;
    movieStarted = true;
    flashPreview->setPlaying(true);
}

void TMainForm::reportPreviewFailed() {
    if (!flashPreview->failure().empty())
        std::fprintf(stderr, "%s: %s\n", kPreviewerTitle, flashPreview->failure().c_str());
    platform::MessageRequest request;
    request.text = kPreviewFailedText;
    request.caption = kPreviewFailedCaption;
    request.icon = platform::MessageIcon::Warning;
    request.taskModal = false;
    platform::messageService().show(request);
}

void TMainForm::deleteMovie() {
    if (previewMovie) {
        removePreviewMovie();
        return;
    }
    // Whatever else stands at the movie path (a refused export's design, folder or device) is not
    // pextor's to delete.
    if (!state.movieWritten)
        return;
    std::error_code ignored;
    std::filesystem::remove(state.commandWords[2], ignored);
}

void TMainForm::removePreviewMovie() {
    if (previewMovie)
        previewMovie->remove();
}

#pragma once
// pextor's window. Everything happens when it is made: in a preview it exports the design to a
// private temporary movie; then it either lists the export's warnings ("Error #" lines, with a
// "Close" button and Escape to close; the movie is deleted) or plays the movie in the player
// control, sized for it, with the movie's size in the caption. The player control (a web view
// with processes of its own) is made only for a movie: a list comes up without it. Closing the
// window ends the program.

#include "exporter/driver/PreviewMovieFile.h"
#include "platform/gui/FlashPlayer.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/Panel.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/Timer.h"

#include <functional>
#include <memory>
#include <string>

struct PextorState;

class TMainForm {
public:
    // How long a preview's window waits unseen for the player to load the movie (ms).
    static constexpr int32_t kLongestHiddenLoadMs = 3000;

    // Builds the window (hidden) and runs FormCreate. `playerFolder` holds the player's files.
    TMainForm(PextorState &state, const std::string &playerFolder);
    // Removes a preview's movie if the window has not done so.
    ~TMainForm();

    // Shows the window (FormShow runs as it appears). A preview's window waits for the player
    // to load the movie, at most kLongestHiddenLoadMs, so that the movie's first frame follows
    // the window's first paint at once instead of a blank player.
    void show();
    // Runs `handler` once the window is on the screen and has been painted, after the window's
    // own reaction (the movie is then asked to start if it has loaded).
    void onShown(std::function<void()> handler) { shownHandler = std::move(handler); }
    // True when FormCreate found nothing to show (no temporary movie could be made): the
    // program ends at once with exitCode.
    bool nothingToShow() const { return ended; }
    // The exit code once the window is closed: the export's result flags.
    int exitCode() const;

    platform::Form &form() { return Form1; }
    platform::Memo &errors() { return errorsMemo; }
    // The list's "Close" button; null while the window plays a movie.
    platform::PushButton *closeButton() { return closeListButton.get(); }
    // The player control; null while the window lists warnings.
    platform::FlashPlayer *player() { return flashPreview.get(); }
    // The preview's movie file while it exists, else empty.
    std::string previewMoviePath() const;

private:
    PextorState &state;
    platform::Form Form1;
    platform::Panel Panel1;
    platform::Label errorsLabel;
    platform::Memo errorsMemo;
    std::unique_ptr<platform::FlashPlayer> flashPreview;
    std::string playerFolder;
    std::unique_ptr<platform::PushButton> closeListButton;
    std::unique_ptr<PreviewMovieFile> previewMovie;
    bool ended = false;
    // The window has been painted on the screen: the movie may start.
    bool windowShown = false;
    bool movieStarted = false;
    // The window plays a movie rather than listing warnings.
    bool playingMovie = false;
    bool showAsked = false;
    bool showDone = false;
    platform::Timer showLimit;
    std::function<void()> shownHandler;

    void FormCreate();
    void FormShow();
    void showNow();
    void listWarnings();
    void preview();
    // Starts the movie once it has loaded and the window is on the screen, so that the user sees
    // it from its first frame; until then the player holds it unplayed.
    void startMovieWhenReady();
    void reportPreviewFailed();
    // The exported movie: the preview's, or the batch export's file when the export wrote it.
    void deleteMovie();
    void removePreviewMovie();
};

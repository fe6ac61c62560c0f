#pragma once
// pextor's window. Everything happens when it is made: in a preview it exports the design to a
// private temporary movie; then it either lists the export's warnings ("Error #" lines; the
// movie is deleted) or plays the movie in the player control, sized for it, with the movie's
// size in the caption. Closing it ends the program.

#include "exporter/driver/PreviewMovieFile.h"
#include "platform/gui/FlashPlayer.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/Memo.h"
#include "platform/gui/Panel.h"

#include <memory>
#include <string>

struct PextorState;

class TMainForm {
public:
    // Builds the window (hidden) and runs FormCreate. `playerFolder` holds the player's files.
    TMainForm(PextorState &state, const std::string &playerFolder);
    // Removes a preview's movie if the window has not done so.
    ~TMainForm();

    // Shows the window (FormShow runs as it appears).
    void show();
    // True when FormCreate found nothing to show (no temporary movie could be made): the
    // program ends at once with exitCode.
    bool nothingToShow() const { return ended; }
    // The exit code once the window is closed: the export's result flags.
    int exitCode() const;

    platform::Form &form() { return Form1; }
    platform::Memo &errors() { return errorsMemo; }
    platform::FlashPlayer &player() { return flashPreview; }
    // The preview's movie file while it exists, else empty.
    std::string previewMoviePath() const;

private:
    PextorState &state;
    platform::Form Form1;
    platform::Panel Panel1;
    platform::Label errorsLabel;
    platform::Memo errorsMemo;
    platform::FlashPlayer flashPreview;
    std::unique_ptr<PreviewMovieFile> previewMovie;
    bool ended = false;

    void FormCreate();
    void FormShow();
    void listWarnings();
    void preview();
    void reportPreviewFailed();
    // The exported movie: the preview's or the batch export's file.
    void deleteMovie();
    void removePreviewMovie();
};

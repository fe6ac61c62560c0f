#pragma once
// The previewer window's fixed layout and the values it computes from the movie, kept apart
// from the window so that they can be checked without a display.

#include <cstdint>
#include <string>
#include <vector>

// The window as made, before it is sized for a movie; positions and sizes in pixels.
constexpr int32_t kPreviewerClientWidth = 588;
constexpr int32_t kPreviewerClientHeight = 274;
constexpr int32_t kErrorsLabelLeft = 24;
constexpr int32_t kErrorsLabelTop = 16;
constexpr int32_t kErrorsMemoLeft = 24;
constexpr int32_t kErrorsMemoTop = 40;
constexpr int32_t kErrorsMemoWidth = 537;
constexpr int32_t kErrorsMemoHeight = 217;
// The list of warnings has a "Close" button below the memo, its right edge on the memo's; the
// window grows down to hold it. A desktop without a window manager draws no close button in a
// title bar, and the studio waits for this window to close.
constexpr const char *kCloseButtonText = "Close";
constexpr int32_t kCloseButtonWidth = 88;
constexpr int32_t kCloseButtonHeight = 30;
constexpr int32_t kCloseButtonTop = kErrorsMemoTop + kErrorsMemoHeight + 10;
constexpr int32_t kErrorsClientHeight = kCloseButtonTop + kCloseButtonHeight + 12;
// The room around the movie, added to each dimension.
constexpr int32_t kMovieMargin = 40;

constexpr const char *kErrorsLabelText = "Errors";
constexpr const char *kPreviewFailedCaption = "Preview Failed";
extern const char *const kPreviewFailedText;
// The caption starts with this, the movie's size follows.
constexpr const char *kMovieSizeCaptionPrefix = "Kivo Flash Movie Size: ";
// What the player is told for Movie before the real movie, and for BGColor (the one character
// U+FFFF, which names no colour: the movie keeps its own background).
constexpr const char *kPlaceholderMovie = "bla";
constexpr const char *kNoBackgroundColor = "\xEF\xBF\xBF";

// "Kivo Flash Movie Size: " and the size: in bytes below 1024 ("900 bytes"), else in whole
// kilobytes ("12 kb").
std::string movieSizeCaption(uintmax_t bytes);

struct PreviewerSize {
    int32_t width = 0;
    int32_t height = 0;
};
// The window's outer size for a movie: the movie plus the margin, plus both side frames across,
// and one frame and the caption down.
PreviewerSize previewerSizeForMovie(int16_t movieWidth, int16_t movieHeight, int32_t frameWidth,
                                    int32_t frameHeight, int32_t captionHeight);

// The lines of the errors list: "Error #" and the number (from 1), then the warning's text, for
// every warning in order.
std::vector<std::string> errorListLines(const std::vector<std::string> &warnings);

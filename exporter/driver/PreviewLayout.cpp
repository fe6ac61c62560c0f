/*
 * Holds the text shown when a preview fails and three helpers without side effects that turn a
 * movie's byte count, pixel size and warnings into caption text, window size and memo lines.
 */
#include "exporter/driver/PreviewLayout.h"

const char *const kPreviewFailedText =
    "A problem occurred while setting up the preview.\n"
    "You will be able to continue to work in the application to edit your design.\n\n"
    "You may be able to see your design by previewing in a browser.\n\n"
    "Please e-mail a short description of what you did, with the design file, to "
    "support@kivo-studio.example so that we can put it right.\n"
    "Your feedback will help us to continue to improve the product.";

std::string movieSizeCaption(uintmax_t bytes) {
    if (bytes < 1024)
        return kMovieSizeCaptionPrefix + std::to_string(bytes) + " bytes";
    // Integer division drops the remainder, so 1024 and 2047 bytes both read "1 kb".
    return kMovieSizeCaptionPrefix + std::to_string(bytes / 1024) + " kb";
}

PreviewerSize previewerSizeForMovie(int16_t movieWidth, int16_t movieHeight, int32_t frameWidth,
                                    int32_t frameHeight, int32_t captionHeight) {
    PreviewerSize size;
    // Widening to int32 first keeps the sum from wrapping; a 550-pixel movie with 4-pixel frames
    // gives 550 + 8 + 40 = 598.
    size.width = int32_t(movieWidth) + 2 * frameWidth + kMovieMargin;
    size.height = int32_t(movieHeight) + frameHeight + captionHeight + kMovieMargin;
    return size;
}

std::vector<std::string> errorListLines(const std::vector<std::string> &warnings) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < warnings.size(); ++i) {
        // Each warning gives two lines, so three warnings make six lines and none makes an empty
        // list.
        lines.push_back("Error #" + std::to_string(i + 1));
        lines.push_back(warnings[i]);
    }
    return lines;
}

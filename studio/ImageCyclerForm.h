#pragma once
// What the "Image Cycler" dialog shows and takes back, without a window: an image cycler's
// file prefix and extension, its number of images, the time each is shown, its initial play
// state and whether the images are scaled to the actor. The entries are checked before the
// actor takes them; a refused entry is told and the dialog stays open.

#include <cstdint>
#include <optional>
#include <string>

class MediaActor;

class ImageCyclerForm {
public:
    static constexpr int32_t kResource = 3;
    static constexpr int32_t kIdPrefix = 102;
    static constexpr int32_t kIdCount = 103;
    static constexpr int32_t kIdScale = 107;
    static constexpr int32_t kIdInterval = 109;
    static constexpr int32_t kIdExtension = 111;
    static constexpr int32_t kIdState = 115;
    static constexpr int32_t kHelpContext = 105;
    // The most characters of each edit.
    static constexpr size_t kPrefixLimit = 200;
    static constexpr size_t kExtensionLimit = 10;
    static constexpr size_t kNumberLimit = 10;

    static constexpr const char *kProblemCaption = "Error";
    static constexpr const char *kCountProblem = "Please specify the number of images.";
    static constexpr const char *kIntervalProblem = "Please specify the image interval.";
    static constexpr const char *kBelowFrameProblem =
        "The image interval cannot be less than the current frame interval.";

    struct Fields {
        std::string prefix;
        std::string extension;
        // The number of images and the interval in ms, as typed.
        std::string count;
        std::string interval;
        // The initial play state: the line of "stop", "loop", "single play".
        int32_t state = 0;
        bool scale = false;
    };

    static Fields fieldsOf(const MediaActor &cycler);
    // The first problem of the entries, in the order they are checked; none when they pass.
    // The interval may not be shorter than the scene's frame interval (ms).
    static std::optional<std::string> problem(const Fields &fields, int32_t frameInterval);
    // The cycler takes the entries (which passed the checks).
    static void apply(const Fields &fields, MediaActor &cycler);

    // A whole decimal number, blanks around it allowed; none for anything else.
    static std::optional<int64_t> numberOf(const std::string &text);
};

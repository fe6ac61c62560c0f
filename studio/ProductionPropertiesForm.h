#pragma once
// What the production properties dialog shows and takes back, without a window: the size lock,
// the player's play count and quick start, the image and audio folders, the cab-file option
// and the production's background and foreground colours (also the player's loading scene).
//
// The form keeps a copy; the production changes only through `store`, after OK. Two actions
// act at once and survive Cancel: a new size (`applySize`) and giving every scene the
// background colour (`applyBackgroundToAllScenes`).

#include "platform/MessageService.h"

#include <cstdint>
#include <optional>
#include <string>

class Production;
class StudioProductionManager;

class ProductionPropertiesForm {
public:
    static constexpr int32_t kResource = 26;
    static constexpr const char *kCaption = "Production Properties";
    static constexpr int32_t kWidth = 282;
    static constexpr int32_t kHeight = 282;
    static constexpr int32_t kHelpContext = 118;

    static constexpr int32_t kIdSizeGroup = 101;
    static constexpr int32_t kIdSizeLocked = 102;
    static constexpr int32_t kIdEditSize = 103;
    static constexpr int32_t kIdPlayerGroup = 104;
    static constexpr int32_t kIdPlayCountLabel = 105;
    static constexpr int32_t kIdPlayCount = 106;
    static constexpr int32_t kIdPlayCountNote = 125;
    static constexpr int32_t kIdQuickStart = 115;
    static constexpr int32_t kIdMediaGroup = 107;
    static constexpr int32_t kIdImageLabel = 108;
    static constexpr int32_t kIdAudioLabel = 109;
    static constexpr int32_t kIdImageDirectory = 110;
    static constexpr int32_t kIdAudioDirectory = 111;
    static constexpr int32_t kIdServerGroup = 113;
    static constexpr int32_t kIdUseCab = 114;
    static constexpr int32_t kIdCabNote = 112;
    static constexpr int32_t kIdColorGroup = 116;
    static constexpr int32_t kIdEditBackground = 117;
    static constexpr int32_t kIdEditForeground = 118;
    static constexpr int32_t kIdAllScenesBackground = 120;
    static constexpr int32_t kIdBackgroundLabel = 121;
    static constexpr int32_t kIdForegroundLabel = 122;
    static constexpr int32_t kIdBackgroundSwatch = 123;
    static constexpr int32_t kIdForegroundSwatch = 124;

    // The play count's accepted range (0 plays forever).
    static constexpr int32_t kPlayCountMin = 0;
    static constexpr int32_t kPlayCountMax = 100;
    // The most characters the edits take: the play count and each folder.
    static constexpr size_t kPlayCountLimit = 9;
    static constexpr size_t kDirectoryLimit = 49;
    // The smallest production, in pixels: smaller sizes are raised without a message.
    static constexpr int32_t kMinWidth = 80;
    static constexpr int32_t kMinHeight = 40;

    static constexpr const char *kSizeCaption = "Applet Size";
    static constexpr const char *kSizeDescription = "x y";
    static constexpr const char *kWidthLabel = "Width";
    static constexpr const char *kHeightLabel = "Height";
    // Both "%ld" stand for the ends of the range.
    static constexpr const char *kRangeText = "Value is not in the range %ld to %ld.";
    static constexpr const char *kAbsoluteDirectoryText =
        "A directory must not be an absolute path (eg., c:\\mydesigns\\images). It must be "
        "relative path (eg., images)";
    static constexpr const char *kDirectoryCharactersText =
        "A directory must only contains letters or numbers or the characters '_' or '.'";

    // Copies the production's settings (the manager's production; none leaves the defaults).
    explicit ProductionPropertiesForm(StudioProductionManager &manager);

    // The message for a media folder name that may not be stored, or nothing for a good one.
    // An absolute path (a leading slash or backslash, a drive letter and colon) or one that
    // climbs out of the design's folder through ".." gets the absolute-path message; any
    // character other than ASCII letters, digits, '_', '.', '/' and '\' gets the other one.
    // An empty name is good (the design's own folder).
    static std::optional<std::string> relativeDirectoryProblem(const std::string &text);
    // As relativeDirectoryProblem, with the problem shown in a box named after the program;
    // true for a good name.
    static bool checkRelativeDirectory(const std::string &text);
    // The range message with the play count's ends filled in.
    static std::string rangeText();

    // The controls' values.
    bool sizeLocked = false;
    std::string playCount;
    std::string imageDirectory;
    std::string audioDirectory;
    bool useCab = false;
    bool quickStart = false;
    uint32_t background = 0;
    uint32_t foreground = 0;

    // The checks of OK, in order: the play count's range, then the image folder, then the
    // audio folder. Answers the first problem's box, or nothing when all may be stored.
    std::optional<platform::MessageRequest> check() const;
    // The play count as stored: blanks around it ignored, empty as 0. Nothing when it is not
    // a number in the range.
    std::optional<int32_t> playCountValue() const;
    // OK: writes every value into the production (colours resolved to RGB) and tells its
    // observers. Call only after `check` found nothing.
    void store(Production &production) const;

    // The production's size now, for the size dialog.
    void currentSize(int32_t &width, int32_t &height) const;
    // A size the user entered: marks the design modified, raises it to at least 80 x 40 and
    // makes it the stage's page at the origin (which passes it to the production).
    void applySize(int32_t width, int32_t height);
    // Chooses the background or foreground copy with the production manager's colour dialog;
    // true when a colour was chosen.
    bool chooseBackground();
    bool chooseForeground();
    // Gives every scene of the production the background copy resolved to RGB, then repaints
    // the stage.
    void applyBackgroundToAllScenes();

private:
    StudioProductionManager &manager;
};

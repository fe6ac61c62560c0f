#pragma once
// What the text effects wizard does to a text effect, without windows: the style list (entry
// order on screen, style code stored in the banner), the checks of the start time and the
// duration with their messages, and the apply that regenerates the effect's letters.

#include <cstdint>
#include <optional>
#include <string>

class BannerActor;

class BannerWizardForm {
public:
    // The style list is the document's (BannerActor::styleChoices): entry n shows the name of
    // choice n and stands for its style code.
    static constexpr int32_t kEntryCount = 11;
    // The entry's name, or an empty text for none.
    static const char *entryName(int32_t entry);

    // The most characters the text takes (the sample of the caption style dialog too).
    static constexpr size_t kTextLimit = 511;
    // The shortest duration, in milliseconds; shorter or unreadable ones become it.
    static constexpr int32_t kMinDuration = 1000;
    // Option flags of the caption style dialog: the font button with the height shown, plus
    // the mouse-over colour for the one style whose letters take the second colour.
    static constexpr uint32_t kTextFlags = 9;
    static constexpr uint32_t kSecondColourFlag = 2;

    static constexpr const char *kBadStartText =
        "The start time was not valid. It is being set to 0 milliseconds.";
    static constexpr const char *kBadStartCaption = "Invalid start time";
    static constexpr const char *kBadDurationText =
        "The duration must be a number (minimum 1000). It is being set to 1000 milliseconds.";
    static constexpr const char *kBadDurationCaption = "Invalid duration";

    // The entry showing a style code: entry 0 when no entry does.
    static int32_t entryOfStyle(int32_t style);
    // The style code of an entry; an entry outside the list is entry 0's.
    static uint8_t styleOfEntry(int32_t entry);
    // The caption style dialog's option flags while the entry is chosen.
    static uint32_t textPropertiesFlags(int32_t entry);
    // A number of milliseconds as typed: unsigned decimal digits, blanks around them allowed,
    // at most what the banner can store (2^31 - 1); nothing otherwise.
    static std::optional<int32_t> readMilliseconds(const std::string &text);
    // The text as the banner keeps it: cut to the limit.
    static std::string clipText(const std::string &text);

    // The wizard's OK: text, style, start time and duration into the banner, the bad numbers
    // corrected with a message each (start before duration), the effect generated anew; the
    // undo history goes, since the letters it points at are gone. Answers true.
    static bool apply(BannerActor &banner, const std::string &text, int32_t entry,
                      const std::string &startTime, const std::string &duration);
};

#pragma once
// What the "Action Properties" dialog of a continuous script shows, checks and writes, without
// a window. The dialog edits the script's timing and its profile (curve, repetition, cycle
// length, diminishing, starting offset) and, by the kind of script, its target value (value
// scripts: intensity, shadow, jitter, font height, rotation, arc sweep angle), its waypoint
// with a second profile for the vertical motion (a path step), or its target colour.
//
// The form works on copies: the profiles and the colour live here until `apply` has passed
// every check, and only then is the script written.

#include "document/scripts/ScriptProfile.h"
#include "platform/Geometry.h"
#include "platform/MessageService.h"
#include "sequencer/IntegerField.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class AttributeScript;

class ActionPropertiesForm {
public:
    enum class Kind {
        Value, // the value scroll bar
        Path,  // the waypoint's rectangle and the X and Y profiles
        Color, // the colour button and its swatch
    };

    static constexpr int32_t kMinCycleLength = 1;
    static constexpr int32_t kMaxCycleLength = 30000;
    static constexpr int32_t kMinCoordinate = -32768;
    static constexpr int32_t kMaxCoordinate = 32767;
    // Entries of the starting-offset list: percent of the waveform, one per quarter.
    static constexpr const char *kOffsetEntries[] = {"0", "25", "50", "75"};
    static constexpr const char *kUnknownValueText = "???";

    // Geometry of an entry of the profile-curve list, in pixels.
    static constexpr int32_t kCurveItemHeight = 50;
    static constexpr int32_t kPreviewWidth = 200;
    static constexpr int32_t kPreviewInset = 3;
    static constexpr int32_t kNameLeft = 205;
    static constexpr uint32_t kPreviewBackground = 0x000000;
    static constexpr uint32_t kCurveColor = 0x00FF00;
    static constexpr int32_t kCurvePenWidth = 2;

    // The value scroll bar: positions 0..most, a click on an arrow moves by lineStep and one
    // beside the thumb by pageStep. Intensity (largest value 10000) moves in whole percents and
    // reaches 10001 at most, which OK lowers to 10000.
    struct ValueScale {
        int32_t maxValue = 0;
        int32_t most = 0;
        int32_t lineStep = 1;
        int32_t pageStep = 10;
    };

    // What the profile controls show: the offset list's and the curve list's selections, the
    // repeating radio, the cycle length's text and the diminish box.
    struct ProfileFields {
        int32_t offset = 0;
        int32_t curve = 0;
        bool repeating = false;
        std::string cycleLength;
        bool diminish = false;
    };

    // Everything OK reads. The value position is used by value scripts, the waypoint's texts by
    // path steps only.
    struct Fields {
        std::string startTime;
        std::string endTime;
        int32_t valuePosition = 0;
        ProfileFields profile;
        std::string left;
        std::string top;
        std::string width;
        std::string height;
    };

    // The script is not owned.
    explicit ActionPropertiesForm(AttributeScript &script);

    static Kind kindOf(const AttributeScript &script);
    Kind kind() const { return formKind; }
    AttributeScript &script() const { return edited; }

    // "<kind name> Action", e.g. "Intensity Action" or "Path Action".
    std::string caption() const;

    // The times a script may take: from the end of the previous script of its track (0 for the
    // first) to the start of the next one, or for the last the current scene's duration capped
    // at ten minutes (the cap itself without a current scene).
    struct TimeRange {
        int32_t minimum = 0;
        int32_t maximum = 0;
    };
    TimeRange timeRange() const;

    ValueScale valueScale() const;
    // The value text beside the scroll bar for an attribute kind at a scroll position.
    static std::string valueText(uint8_t attributeKind, int32_t position);
    std::string valueText(int32_t position) const;

    // The controls' first contents, from the script and the form's copies.
    Fields fields() const;

    // Profiles. A path step has two; the profile controls show the current one.
    ScriptProfile &currentProfile() { return *current; }
    const ScriptProfile &mainProfile() const { return main; }
    const ScriptProfile &yProfile() const { return vertical; }
    bool showingYProfile() const { return current == &vertical; }
    ProfileFields profileFields() const;
    // The curve list's selection changed.
    void curveSelected(int32_t index);
    // The cycle length's text changed: a number within 1..30000 is taken at once, anything else
    // waits for the check of readProfile.
    void cycleLengthTyped(const std::string &text);
    // Takes the profile controls into the current profile. With "Repeating" on, the cycle length
    // must be a number of 1..30000; when it is not, nothing is taken and the refusal is given.
    std::optional<platform::MessageRequest> readProfile(const ProfileFields &shown);
    // The "X profile" and "Y profile" radios of a path step: the shown controls are read into
    // the current profile first (a refusal leaves that profile as it was and is given back),
    // then the chosen profile becomes current either way.
    std::optional<platform::MessageRequest> showProfile(bool yProfile, const ProfileFields &shown);

    // The colour of a colour script's dialog, written only by OK.
    uint32_t chosenColor() const { return color; }
    void setChosenColor(uint32_t value) { color = value; }

    // The profile-curve list's entries: the preview box of an entry's rectangle (200 pixels
    // from its left, inset by 3) and the band for the curve's name.
    static platform::Rect previewBox(const platform::Rect &item);
    static platform::Rect nameBand(const platform::Rect &item);
    // The points of a curve's preview in a box under the current profile's repetition, offset
    // and diminishing: one per x from the box's left edge to one short of its right edge, from
    // level 2 to level height - 2 above the bottom (falling scripts the other way), three
    // cycles across the box when repeating.
    std::vector<platform::Point> curvePoints(const platform::Rect &box, int32_t curve) const;

    // OK: checks the fields in order (a path step's waypoint first, then start time, end time
    // and the profile); the first refusal is given back and nothing is written. When every
    // field passes the script takes the times, value, profiles, waypoint or colour, sends its
    // change notice and has its target prepared for playback. A path step's waypoint edit is
    // one undo step; a refused one leaves none.
    std::optional<platform::MessageRequest> apply(const Fields &fields);

private:
    std::optional<platform::MessageRequest> checkAndWrite(const Fields &fields);

    AttributeScript &edited;
    Kind formKind;
    ScriptProfile main;
    ScriptProfile vertical;
    ScriptProfile *current = &main;
    uint32_t color = 0;
};

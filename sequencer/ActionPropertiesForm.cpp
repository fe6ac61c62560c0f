/*
 * Backs an attribute script's action dialog. The constructor copies the script's profile, a path's
 * vertical profile and a colour script's target colour into the form, and the profile controls
 * edit those copies through current, which points at main or vertical. apply runs checkAndWrite,
 * which checks every field and writes the script only when all pass, then notifies the script and
 * replays the production to the current time. timeRange bounds the times by the neighbouring
 * scripts or the scene, and curvePoints draws a preview by evaluating a curve once per pixel
 * column.
 */
#include "sequencer/ActionPropertiesForm.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/TimedContainer.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ProfileCurve.h"

#include <algorithm>
#include <cstdlib>

namespace {

// valueScale recognises intensity by this largest value, not by the attribute kind.
constexpr int32_t kIntensityMax = 10000;
// Intensity moves in whole percents: a scroll range of 0..10100 with a page of 100 lets the
// thumb reach 10001.
constexpr int32_t kIntensityMost = 10001;
// One whole percent: intensity positions are hundredths of a percent.
constexpr int32_t kIntensityStep = 100;
constexpr int32_t kDefaultLineStep = 1;
constexpr int32_t kDefaultPageStep = 10;
// Fixed-point factor of the preview's times: a pixel is 100 "ms" of the curve.
constexpr int32_t kPreviewTimeScale = 100;
// A repeating preview shows three cycles across its box.
constexpr int32_t kPreviewCycles = 3;
constexpr uint16_t kPreviewStillCycle = 1000;
// The preview's curve keeps this far from the box's top and bottom.
constexpr int16_t kPreviewMargin = 2;

} // namespace

// formKind is fixed here by the script's dynamic type; vertical stays default for non-path scripts
// and color stays 0 for non-colour ones.
ActionPropertiesForm::ActionPropertiesForm(AttributeScript &script)
    : edited(script), formKind(kindOf(script)) {
    script.getProfile(main);
    if (auto *path = dynamic_cast<PathScript *>(&script))
        path->getYProfile(vertical);
    if (auto *colorScript = dynamic_cast<ColorScript *>(&script))
        color = colorScript->getTargetColor();
}

// Path is tested before Color, so a type deriving from both counts as a path.
ActionPropertiesForm::Kind ActionPropertiesForm::kindOf(const AttributeScript &script) {
    if (dynamic_cast<const PathScript *>(&script))
        return Kind::Path;
    if (dynamic_cast<const ColorScript *>(&script))
        return Kind::Color;
    return Kind::Value;
}

std::string ActionPropertiesForm::caption() const { return edited.getKindName() + " Action"; }

ActionPropertiesForm::TimeRange ActionPropertiesForm::timeRange() const {
    TimeRange range;
    // With no previous script the minimum stays 0.
    if (const AbstractScript *previous = edited.getPrevious())
        range.minimum = previous->getEndTime();
    // A following script caps the range at its start, and the scene's duration is not consulted.
    if (const AbstractScript *next = edited.getNext()) {
        range.maximum = next->getStartTime();
        return range;
    }
    // The last script gets the cap when there is no production manager or current scene, otherwise
    // the scene's duration as getDuration(true) gives it.
    range.maximum = TimedContainer::kCappedDuration;
    if (ProductionManager *manager = getProductionManager())
        if (Scene *scene = manager->getCurrentScene())
            range.maximum = scene->getDuration(true);
    return range;
}

ActionPropertiesForm::ValueScale ActionPropertiesForm::valueScale() const {
    ValueScale scale;
    scale.maxValue = edited.getMaxValue();
    // E.g. a largest value of 10000 gives most 10001 with steps of 100; a largest value of 360
    // gives most 360 with steps of 1 and 10.
    if (scale.maxValue == kIntensityMax) {
        scale.most = kIntensityMost;
        scale.lineStep = kIntensityStep;
        scale.pageStep = kIntensityStep;
    } else {
        scale.most = scale.maxValue;
        scale.lineStep = kDefaultLineStep;
        scale.pageStep = kDefaultPageStep;
    }
    return scale;
}

std::string ActionPropertiesForm::valueText(uint8_t attributeKind, int32_t position) {
    switch (attributeKind) {
    case AttributeKind::Intensity:
        // Integer division truncates: 10001 shows "100%" and 9950 shows "99%".
        return std::to_string(position / 100) + "%";
    case AttributeKind::Shadow:
    case AttributeKind::Jitter:
        return std::to_string(position) + "% of height";
    case AttributeKind::FontHeight:
        return std::to_string(position) + " pt";
    case AttributeKind::Rotation:
    case AttributeKind::ArcSweepAngle:
        return std::to_string(position) + " degrees";
    default:
        // Kinds not listed here show the placeholder text.
        return kUnknownValueText;
    }
}

std::string ActionPropertiesForm::valueText(int32_t position) const {
    return valueText(edited.getKind(), position);
}

ActionPropertiesForm::Fields ActionPropertiesForm::fields() const {
    Fields shown;
    shown.startTime = std::to_string(edited.getStartTime());
    shown.endTime = std::to_string(edited.getEndTime());
    // The scroll position starts at the stored target value for every kind, though only value
    // forms read it back.
    shown.valuePosition = edited.getTargetValue();
    shown.profile = profileFields();
    // The waypoint texts are filled only for path scripts; other kinds leave them empty.
    if (const auto *path = dynamic_cast<const PathScript *>(&edited)) {
        int16_t x = 0, y = 0, width = 0, height = 0;
        path->getWaypoint(x, y);
        path->getWaypointSize(width, height);
        shown.left = std::to_string(x);
        shown.top = std::to_string(y);
        shown.width = std::to_string(width);
        shown.height = std::to_string(height);
    }
    return shown;
}

ActionPropertiesForm::ProfileFields ActionPropertiesForm::profileFields() const {
    ProfileFields shown;
    // Reads whichever profile is current, so after showProfile the controls get the X or the Y
    // profile's settings.
    shown.offset = current->offsetQuarters;
    shown.curve = current->curve;
    shown.repeating = current->repeating;
    shown.cycleLength = std::to_string(current->cycleLength);
    shown.diminish = current->diminish;
    return shown;
}

void ActionPropertiesForm::curveSelected(int32_t index) {
    // Indexes outside 0..curveCount()-1, such as -1 for no selection, leave the curve unchanged.
    if (index >= 0 && index < curveCount())
        current->curve = uint8_t(index);
}

void ActionPropertiesForm::cycleLengthTyped(const std::string &text) {
    // Half-typed or wrong texts are not taken: with "Non repeating" chosen afterwards they
    // would otherwise be stored unchecked (and cut to the cycle word's 15 bits).
    platform::MessageRequest ignored;
    // The check's refusal message is filled but thrown away; a bad text is simply not taken.
    const IntegerField field("Cycle Length", kMinCycleLength, kMaxCycleLength);
    if (std::optional<int32_t> value = field.check(text, ignored))
        current->cycleLength = uint16_t(*value);
}

std::optional<platform::MessageRequest>
ActionPropertiesForm::readProfile(const ProfileFields &shown) {
    // With Repeating off, the stored cycle length is kept as it is and the typed text is never
    // checked.
    int32_t cycle = current->cycleLength;
    if (shown.repeating) {
        platform::MessageRequest refusal;
        const IntegerField field("Cycle Length", kMinCycleLength, kMaxCycleLength);
        std::optional<int32_t> value = field.check(shown.cycleLength, refusal);
        if (!value)
            return refusal;
        cycle = *value;
    }
    // An offset outside the four entries, e.g. -1 from an empty selection, leaves the stored one
    // unchanged.
    if (shown.offset >= 0 && shown.offset < int32_t(std::size(kOffsetEntries)))
        current->offsetQuarters = shown.offset;
    curveSelected(shown.curve);
    current->repeating = shown.repeating;
    // Cycle length and diminish are written only while repeating, so turning repetition off keeps
    // them for later.
    if (shown.repeating) {
        current->cycleLength = uint16_t(cycle);
        current->diminish = shown.diminish;
    }
    return std::nullopt;
}

std::optional<platform::MessageRequest>
ActionPropertiesForm::showProfile(bool yProfile, const ProfileFields &shown) {
    // Reading comes before switching, so the controls' contents land in the profile they were
    // showing; switching first would write the X settings into the Y profile.
    std::optional<platform::MessageRequest> refusal = readProfile(shown);
    // Forms other than path stay on main even when the Y profile is asked for.
    current = yProfile && formKind == Kind::Path ? &vertical : &main;
    return refusal;
}

platform::Rect ActionPropertiesForm::previewBox(const platform::Rect &item) {
    // The preview is at most kPreviewWidth wide, narrower for a smaller item; e.g. an item from 10
    // to 500 gives a box from 13 to 207 after the inset.
    platform::Rect box{item.left, item.top, std::min(item.right, item.left + kPreviewWidth),
                       item.bottom};
    return platform::Rect{box.left + kPreviewInset, box.top + kPreviewInset,
                          box.right - kPreviewInset, box.bottom - kPreviewInset};
}

platform::Rect ActionPropertiesForm::nameBand(const platform::Rect &item) {
    return platform::Rect{item.left + kNameLeft, item.top, item.right, item.bottom};
}

std::vector<platform::Point> ActionPropertiesForm::curvePoints(const platform::Rect &box,
                                                               int32_t curve) const {
    std::vector<platform::Point> points;
    // A box of zero or negative width gives no points.
    if (box.right <= box.left)
        return points;
    const int16_t height = int16_t(box.bottom - box.top);
    int16_t from = kPreviewMargin;
    int16_t to = int16_t(height - kPreviewMargin);
    // Direction 1 swaps the start and end levels: in a 50-pixel box the curve runs from 48 to 2
    // instead of from 2 to 48.
    if (edited.getDirection() == 1)
        std::swap(from, to);
    // The profile byte and cycle word are packed here from the current profile but with the given
    // curve, so each list entry draws its own curve under the current settings.
    const uint8_t profileByte =
        uint8_t((current->offsetQuarters & kProfileOffsetMask) << kProfileOffsetShift |
                (curve & kProfileCurveMask) | (current->repeating ? kProfileRepeatingBit : 0));
    uint16_t cycleWord = kPreviewStillCycle;
    if (current->repeating) {
        // E.g. a 194-pixel box gives 194 * 100 / 3 = 6466 time units per cycle, three cycles
        // across its 19400.
        const int32_t cycle = (box.right - box.left) * kPreviewTimeScale / kPreviewCycles;
        cycleWord =
            uint16_t((cycle & kCycleLengthMask) | (current->diminish ? kCycleDiminishBit : 0));
    }
    // Times are pixel columns scaled by kPreviewTimeScale, so the curve's span runs from the box's
    // left edge to its right edge.
    const int32_t start = box.left * kPreviewTimeScale;
    const int32_t end = box.right * kPreviewTimeScale;
    points.reserve(size_t(box.right - box.left));
    for (int32_t x = box.left; x < box.right; ++x) {
        const float v =
            evaluateCurve(from, to, start, end, x * kPreviewTimeScale, profileByte, cycleWord);
        // v is a height above the bottom, truncated to whole pixels; screen y grows downward,
        // hence the subtraction.
        points.push_back({x, box.bottom - int32_t(v)});
    }
    return points;
}

std::optional<platform::MessageRequest> ActionPropertiesForm::apply(const Fields &fields) {
    std::optional<platform::MessageRequest> refusal;
    // Only path steps open an undo group; the other kinds write without one.
    if (formKind == Kind::Path) {
        // Ends on every way out, so that a refused edit leaves no undo step.
        ChangeManager::GroupScope group;
        refusal = checkAndWrite(fields);
    } else {
        refusal = checkAndWrite(fields);
    }
    if (refusal)
        return refusal;
    // Reached only after every field has passed and the script has been written.
    edited.changed();
    // The whole scene, not only the target: other elements' scripts act on the target too, and
    // new times may take an action back past the current time.
    if (ProductionManager *manager = getProductionManager())
        manager->replayToCurrentTime();
    return std::nullopt;
}

std::optional<platform::MessageRequest> ActionPropertiesForm::checkAndWrite(const Fields &fields) {
    platform::MessageRequest refusal;
    // Stays zeros for forms other than path, which never read it.
    int32_t waypoint[4] = {};
    if (formKind == Kind::Path) {
        const struct {
            const char *name;
            const std::string &text;
        } coordinates[] = {{"Left Value", fields.left},
                           {"Top Value", fields.top},
                           {"Width Value", fields.width},
                           {"Height Value", fields.height}};
        // Checked in the order left, top, width, height; the first bad text's refusal is returned
        // and the later ones are not checked.
        for (size_t i = 0; i < std::size(coordinates); ++i) {
            const IntegerField field(coordinates[i].name, kMinCoordinate, kMaxCoordinate);
            std::optional<int32_t> value = field.check(coordinates[i].text, refusal);
            if (!value)
                return refusal;
            waypoint[i] = *value;
        }
    }

    const TimeRange range = timeRange();
    std::optional<int32_t> start =
        IntegerField("Start Time", range.minimum, range.maximum).check(fields.startTime, refusal);
    if (!start)
        return refusal;
    // A script never ends before it starts: its length would be negative.
    std::optional<int32_t> end =
        IntegerField("End Time", std::max(range.minimum, *start), range.maximum)
            .check(fields.endTime, refusal);
    if (!end)
        return refusal;
    // The profile is read only after both times pass, so a refused time leaves the form's profile
    // copies untouched.
    if (std::optional<platform::MessageRequest> profileRefusal = readProfile(fields.profile))
        return profileRefusal;

    edited.setStartTime(*start);
    edited.setEndTime(*end);
    if (formKind == Kind::Value) {
        const int32_t most = edited.getMaxValue();
        // The scroll bar can reach 10001 for intensity; clamping to getMaxValue brings that back
        // to 10000, and any negative position to 0.
        edited.setTargetValue(int16_t(std::clamp(fields.valuePosition, 0, most)));
    }
    // main is written even when the controls last showed the Y profile; vertical is written
    // through setYProfile below.
    edited.setProfile(main);
    if (formKind == Kind::Path) {
        auto &path = static_cast<PathScript &>(edited);
        // For path steps these writes run inside apply's group scope, so position and size make
        // one undo step.
        path.setWaypoint(waypoint[0], waypoint[1], PathScript::kRecordChange);
        path.setWaypointSize(waypoint[2], waypoint[3], PathScript::kRecordChange);
        path.setYProfile(vertical);
    } else if (formKind == Kind::Color) {
        static_cast<ColorScript &>(edited).setTargetColor(color);
    }
    return std::nullopt;
}

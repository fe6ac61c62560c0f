#pragma once
// The script icons of the script view: every script of an action row is an icon that observes
// it. A continuous script (an attribute or effect script) is a bar from its start time to its
// end time; its rectangle follows every change of the script's times, and moving or resizing
// the bar on the time line writes new times back (one undo step per drag). The icon's menu opens
// the script's properties or its triggering, or deletes it.
//
// Rectangles are in script-view pixels: x = time (ms) * 80 / 1000, each row 20 pixels high.
// A bar is never less than 2 pixels wide.

#include "didavude/IconObserver.h"
#include "model/ObserverVisitor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Control;
}

class AbstractScript;
class AttributeScript;
class SequencerWindow;
class TargetedScript;

// What the script icons ask of the windows: the dialogs, run modally over `parent`. The
// sequencer's windows install theirs; without one nothing is shown and nothing is changed.
class ScriptIconPrompts {
public:
    virtual ~ScriptIconPrompts();
    // The parent window of the dialogs that an icon of this roduz opens (null: none).
    virtual platform::Control *windowOf(HvRoduzCore *roduz);
    // The properties dialog of a continuous script (times, value and profile; the waypoint of a
    // path step; the colour of a colour change). True when it ended with OK, having written the
    // script.
    virtual bool editProperties(platform::Control *parent, AttributeScript &script);
    // The triggering dialog of a script (start time, event, owner and target). False when no
    // dialog could be shown.
    virtual bool editTriggering(platform::Control *parent, TargetedScript &script, bool isNew);
};

// The prompts in force: the installed ones, else ones that show nothing.
ScriptIconPrompts &scriptIconPrompts();
// Installs prompts (not owned); null restores the silent ones.
void setScriptIconPrompts(ScriptIconPrompts *prompts);

class ScriptIcon : public IconObserver {
public:
    static constexpr int16_t classId = 20800;
    // Pixels per row and the icon's height.
    static constexpr int32_t kRowHeight = 20;
    // The row given to a temporary icon (one that no roduz shows).
    static constexpr int32_t kTemporaryRow = 30;
    // Menu entries.
    static constexpr int32_t kPropertiesId = 23003;
    static constexpr int32_t kTriggeringId = 23004;
    static constexpr int32_t kDeleteId = 23005;
    // The icon's flags: sizable, selectable, with a context menu, movable both ways, with a
    // double-click action, clickable.
    static constexpr uint32_t kFlags = 0x0F29;

    // Two class-wide values kept in the icon's record (initially 3 and 16); reading a record
    // replaces them.
    static int32_t recordValueA;
    static int32_t recordValueB;

    // Observes the script; the rectangle spans its times on the row at y (20 pixels high, at
    // least 2 wide). The icon is not added to the roduz.
    ScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);
    ~ScriptIcon() override;

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "ScriptIcon"; }
    // The observer's record, the two class-wide values, then the script.
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    AbstractScript *getScript() const { return iconScript; }

    // "Properties", "Triggering", a separator and "Delete".
    int addMenuItems(PlatformMenu &menu) override;
    // Handle 7 moves the left edge, 8 the right one, neither past the other; both stay within
    // the scene, and the bar keeps its 2-pixel minimum. dy is ignored.
    void applyHandleDrag(platform::Rect &r, int32_t handle, int32_t dx, int32_t dy) const override;
    void detached() override {}
    // The menu's entries. "Triggering" and a confirmed "Delete" rebuild the rows, which ends
    // this icon: they answer kCommandIconGone and touch nothing of the icon afterwards.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // Selection shows through the icon's own painting.
    void drawSelection(platform::Canvas &dc) override {}
    // The moved or resized bar's outline within the move limits; the commit writes the times.
    // Vertical movement never counts.
    int drawDragFeedback(FeedbackLayer &feedback, platform::Point point, uint32_t keyFlags,
                         int32_t oldDx, int32_t oldDy, int32_t newDx, int32_t newDy,
                         int mode) override;
    bool setSelect(bool on) override;
    uint32_t getFlags() const override { return kFlags; }
    // A change of the script brings the rectangle back to its times (without the 2-pixel
    // minimum); then the observer's handling (going away, locking, repainting).
    void update(UpdateData *data) override;

    // After the properties changed the script. Nothing here.
    virtual void updateFromScript() {}
    // From the end of the row's previous script (or 0) to the start of the next one (or the
    // scene's end), in pixels; top and bottom are the icon's.
    virtual platform::Rect getMoveLimits() const;
    // Ends a drag by dx pixels: the bar is moved or resized within the move limits and the
    // script takes the new times (one undo step); the stage is shown at the current time again.
    virtual void commitDrag(int32_t dx, int32_t dy);
    // True when the script has a target actor; without one the user is told how to set it and
    // nothing is edited. The bars then run their dialog.
    virtual bool editProperties(platform::Control *parent, bool isNew);

    // The left and right x of a time span (ms), at least 2 pixels apart.
    static void spanToX(int32_t startMs, int32_t endMs, int32_t &left, int32_t &right);

protected:
    // The drag's offset cut so that the bar (a grip's side for a resize) stays within the move
    // limits; a bar of no length is measured from its left edge.
    int32_t limitDrag(int32_t dx, bool fromZeroLength) const;
    // The rectangle from the script's times, with or without the 2-pixel minimum.
    void followScriptTimes(bool minimumWidth);

    AbstractScript *iconScript = nullptr; // the observed subject; not owned

private:
    // Tells a command running on this icon that the icon is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A bar for a continuous script of any kind not given its own icon: the bar's fill, its
// markers and the target value as a label.
class ValueScriptIcon : public ScriptIcon {
public:
    static constexpr int16_t classId = 20806;
    // ScriptIcon's flags without vertical moves, with the resize cursor over the grips even
    // when the bar is not selected.
    static constexpr uint32_t kFlags = 0x1D29;

    ValueScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "ValueScriptIcon"; }
    uint32_t getFlags() const override { return kFlags; }
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    // Shadows fall 3 pixels right of and 5 below the bar.
    void adjustInvalidRect(platform::Rect &r) override;
    // The rectangle from the script's times (2 pixels at least), and the whole view repainted.
    void updateFromScript() override;
    // The value script dialog; true when it ended with OK.
    bool editProperties(platform::Control *parent, bool isNew) override;

    // The target value as the bar shows it: intensity in percent of 10000, shadow and jitter in
    // percent, font height in points, rotation and arc sweep in degrees; "" for other kinds.
    static std::string valueLabel(int kind, int16_t value);

    virtual void drawLabel(platform::Canvas &dc);
    // The bar's plain fill: white when selected, else light grey.
    virtual void fillBar(platform::Canvas &dc);

protected:
    // The properties dialog, then a change notice from the script after OK (paths and colours
    // tell their target).
    bool editAndNotify(platform::Control *parent, bool isNew);
    // The label text drawn into the bar from 2 pixels below its top, centred.
    void drawLabelText(platform::Canvas &dc, const std::string &text);
};

// The bar of a path step: labelled with its waypoint number.
class PathScriptIcon : public ValueScriptIcon {
public:
    static constexpr int16_t classId = 20817;

    PathScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "PathScriptIcon"; }
    bool editProperties(platform::Control *parent, bool isNew) override;
    void drawLabel(platform::Canvas &dc) override;
};

// The bar of a colour change: no label; the bar shows the colours the script runs through.
class ColorScriptIcon : public ValueScriptIcon {
public:
    static constexpr int16_t classId = 20827;
    // The ramp keeps this far from the bar's ends and its top and bottom, pixels; a bar no
    // wider than twice the end margin shows no ramp.
    static constexpr int32_t kRampEndMargin = 12;
    static constexpr int32_t kRampEdgeMargin = 5;

    ColorScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "ColorScriptIcon"; }
    bool editProperties(platform::Control *parent, bool isNew) override;
    void drawLabel(platform::Canvas &dc) override {}
    void fillBar(platform::Canvas &dc) override;

    // The colour the ramp starts from: the previous script's colour on the row, else the
    // target's design colour, else the script's own; as RGB.
    uint32_t rampStartColor() const;
};

// Finds the newest script icon among a script's observers.
class ScriptIconFinder : public ObserverVisitor {
public:
    void visit(IObserver *observer) override;
    ScriptIcon *getFound() const { return found; }

private:
    ScriptIcon *found = nullptr;
};

// The icon of a script on the row (from 0) of the core: a marker for an instant action, a bar
// for a continuous script by its kind. Not added to the core. Null for a script whose kind has
// no icon maker.
ScriptIcon *createScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t row);
// The same, as the sequencer's icon maker.
Icon *makeSequencerScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t row);

// Icons that other parts of the sequencer supply: markers of instant actions and the bars of
// effect phases. Without an instant-action maker such scripts get no icon; without an effect
// maker an effect phase is a value bar.
using ScriptIconConstructor = ScriptIcon *(*)(HvRoduzCore *core, AbstractScript *script, int32_t y);
void setInstantActionIconMaker(ScriptIconConstructor maker);
void setEffectScriptIconMaker(ScriptIconConstructor maker);

// The properties of a script through the icon that shows it (the newest one), or through a
// temporary icon on the sequencer's script view when none does. True when the script was
// edited.
bool editScript(platform::Control *parent, AbstractScript *script, bool isNew);

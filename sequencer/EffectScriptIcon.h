#pragma once
// The bar of one phase of an effect actor (arrival, view, departure), labelled with the phase's
// effect. The phases form a chain: each starts where the previous ends, so resizing a phase moves
// its boundary with the neighbour, and moving a phase moves the whole chain. Its menu is the
// effect menu of the actor; the view phase has no effects and says so instead.

#include "sequencer/ScriptIcon.h"

#include <memory>
#include <vector>

class EffectScript;
class PlatformMenu;

class EffectScriptIcon : public ValueScriptIcon {
public:
    static constexpr int16_t classId = 20832;
    // The longest scene, ms: how far a moved chain may go.
    static constexpr int32_t kLongestSceneMs = 600000;

    EffectScriptIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);
    ~EffectScriptIcon() override;

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "EffectScriptIcon"; }
    // The arrival and departure effect pop-up; for the view phase an explanation and no menu.
    int addMenuItems(PlatformMenu &menu) override;
    // The roduz's Delete and Cut leave the bar: a phase's effect goes through its menu.
    bool canDeleteFromView() const override { return false; }
    // The effect commands of the phase (kCommandIconGone when the model changed).
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // The west-east size cursor over a grip.
    void setCursorAt(platform::Point point) override;
    // By the grip being dragged (moveSizeId), in pixels: a move keeps the chain from starting
    // before 0; the left grip stays between the previous phase's start and this end; the right
    // grip between this start and the next phase's end.
    platform::Rect getMoveLimits() const override;
    // A resize sets this phase's times (the next phase keeps its end); a move sets the first
    // phase's start, and the chain follows.
    void commitDrag(int32_t dx, int32_t dy) override;
    // The effect's name, or "No effect".
    void drawLabel(platform::Canvas &dc) override;

    EffectScript *getEffectScript() const;

private:
    // The effect pop-up lives as long as the menu that points at it.
    std::vector<std::unique_ptr<PlatformMenu>> subMenus;
};

// The bar of an effect phase, as the sequencer's icon maker (null for another script).
ScriptIcon *makeEffectScriptIcon(HvRoduzCore *core, AbstractScript *script, int32_t y);

extern const char kViewPhaseExplanation[];

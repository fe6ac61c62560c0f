#include "stage/EffectActorIcon.h"

#include "didavude/undo/ChangeManager.h"
#include "document/effects/EffectActor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ModelRect.h"
#include "document/paths/PathScript.h"
#include "document/paths/PathSteps.h"
#include "document/production/ProductionManager.h"
#include "platform/Canvas.h"
#include "stage/StageRoduzCore.h"

#include <vector>

EffectActorIcon::EffectActorIcon(StageRoduzCore *core, EffectActor *effectActor)
    : CompositeActorIcon(core, effectActor) {
    if (effectActor && effectActor->getGeneratedContainer())
        generatedIcon = new CompositeActorIcon(core, effectActor->getGeneratedContainer());
}

EffectActorIcon::~EffectActorIcon() {
    delete generatedIcon;
    generatedIcon = nullptr;
}

EffectActor *EffectActorIcon::getEffectActor() const {
    return dynamic_cast<EffectActor *>(getActor());
}

void EffectActorIcon::createMemberIcons(IconGroup *group) {
    CompositeActorIcon::createMemberIcons(group);
    if (generatedIcon)
        generatedIcon->createMemberIcons(generatedIcon);
}

void EffectActorIcon::paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) {
    ProductionManager *manager = getProductionManager();
    if (!(manager && manager->isPlaying())) {
        CompositeActorIcon::paint(dc, clip, flag);
        return;
    }
    StageRoduzCore *core = getStageCore();
    Actor *actor = getActor();
    if (!generatedIcon || !actor || !core || !core->actorPass)
        return;
    // The generated actors lie relative to the effect actor's origin, which is where the
    // effect actor stands at the current time in this icon's frame.
    int32_t x = 0, y = 0;
    actor->getCurrentPositionInt(x, y);
    const platform::Point saved = dc.offsetOrigin(x, y);
    const platform::Rect local{clip.left - x, clip.top - y, clip.right - x, clip.bottom - y};
    generatedIcon->paint(dc, local, flag);
    dc.setOrigin(saved);
}

void EffectActorIcon::moved(int32_t handle, int32_t dx, int32_t dy) {
    EffectActor *effectActor = getEffectActor();
    if (!effectActor)
        return;
    int16_t x = 0, y = 0;
    effectActor->getPosition(x, y);
    if (handle != 0) {
        // The rectangle has taken the handle's drag; the design rectangle follows each edge by
        // as much as the icon's (they differ only by the extent of a path).
        int16_t w = 0, h = 0;
        effectActor->getSize(w, h);
        const ModelRect before = effectActor->getBounds(true);
        const int32_t left = x + (rect.left - before.left);
        const int32_t top = y + (rect.top - before.top);
        int32_t width = w + (rect.right - before.right) - (rect.left - before.left);
        int32_t height = h + (rect.bottom - before.bottom) - (rect.top - before.top);
        {
            // One step. The effect actor's notices regenerate its copies from the target as it
            // then is: its position is set first and its size last, so that an Undo (last
            // order first) and a Redo (first order first) both end on a change of the effect
            // actor itself, made when the target and the waypoints are as restored. Nothing
            // but the model is read inside: a rebuild may replace this icon's children.
            // Every change of a position is recorded before every change of a size, so that
            // Edit > Undo names the step "position/size" once.
            ChangeManager::GroupScope step;
            // The path steps that move the target, found before anything changes.
            Actor *target = effectActor->getTarget();
            const std::vector<PathScript *> paths =
                target ? pathStepsOf({target}) : std::vector<PathScript *>();
            effectActor->setPosition(left, top, Actor::kRecordChange);
            if (target) {
                // The target stays at the effect actor's origin.
                int16_t tx = 0, ty = 0;
                target->getPosition(tx, ty);
                if (tx != 0 || ty != 0)
                    target->setPosition(0, 0, Actor::kRecordChange);
                // The target's waypoints lie in the effect actor's coordinates, whose origin
                // moved with the dragged edge: they move back by as much, so that the path
                // stays where it is on the stage, as a plain actor's does when resized.
                shiftPathSteps(paths, target, x - left, y - top, PathScript::kRecordChange);
                // Its kind may adjust the size.
                target->setSize(width, height, Actor::kRecordChange);
                int16_t tw = 0, th = 0;
                target->getSize(tw, th);
                width = tw;
                height = th;
            }
            effectActor->setSize(width, height, Actor::kRecordChange);
        }
        recalcBounds();
    } else {
        ChangeManager::GroupScope step;
        effectActor->setPosition(x + dx, y + dy, Actor::kRecordChange);
    }
    if (auto *layer = dynamic_cast<ActorIcon *>(getParent()))
        layer->reapplyScripts();
}

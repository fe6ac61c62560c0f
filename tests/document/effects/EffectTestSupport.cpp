/*
 * Builds the shared effect fixture and one query helper. The constructor installs a fresh
 * production in the manager, with a 400 x 300 player and a first scene 9000 ms long. scene() and
 * layer() look up sceneAt(0) of whatever production the manager holds when called, so after a
 * later setProduction they reach the new design's first scene. The destructor drops the undo
 * history so no change outlives its test.
 */
#include "EffectTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"

namespace effects_test {

EffectFixture::EffectFixture() {
    manager.setProduction(manager.newProduction());
    manager.getProduction()->setPlayerSize(400, 300);
    scene()->setDuration(9000);
}

EffectFixture::~EffectFixture() { ChangeManager::dropHistory(); }

Scene *EffectFixture::scene() const {
    // getProduction is called through a const_cast because scene() is const; each call asks the
    // manager again rather than caching the scene.
    return const_cast<ProductionManager &>(manager).getProduction()->sceneAt(0);
}

Layer *EffectFixture::layer() const { return scene()->getMainLayer(); }

TextActor *EffectFixture::addText(const char *text, int16_t x, int16_t y, int16_t width,
                                  int16_t height) {
    auto *actor = new TextActor(text, 0x000000FF, x, y, width, height);
    layer()->appendChild(actor);
    return actor;
}

std::vector<ScriptSpan> startOfSceneScripts(Actor *actor) {
    std::vector<ScriptSpan> spans;
    ScriptTrigger *trigger = actor->findTrigger(TriggerEvent::StartOfScene);
    // An actor with no Start of Scene trigger yields an empty list rather than failing, so callers
    // can count spans directly.
    if (!trigger)
        return spans;
    // Spans come out group by group, in the trigger's own order, and every script of every group
    // is listed.
    for (ScriptGroup *group : trigger->getGroups()) {
        for (AbstractScript *script : group->getScripts())
            spans.push_back({script->getStartTime(), script->getEndTime(), script->getKind()});
    }
    return spans;
}

} // namespace effects_test

// Effect actors through the copied-actor file: the scripts of the generated actors keep their
// targets, so a pasted copy (alone or inside a group, into another scene or another design)
// passes the pre-save check and plays exactly as the original.
#include "EffectTestSupport.h"

#include "../../TestNames.h"
#include "../DocumentTestSupport.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/SlideEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/CopiedActorFile.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"
#include "document/scripts/ModelVisitor.h"

#include <string>
#include <vector>

namespace effects_test {
namespace {

using document_test::TempFolder;

// Every script found under an actor.
class ScriptCollector : public ModelVisitor {
public:
    void visitScript(AbstractScript *script) override { scripts.push_back(script); }
    std::vector<AbstractScript *> scripts;
};

bool liesIn(Actor *actor, Actor *outer) {
    for (Actor *level = actor; level; level = level->getContainer()) {
        if (level == outer)
            return true;
    }
    return false;
}

// What the generated actors show at a time: each one's place and whether it is shown.
std::string playedAt(EffectActor *wrapper, Scene *scene, int32_t ms) {
    scene->resetPlayState();
    scene->activateTrigger(TriggerEvent::StartOfScene);
    for (int32_t now = 0; now <= ms; now += 250)
        scene->advanceTo(now);
    std::string text;
    for (Actor *generated : wrapper->getGeneratedContainer()->getChildren()) {
        float x = 0, y = 0;
        generated->getCurrentPosition(x, y);
        text += std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                (generated->isCurrentlyShown() ? " shown; " : " hidden; ");
    }
    return text;
}

EffectActor *effectActorOf(Actor *copied) {
    if (auto *wrapper = dynamic_cast<EffectActor *>(copied))
        return wrapper;
    auto *group = dynamic_cast<ActorGroup *>(copied);
    if (!group)
        return nullptr;
    for (Actor *child : group->getChildren()) {
        if (auto *wrapper = dynamic_cast<EffectActor *>(child))
            return wrapper;
    }
    return nullptr;
}

struct CopyCase {
    const char *name;
    bool inGroup;     // the effect actor is copied inside a group
    bool otherDesign; // pasted after the design was replaced by a new one
};

class EffectCopyTest : public EffectFixture, public ::testing::WithParamInterface<CopyCase> {
protected:
    TempFolder folder;
};

TEST_P(EffectCopyTest, PastedCopyKeepsEveryTargetSavesAndPlaysAsTheOriginal) {
    const CopyCase &row = GetParam();
    auto *box = new RectangleActor(0xFF0000, 200, 100, 60, 40);
    layer()->appendChild(box);
    EffectActor *wrapper = EffectActor::wrap(box);
    ASSERT_NE(wrapper, nullptr);
    auto *slide = new SlideEffect(nullptr);
    slide->setMode(0); // in from a side of the page, as the studio's command gives it
    wrapper->setEffect(0, slide);
    wrapper->rebuild();
    Actor *copied = wrapper;
    if (row.inGroup) {
        auto *group = new ActorGroup();
        layer()->takeOutChild(wrapper);
        group->appendChild(wrapper);
        group->appendChild(new RectangleActor(0x00FF00, 310, 50, 30, 30));
        layer()->appendChild(group);
        copied = group;
    }
    const std::vector<int32_t> times = {0, 1000, 2500, 4000, 7000};
    std::vector<std::string> original;
    for (int32_t ms : times)
        original.push_back(playedAt(wrapper, scene(), ms));
    ASSERT_NE(original[0], original[1]) << "the slide moves its copy";

    const std::string path = folder.file("copy");
    ASSERT_TRUE(CopiedActorFile::copy({copied}, false, path));
    Scene *two = nullptr;
    if (row.otherDesign) {
        manager.setProduction(manager.newProduction());
        manager.getProduction()->setPlayerSize(400, 300);
        two = scene();
    } else {
        two = new Scene(manager.getProduction());
        manager.getProduction()->insertScene(two, -1);
        manager.setCurrentScene(two, nullptr);
    }
    two->setDuration(9000);

    std::vector<Actor *> pasted = CopiedActorFile::paste(path);
    ASSERT_EQ(pasted.size(), 1u);
    Actor *copy = pasted[0];
    copy->resetPlayState();
    copy->activateTrigger(TriggerEvent::StartOfScene);
    two->addActor(copy, two->getMainLayer());
    copy->relinkScripts();
    EffectActor *pastedWrapper = effectActorOf(copy);
    ASSERT_NE(pastedWrapper, nullptr);
    ASSERT_GT(pastedWrapper->getGeneratedContainer()->getChildCount(), 0u);

    // Every script inside the copy aims at an actor of the copy.
    ScriptCollector collector;
    copy->accept(collector);
    ASSERT_FALSE(collector.scripts.empty());
    for (AbstractScript *script : collector.scripts) {
        SCOPED_TRACE(script->getDescription());
        EXPECT_TRUE(script->getTarget() && liesIn(script->getTarget(), copy));
    }
    for (int phase = 0; phase < 3; ++phase)
        EXPECT_EQ(pastedWrapper->getPhaseScript(phase)->getTarget(), pastedWrapper);

    // The save check walks the whole design; it shows its explanation in a box when it fails.
    EXPECT_TRUE(manager.canSave());
    EXPECT_TRUE(messages->shown().empty());

    for (size_t i = 0; i < times.size(); ++i) {
        SCOPED_TRACE(times[i]);
        EXPECT_EQ(playedAt(pastedWrapper, two, times[i]), original[i]);
    }
}

const CopyCase kCopyCases[] = {
    {"effect actor into another scene", false, false},
    {"group holding one into another scene", true, false},
    {"effect actor into another design", false, true},
    {"group holding one into another design", true, true},
};

INSTANTIATE_TEST_SUITE_P(Copies, EffectCopyTest, ::testing::ValuesIn(kCopyCases),
                         test_names::ByName());

} // namespace
} // namespace effects_test

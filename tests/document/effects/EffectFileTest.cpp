// Effect records in design files: every effect kind saved and read back as it was, golden bytes,
// and corrupt anchor chains refused.
#include "EffectTestSupport.h"

#include "../DocumentTestSupport.h"
#include "document/effects/CompressEffect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/effects/ExImplodeEffect.h"
#include "document/effects/FadeEffect.h"
#include "document/effects/FlyEffect.h"
#include "document/effects/RotateEffect.h"
#include "document/effects/RotateScaleEffect.h"
#include "document/effects/SlideEffect.h"
#include "document/effects/TimeAnchorHandle.h"
#include "document/effects/TypewriterEffect.h"
#include "document/effects/WaveEffect.h"
#include "document/elements/Layer.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/Production.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/TextActor.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <functional>
#include <string>
#include <vector>

namespace effects_test {
namespace {

using document_test::Bytes;
using document_test::effectActorsIn;
using document_test::readWholeFile;
using document_test::TempFolder;

// One effect actor per phase effect kind, each over a text.
void addEveryEffect(EffectFixture &fixture, Layer *layer) {
    // Nine effects, one per text, appended in this order; the player-file test pairs found effect
    // actors with layer children by position and expects exactly nine.
    std::vector<Effect *> effects = {new FadeEffect(nullptr, false),
                                     new SlideEffect(nullptr),
                                     new RotateEffect(nullptr),
                                     new WaveEffect,
                                     new RotateScaleEffect,
                                     new FlyEffect,
                                     new TypewriterEffect,
                                     new ExImplodeEffect,
                                     new CompressEffect};
    // y steps 10, 40, 70, ... 250; since 30 is a multiple of 3, y % 3 is 1 for every text, so each
    // effect is set on phase 1.
    int16_t y = 10;
    for (Effect *effect : effects) {
        auto *text = new TextActor("Wow", 0x00FF00, 20, y, 60, 20);
        layer->appendChild(text);
        EffectActor *wrapper = EffectActor::wrap(text);
        wrapper->setEffect(y % 3, effect);
        // rebuild after setEffect creates the generated actors that describe() lists and that the
        // saved file must keep.
        wrapper->rebuild();
        y += 30;
    }
}

// Each effect actor of the layer: its phase names, then each generated actor's class and place.
std::vector<std::string> describe(Layer *layer) {
    // One line per effect actor, e.g. "desc0|desc1|desc2|classId@x,y;classId@x,y;"; any child that
    // is not an effect actor adds no line.
    std::vector<std::string> lines;
    for (Actor *child : layer->getChildren()) {
        auto *wrapper = dynamic_cast<EffectActor *>(child);
        if (!wrapper)
            continue;
        std::string line;
        for (int phase = 0; phase < 3; ++phase)
            line += wrapper->getPhaseScript(phase)->getDescription() + "|";
        for (Actor *generated : wrapper->getGeneratedContainer()->getChildren()) {
            int16_t x = 0, y = 0;
            // getPosition reads the stored position, not the played one, so the line reflects what
            // the file holds.
            generated->getPosition(x, y);
            line += std::to_string(generated->getClassId()) + "@" + std::to_string(x) + "," +
                    std::to_string(y) + ";";
        }
        lines.push_back(line);
    }
    return lines;
}

class EffectFileTest : public EffectFixture {
protected:
    TempFolder folder;
};

TEST_F(EffectFileTest, EveryEffectComesBackAsSavedWithoutBeingRegenerated) {
    addEveryEffect(*this, layer());
    // Snapshot taken before saving; equality after the read shows the generated actors came back
    // with the same classes and places.
    const std::vector<std::string> before = describe(layer());
    ASSERT_EQ(before.size(), 9u);
    ASSERT_TRUE(manager.writeFile(folder.file("first"), kDesignFileId));
    ASSERT_TRUE(manager.readFile(folder.file("first"), kDesignFileId, true));
    EXPECT_EQ(describe(layer()), before);
    for (Actor *child : layer()->getChildren()) {
        auto *wrapper = dynamic_cast<EffectActor *>(child);
        ASSERT_NE(wrapper, nullptr);
        // A read effect actor must not be left holding a pending rebuild.
        EXPECT_EQ(wrapper->getRebuildHold(), 0);
        ASSERT_NE(wrapper->getTarget(), nullptr);
        for (int phase = 0; phase < 3; ++phase)
            EXPECT_EQ(wrapper->getPhaseScript(phase)->getEffectActor(), wrapper);
    }
    // Saved again and read again, the effects give the same bytes.
    ASSERT_TRUE(manager.writeFile(folder.file("second"), kDesignFileId));
    // The second file is read back and written again; a stable round trip makes the third file
    // byte-equal to the second. writeFile adds ".kvd" for design files, hence the names compared.
    ASSERT_TRUE(manager.readFile(folder.file("second"), kDesignFileId, true));
    ASSERT_TRUE(manager.writeFile(folder.file("third"), kDesignFileId));
    EXPECT_EQ(readWholeFile(folder.file("third.kvd")), readWholeFile(folder.file("second.kvd")));
    EXPECT_TRUE(messages->shown().empty());
}

// The phases of a read effect actor lie on one track whose target is the effect actor, as
// they did before saving: the sequencer shows that target in the track's row. A design made
// here and the shipped effects sample (written by an earlier build) alike.
TEST_F(EffectFileTest, ReadPhasesLieOnATrackAimedAtTheirEffectActor) {
    addEveryEffect(*this, layer());
    ASSERT_TRUE(manager.writeFile(folder.file("wrapped"), kDesignFileId));
    // The shipped sample lies relative to the test data folder; readFile is given the base name
    // without extension, as for the file written here.
    const std::string examples = std::string(KIVO_TEST_DATA) + "/../../examples/";
    for (const std::string &base : {folder.file("wrapped"), examples + "effects"}) {
        SCOPED_TRACE(base);
        // Each read replaces the manager's production, so the scenes walked next are those of the
        // file just read.
        ASSERT_TRUE(manager.readFile(base, kDesignFileId, true));
        size_t wrappers = 0;
        for (Scene *scene : manager.getProduction()->getScenes()) {
            for (EffectActor *wrapper : effectActorsIn(scene)) {
                ++wrappers;
                ScriptTrigger *trigger = wrapper->findTrigger(TriggerEvent::StartOfScene);
                ASSERT_NE(trigger, nullptr);
                // The track is whichever group holds phase 0; the loop below requires phases 1 and
                // 2 to sit in that very group.
                ScriptGroup *track = trigger->findGroupOf(wrapper->getPhaseScript(0));
                ASSERT_NE(track, nullptr);
                EXPECT_EQ(track->getTarget(), wrapper);
                for (int phase = 0; phase < 3; ++phase) {
                    EXPECT_EQ(wrapper->getPhaseScript(phase)->getTarget(), wrapper);
                    EXPECT_EQ(trigger->findGroupOf(wrapper->getPhaseScript(phase)), track);
                }
            }
        }
        // Guards against a file with no effect actors passing the checks trivially.
        EXPECT_GT(wrappers, 0u);
    }
    EXPECT_TRUE(messages->shown().empty());
}

// Player files hold the same effect records; positions there are absolute.
TEST_F(EffectFileTest, PlayerFilesHoldTheSameEffectRecords) {
    addEveryEffect(*this, layer());
    // Player files get the ".kvp" extension, read back below.
    ASSERT_TRUE(manager.writeFile(folder.file("movie"), kPlayerFileId));
    // The factory must be installed before readObject so it can build each class from its id; the
    // tracker gathers every object read so disposeAll can free them, as this production is never
    // handed to the manager.
    ModelClassFactory::install();
    ReadObjectTracker tracker;
    const std::vector<uint8_t> bytes = readWholeFile(folder.file("movie.kvp"));
    ObjInputStream in(new MemoryInputStream(bytes), kPlayerFileId);
    auto *production = dynamic_cast<Production *>(in.readObject());
    ASSERT_NE(production, nullptr);
    std::vector<EffectActor *> found;
    // Recursive so effect actors nested in any container of the scene are found, in child order.
    std::function<void(ActorContainer *)> collect = [&](ActorContainer *container) {
        for (Actor *child : container->getChildren()) {
            if (auto *wrapper = dynamic_cast<EffectActor *>(child))
                found.push_back(wrapper);
            else if (auto *inner = dynamic_cast<ActorContainer *>(child))
                collect(inner);
        }
    };
    collect(production->sceneAt(0));
    size_t wrappers = 0;
    for (EffectActor *wrapper : found) {
        ++wrappers;
        // The i-th effect actor found is compared with the i-th layer child, which the design
        // tests show are all effect actors in creation order.
        auto *original = dynamic_cast<EffectActor *>(layer()->getChildren()[wrappers - 1]);
        EXPECT_EQ(wrapper->getGeneratedContainer()->getChildCount(),
                  original->getGeneratedContainer()->getChildCount());
        for (int phase = 0; phase < 3; ++phase)
            EXPECT_EQ(wrapper->getPhaseScript(phase)->getDescription(),
                      original->getPhaseScript(phase)->getDescription());
    }
    EXPECT_EQ(wrappers, 9u);
    tracker.disposeAll();
}

std::vector<uint8_t> bodyOf(Pobject *object) {
    auto *memory = new MemoryOutputStream();
    // The stream is written with the same file id and 96 that phaseRecord puts in its header; the
    // memory stream is read while out still exists.
    ObjOutputStream out(memory, kDesignFileId, 96);
    out.writeObject(object);
    const std::vector<uint8_t> &all = memory->bytes();
    // The first 10 bytes are dropped so the result compares against Bytes built without header().
    return std::vector<uint8_t>(all.begin() + 10, all.end());
}

TEST(EffectRecordTest, HandleRecordsNestTheirAnchorsAndReferences) {
    TimeAnchorHandle start(0);
    // End is anchored relative to start at 3000 ms with false as its flag.
    TimeAnchorHandle end(&start, 3000, false);
    Bytes expected;
    // The end handle's nested anchor carries 3000 and the flag as u8(0); the start handle it
    // refers to follows as a full record of its own because it has not been written before.
    expected.newRecord(TimeAnchorHandle::classId).newRecord(3703).u32(3000).u8(0);
    expected.newRecord(TimeAnchorHandle::classId).newRecord(3701).u32(0);
    EXPECT_EQ(bodyOf(&end), expected.data());
}

// An effect phase record: script part, phase, no effect actor, no effect, then the handles.
Bytes phaseRecord(const Bytes &startHandle) {
    // Script part: phase 0 as u32, null for the effect actor and for the effect, then the given
    // start handle, then a sound end handle at 1000.
    Bytes bytes;
    bytes.header(kDesignFileId, 96).newRecord(EffectScript::classId).u32(0).null().null();
    bytes.append(startHandle);
    bytes.newRecord(TimeAnchorHandle::classId).newRecord(3701).u32(1000);
    return bytes;
}

TEST(EffectRecordTest, BrokenAnchorChainsMakeTheRecordCorrupt) {
    ModelClassFactory::install();
    struct Case {
        const char *name;
        Bytes startHandle;
    };
    // Each case breaks only the start handle; the rest of the record stays valid, so the throw
    // must come from the anchor check.
    std::vector<Case> cases(3);
    cases[0].name = "HandleWithoutAnchor";
    cases[0].startHandle.newRecord(TimeAnchorHandle::classId).null();
    cases[1].name = "AnchorReferringToItsOwnHandle"; // object 1 is the start handle
    // ref(1) points back at the handle being read, making the chain a loop.
    cases[1].startHandle.newRecord(TimeAnchorHandle::classId).newRecord(3703).u32(0).u8(0).ref(1);
    cases[2].name = "RelativeAnchorWithoutReference";
    // A relative anchor needs a handle to measure from; a null there is refused.
    cases[2].startHandle.newRecord(TimeAnchorHandle::classId).newRecord(3703).u32(0).u8(0).null();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReadObjectTracker tracker;
        ObjInputStream in(new MemoryInputStream(phaseRecord(c.startHandle).data()), kDesignFileId);
        // The tracker frees whatever was read before the exception.
        EXPECT_THROW(in.readObject(), TrovException);
        tracker.disposeAll();
    }
    // The checker accepts a sound chain.
    Bytes sound;
    sound.newRecord(TimeAnchorHandle::classId).newRecord(3701).u32(0);
    ReadObjectTracker tracker;
    ObjInputStream in(new MemoryInputStream(phaseRecord(sound).data()), kDesignFileId);
    Pobject *phase = in.readObject();
    ASSERT_NE(dynamic_cast<EffectScript *>(phase), nullptr);
    // The end time comes from the end handle's absolute anchor of 1000.
    EXPECT_EQ(static_cast<EffectScript *>(phase)->getEndTime(), 1000);
    tracker.disposeAll();
}

} // namespace
} // namespace effects_test

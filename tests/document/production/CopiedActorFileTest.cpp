/*
 * Checks copying and pasting actors through a file. CopiedActorFile::copy writes a selection to a
 * path and, when asked to cut, removes the actors from the layer only after the write succeeds.
 * paste and read build new actors from the file, and the test must end them through destroyAll.
 * ClipboardActorSet registers itself as the process-wide set for exactly its own scope. The
 * hand-written files below open one so the writer treats its actors, and the members inside them,
 * as part of the copy. The fixture puts two named rectangles in the first scene's main layer, with
 * a script on the first that targets the second.
 */
#include "document/production/CopiedActorFile.h"

#include "ProductionTestSupport.h"
#include "document/effects/FadeEffect.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/production/ClipboardActorSet.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeScript.h"
#include "trov/ClassFactory.h"
#include "trov/Container.h"
#include "trov/FileOutputStream.h"
#include "trov/ObjOutputStream.h"
#include "util/HvVector.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace production_test;

namespace {

// Ends every pasted actor, its scripts first, then empties the vector so no ended pointer is left
// in it.
void destroyAll(std::vector<Actor *> &actors) {
    for (Actor *actor : actors) {
        actor->deleteAllScripts();
        actor->destroy();
    }
    actors.clear();
}

class CopiedActorFileTest : public ::testing::Test {
protected:
    CopiedActorFileTest() {
        // The new production is made current, so the scene, layer and actors below are the ones
        // the manager sees.
        production = manager.newProduction();
        manager.setProduction(production);
        scene = production->sceneAt(0);
        layer = scene->getMainLayer();
        first = new RectangleActor(0xFF, 10, 10, 20, 20);
        second = new RectangleActor(0xFF00, 50, 10, 20, 20);
        first->setName("first");
        second->setName("second");
        layer->appendChild(first);
        layer->appendChild(second);
        script = new AttributeScript(3);
        // The script on first points at second, so a copy can show whether a target inside the
        // selection is kept or lost.
        script->setTarget(second);
        first->addScript(TriggerEvent::StartOfScene, script);
    }

    // Declared first, so the test factory is installed before the manager builds anything. By
    // reverse destruction order it also stays installed until the manager and the folder are gone.
    ScopedModelObjectFactory guard{&factory};
    TempFolder folder;
    ProductionManager manager;
    Production *production = nullptr;
    Scene *scene = nullptr;
    Layer *layer = nullptr;
    RectangleActor *first = nullptr;
    RectangleActor *second = nullptr;
    AttributeScript *script = nullptr;
};

} // namespace

TEST_F(CopiedActorFileTest, SetRegistersWhileItLivesAndSeesInsideMembers) {
    EXPECT_EQ(getClipboardActorSet(), nullptr);
    auto *group = new ActorGroup();
    auto *member = new RectangleActor(0, 1, 1, 5, 5);
    group->appendChild(member);
    layer->appendChild(group);
    {
        ClipboardActorSet set;
        // While the set lives, the global lookup returns it; the closing check shows it
        // unregisters on leaving the scope.
        EXPECT_EQ(getClipboardActorSet(), &set);
        set.add(group);
        EXPECT_TRUE(set.contains(group));
        // contains reaches members through their group, although only the group was added.
        EXPECT_TRUE(set.contains(member));
        EXPECT_FALSE(set.contains(first));
        // count counts what was added, not what it reaches: one group holding one member gives 1.
        EXPECT_EQ(set.count(), 1u);
    }
    EXPECT_EQ(getClipboardActorSet(), nullptr);
}

TEST_F(CopiedActorFileTest, GroupAndItsMemberCopyTheGroupOnlyInEitherOrder) {
    auto *group = new ActorGroup();
    auto *member = new RectangleActor(0, 1, 1, 5, 5);
    group->appendChild(member);
    layer->appendChild(group);
    const std::string path = folder.file("copy");
    const struct {
        const char *name;
        std::vector<Actor *> selection;
    } rows[] = {
        {"group then member", {group, member}},
        {"member then group", {member, group}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Either order gives a single group with one child, so the member is dropped because its
        // group is already copied. Each row overwrites the same path.
        ASSERT_TRUE(CopiedActorFile::copy(row.selection, false, path));
        std::vector<Actor *> pasted = CopiedActorFile::paste(path);
        ASSERT_EQ(pasted.size(), 1u);
        auto *copiedGroup = dynamic_cast<ActorGroup *>(pasted[0]);
        ASSERT_NE(copiedGroup, nullptr);
        EXPECT_EQ(copiedGroup->getChildCount(), 1u);
        destroyAll(pasted);
    }
}

TEST_F(CopiedActorFileTest, PasteDropsEntriesAlreadyHeldOrRepeated) {
    // A copy file listing a member, its group and the group again: only the group comes out,
    // once, so the caller never gives one actor two owners.
    auto *group = new ActorGroup();
    auto *member = new RectangleActor(0, 1, 1, 5, 5);
    group->appendChild(member);
    layer->appendChild(group);
    const std::string path = folder.file("copy");
    {
        // Opening the set around the writer makes the member and the group count as inside the
        // copy while the file is written.
        ClipboardActorSet set;
        set.add(group);
        ObjOutputStream out(new FileOutputStream(path.c_str(), false), kCopyFileId,
                            static_cast<int16_t>(kCopyFileVersion));
        // Lists the member before its group and the group twice, so paste must drop both the
        // covered member and the repeat.
        HvVector<Actor *> entries(false);
        entries.push_back(member);
        entries.push_back(group);
        entries.push_back(group);
        writeContainer(out, &entries);
        ASSERT_TRUE(out.isOk());
    }
    // Read by the model's own table, which knows the effect kinds.
    ScopedModelObjectFactory modelTable(&ModelClassFactory::create);
    std::vector<Actor *> pasted = CopiedActorFile::paste(path);
    ASSERT_EQ(pasted.size(), 1u);
    auto *copiedGroup = dynamic_cast<ActorGroup *>(pasted[0]);
    ASSERT_NE(copiedGroup, nullptr);
    EXPECT_EQ(copiedGroup->getChildCount(), 1u);
    destroyAll(pasted);
}

TEST_F(CopiedActorFileTest, TargetsInsideTheCopyAreKeptOthersBecomeNull) {
    const std::string path = folder.file("copy");
    // Copying both keeps the link: the script on the pasted first must target the pasted second,
    // both[1], not the original.
    ASSERT_TRUE(CopiedActorFile::copy({first, second}, false, path));
    std::vector<Actor *> both = CopiedActorFile::paste(path);
    ASSERT_EQ(both.size(), 2u);
    auto *copied = dynamic_cast<TargetedScript *>(both[0]->firstScript(TriggerEvent::StartOfScene));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getTarget(), both[1]);
    destroyAll(both);

    // Copying first alone leaves its target outside the copy, so the pasted script's target comes
    // out null. The same path is reused and the earlier file is replaced.
    ASSERT_TRUE(CopiedActorFile::copy({first}, false, path));
    std::vector<Actor *> alone = CopiedActorFile::paste(path);
    ASSERT_EQ(alone.size(), 1u);
    copied = dynamic_cast<TargetedScript *>(alone[0]->firstScript(TriggerEvent::StartOfScene));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getTarget(), nullptr);
    destroyAll(alone);
    // The originals are untouched.
    EXPECT_EQ(script->getTarget(), second);
    EXPECT_EQ(layer->getChildCount(), 2u);
}

TEST_F(CopiedActorFileTest, CutDeletesTheActorsOnceTheFileIsWritten) {
    const std::string path = folder.file("copy");
    // true asks for a cut: once the file is written, second leaves the layer and only first
    // remains.
    ASSERT_TRUE(CopiedActorFile::copy({second}, true, path));
    ASSERT_EQ(layer->getChildCount(), 1u);
    EXPECT_EQ(layer->getChildren()[0], first);
    // Read by the model's own table, which knows the effect kinds.
    ScopedModelObjectFactory modelTable(&ModelClassFactory::create);
    std::vector<Actor *> pasted = CopiedActorFile::paste(path);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->getName(), "second");
    destroyAll(pasted);
}

TEST_F(CopiedActorFileTest, CutThatCannotWriteKeepsTheActors) {
    // The parent folders do not exist, so the write fails before anything is cut.
    const std::string path = folder.file("missing/folder/copy");
    EXPECT_FALSE(CopiedActorFile::copy({first, second}, true, path));
    EXPECT_EQ(layer->getChildCount(), 2u);
    // The failed cut leaves the layer's two children and the original script's target as they
    // were.
    EXPECT_EQ(script->getTarget(), second);
}

TEST_F(CopiedActorFileTest, FailedCopyKeepsThePreviousFile) {
    const std::string path = folder.file("copy");
    ASSERT_TRUE(CopiedActorFile::copy({first}, false, path));
    const std::vector<uint8_t> before = readWholeFile(path);
    // A folder in place of the temporary file makes the write fail.
    ASSERT_EQ(mkdir((path + ".part").c_str(), 0700), 0);
    // The cut's write fails, so the file still holds the earlier copy of first, byte for byte, and
    // no actor is removed.
    EXPECT_FALSE(CopiedActorFile::copy({second}, true, path));
    EXPECT_EQ(readWholeFile(path), before);
    EXPECT_EQ(layer->getChildCount(), 2u);
    rmdir((path + ".part").c_str());
}

TEST_F(CopiedActorFileTest, EmptySelectionWritesNothing) {
    const std::string path = folder.file("copy");
    // An empty selection reports failure and creates no file; pasting from the missing file then
    // yields an empty list.
    EXPECT_FALSE(CopiedActorFile::copy({}, false, path));
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    EXPECT_TRUE(CopiedActorFile::paste(path).empty());
}

TEST_F(CopiedActorFileTest, RecordsThatAreNotActorsAreEndedNotPasted) {
    // A list holding a script and an actor: the actor comes out; the script, and every track
    // the read made, end with the read (a leak check under the sanitizer sees them otherwise).
    const std::string path = folder.file("copy");
    {
        ClipboardActorSet set;
        set.add(first);
        ObjOutputStream out(new FileOutputStream(path.c_str(), false), kCopyFileId,
                            static_cast<int16_t>(kCopyFileVersion));
        auto *loose = new AttributeScript(3);
        // Writes a count of two and then two records directly instead of through writeContainer,
        // so the list can hold a record that is not an actor.
        out << static_cast<uint16_t>(2);
        out.writeObject(loose);
        out.writeObject(first);
        ASSERT_TRUE(out.isOk());
        // The stream only recorded the script, so the test still ends its own instance.
        loose->destroy();
    }
    CopiedActorFile::ReadResult read = CopiedActorFile::read(path);
    // read reports the outcome in status; Read with one actor means the script record was skipped
    // rather than failing the read.
    ASSERT_EQ(read.status, CopiedActorFile::ReadStatus::Read);
    ASSERT_EQ(read.actors.size(), 1u);
    EXPECT_EQ(read.actors[0]->getName(), "first");
    destroyAll(read.actors);
}

TEST_F(CopiedActorFileTest, APasteEndsTheEffectPartsNobodyClaimed) {
    // An effect part that no effect owns comes with the actor: the paste gives the actor and
    // ends the part (a leak check under the sanitizer sees it otherwise).
    const std::string path = folder.file("copy");
    {
        ClipboardActorSet set;
        set.add(first);
        ObjOutputStream out(new FileOutputStream(path.c_str(), false), kCopyFileId,
                            static_cast<int16_t>(kCopyFileVersion));
        auto *loose = new FadeEffect(nullptr, true);
        out << static_cast<uint16_t>(2);
        out.writeObject(loose);
        out.writeObject(first);
        ASSERT_TRUE(out.isOk());
        delete loose;
    }
    // Read by the model's own table, which knows the effect kinds.
    ScopedModelObjectFactory modelTable(&ModelClassFactory::create);
    std::vector<Actor *> pasted = CopiedActorFile::paste(path);
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0]->getName(), "first");
    destroyAll(pasted);
}

TEST_F(CopiedActorFileTest, DefaultPathLiesInAFolderOnlyThisUserCanEnter) {
    const std::string path = CopiedActorFile::defaultPath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(path.find_last_of('/') + 1), "_kvp_cb_.tmp");
    const std::string dir = path.substr(0, path.find_last_of('/'));
    struct stat info {};
    // lstat inspects the folder itself without following a link. The checks then require a real
    // directory owned by the current user, with every group and other permission bit clear.
    ASSERT_EQ(lstat(dir.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, getuid());
    EXPECT_EQ(info.st_mode & 077, 0u);
}

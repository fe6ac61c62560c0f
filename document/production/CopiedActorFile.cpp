#include "document/production/CopiedActorFile.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/files/ReadStrayCollector.h"
#include "document/production/ClipboardActorSet.h"
#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/ClassFactory.h"
#include "trov/Container.h"
#include "trov/FileInputStream.h"
#include "trov/FileOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"
#include "util/PrivateFolder.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace {

const char *const kTemporarySuffix = ".part";

// Deletes a cut actor through the scene's removal rule when it lies in the current scene.
void deleteCutActor(Actor *actor) {
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    if (scene && scene->containsActor(actor, nullptr)) {
        scene->deleteChild(actor);
        return;
    }
    if (ActorContainer *container = actor->getContainer())
        container->deleteChild(actor);
}

} // namespace

std::string CopiedActorFile::defaultPath() { return PrivateFolder::file(kFileName); }

bool CopiedActorFile::copy(const std::vector<Actor *> &selection, bool cut,
                           const std::string &path) {
    ClipboardActorSet set;
    for (Actor *actor : selection) {
        if (actor && !set.contains(actor))
            set.add(actor);
    }
    if (set.count() == 0 || path.empty())
        return false;

    const std::string temporary = path + kTemporarySuffix;
    bool written = false;
    try {
        auto *file = new FileOutputStream(temporary.c_str(), false);
        ObjOutputStream out(file, kCopyFileId, static_cast<int16_t>(kCopyFileVersion));
        if (out.isOk()) {
            HvVector<Actor *> members(false);
            for (Actor *actor : set.getMembers())
                members.push_back(actor);
            writeContainer(out, &members);
            written = out.isOk();
        }
        // Closing flushes; only a close without error counts as written.
        written = file->close() && written;
    } catch (const TrovException &) {
        written = false;
    }
    if (written)
        written = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        std::remove(temporary.c_str());
        return false;
    }
    if (cut) {
        for (Actor *actor : set.getMembers())
            deleteCutActor(actor);
    }
    return true;
}

CopiedActorFile::ReadResult CopiedActorFile::read(const std::string &path) {
    ReadResult result;
    if (path.empty())
        return result;
    HvVector<Actor *> *read = nullptr;
    // The model's own table makes the objects unless the program installed a factory.
    std::unique_ptr<ScopedModelObjectFactory> modelFactory;
    if (!getModelObjectFactory())
        modelFactory = std::make_unique<ScopedModelObjectFactory>(&ModelClassFactory::create);
    // Scripts filed while the copy is read must not lengthen the current scene.
    ScriptTrigger::LoadingScope loading;
    ReadObjectTracker tracker;
    try {
        ObjInputStream in(new FileInputStream(path.c_str()), kCopyFileId);
        if (!in.isOk())
            return result;
        if (in.getVersion() != kCopyFileVersion) {
            result.status = ReadStatus::OtherVersion;
            return result;
        }
        readContainer(in, read);
        if (!in.isOk())
            throw TrovException("Copied actors: unexpected end of file");
        if (read) {
            // An entry that a container read before or after it holds, or one listed twice,
            // would get a second owner from the caller: only the first entry of each free actor
            // is kept.
            for (Actor *actor : *read) {
                if (actor && !actor->getContainer() &&
                    std::find(result.actors.begin(), result.actors.end(), actor) ==
                        result.actors.end())
                    result.actors.push_back(actor);
            }
            read->detachAll();
            delete read;
            read = nullptr;
        }
        // Everything else the read made (stored tracks, records of other kinds, entries
        // refused) has no owner: it ends here rather than living on unowned.
        if (!ReadStrayCollector::collect(tracker, result.actors))
            throw TrovException("Copied actors: the actors depend on records outside them");
    } catch (const TrovException &e) {
        // Everything read so far is ended through the tracker, the list's entries included.
        if (read)
            read->detachAll();
        delete read;
        tracker.disposeAll();
        result.actors.clear();
        result.status = ReadStatus::Damaged;
        result.error = e.what();
        return result;
    }
    result.status = ReadStatus::Read;
    return result;
}

std::vector<Actor *> CopiedActorFile::paste(const std::string &path) { return read(path).actors; }

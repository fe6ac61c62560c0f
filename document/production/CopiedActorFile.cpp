#include "document/production/CopiedActorFile.h"

#include "document/elements/Actor.h"
#include "document/elements/ActorContainer.h"
#include "document/files/FileKinds.h"
#include "document/production/ClipboardActorSet.h"
#include "document/production/ProductionManager.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "trov/Container.h"
#include "trov/FileInputStream.h"
#include "trov/FileOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kCopyFileName = "copied-actors";
const char *const kTemporarySuffix = ".part";

// A folder that exists, is not a link, belongs to this user and is closed to everybody else.
bool isPrivateFolder(const std::string &folder) {
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

std::string runtimeFolder() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime || !isPrivateFolder(runtime))
        return std::string();
    const std::string folder = std::string(runtime) + "/kivo";
    mkdir(folder.c_str(), 0700);
    return isPrivateFolder(folder) ? folder : std::string();
}

std::string &temporaryFolder() {
    static std::string folder;
    return folder;
}

void removeTemporaryFolder() {
    const std::string &folder = temporaryFolder();
    if (folder.empty())
        return;
    std::remove((folder + "/" + kCopyFileName).c_str());
    std::remove((folder + "/" + kCopyFileName + kTemporarySuffix).c_str());
    rmdir(folder.c_str());
}

// A folder made for this process with mkdtemp, removed at exit.
std::string processFolder() {
    std::string &folder = temporaryFolder();
    if (!folder.empty())
        return folder;
    const char *base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/kivo-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return std::string();
    folder = pattern;
    std::atexit(removeTemporaryFolder);
    return folder;
}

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

std::string CopiedActorFile::defaultPath() {
    std::string folder = runtimeFolder();
    if (folder.empty())
        folder = processFolder();
    if (folder.empty())
        return std::string();
    return folder + "/" + kCopyFileName;
}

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

std::vector<Actor *> CopiedActorFile::paste(const std::string &path) {
    std::vector<Actor *> actors;
    if (path.empty())
        return actors;
    HvVector<Actor *> *read = nullptr;
    // Scripts filed while the copy is read must not lengthen the current scene.
    ScriptTrigger::LoadingScope loading;
    ReadObjectTracker tracker;
    try {
        ObjInputStream in(new FileInputStream(path.c_str()), kCopyFileId);
        if (!in.isOk())
            return actors;
        readContainer(in, read);
        if (!in.isOk())
            throw TrovException("Copied actors: unexpected end of file");
    } catch (const TrovException &) {
        // Everything read so far is ended through the tracker, the list's entries included.
        if (read)
            read->detachAll();
        delete read;
        tracker.disposeAll();
        return actors;
    }
    if (read) {
        // An entry that a container read before or after it holds, or one listed twice, would
        // get a second owner from the caller: only the first entry of each free actor is kept.
        for (Actor *actor : *read) {
            if (actor && !actor->getContainer() &&
                std::find(actors.begin(), actors.end(), actor) == actors.end())
                actors.push_back(actor);
        }
        read->detachAll();
        delete read;
    }
    return actors;
}

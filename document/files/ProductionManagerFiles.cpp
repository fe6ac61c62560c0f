// The file operations of ProductionManager: making a new production, saving, opening and
// reading design and player files, and making the media folders beside a design.
//
// Design and player file: the 10-byte stream header (file id 0xCAFEDE51 or 0xCAFEBEEF, format
// version 96 or 86, reference-manager word 0), then the object record of the Production with
// every other object of the design nested in it. The records themselves differ by file kind;
// each class's write and read say how.

#include "document/production/ProductionManager.h"

#include "document/files/DesignPath.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/files/PreFormat60Converter.h"
#include "document/files/ReadStrayCollector.h"
#include "document/production/ProductInfo.h"
#include "document/production/Production.h"
#include "document/production/ReadObjectTracker.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptTrigger.h"
#include "model/SubjectChangedFlag.h"
#include "platform/MessageService.h"
#include "trov/ClassFactory.h"
#include "trov/FileInputStream.h"
#include "trov/FileOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/PartFile.h"
#include "util/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Format versions that the file level tests.
constexpr uint16_t kVersionCountingPlays = 33;      // below: play counts are one less
constexpr uint16_t kVersionRelativePositions = 96;  // below: absolute positions, converted
constexpr uint16_t kFirstPlayerVersionRefused = 55; // player files from here on are not opened

const char *const kCabExtension = "cab";

const char *const kCannotOpenText = "The file could not be opened.";
const char *const kNewerFormatText =
    "You have attempted to open a design file with a format not supported by this version of "
    "Kivo studio.\n\nYou will need a more recent version of Kivo to edit this file.\n\n";
const char *const kNewerFormatCaption = "Warning: Newer format detected";
const char *const kPlayerFileText =
    "You can not edit this .kvp player file directly. You must instead open the .kvd design file "
    "with the same name.\nWhen the .kvd design file is saved it will update your .kvp player "
    "file.\n\nNote: you can open .kvp files created with versions of Kivo prior to version 4.2 "
    "but after saving you must edit your design files (.kvd) not player files (.kvp).";
const char *const kPlayerFileCaption = "Open design files (.kvd) not player files (.kvp)";
const char *const kCorruptedText = "Corrupted file";
const char *const kErrorReadingText =
    "Error reading file - possible causes:\n\n- it was created with a newer version of Kivo "
    "studio\n\n- it may be corrupted";
const char *const kFoldersCreatedText =
    "The directory(s):\n\n%s\nhave just been created to store various extra files that your "
    "Kivo designs may require.\n\nWhen you add images or sounds to your design Kivo will import "
    "them to the appropriate directory.";
const char *const kFoldersCreatedCaption = "Image and Sound directories created";
const char *const kCannotSaveCaption = "Error saving file";

std::string designExtension() {
    const ProductInfo *info = getProductInfo();
    return info ? info->designExtension() : "kvd";
}

std::string playerExtension() {
    const ProductInfo *info = getProductInfo();
    return info ? info->playerExtension() : "kvp";
}

void showBox(const std::string &text, const std::string &caption, platform::MessageIcon icon) {
    platform::MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    request.taskModal = true;
    platform::messageService().show(request);
}

// Old files count one play less. 255 stays 255: one more would wrap to 0, which plays forever.
uint8_t oneMorePlay(uint8_t count) {
    return count == 0xFF ? count : static_cast<uint8_t>(count + 1);
}

// Designs and player files older than format 96 store absolute actor positions and
// waypoints: two passes make them relative to their containers.
void convertFromOldFormat(Production &production) {
    PreFormat60Converter converter;
    production.accept(converter);
    converter.endFirstPass();
    production.accept(converter);
}

// The media folder of a production setting: the design folder followed by the name (a name
// that would lead out of the design's folder gives the fallback), one trailing separator
// removed.
std::string mediaFolder(const std::string &designFolder, std::string name, const char *fallback) {
    if (!Production::isSafeMediaFolder(name))
        name = fallback;
    std::string folder = toSystemPath(designFolder + name);
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Most symbolic links followed from a design path to the file it names.
constexpr int kMaxLinkHops = 40;

// The file that saving to the path replaces: the path itself, or, when it is a symbolic link,
// the file the link leads to (a link to a file not yet made names the file to make), so the
// rename replaces that file and the link stays. Empty, with errno set, for a chain of links
// that does not end.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return std::string();
        target.resize(static_cast<size_t>(length));
        if (target.empty() || target[0] != '/') {
            const size_t slash = path.find_last_of('/');
            target =
                (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
        }
        path = target;
    }
    errno = ELOOP;
    return std::string();
}

// The system's words for the error number of a failed step, or the fallback without one.
std::string reasonFor(int error, const char *fallback) {
    return error != 0 ? std::string(std::strerror(error)) : std::string(fallback);
}

// Pushes the written bytes to the disk before the rename makes them the design.
bool syncFile(const std::string &path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    return close(descriptor) == 0 && synced;
}

} // namespace

Production *ProductionManager::newProduction() {
    auto *created = new Production();
    auto *scene = new Scene(created);
    created->insertScene(scene, -1);
    scene->setSceneName("Scene 1");
    setSubjectChangedFlag(false);
    return created;
}

bool ProductionManager::writeFile(const std::string &basePath, int32_t fileKind) {
    if (!production)
        return false;
    const bool design = fileKind == kDesignFileId;
    std::string extension = design ? designExtension() : playerExtension();
    if (!design && production->usesCabExtension())
        extension = kCabExtension;
    const std::string fullPath = toSystemPath(basePath + "." + extension);

    // Written beside the target and renamed over it only when every byte has been written, so a
    // failed save keeps the previous file.
    std::string reason;
    const std::string target = followLinks(fullPath);
    const std::string temporary = target.empty() ? std::string() : makeFileBeside(target);
    if (target.empty()) {
        reason = reasonFor(errno, "the path cannot be followed");
    } else if (temporary.empty()) {
        reason = "no new file can be made in its folder: " + reasonFor(errno, "unknown error");
    } else {
        bool written = false;
        errno = 0;
        try {
            auto *file = new FileOutputStream(temporary.c_str(), false);
            ObjOutputStream out(
                file, fileKind,
                static_cast<int16_t>(design ? kDesignFileVersion : kPlayerFileVersion));
            if (out.isOk()) {
                writeProductionRef(out, production);
                written = out.isOk();
            }
            written = file->close() && written;
        } catch (const std::exception &) {
            written = false;
        }
        if (!written) {
            reason = reasonFor(errno, "the data could not be written");
        } else {
            // As a file created in the target's place would have been.
            chmod(temporary.c_str(), replacingFileMode(target));
            errno = 0;
            if (!syncFile(temporary))
                reason = reasonFor(errno, "the data could not be written to the disk");
            else if (std::rename(temporary.c_str(), target.c_str()) != 0)
                reason = reasonFor(errno, "the new file could not replace the old one");
        }
        if (!reason.empty())
            std::remove(temporary.c_str());
    }
    if (!reason.empty()) {
        showBox("The file " + fullPath + " could not be written (" + reason +
                    ").\n\nThe previous version of the file, if there is one, has been kept. "
                    "Check that the folder exists, that you may write to it and that the disk "
                    "is not full.",
                kCannotSaveCaption, platform::MessageIcon::Error);
        return false;
    }
    if (design)
        setSubjectChangedFlag(false);
    return true;
}

bool ProductionManager::save(bool alsoPlayer) {
    if (filePath.empty())
        return false;
    const DesignPath path = DesignPath::split(filePath);
    ensureMediaFolders();
    const bool designSaved = writeFile(path.basePath(), kDesignFileId);
    bool saved = designSaved;
    if (designSaved && alsoPlayer)
        saved = writeFile(path.basePath(), kPlayerFileId);
    // A design opened from its player file is saved, and from then on known, as its design
    // file.
    if (designSaved && path.hasExtension(playerExtension()))
        filePath = path.folder() + path.name + "." + designExtension();
    return saved;
}

void ProductionManager::ensureMediaFolders() {
    if (filePath.empty() || !production)
        return;
    const std::string folder = DesignPath::split(filePath).folder();
    const std::string imageFolder =
        mediaFolder(folder, production->getImageDirectory(), Production::kOldImageDirectory);
    const std::string audioFolder =
        mediaFolder(folder, production->getAudioDirectory(), Production::kOldAudioDirectory);
    std::string list;
    auto make = [&list](const std::string &path, const char *label) {
        if (path.empty() || directoryExists(path))
            return;
        if (createDirectoryPath(path))
            list += path + label;
    };
    make(imageFolder, " [Images]\n");
    make(audioFolder, " [Sounds]\n");
    if (list.empty())
        return;
    std::string text = kFoldersCreatedText;
    text.replace(text.find("%s"), 2, list);
    showBox(text, kFoldersCreatedCaption, platform::MessageIcon::Information);
}

std::vector<std::string> ProductionManager::designFilesFor(const std::string &path) {
    const std::string designFile = DesignPath::split(path).basePath() + "." + designExtension();
    if (designFile == path)
        return {path};
    return {path, designFile};
}

void ProductionManager::open() {
    // Made absolute before the folder changes: relative to the new folder the path would name
    // another file, for this read and for every later save.
    if (!filePath.empty() && isRelativePath(filePath)) {
        char buffer[PATH_MAX];
        if (getcwd(buffer, sizeof buffer))
            filePath = std::string(buffer) + "/" + filePath;
    }
    const DesignPath path = DesignPath::split(filePath);
    // The exporter's warnings file and the studio's pages are written relative to it. A folder
    // that cannot be entered leaves the current directory as it is; reading then reports the
    // file itself.
    const std::string folder = toSystemPath(path.folder());
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
    }
    if (!path.hasExtension(playerExtension())) {
        readFile(path.basePath(), kDesignFileId, true);
        return;
    }
    // A player file: its design file, when there is one, is what the user edits.
    if (readFile(path.basePath(), kDesignFileId, false))
        filePath = path.folder() + path.name + "." + designExtension();
    else
        readFile(path.basePath(), kPlayerFileId, true);
}

bool ProductionManager::readFile(const std::string &basePath, int32_t fileKind, bool showErrors) {
    const bool design = fileKind == kDesignFileId;
    const std::string fullPath =
        toSystemPath(basePath + "." + (design ? designExtension() : playerExtension()));
    auto box = [&](const std::string &text, const std::string &caption,
                   platform::MessageIcon icon) {
        if (showErrors)
            showBox(text, caption, icon);
    };

    auto *file = new FileInputStream(fullPath.c_str());
    if (!file->isOk()) {
        box(kCannotOpenText, fullPath, platform::MessageIcon::None);
        delete file;
        return false;
    }
    ObjInputStream in(file, fileKind);
    bool result = false;
    if (in.isOk()) {
        const uint16_t version = in.getVersion();
        if (version > kDesignFileVersion) {
            box(kNewerFormatText, kNewerFormatCaption, platform::MessageIcon::None);
            return false;
        }
        if (!design && version >= kFirstPlayerVersionRefused) {
            box(kPlayerFileText, kPlayerFileCaption, platform::MessageIcon::None);
            return false;
        }
        setSubjectChangedFlag(false);
        Production *read = nullptr;
        {
            // The model's own table makes the objects unless the program installed a factory.
            std::unique_ptr<ScopedModelObjectFactory> modelFactory;
            if (!getModelObjectFactory())
                modelFactory =
                    std::make_unique<ScopedModelObjectFactory>(&ModelClassFactory::create);
            // The stream owns nothing it reads: what a failed read made is ended here.
            ReadObjectTracker tracker;
            // Scripts filed while the graph is read do not lengthen scenes that are not complete.
            ScriptTrigger::LoadingScope loading;
            bool corrupted = false;
            try {
                read = readProductionRef(in);
                // A file that ends inside the graph is as corrupt as one with a bad record: what
                // was read of it would be saved back without the rest.
                if (!in.isOk())
                    throw TrovException("Unexpected end of file");
                // What the design does not hold is ended; a design that depends on such an
                // object is corrupt.
                if (read && !ReadStrayCollector::collect(tracker, *read))
                    throw TrovException("Design depends on objects outside it");
            } catch (...) {
                corrupted = true;
            }
            if (corrupted || !read) {
                // Nothing read is kept: the graph of a failed read, or a root that is not a
                // production.
                read = nullptr;
                tracker.disposeAll();
            }
            if (corrupted) {
                box(kCorruptedText, fullPath, platform::MessageIcon::Error);
                setProduction(nullptr);
            }
        }
        if (!read)
            setSubjectChangedFlag(false);
        if (read) {
            if (version < kVersionCountingPlays) {
                read->setPlayCount(oneMorePlay(read->getPlayCount()));
                for (Scene *scene : read->getScenes())
                    scene->setPlayCount(oneMorePlay(scene->getPlayCount()));
            }
            if (version < kVersionRelativePositions)
                convertFromOldFormat(*read);
            setProduction(read);
            read->relinkScripts();
            setCurrentTime(0);
            result = true;
        }
    }
    if (result)
        setSubjectChangedFlag(false);
    else
        box(kErrorReadingText, fullPath, platform::MessageIcon::Error);
    return result;
}

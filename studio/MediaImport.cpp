#include "studio/MediaImport.h"

#include "document/production/Production.h"
#include "platform/MessageService.h"
#include "studio/MediaFileChooser.h"
#include "util/Paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

using platform::MessageButtons;
using platform::MessageIcon;
using platform::MessageRequest;
using platform::MessageResult;

MessageResult ask(const char *text, const char *caption) {
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = MessageIcon::Question;
    request.buttons = MessageButtons::YesNo;
    // Yes is the default button of both questions.
    request.defaultResult = MessageResult::Yes;
    return platform::messageService().show(request);
}

void tell(const std::string &text, const char *caption, MessageIcon icon) {
    MessageRequest request;
    request.text = text;
    request.caption = caption;
    request.icon = icon;
    platform::messageService().show(request);
}

// Fills the two %s of a message in order.
std::string filled(const char *pattern, const std::string &first, const std::string &second = "") {
    std::string text = pattern;
    size_t at = 0;
    for (const std::string *value : {&first, &second}) {
        at = text.find("%s", at);
        if (at == std::string::npos)
            break;
        text.replace(at, 2, *value);
        at += value->size();
    }
    return text;
}

// The folder as a full path with "." and ".." resolved and its links followed as far as it
// exists; no trailing "/" (except for the root).
fs::path resolvedFolder(const std::string &folder) {
    std::error_code error;
    fs::path path = fs::absolute(fs::path(folder), error).lexically_normal();
    fs::path resolved = fs::weakly_canonical(path, error);
    if (error)
        resolved = path;
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}

// A separator the stored name would change, or a character no web server serves.
bool hasUnstorableCharacter(const std::string &name) {
    for (unsigned char c : name) {
        if (c == '\\' || c < 0x20 || c == 0x7f)
            return true;
    }
    return false;
}

// Whether the taken name may be stored; tells the user why not.
bool acceptableName(const std::string &relative) {
    if (relative.find(' ') != std::string::npos) {
        tell(MediaImportText::kSpacesText, MediaImportText::kSpacesCaption, MessageIcon::Warning);
        return false;
    }
    if (hasUnstorableCharacter(relative)) {
        tell(MediaImportText::kBadNameText, MediaImportText::kBadNameCaption, MessageIcon::Warning);
        return false;
    }
    return true;
}

// The import of a file from outside the design's folder into its media folder. Answers the
// copy's relative name, or empty when it was declined, refused or failed (told to the user).
std::string importIntoFolder(const fs::path &folder, const fs::path &chosen,
                             const std::string &subfolder) {
    if (ask(MediaImportText::kImportQuestion, MediaImportText::kImportCaption) !=
        MessageResult::Yes)
        return std::string();
    // A stored folder name that would leave the design's folder counts as none.
    const std::string safeSubfolder =
        Production::isSafeMediaFolder(subfolder) ? toSystemPath(subfolder) : std::string();
    const fs::path targetFolder = (folder / safeSubfolder).lexically_normal();
    const std::string targetName = chosen.filename().string();
    const fs::path target = targetFolder / targetName;
    // The name is checked before anything is copied: a refused name leaves no stray copy.
    const std::string relative = target.lexically_relative(folder).generic_string();
    if (!acceptableName(relative))
        return std::string();
    // A link on the way may lead elsewhere; the copy never goes outside the design's folder.
    if (mediaPathInside(folder.string(), target.string()).empty()) {
        tell(filled(MediaImportText::kOutsideText, targetFolder.string()),
             MediaImportText::kOutsideCaption, MessageIcon::Warning);
        return std::string();
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error)) &&
        ask(MediaImportText::kOverwriteQuestion, MediaImportText::kOverwriteCaption) !=
            MessageResult::Yes)
        return std::string();
    if (!createDirectoryPath(targetFolder.string())) {
        tell(filled(MediaImportText::kCopyFailedText, target.string(),
                    "The folder could not be made."),
             MediaImportText::kCopyFailedCaption, MessageIcon::Error);
        return std::string();
    }
    // A link in the target's place is replaced by the file, never written through: it may
    // point anywhere.
    if (fs::is_symlink(fs::symlink_status(target, error)))
        fs::remove(target, error);
    error.clear();
    if (!fs::equivalent(chosen, target, error))
        fs::copy_file(chosen, target, fs::copy_options::overwrite_existing, error);
    if (error) {
        tell(filled(MediaImportText::kCopyFailedText, target.string(), error.message()),
             MediaImportText::kCopyFailedCaption, MessageIcon::Error);
        return std::string();
    }
    return relative;
}

} // namespace

std::string mediaPathInside(const std::string &folder, const std::string &file) {
    if (folder.empty() || file.empty())
        return std::string();
    const fs::path base = resolvedFolder(folder);
    std::error_code error;
    const fs::path full = fs::absolute(fs::path(file), error).lexically_normal();
    if (error || !full.has_filename())
        return std::string();
    const fs::path inFolder = resolvedFolder(full.parent_path().string()) / full.filename();
    const fs::path relative = inFolder.lexically_relative(base);
    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return std::string();
    return relative.generic_string();
}

int32_t importMediaFile(MediaFileChooser &chooser, const std::string &designFolder,
                        std::string &name, const std::string &filter, const std::string &subfolder,
                        bool forwardSlashes) {
    const fs::path folder = resolvedFolder(designFolder);
    std::string start = toSystemPath(name);
    if (isRelativePath(start))
        start = (folder / start).lexically_normal().string();
    std::string chosen = start;
    int32_t result = kMediaCancelled;
    if (chooser.chooseFileToOpen(filter, chosen)) {
        result = kMediaChosen;
        std::string relative = mediaPathInside(folder.string(), chosen);
        if (relative.empty())
            relative = importIntoFolder(folder, fs::path(chosen), subfolder);
        else if (!acceptableName(relative))
            relative.clear();
        if (!relative.empty())
            name = relative;
    }
    if (forwardSlashes)
        normalizeSlashes(name, true);
    return result;
}

#include "studio/PlayerExportCommand.h"

#include "document/files/DesignPath.h"
#include "document/files/FileKinds.h"
#include "platform/MessageService.h"
#include "studio/StudioProductionManager.h"
#include "studio/kivoApp.h"

#include <chrono>
#include <cstdio>
#include <sys/stat.h>

namespace {

bool isFile(const std::string &path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string PlayerExportCommand::verb() const {
    if (mode == kModeExport)
        return "export to Kivo Java Player format (.kvp)";
    return "preview Kivo player file (.kvp) in Kivo Java player";
}

std::string PlayerExportCommand::playerPagePathFor(const std::string &designPath) {
    return DesignPath::split(designPath).basePath() + "_kvp.htm";
}

void PlayerExportCommand::perform() {
    StudioProductionManager &manager = application->productionManager();
    const std::string designPath = manager.getFilePath();
    const DesignPath parts = DesignPath::split(designPath);
    manager.ensureMediaFolders();
    const auto started = std::chrono::steady_clock::now();
    // A file that could not be written has been reported by the manager; nothing was exported.
    if (!manager.writeFile(parts.basePath(), kPlayerFileId))
        return;
    const long long elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
    char text[256];
    std::snprintf(text, sizeof text,
                  "Export completed in %lld ms.\n\nWould you like to preview the Kivo player "
                  "animation (.kvp) in a browser?",
                  elapsedMs);
    if (mode == kModeExport &&
        platform::showMessage(text, "Export complete", platform::MessageIcon::Information,
                              platform::MessageButtons::YesNo,
                              platform::MessageResult::No) != platform::MessageResult::Yes)
        return;
    application->writePlayerPages();
    const std::string page = playerPagePathFor(designPath);
    application->installPlayer();
    if (!isFile(page)) {
        platform::showMessage("The player file was exported, but its page " + page +
                                  " could not be written, so it cannot be shown in the browser.",
                              "Export failed", platform::MessageIcon::Error);
        return;
    }
    openPage(page);
}

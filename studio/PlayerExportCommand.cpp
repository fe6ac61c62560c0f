/*
 * Writes the design as a player file at the design's base path. On export, and only when the user
 * answers Yes, it goes on; in preview mode it goes on at once. It then writes the player pages,
 * installs the player and opens the page. The manager and the publisher report their own write
 * failures, so perform simply stops at either one.
 */
#include "studio/PlayerExportCommand.h"

#include "document/files/DesignPath.h"
#include "document/files/FileKinds.h"
#include "platform/MessageService.h"
#include "studio/PlayerPublisher.h"
#include "studio/StudioProductionManager.h"
#include "studio/kivoApp.h"

#include <chrono>
#include <cstdio>

std::string PlayerExportCommand::verb() const {
    // Any mode other than kModeExport is described as a preview.
    if (mode == kModeExport)
        return "export to Kivo Java Player format (.kvp)";
    return "preview Kivo player file (.kvp) in Kivo Java player";
}

void PlayerExportCommand::perform() {
    StudioProductionManager &manager = application->productionManager();
    const std::string designPath = manager.getFilePath();
    const DesignPath parts = DesignPath::split(designPath);
    manager.ensureMediaFolders();
    // Only writeFile is timed; the media folders are made before the clock starts.
    const auto started = std::chrono::steady_clock::now();
    // A file that could not be written has been reported by the manager; nothing was exported.
    if (!manager.writeFile(parts.basePath(), kPlayerFileId))
        return;
    const long long elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
    char done[64];
    // The 64-byte buffer holds the message for any long long value.
    std::snprintf(done, sizeof done, "Export completed in %lld ms.\n\n", elapsedMs);
    const std::string text = std::string(done) + PlayerPublisher::kPlaceholderNote +
                             "\n\nWould you like to preview the Kivo player animation (.kvp) in "
                             "a browser?";
    // Only export asks, with No as the default, and anything but Yes stops here. Preview skips the
    // question.
    if (mode == kModeExport &&
        platform::showMessage(text, "Export complete", platform::MessageIcon::Information,
                              platform::MessageButtons::YesNo,
                              platform::MessageResult::No) != platform::MessageResult::Yes)
        return;
    // The pages, the player and the browser need the stage window's publisher.
    PlayerPublisher *publisher = application->getPlayerPublisher();
    // writePlayerPages fills page, and openPage then opens it.
    std::string page;
    if (!publisher) {
        std::fprintf(stderr, "kivo: no publisher of player pages; the pages of %s not written\n",
                     designPath.c_str());
        return;
    }
    // A page that could not be written has been reported by the publisher.
    if (!publisher->writePlayerPages(page))
        return;
    publisher->installPlayer();
    openPage(page);
}

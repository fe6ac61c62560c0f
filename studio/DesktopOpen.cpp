/*
 * Both public entry points go through one routine: the shared target policy decides what may be
 * opened, a refusal is only logged to standard error, and an allowed target goes to the desktop
 * launcher, with any failure ending in the same warning box.
 */
#include "studio/DesktopOpen.h"

#include "document/production/ProductInfo.h"
#include "platform/MessageService.h"
#include "platform/gui/DesktopLauncher.h"
#include "studio/DesktopTargetPolicy.h"

#include <cstdio>
#include <optional>

namespace {

void reportNotShown(const std::string &text, const std::string &why) {
    ProductInfo *info = getProductInfo();
    platform::showMessage("Kivo could not show\n" + text + "\n\n" + why +
                              ".\n\nOpen it yourself, or choose a default web browser for the "
                              "desktop and try again.",
                          info ? info->productName() : std::string("Kivo"),
                          platform::MessageIcon::Warning);
}

bool open(const std::string &text) {
    // The check uses the process-wide policy, so the design folder and the allowed folders and
    // files must already be set when this is called.
    const std::optional<std::string> target = DesktopTargetPolicy::studio().targetFor(text);
    if (!target) {
        std::fprintf(stderr, "kivo: not opened (not a web address or a file of the design): %s\n",
                     text.c_str());
        return false;
    }
    // The box names what the studio was asked to show, as the user knows it.
    if (!platform::desktopLauncher().launchWatched(
            *target, [text](const std::string &why) { reportNotShown(text, why); })) {
        // A false return means no program was started; later failures arrive through the lambda
        // instead, which holds its own copy of the text so the report can still name it after this
        // call has returned.
        reportNotShown(text, "No program to open it could be started (xdg-open was not found)");
        return false;
    }
    return true;
}

} // namespace

bool openUrl(const std::string &text) { return open(text); }

bool openDocument(const std::string &path) { return open(path); }

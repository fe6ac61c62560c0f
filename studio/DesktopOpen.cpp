#include "studio/DesktopOpen.h"

#include "platform/gui/DesktopLauncher.h"
#include "studio/DesktopTargetPolicy.h"

#include <cstdio>
#include <optional>

namespace {

bool open(const std::string &text) {
    const std::optional<std::string> target = DesktopTargetPolicy::studio().targetFor(text);
    if (!target) {
        std::fprintf(stderr, "kivo: not opened (not a web address or a file of the design): %s\n",
                     text.c_str());
        return false;
    }
    return platform::desktopLauncher().launch(*target);
}

} // namespace

bool openUrl(const std::string &text) { return open(text); }

bool openDocument(const std::string &path) { return open(path); }

/*
 * Builds the Java player's applet tag from the production's size, colours and cab setting.
 * writePlayerPages wraps that tag into a full page and an insert file beside the design, both
 * saved with CRLF line ends, then puts the tag on the clipboard as plain text and as the "HTML
 * Format" block from htmlClipboardData. Separately, installPlayer asks playerIsCurrent whether the
 * design folder's main class file matches the studio's copy. If it does not and the user agrees,
 * it copies every name in playerFiles across. Messages are built with fill, so paths and product
 * names go in literally.
 */
#include "studio/PlayerPublisher.h"

#include "document/production/ProductInfo.h"
#include "document/production/Production.h"
#include "platform/FileAccess.h"
#include "platform/MessageService.h"
#include "studio/PageFile.h"
#include "studio/PublishPaths.h"
#include "studio/PublishingDesk.h"
#include "studio/StudioProductionManager.h"
#include "studio/WebColor.h"
#include "studio/kivoApp.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <new>
#include <sstream>
#include <system_error>

namespace {

// Used twice: playerIsCurrent compares this file's times, and playerFiles lists it first.
constexpr const char *kMainClass = "kiVOApplet.class";
constexpr const char *kDocType = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";
constexpr const char *kCenterComment = "<!--DELETE THIS IF YOU DON'T WANT THE APPLET CENTERED-->";

// Every offset is printed with nine digits, so the header's length does not depend on the values:
// 144 bytes, measurable once with zeros.
constexpr const char *kHtmlHeader =
    "Version:0.9\nStartHTML:%09d\nEndHTML:%09d\nStartFragment:%09d\n"
    "EndFragment:%09d\nStartSelection:%09d\nEndSelection:%09d\n";
// The fragment markers let a pasting program take only the tag out of the surrounding page.
constexpr const char *kHtmlPrefix = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 "
                                    "Transitional//EN\"><HTML><BODY>\n<!--StartFragment-->\n";
constexpr const char *kHtmlSuffix = "\n<!--EndFragment--></BODY></HTML>";

// The two "%s" take the page path and then the insert path, in that order.
constexpr const char *kAttributesMessage =
    "The attributes of this production have changed.\nThe <applet> tag contained in %s and %s "
    "have now been updated to reflect these changes.\n\nAn updated copy of the <applet> tag HTML "
    "code has been placed on the clipboard.\nYou can paste this into any other HTML pages that "
    "already use (or that you want to use) this production.\n\nSee online help under \"Setting "
    "up Kivo on a web site\" to see the list of files that are required to make Kivo work "
    "locally or on a web server.";
// Both "%s" take the product name.
constexpr const char *kInstallQuestion =
    "%s Studio could not locate the player in the directory containing this design or it is an "
    "older player.\nWithout an up to date player the designs may not play in a browser.\n\nDo "
    "you want %s Studio to install/update the player in this directory for you?\n\n[Note: for "
    "more information about the player see Help|Contents \"Setting up the player on a "
    "website\"]";
constexpr const char *kCopyFailed =
    "Could not find applet file:\n\n%s\n\nin the installation directory. Continue?";
constexpr const char *kInstalled =
    "The %s player has now been installed in the current design's directory.";
constexpr const char *kInstallFailed =
    "An error occured while attempting to install the %s player.";

// The format with each "%s" replaced by the next argument; the arguments are never read as
// formats themselves.
std::string fill(const std::string &format, std::initializer_list<std::string> arguments) {
    std::string text;
    auto next = arguments.begin();
    // Scans left to right. A "%s" with no argument left, or a lone "%", is copied unchanged, and
    // extra arguments are ignored. For example, fill("%s and %s", {"a"}) gives "a and %s".
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            next != arguments.end()) {
            text += *next++;
            // Skips the 's' of the "%s" just replaced.
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

std::string productName() {
    const ProductInfo *info = getProductInfo();
    // Falls back to "Kivo" when no product info is available.
    return info ? info->productName() : std::string("Kivo");
}

bool isOwnProductWord(const std::string &word) {
    std::string lower = word;
    // Lower-casing first makes the match case-insensitive, so "Kivo", "KIVO" and "kivo" all select
    // the built-in file prefixes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "kivo";
}

std::string folderOf(const std::string &path) {
    // Keeps everything before the last '/' or '\\': "C:\\site\\intro.kvo" gives "C:\\site", and a
    // bare file name gives an empty string.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Shows the wait cursor for the lifetime of the object.
class WaitCursor {
public:
    // Setting the cursor here and clearing it in the destructor restores it on every way out of
    // the scope, including early returns and exceptions.
    explicit WaitCursor(PublishingDesk &desk) : desk(desk) { desk.setWaitCursor(true); }
    ~WaitCursor() { desk.setWaitCursor(false); }
    // Copying is deleted so that only one object ever clears the cursor.
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    PublishingDesk &desk;
};

} // namespace

const std::vector<std::string> &playerFiles() {
    // Built once, on the first call: the main class, the service class, c00.class to c28.class (29
    // names from the loop) and four archives, 35 names in all.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names{kMainClass, "AppletService.class"};
        for (int i = 0; i <= 28; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "c%02d.class", i);
            names.emplace_back(name);
        }
        for (const char *archive :
             {"kivo4main.cab", "kivo4rest.cab", "kivo4main.jar", "kivo4rest.jar"})
            names.emplace_back(archive);
        return names;
    }();
    return files;
}

std::optional<std::string> toCrLf(const std::string &text) {
    if (text.empty())
        return std::nullopt;
    try {
        std::string result;
        // Twice the size covers the worst case, a text made only of line feeds, so appending never
        // outgrows the reservation.
        result.reserve(text.size() * 2 + 1);
        for (char c : text) {
            if (c == '\n')
                result += '\r';
            result += c;
        }
        return result;
    } catch (const std::bad_alloc &) {
        platform::showMessage("alloc err.", "Error");
        return std::nullopt;
    }
}

PlayerPublisher::PlayerPublisher(kivoApp &application, PublishingDesk &desk,
                                 std::string playerFolder)
    : application(application), desk(desk), playerFolder(std::move(playerFolder)) {}

void PlayerPublisher::writeAppletTag(std::ostream &out, const std::string &designName) {
    const std::string product = productName();
    // The studio's own product uses "kiVO" for the class and "kivo" for the archives. Any other
    // name is used for both, so "Demo" gives "Demo4main.jar" and "DemoApplet.class".
    const bool own = isOwnProductWord(product);
    const std::string classPrefix = own ? "kiVO" : product;
    const std::string archivePrefix = own ? "kivo" : product;

    StudioProductionManager &manager = application.productionManager();
    int16_t width = 0;
    int16_t height = 0;
    manager.getProductionSize(width, height);
    const Production *production = manager.getProduction();
    // Without a production the colours fall back to the Production defaults and the cab option
    // counts as off.
    const uint32_t foreground =
        production ? production->getForegroundColor() : Production::kDefaultForegroundColor;
    const uint32_t background =
        production ? production->getBackgroundColor() : Production::kDefaultBackgroundColor;
    const bool cab = production && production->usesCabExtension();
    const ProductInfo *info = getProductInfo();
    const std::string playerExtension = info ? info->playerExtension() : std::string("kvp");
    // Example: design "intro" with cab off and extension "kvp" gives "intro.kvp"; with cab on it
    // gives "intro.cab" whatever the extension.
    const std::string file = escapeHtml(designName) + (cab ? ".cab" : "." + playerExtension);

    // The archive attribute lists the two jar files and the cabbase parameter below lists the two
    // cab files, both with the same prefix.
    out << "<applet archive=\"" << archivePrefix << "4main.jar," << archivePrefix
        << "4rest.jar\" code=\"" << classPrefix << "Applet.class\" width=" << width
        << " height=" << height << " align=middle>\n";
    out << productCreditComment() << '\n';
    out << homePageComment() << '\n';
    out << "<param name=\"cabbase\" VALUE=\"" << archivePrefix << "4main.cab," << archivePrefix
        << "4rest.cab\">\n";
    out << "<param name=kvpfile value=\"" << file << "\">\n";
    out << "<param name=\"fgcolor\" VALUE=" << colorToHex(foreground) << ">\n";
    out << "<param name=\"bgcolor\" VALUE=" << colorToHex(background) << ">\n";
    // This text sits inside the applet element, which browsers show when they do not run the
    // applet.
    out << "Make sure Java is enabled in your browser settings.\n";
    out << "</applet>\n";
}

bool PlayerPublisher::writePlayerPages(std::string &pagePath) {
    const std::string designPath = application.designPath();
    // With no design path there is nowhere to write, so pagePath is cleared for the caller.
    if (designPath.empty()) {
        pagePath.clear();
        return false;
    }
    const DesignPathParts parts = splitDesignPath(designPath);
    // The folder part from splitDesignPath is joined directly to the name: design "intro" gives
    // "<folder>intro_kvp.htm" and "<folder>intro_insert.htm".
    pagePath = parts.folder + parts.name + "_kvp.htm";
    const std::string insertPath = parts.folder + parts.name + "_insert.htm";

    // The tag is rendered once and reused for the page body, the insert file and the clipboard, so
    // all three carry identical text.
    std::ostringstream tagText;
    writeAppletTag(tagText, parts.name);
    const std::string tag = tagText.str();
    const Production *production = application.productionManager().getProduction();
    // The page body uses the production's background colour so that the area around the centred
    // applet matches it.
    const std::string background = colorToHex(production ? production->getBackgroundColor()
                                                         : Production::kDefaultBackgroundColor);

    std::string page;
    // Each head line gets its own "\n"; the tag already ends with one.
    for (const std::string &line :
         {std::string(kDocType), std::string("<HTML>"), std::string("<HEAD>"),
          "<TITLE>" + escapeHtml(pagePath) + "</TITLE>", std::string("</HEAD>"),
          "<BODY BGCOLOR=\"#" + background + "\">", std::string("<CENTER>") + kCenterComment})
        page += line + "\n";
    page += tag;
    page += std::string("</CENTER>") + kCenterComment + "\n";
    page += "</BODY>\n";
    page += "</HTML>";

    bool written = true;
    // Both files are attempted even when the first fails, and each failure shows its own message
    // captioned with that file's path.
    for (const auto &file : {std::make_pair(pagePath, page), std::make_pair(insertPath, tag)}) {
        // toCrLf gives nothing only for empty text or on allocation failure; in that case an empty
        // text is written.
        if (!writePageFile(file.first, toCrLf(file.second).value_or(std::string()))) {
            platform::showMessage("File could not be modified", file.first);
            written = false;
        }
    }

    // The clipboard is filled even when a file failed, with the same CRLF text as plain text and
    // inside the HTML block.
    const std::string converted = toCrLf(tag).value_or(std::string());
    desk.putOnClipboard(htmlClipboardData(converted), converted);

    // The message says the files were updated: only true when both were written.
    if (written)
        desk.showSilenceable(fill(kAttributesMessage, {pagePath, insertPath}),
                             "Production attributes have changed", kAttributesKey);
    return written;
}

bool PlayerPublisher::playerIsCurrent(const std::string &designFolder) const {
    // Without the studio's own copy there is nothing to compare with, nor to install.
    if (playerFolder.empty())
        return true;
    const std::string installed = designFolder + "/" + kMainClass;
    std::error_code error;
    // The error-code overload keeps filesystem errors from throwing: any error, like a missing
    // file, reads as out of date.
    if (!std::filesystem::exists(installed, error))
        return false;
    platform::FileTime ours;
    platform::FileTime theirs;
    // If either time cannot be read the comparison is given up and the player counts as current,
    // so no install is offered.
    if (!platform::lastModified(playerFolder + "/" + kMainClass, ours) ||
        !platform::lastModified(installed, theirs))
        return true;
    // Minutes and seconds are ignored: 10:05 and 10:55 on the same day match, while 10:55 and
    // 11:05 do not.
    return ours.year == theirs.year && ours.month == theirs.month && ours.day == theirs.day &&
           ours.hour == theirs.hour;
}

bool PlayerPublisher::installPlayer() {
    const std::string designFolder = folderOf(application.designPath());
    // Without a saved design there is no folder to install into; returning true lets the caller go
    // on.
    if (application.designPath().empty())
        return true;
    bool current;
    {
        // The wait cursor is scoped to the check alone, so it is gone before the question appears.
        WaitCursor wait(desk);
        current = playerIsCurrent(designFolder);
    }
    if (current)
        return true;

    const std::string product = productName();
    // No is the default button. Only an explicit Yes installs; any other answer returns without
    // copying.
    if (platform::showMessage(
            fill(kInstallQuestion, {product, product}) + "\n\n" + kPlaceholderNote, "Warning",
            platform::MessageIcon::Question, platform::MessageButtons::YesNo,
            platform::MessageResult::No) != platform::MessageResult::Yes)
        return true;

    bool complete = true;
    {
        WaitCursor wait(desk);
        // Files are copied in playerFiles order, so the main class goes first.
        for (const std::string &name : playerFiles()) {
            if (platform::copyFileKeepingTime(playerFolder + "/" + name, designFolder + "/" + name))
                continue;
            complete = false;
            // After a failed copy, OK moves on to the next file and Cancel (the default) stops the
            // loop; either way the install counts as incomplete.
            if (platform::showMessage(
                    fill(kCopyFailed, {name}), "Warning", platform::MessageIcon::Warning,
                    platform::MessageButtons::OkCancel,
                    platform::MessageResult::Cancel) != platform::MessageResult::Ok)
                break;
        }
    }
    // A player with files missing is not installed, also when the user went on past them.
    if (complete)
        platform::showMessage(fill(kInstalled, {product}) + "\n\n" + kPlaceholderNote, "Success",
                              platform::MessageIcon::Warning);
    else
        platform::showMessage(fill(kInstallFailed, {product}), "Install Failed",
                              platform::MessageIcon::Warning);
    return true;
}

std::vector<uint8_t> PlayerPublisher::htmlClipboardData(const std::string &fragment) {
    const std::string prefix = kHtmlPrefix;
    const std::string suffix = kHtmlSuffix;
    // The header's numbers always have nine digits, so its length is fixed.
    char probe[256];
    // Offsets count from the block's first byte. StartHTML is the header's own length (144),
    // StartFragment adds the prefix, EndFragment adds the fragment's bytes and EndHTML adds the
    // suffix. The selection equals the fragment.
    const int headerLength = std::snprintf(probe, sizeof probe, kHtmlHeader, 0, 0, 0, 0, 0, 0);
    const int startHtml = headerLength;
    const int startFragment = startHtml + static_cast<int>(prefix.size());
    const int endFragment = startFragment + static_cast<int>(fragment.size());
    const int endHtml = endFragment + static_cast<int>(suffix.size());
    char header[256];
    std::snprintf(header, sizeof header, kHtmlHeader, startHtml, endHtml, startFragment,
                  endFragment, startFragment, endFragment);
    std::string data = std::string(header) + prefix + fragment + suffix;
    std::vector<uint8_t> block(data.begin(), data.end());
    // The trailing 0 byte comes after EndHTML, so no offset counts it.
    block.push_back(0);
    return block;
}

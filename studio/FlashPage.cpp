/*
 * Makes and keeps up the movie's web page. write reads the player size and background colour from
 * the production and builds the block. It makes the whole page with newPage only when no page
 * exists, then always rewrites the block between the markers through FileSectionReplacer, so a
 * fresh page is rewritten at once with the same block. Missing, busy and unreadable pages are
 * reported in message boxes here. Other results pass through as the return code.
 */
#include "studio/FlashPage.h"

#include "document/production/Production.h"
#include "platform/MessageService.h"
#include "studio/FileSectionReplacer.h"
#include "studio/PageFile.h"
#include "studio/PublishPaths.h"
#include "studio/WebColor.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char *kStartFormat = "<!--start chart-%s-->";
constexpr const char *kEndFormat = "<!--end chart-%s-->";
// Fills both marker formats, giving "<!--start chart-1-->" and "<!--end chart-1-->".
constexpr const char *kChart = "1";
// Where a browser without the Flash control is sent to get one: the product's own pages.
std::string controlDownload() { return productPagesAddress() + "player/flash.cab#version=4,0,0,0"; }
// Like controlDownload, built from productPagesAddress each time it is called.
std::string pluginPage() { return productPagesAddress() + "player/"; }
// Every line of the page and of the block ends with this pair.
constexpr const char *kCrLf = "\r\n";

std::string marker(const char *format) {
    // 64 bytes hold either marker; snprintf cuts off a longer result instead of writing past the
    // buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, kChart);
    return text;
}

} // namespace

std::string FlashPage::startMarker() { return marker(kStartFormat); }
std::string FlashPage::endMarker() { return marker(kEndFormat); }

std::string FlashPage::pagePath(const std::string &designPath) {
    // Nothing is put between the folder and the name: for a design named "show" the page is
    // "show_swf.htm" in the design's folder.
    const DesignPathParts parts = splitDesignPath(designPath);
    return parts.folder + parts.name + "_swf.htm";
}

std::string FlashPage::block(const std::string &designName, int32_t width, int32_t height,
                             const std::string &colorHex) {
    // The movie name is escaped once with escapeHtml, and that text is used in both the object's
    // PARAM and the EMBED.
    const std::string movie = escapeHtml(designName + ".swf");
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    // The block opens with CR LF. Since the start marker line also ends in CR LF, an empty line
    // follows it. With width 550, height 400 and colour "FFFFFF", the object tag reads "width=550
    // height= 400" and the EMBED tag reads width="550" height="400" bgcolor=#FFFFFF.
    std::string text = kCrLf;
    text += productCreditComment();
    text += kCrLf;
    text += "<CENTER>";
    text += kCrLf;
    text += "<object width=" + w + " height= " + h +
            " classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\tcodebase=\"" +
            controlDownload() + "\">";
    text += kCrLf;
    text += "<PARAM NAME=movie VALUE=\"" + movie + "\">";
    text += kCrLf;
    text += "<PARAM NAME=quality VALUE=high>";
    text += kCrLf;
    text += "<PARAM NAME=bgcolor VALUE=#" + colorHex + ">";
    text += kCrLf;
    text += "<EMBED src=\"" + movie + "\" quality=high bgcolor=#" + colorHex + " width=\"" + w +
            "\" height=\"" + h + "\"";
    text += kCrLf;
    text += "TYPE=\"application/x-shockwave-flash\"";
    text += kCrLf;
    text += "PLUGINSPAGE=\"" + pluginPage() + "\">";
    text += kCrLf;
    // Each closing tag goes on its own line. The last CR LF lets the end marker start a fresh
    // line.
    for (const char *line : {"</EMBED>", "</OBJECT>", "<BR>", "</CENTER>"}) {
        text += line;
        text += kCrLf;
    }
    return text;
}

std::string FlashPage::newPage(const std::string &designPath, const std::string &colorHex,
                               const std::string &block) {
    std::string text;
    // The title escapes the full design path. The body takes the same colour as the movie, and the
    // start marker is the last line before the block.
    for (const std::string &line :
         {std::string("<HTML>"), std::string("<HEAD>"),
          "<TITLE>Preview of " + escapeHtml(designPath) + "</TITLE>", std::string("</HEAD>"),
          "<BODY BGCOLOR=#" + colorHex + ">", startMarker()}) {
        text += line;
        text += kCrLf;
    }
    text += block;
    // Written straight after the block, which already ends in CR LF.
    text += endMarker();
    text += kCrLf;
    text += "</BODY></HTML>";
    text += kCrLf;
    return text;
}

int32_t FlashPage::write(const Production &production, const std::string &designPath) {
    // Filled by getPlayerSize as 16-bit values, then widened when passed to block.
    int16_t width = 0;
    int16_t height = 0;
    production.getPlayerSize(width, height);
    const std::string color = colorToHex(production.getBackgroundColor());
    const std::string name = splitDesignPath(designPath).name;
    const std::string page = pagePath(designPath);
    const std::string movieBlock = block(name, width, height, color);

    std::error_code error;
    // An existing page is never made again, so whatever users put outside the markers is kept.
    if (!std::filesystem::exists(page, error) &&
        !writePageFile(page, newPage(designPath, color, movieBlock))) {
        platform::showMessage("File could not be modified", page);
        return FileSectionReplacer::kNotWritten;
    }
    FileSectionReplacer replacer(page.c_str());
    // Runs for new and existing pages alike.
    const int32_t result = replacer.replaceSection(startMarker(), endMarker(), movieBlock);
    const char *problem = nullptr;
    // kMarkerMissing gets no box, and kNotWritten was already shown by the replacer, so only these
    // three are reported here.
    switch (result) {
    case FileSectionReplacer::kNotFound:
        problem = "File not found!";
        break;
    case FileSectionReplacer::kInUse:
        problem = "Opened by other app!";
        break;
    case FileSectionReplacer::kCannotRead:
        problem = "Could not open!";
        break;
    default:
        break;
    }
    if (problem)
        platform::showMessage(problem, "Error");
    return result;
}

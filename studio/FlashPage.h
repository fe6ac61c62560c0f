#pragma once
// The web page of an exported Flash movie: "<design>_swf.htm" beside the design. The page is
// made once; each export rewrites only the block between its two markers, which embeds the
// movie at the production's player size on its background colour.

#include <cstdint>
#include <string>

class Production;

class FlashPage {
public:
    // The markers around the movie's block.
    static std::string startMarker();
    static std::string endMarker();
    // The page's path for a design file: its folder, its name with "_swf.htm" added.
    static std::string pagePath(const std::string &designPath);
    // The block between the markers for the movie "<name>.swf", every line ending in CR LF and
    // the block beginning with an empty line.
    static std::string block(const std::string &designName, int32_t width, int32_t height,
                             const std::string &colorHex);
    // The whole page made when there is none yet; `designPath` goes into the title.
    static std::string newPage(const std::string &designPath, const std::string &colorHex,
                               const std::string &block);
    // Writes the page for the production saved as `designPath`: made when missing, then its
    // block rewritten. Problems are told in message boxes; a page without markers is left as
    // it is without a message. Returns FileSectionReplacer's result, or kNotWritten when a new
    // page could not be made.
    static int32_t write(const Production &production, const std::string &designPath);
};

/*
 * Builds the strings the text exporters pass on: display lines joined with a newline after each,
 * and a copy cut at the first zero byte.
 */
#include "exporter/texts/TextExportStrings.h"

std::string joinTextLines(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) {
        std::string shown = line;
        const size_t cr = shown.find('\r');
        if (cr != std::string::npos)
            shown.erase(cr, 2);
        text += shown;
        text += '\n';
    }
    return text;
}

std::string makeFString(const std::string &text) { return std::string(text.c_str()); }

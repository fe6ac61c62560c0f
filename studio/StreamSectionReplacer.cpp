#include "studio/StreamSectionReplacer.h"

#include <iterator>
#include <vector>

StreamSectionReplacer::StreamSectionReplacer(std::istream &input, std::ostream &output)
    : input(input), output(output) {}

StreamSectionReplacer::~StreamSectionReplacer() = default;

bool StreamSectionReplacer::copyUntil(const std::string &marker) {
    if (marker.empty())
        return true;
    // Longest proper prefix of marker[0..i] that is also its suffix, so that after a mismatch
    // the comparison goes on from the longest partial match still possible.
    std::vector<size_t> fallback(marker.size(), 0);
    for (size_t i = 1, k = 0; i < marker.size(); ++i) {
        while (k > 0 && marker[i] != marker[k])
            k = fallback[k - 1];
        if (marker[i] == marker[k])
            ++k;
        fallback[i] = k;
    }
    size_t matched = 0;
    char c;
    while (input.get(c)) {
        if (copying)
            output.put(c);
        while (matched > 0 && c != marker[matched])
            matched = fallback[matched - 1];
        if (c == marker[matched])
            ++matched;
        if (matched == marker.size())
            return true;
    }
    return false;
}

void StreamSectionReplacer::copyRest() {
    output << input.rdbuf();
    // An empty rest sets the output's fail bit; nothing was lost.
    output.clear();
}

void StreamSectionReplacer::replace(const std::string &startMarker, const std::string &endMarker,
                                    const std::string &block) {
    copying = true;
    if (!copyUntil(startMarker)) {
        status = kStartMissing;
        return;
    }
    output << block;
    copying = false;
    if (!copyUntil(endMarker)) {
        status = kEndMissing;
        return;
    }
    output << endMarker;
    copying = true;
    copyRest();
    status = kDone;
}

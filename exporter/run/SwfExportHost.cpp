/*
 * Writes a note to standard error as a single line, dropping the text's trailing line ends.
 */
#include "exporter/run/SwfExportHost.h"

#include <cstdio>

void SwfExportHost::addNote(const std::string &text) {
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    std::fprintf(stderr, "pextor: note: %s\n", line.c_str());
    std::fflush(stderr);
}

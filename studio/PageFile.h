#pragma once
// Web pages written beside a design. A page is written whole or not at all: the text goes to a
// temporary file in the page's folder, which is then renamed over the page, so a failed write
// leaves the previous page as it was.

#include <string>

// Writes `text` byte for byte (no line-end conversion) as the file `path`; an existing file
// keeps its permissions. False when the page could not be written (the old one stays).
bool writePageFile(const std::string &path, const std::string &text);

// The text with "&", "<", ">", the double and the single quote written as character
// references, for values placed in a page's text or attributes.
std::string escapeHtml(const std::string &text);

#pragma once
// Opening web pages and files with the desktop's programs, for the Help menu's pages, the media
// summary and the pages the export writes. Only what DesktopTargetPolicy::studio() allows is
// handed over; nothing goes through a shell.

#include <string>

// Opens a web address or a file with the desktop's default program; false when the target is
// not allowed or no program could be started. A program that cannot be started, or that ends
// in failure later (no browser, say), is reported in a message box that names the target; the
// studio does not wait for it.
bool openUrl(const std::string &text);
// Opens a file with the program its type belongs to; false as for openUrl.
bool openDocument(const std::string &path);

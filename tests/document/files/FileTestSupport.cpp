/*
 * Turns recorded message boxes into comparable text lines, and remembers the working directory so
 * the fixture can restore it after a test.
 */
#include "FileTestSupport.h"

#include <unistd.h>

namespace files_test {

std::string boxLine(const std::string &caption, const std::string &text,
                    platform::MessageIcon icon) {
    // The icon goes in as its integer value, so two lines match only when caption, text and icon
    // all do.
    return caption + "|" + text + "|" + std::to_string(static_cast<int>(icon));
}

FileFixture::FileFixture() {
    char buffer[4096];
    // If getcwd fails, previousDirectory stays empty and the destructor never calls chdir.
    if (getcwd(buffer, sizeof buffer))
        previousDirectory = buffer;
}

FileFixture::~FileFixture() {
    if (!previousDirectory.empty() && chdir(previousDirectory.c_str()) != 0) {
    }
}

std::vector<std::string> FileFixture::boxes() const {
    std::vector<std::string> lines;
    // boxes() is const, so messages is cast to reach shown().
    for (const platform::MessageRequest &request :
         const_cast<platform::ScopedRecordingMessages &>(messages)->shown())
        lines.push_back(boxLine(request.caption, request.text, request.icon));
    return lines;
}

} // namespace files_test

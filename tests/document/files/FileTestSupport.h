#pragma once
// Helpers of the file tests: the shared byte builder and temporary folder, and a production
// manager fixture that records message boxes.

#include "../DocumentTestSupport.h"
#include "document/production/ProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace files_test {

using document_test::Bytes;
using document_test::hex;
using document_test::readWholeFile;
using document_test::TempFolder;
using document_test::writeWholeFile;

// A manager with recorded message boxes and a temporary folder; the current directory is put
// back afterwards (opening changes it).
class FileFixture : public ::testing::Test {
protected:
    FileFixture();
    ~FileFixture() override;

    // The boxes shown so far as "caption|text|icon" lines.
    std::vector<std::string> boxes() const;

    platform::ScopedRecordingMessages messages;
    TempFolder folder;
    ProductionManager manager;

private:
    std::string previousDirectory;
};

std::string boxLine(const std::string &caption, const std::string &text,
                    platform::MessageIcon icon);

} // namespace files_test

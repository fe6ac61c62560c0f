#pragma once
// Helpers of the file tests: stored-encoding byte builders for hand-written design and player
// files, a temporary folder, and a production manager fixture that records message boxes.

#include "document/ProductionManager.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace files_test {

// Big-endian bytes in the stored encoding, built field by field.
class Bytes {
public:
    Bytes &u8(uint8_t value);
    Bytes &u16(uint16_t value);
    Bytes &u32(uint32_t value);
    Bytes &str(const std::string &text);
    Bytes &newRecord(int16_t classId); // tag 1 and the class id
    Bytes &ref(int32_t id);            // tag 2 and the id
    Bytes &null();                     // tag 0
    Bytes &header(int32_t fileId, uint16_t version);
    Bytes &append(const std::vector<uint8_t> &more);
    const std::vector<uint8_t> &data() const { return bytes; }

private:
    std::vector<uint8_t> bytes;
};

std::string hex(const std::vector<uint8_t> &bytes);

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;
    const std::string &path() const { return folder; }
    std::string file(const std::string &name) const { return folder + "/" + name; }
    // Names of the entries of the folder, sorted.
    std::vector<std::string> entries() const;

private:
    std::string folder;
};

std::vector<uint8_t> readWholeFile(const std::string &path);
void writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes);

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

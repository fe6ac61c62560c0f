#include "FileTestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace files_test {

Bytes &Bytes::u8(uint8_t value) {
    bytes.push_back(value);
    return *this;
}

Bytes &Bytes::u16(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

Bytes &Bytes::u32(uint32_t value) {
    u16(static_cast<uint16_t>(value >> 16));
    return u16(static_cast<uint16_t>(value));
}

Bytes &Bytes::str(const std::string &text) {
    u8(static_cast<uint8_t>(text.size())); // short strings only
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

Bytes &Bytes::newRecord(int16_t classId) { return u8(1).u16(static_cast<uint16_t>(classId)); }
Bytes &Bytes::ref(int32_t id) { return u8(2).u32(static_cast<uint32_t>(id)); }
Bytes &Bytes::null() { return u8(0); }

Bytes &Bytes::header(int32_t fileId, uint16_t version) {
    return u32(static_cast<uint32_t>(fileId)).u16(version).u32(0);
}

Bytes &Bytes::append(const std::vector<uint8_t> &more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

std::string hex(const std::vector<uint8_t> &bytes) {
    std::string text;
    char cell[4];
    for (uint8_t b : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", b);
        text += cell;
    }
    return text;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-files-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        folder = pattern;
}

TempFolder::~TempFolder() {
    if (folder.empty())
        return;
    std::error_code ignored;
    for (auto &entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
}

std::vector<std::string> TempFolder::entries() const {
    std::vector<std::string> names;
    for (auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<uint8_t> readWholeFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
}

void writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::string boxLine(const std::string &caption, const std::string &text,
                    platform::MessageIcon icon) {
    return caption + "|" + text + "|" + std::to_string(static_cast<int>(icon));
}

FileFixture::FileFixture() {
    char buffer[4096];
    if (getcwd(buffer, sizeof buffer))
        previousDirectory = buffer;
}

FileFixture::~FileFixture() {
    if (!previousDirectory.empty() && chdir(previousDirectory.c_str()) != 0) {
    }
}

std::vector<std::string> FileFixture::boxes() const {
    std::vector<std::string> lines;
    for (const platform::MessageRequest &request :
         const_cast<platform::ScopedRecordingMessages &>(messages)->shown())
        lines.push_back(boxLine(request.caption, request.text, request.icon));
    return lines;
}

} // namespace files_test

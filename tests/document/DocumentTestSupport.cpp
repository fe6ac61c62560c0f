/*
 * Builds big-endian stream bytes field by field for hand-written records, and provides the
 * fixtures the document tests share: a temporary folder removed with everything in it, a file size
 * limit held for an object's life, the stream kinds and player-line cases that tests loop over,
 * whole-file reads and writes, and a search for effect actors in an actor tree. Each Bytes method
 * returns the builder, so a record is written as one chain (header, newRecord, then the members in
 * stored order). hex turns any result into text so that a failed comparison shows where the bytes
 * differ.
 */
#include "DocumentTestSupport.h"

#include "document/effects/EffectActor.h"
#include "document/elements/ActorContainer.h"
#include "document/files/FileKinds.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace document_test {

Bytes &Bytes::u8(uint8_t value) {
    bytes.push_back(value);
    return *this;
}

// High byte first: 0x1234 gives 12 34.
Bytes &Bytes::u16(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8));
    bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

Bytes &Bytes::u32(uint32_t value) {
    // Built from two u16 calls, high half first, so 0x01020304 gives 01 02 03 04.
    u16(static_cast<uint16_t>(value >> 16));
    return u16(static_cast<uint16_t>(value));
}

Bytes &Bytes::str(const std::string &text) {
    // Lengths 0 to 127 take one byte, so "abc" gives 03 61 62 63; any longer text gets the marker
    // 0xFF and then a 32-bit length.
    if (text.size() < 128) {
        u8(static_cast<uint8_t>(text.size()));
    } else {
        u8(0xFF);
        u32(static_cast<uint32_t>(text.size()));
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

// The class id is cast bit for bit, so a negative id is written as its two's complement.
Bytes &Bytes::newRecord(int16_t classId) { return u8(1).u16(static_cast<uint16_t>(classId)); }
Bytes &Bytes::ref(int32_t id) { return u8(2).u32(static_cast<uint32_t>(id)); }
Bytes &Bytes::null() { return u8(0); }

Bytes &Bytes::header(int32_t fileId, uint16_t version) {
    return u32(static_cast<uint32_t>(fileId)).u16(version).u32(0);
}

Bytes &Bytes::append(const Bytes &other) { return append(other.bytes); }

Bytes &Bytes::append(const std::vector<uint8_t> &more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

// The version gates are checked in stored order, so a version below 34 in a player file writes
// nothing at all.
Bytes &Bytes::elementPart(uint16_t version, bool player, const std::string &name) {
    if (!player && version >= 64)
        str(name);
    if (version >= 34)
        u16(0);
    if (!player && version >= 87)
        u8(1).u8(0);
    return *this;
}

Bytes &Bytes::actorPart(uint16_t version, int16_t x, int16_t y, int16_t width, int16_t height) {
    if (version >= 84)
        u8(1);
    if (version >= 50) {
        // Negative coordinates keep their two's complement bits, so -1 is written as FF FF in the
        // 16-bit form.
        u16(10000).u16(static_cast<uint16_t>(x)).u16(static_cast<uint16_t>(y));
        u16(static_cast<uint16_t>(width)).u16(static_cast<uint16_t>(height));
    } else {
        // Below version 50, the intensity and the four rectangle values each take 32 bits.
        u32(10000).u32(static_cast<uint32_t>(x)).u32(static_cast<uint32_t>(y));
        u32(static_cast<uint32_t>(width)).u32(static_cast<uint32_t>(height));
    }
    u8(0); // jitter
    if (version >= 35)
        u8(0); // shadow
    if (version >= 80)
        u16(0); // rotation
    if (version < 50)
        u16(0).u16(0); // the two old script lists
    return *this;
}

std::string hex(const std::vector<uint8_t> &bytes) {
    std::string text;
    // Two hex digits, a space and the terminator fill the four cells exactly, so 0x0A adds "0A "
    // and the result ends with a space.
    char cell[4];
    for (uint8_t b : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", b);
        text += cell;
    }
    return text;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string itself; if it fails, folder stays empty, path()
    // returns "" and the destructor does nothing.
    if (mkdtemp(pattern.data()))
        folder = pattern;
}

TempFolder::~TempFolder() {
    if (folder.empty())
        return;
    // Give every entry back to the owner so that remove_all can go through; errors are
    // ignored because a destructor must not throw.
    std::error_code ignored;
    // The top folder is opened first, or the iterator below could not list what it holds.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // Only folders need them to be emptied, and only folders are changed: a symbolic link's
    // permissions are those of what it points to, and a file may be a hard link, and both may lie
    // outside the folder (a test's link to a device, or to a file of the system).
    for (std::filesystem::recursive_directory_iterator entry(folder, ignored), end; entry != end;
         entry.increment(ignored))
        if (!entry->is_symlink(ignored) && entry->is_directory(ignored))
            std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    // Runs after every folder has been made writable, so the entries inside it can be unlinked.
    std::filesystem::remove_all(folder, ignored);
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previousLimit = limit.rlim_cur;
    // Only the soft limit changes; the hard limit read back from getrlimit is passed on as it was.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is restored before the handler, so no write between the two steps can raise a
    // SIGXFSZ that is no longer ignored.
    limit.rlim_cur = previousLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

std::vector<std::string> TempFolder::entries() const { return entriesOf(folder); }

std::vector<std::string> TempFolder::entriesOf(const std::string &directory) {
    std::vector<std::string> names;
    // directory_iterator leaves out "." and "..", and throws if the directory cannot be opened.
    for (auto &entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // Sorted, so that comparisons do not depend on the order in which the file system lists
    // entries.
    std::sort(names.begin(), names.end());
    return names;
}

bool endsWith(const std::vector<uint8_t> &bytes, const Bytes &tail) {
    const std::vector<uint8_t> &end = tail.data();
    // The size check comes first so that the subtraction stays inside the vector; an empty tail
    // always matches.
    return bytes.size() >= end.size() &&
           std::equal(end.begin(), end.end(),
                      bytes.end() - static_cast<std::ptrdiff_t>(end.size()));
}

const std::vector<StreamKind> &everyStreamKind() {
    // Built on the first call and shared by every later call.
    static const std::vector<StreamKind> kinds = {
        {"design", kDesignFileId, kDesignFileVersion},
        {"player", kPlayerFileId, kPlayerFileVersion},
        {"copy", kCopyFileId, kCopyFileVersion},
    };
    return kinds;
}

const std::vector<PlayerLineCase> &playerLineCases() {
    static const std::vector<PlayerLineCase> cases = {
        {"paragraph end", "first\r\n", "first"},
        {"no mark", "plain", "plain"},
        {"final \\r without \\n", "g\r", "g"},
        {"\\r inside the text", "a\rb", "a\rb"},
        {"\\r inside and a paragraph end", "a\rb\r\n", "a\rb"},
        {"empty paragraph", "\r\n", ""},
        {"empty line", "", ""},
    };
    return cases;
}

std::vector<uint8_t> readWholeFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, because the stream iterator then starts
    // at its end.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>());
}

void writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes) {
    // trunc replaces any earlier content; a write that fails is not reported to the caller.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<EffectActor *> effectActorsIn(ActorContainer *container) {
    std::vector<EffectActor *> found;
    for (Actor *child : container->getChildren()) {
        // A child that is both an effect actor and a container is added here and also searched
        // below, so the result lists each parent before the effect actors inside it.
        if (auto *wrapper = dynamic_cast<EffectActor *>(child))
            found.push_back(wrapper);
        if (auto *inner = dynamic_cast<ActorContainer *>(child)) {
            const std::vector<EffectActor *> deeper = effectActorsIn(inner);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

} // namespace document_test

#pragma once
// Helpers shared by the document test executables: a byte builder for hand-written records in
// the stored encoding, a temporary folder, and whole-file reads and writes.

#include <cstdint>
#include <string>
#include <vector>

class ActorContainer;
class EffectActor;

namespace document_test {

// Big-endian bytes in the stored encoding, built field by field.
class Bytes {
public:
    Bytes &u8(uint8_t value);
    Bytes &u16(uint16_t value);
    Bytes &u32(uint32_t value);
    Bytes &str(const std::string &text);
    Bytes &newRecord(int16_t classId);               // tag 1 and the class id
    Bytes &ref(int32_t id);                          // tag 2 and the id
    Bytes &null();                                   // tag 0
    Bytes &header(int32_t fileId, uint16_t version); // the 10-byte stream header
    Bytes &append(const Bytes &other);
    Bytes &append(const std::vector<uint8_t> &more);
    const std::vector<uint8_t> &data() const { return bytes; }

    // The DesignElement part of a record: name (since 64, not in player files), an empty
    // trigger list (since 34), visible and unlocked flags (since 87, not in player files).
    Bytes &elementPart(uint16_t version, bool player, const std::string &name);
    // The Actor part: shown (since 84), intensity and rectangle (16-bit since 50, else 32-bit),
    // jitter, shadow (since 35), rotation (since 80), two empty script lists (below 50).
    Bytes &actorPart(uint16_t version, int16_t x, int16_t y, int16_t width, int16_t height);

private:
    std::vector<uint8_t> bytes;
};

std::string hex(const std::vector<uint8_t> &bytes);

// Whether the bytes end with the tail's bytes (the fields a record writes last).
bool endsWith(const std::vector<uint8_t> &bytes, const Bytes &tail);

// A kind of stream a record is written to, with the format version that kind is written with.
struct StreamKind {
    const char *name;
    int32_t fileId;
    uint16_t version;
};
// Design, player and copied-actor streams.
const std::vector<StreamKind> &everyStreamKind();

// A text line as a design stores it and as a player file holds it: the paragraph mark "\r\n"
// (or a final "\r" without its "\n") goes, any other "\r" is text and stays.
struct PlayerLineCase {
    const char *name;
    std::string stored;
    std::string player;
};
const std::vector<PlayerLineCase> &playerLineCases();

// A fresh temporary folder, removed with its contents when the object goes (entries the test
// made unreadable or unwritable included).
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
    // Names of the entries of any folder, sorted.
    static std::vector<std::string> entriesOf(const std::string &directory);

private:
    std::string folder;
};

// Files may grow to the given size while the object lives; a bigger write fails as on a full
// disk (the one failure that also comes to a user allowed to write anywhere).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    unsigned long previousLimit = 0;
    void (*previousHandler)(int) = nullptr;
};

// Every effect actor of the container, at any depth.
std::vector<EffectActor *> effectActorsIn(ActorContainer *container);

std::vector<uint8_t> readWholeFile(const std::string &path);
void writeWholeFile(const std::string &path, const std::vector<uint8_t> &bytes);

} // namespace document_test

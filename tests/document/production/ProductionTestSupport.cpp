#include "ProductionTestSupport.h"

#include "document/ActorGroup.h"
#include "document/AttributeScript.h"
#include "document/CompositeActor.h"
#include "document/EllipseActor.h"
#include "document/EmptyRecord.h"
#include "document/Layer.h"
#include "document/Production.h"
#include "document/RectangleActor.h"
#include "document/Scene.h"
#include "document/ScriptGroup.h"
#include "document/ScriptTrigger.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace production_test {

Pobject *factory(int16_t classId, ObjInputStream &in) {
    switch (classId) {
    case Production::classId:
        return new Production(in);
    case Scene::classId:
        return new Scene(in);
    case Layer::classId:
        return new Layer(in);
    case CompositeActor::classId:
        return new CompositeActor(in);
    case ActorGroup::classId:
        return new ActorGroup(in);
    case RectangleActor::classId:
        return new RectangleActor(in);
    case EllipseActor::classId:
        return new EllipseActor(in);
    case ScriptTrigger::classId:
        return new ScriptTrigger(in);
    case ScriptGroup::classId:
        return new ScriptGroup(in);
    case AttributeScript::classId:
        return new AttributeScript(in);
    case EmptyRecord::classId:
        return new EmptyRecord(in);
    default:
        return nullptr;
    }
}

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
    if (text.size() < 128) {
        u8(static_cast<uint8_t>(text.size()));
    } else {
        u8(0xFF);
        u32(static_cast<uint32_t>(text.size()));
    }
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
}

Bytes &Bytes::newRecord(int16_t classId) { return u8(1).u16(static_cast<uint16_t>(classId)); }
Bytes &Bytes::ref(int32_t id) { return u8(2).u32(static_cast<uint32_t>(id)); }
Bytes &Bytes::null() { return u8(0); }

Bytes &Bytes::append(const Bytes &other) {
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
    return *this;
}

Bytes &Bytes::header(int32_t fileId, uint16_t version) {
    return u32(static_cast<uint32_t>(fileId)).u16(version).u32(0);
}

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
        u16(10000).u16(static_cast<uint16_t>(x)).u16(static_cast<uint16_t>(y));
        u16(static_cast<uint16_t>(width)).u16(static_cast<uint16_t>(height));
    } else {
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

std::vector<uint8_t> withoutHeader(const std::vector<uint8_t> &bytes) {
    return std::vector<uint8_t>(bytes.begin() + 10, bytes.end());
}

std::vector<uint8_t> writeObjectBytes(Pobject *object, int32_t fileId, uint16_t version) {
    auto *memory = new MemoryOutputStream();
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    out.writeObject(object);
    return withoutHeader(memory->bytes());
}

Pobject *readObjectFrom(const std::vector<uint8_t> &body, int32_t fileId, uint16_t version) {
    Bytes all;
    all.header(fileId, version);
    std::vector<uint8_t> bytes = all.data();
    bytes.insert(bytes.end(), body.begin(), body.end());
    ObjInputStream in(new MemoryInputStream(bytes), fileId);
    return in.readObject();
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
    std::string pattern = (std::filesystem::temp_directory_path() / "kivo-test-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        folder = pattern;
}

TempFolder::~TempFolder() {
    if (folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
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

} // namespace production_test

// The design and player file frame: byte-exact files of a tiny design, and what reading does
// with each kind of file (version gates, conversions, corrupt graphs) and which boxes it shows.

#include "FileTestSupport.h"

#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

namespace files_test {
namespace {

using platform::MessageIcon;

const char *const kErrorReading = "Error reading file - possible causes:\n\n- it was created with "
                                  "a newer version of Kivo studio\n\n- it may be corrupted";

void emptyLayer(Bytes &b, bool player, const std::string &name, uint16_t version = 96) {
    b.newRecord(7116).elementPart(version, player, name);
    b.actorPart(version, 0, 0, Layer::kSize, Layer::kSize);
    b.u16(0); // no children
}

// The file a new production (one scene "Scene 1", empty main layer) is saved as; older player
// files (from version 54 on) for the read tests.
std::vector<uint8_t> tinyDesign(bool player, uint16_t version = 0,
                                const Bytes &moreSceneEntries = Bytes(), uint16_t moreCount = 0) {
    if (version == 0)
        version = player ? 86 : 96;
    Bytes b;
    b.header(player ? int32_t(0xCAFEBEEF) : int32_t(0xCAFEDE51), version);
    b.newRecord(1120); // object 0: the production
    b.elementPart(version, player, "untitled");
    b.u16(500).u16(260); // player size
    b.u8(0);             // play count
    if (version >= 68)
        b.u8(0); // quick start
    if (!player) {
        b.u8(0).str("").str("").u8(0); // size lock, image and audio folder, cab
        b.u32(0xFFFFFF).u32(0).u32(0xFFFFFF);
        b.u8(0).str(""); // extra flag and text
    }
    b.u16(static_cast<uint16_t>(1 + moreCount));
    b.newRecord(1121); // object 1: the scene
    b.elementPart(version, player, "untitled");
    b.actorPart(version, 0, 0, Layer::kSize, Layer::kSize);
    b.u16(1);
    emptyLayer(b, player, "Main layer", version); // object 2
    b.u32(10000);                                 // duration
    b.u16(40).str("Scene 1").u32(0xFFFFFF).u8(1); // frame interval, name, colour, plays
    b.u8(0).u8(1).u32(0xFFFFFF);                  // transition kind, speed, colour
    b.ref(0);                                     // the production
    b.null();                                     // no end action
    if (!player)
        b.ref(2).null().null(); // main layer; no common layers shown
    b.append(moreSceneEntries.data());
    if (!player) {
        emptyLayer(b, false, "Common background layer");
        emptyLayer(b, false, "Common foreground layer");
    } else {
        b.null().null();
    }
    return b.data();
}

class DesignFileTest : public FileFixture {
protected:
    std::string base() const { return folder.file("tiny"); }

    void saveNew(bool alsoPlayer) {
        manager.setProduction(manager.newProduction());
        manager.setFilePath(base() + ".kvd");
        ASSERT_TRUE(manager.save(alsoPlayer));
    }
};

TEST_F(DesignFileTest, ANewProductionIsSavedByteForByte) {
    saveNew(true);
    EXPECT_EQ(hex(readWholeFile(base() + ".kvd")), hex(tinyDesign(false)));
    EXPECT_EQ(hex(readWholeFile(base() + ".kvp")), hex(tinyDesign(true)));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DesignFileTest, TheTinyDesignOpensAsWritten) {
    writeWholeFile(base() + ".kvd", tinyDesign(false));
    setSubjectChangedFlag(true);
    ASSERT_TRUE(manager.readFile(base(), kDesignFileId, true));
    Production *production = manager.getProduction();
    ASSERT_NE(production, nullptr);
    ASSERT_EQ(production->getSceneCount(), 1);
    EXPECT_EQ(manager.getCurrentScene(), production->sceneAt(0));
    EXPECT_EQ(production->sceneAt(0)->getSceneName(), "Scene 1");
    EXPECT_EQ(production->getBackgroundLayer()->getName(), "Common background layer");
    // Every read names the foreground layer this way; the player expects it.
    EXPECT_EQ(production->getForegroundLayer()->getName(), "Common forground layer");
    EXPECT_FALSE(getSubjectChangedFlag());
    EXPECT_TRUE(boxes().empty());
}

// A version-32 design: a production playing 3 times with a scene playing 255 times and one
// playing twice (old files count one play less).
std::vector<uint8_t> version32Design() {
    Bytes b;
    b.header(int32_t(0xCAFEDE51), 32);
    b.newRecord(1120);
    b.u32(400).u32(300).u8(3); // 32-bit size, play count
    b.u16(2);
    for (uint8_t plays : {uint8_t(255), uint8_t(2)}) {
        b.newRecord(1121); // a scene below 34: no element, actor or children part
        b.u16(40).str("Old").u32(5000).u32(0xFFFFFF).u8(plays);
        b.ref(0); // production
        b.u16(0); // its actors
    }
    b.u16(0); // old production scripts
    return b.data();
}

struct GateCase {
    const char *name;
    std::vector<uint8_t> bytes;
    int32_t kind;
    bool opens;
    std::vector<std::string> boxes; // "caption|text|icon", the path standing for the caption
};

std::vector<uint8_t> withVersion(std::vector<uint8_t> bytes, uint16_t version) {
    bytes[4] = static_cast<uint8_t>(version >> 8);
    bytes[5] = static_cast<uint8_t>(version);
    return bytes;
}

std::vector<uint8_t> withFileId(std::vector<uint8_t> bytes, uint32_t id) {
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(id >> (24 - 8 * i));
    return bytes;
}

std::vector<GateCase> gateCases() {
    const std::string newer = boxLine(
        "Warning: Newer format detected",
        "You have attempted to open a design file with a format not supported by this version of "
        "Kivo studio.\n\nYou will need a more recent version of Kivo to edit this file.\n\n",
        MessageIcon::None);
    const std::string playerBox = boxLine(
        "Open design files (.kvd) not player files (.kvp)",
        "You can not edit this .kvp player file directly. You must instead open the .kvd design "
        "file with the same name.\nWhen the .kvd design file is saved it will update your .kvp "
        "player file.\n\nNote: you can open .kvp files created with versions of Kivo prior to "
        "version 4.2 but after saving you must edit your design files (.kvd) not player files "
        "(.kvp).",
        MessageIcon::None);
    const std::string error = boxLine("@", kErrorReading, MessageIcon::Error);
    const std::string corrupted = boxLine("@", "Corrupted file", MessageIcon::Error);
    std::vector<uint8_t> truncated = tinyDesign(false);
    truncated.resize(truncated.size() - 20);
    std::vector<uint8_t> layerRoot = Bytes().header(int32_t(0xCAFEDE51), 96).data();
    {
        Bytes b;
        emptyLayer(b, false, "Not a production");
        layerRoot.insert(layerRoot.end(), b.data().begin(), b.data().end());
    }
    return {
        {"DesignOfVersion96", tinyDesign(false), kDesignFileId, true, {}},
        {"DesignOfVersion95", withVersion(tinyDesign(false), 95), kDesignFileId, true, {}},
        {"DesignOfVersion97", withVersion(tinyDesign(false), 97), kDesignFileId, false, {newer}},
        {"PlayerOfVersion54", tinyDesign(true, 54), kPlayerFileId, true, {}},
        {"PlayerOfVersion55", withVersion(tinyDesign(true), 55), kPlayerFileId, false, {playerBox}},
        {"PlayerOfVersion97", withVersion(tinyDesign(true), 97), kPlayerFileId, false, {newer}},
        {"PlayerFileReadAsDesign", tinyDesign(true), kDesignFileId, false, {error}},
        {"DesignReadAsPlayer", tinyDesign(false), kPlayerFileId, false, {error}},
        {"OtherFileId", withFileId(tinyDesign(false), 3261), kDesignFileId, false, {error}},
        {"EmptyFile", {}, kDesignFileId, false, {error}},
        {"TruncatedGraph", truncated, kDesignFileId, false, {corrupted, error}},
        {"RootNotAProduction", layerRoot, kDesignFileId, false, {error}},
        {"OldPlayCounts", version32Design(), kDesignFileId, true, {}},
    };
}

class ReadGateTest : public FileFixture, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ReadGateTest, OpensOrRefusesWithTheExactBoxes) {
    const GateCase &row = GetParam();
    const bool player = row.kind == kPlayerFileId;
    const std::string path = folder.file(player ? "gate.kvp" : "gate.kvd");
    writeWholeFile(path, row.bytes);
    Production *previous = manager.newProduction();
    manager.setProduction(previous);
    setSubjectChangedFlag(true);

    const bool opened = manager.readFile(folder.file("gate"), row.kind, true);

    EXPECT_EQ(opened, row.opens);
    std::vector<std::string> expected;
    for (std::string line : row.boxes) {
        if (line[0] == '@')
            line.replace(0, 1, path);
        expected.push_back(line);
    }
    EXPECT_EQ(boxes(), expected);
    const bool corrupt = row.boxes.size() == 2;
    if (opened) {
        EXPECT_NE(manager.getProduction(), previous);
        EXPECT_NE(manager.getProduction(), nullptr);
        EXPECT_FALSE(getSubjectChangedFlag());
    } else if (corrupt) {
        EXPECT_EQ(manager.getProduction(), nullptr);
        EXPECT_FALSE(getSubjectChangedFlag());
    } else {
        EXPECT_EQ(manager.getProduction(), previous);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReadGateTest, ::testing::ValuesIn(gateCases()),
                         test_names::ByName());

TEST_F(DesignFileTest, RefusalsBeforeTheGraphLeaveTheModifiedFlagAsItWas) {
    writeWholeFile(base() + ".kvd", withVersion(tinyDesign(false), 97));
    setSubjectChangedFlag(true);
    EXPECT_FALSE(manager.readFile(base(), kDesignFileId, true));
    EXPECT_TRUE(getSubjectChangedFlag());
}

TEST_F(DesignFileTest, OldDesignsGainOnePlayThatNeverWrapsToForever) {
    writeWholeFile(base() + ".kvd", version32Design());
    ASSERT_TRUE(manager.readFile(base(), kDesignFileId, true));
    Production *production = manager.getProduction();
    EXPECT_EQ(production->getPlayCount(), 4);
    ASSERT_EQ(production->getSceneCount(), 2);
    EXPECT_EQ(production->sceneAt(0)->getPlayCount(), 255);
    EXPECT_EQ(production->sceneAt(1)->getPlayCount(), 3);
}

// Records that read as null where a scene is expected: a layer with an actor of its own, an
// empty record and an actor whose only reference is a script target of nobody. Nothing keeps
// them; the reader ends them (AddressSanitizer reports a leak otherwise).
TEST_F(DesignFileTest, RecordsTheDesignDoesNotHoldAreEnded) {
    Bytes strays;
    emptyLayer(strays, false, "Stray layer");
    strays.newRecord(7101); // empty record
    strays.newRecord(1115); // a rectangle where a scene is read
    strays.elementPart(96, false, "Stray rectangle").actorPart(96, 1, 2, 3, 4);
    strays.u32(0xFF).u8(0).u8(0).u8(0); // colour, corner rounding, outline
    writeWholeFile(base() + ".kvd", tinyDesign(false, 96, strays, 3));
    ASSERT_TRUE(manager.readFile(base(), kDesignFileId, true));
    EXPECT_EQ(manager.getProduction()->getSceneCount(), 1);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DesignFileTest, ShowErrorsOffReadsWithoutAnyBox) {
    writeWholeFile(base() + ".kvd", withVersion(tinyDesign(false), 97));
    EXPECT_FALSE(manager.readFile(base(), kDesignFileId, false));
    EXPECT_FALSE(manager.readFile(folder.file("missing"), kDesignFileId, false));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(DesignFileTest, AMissingFileCannotBeOpened) {
    EXPECT_FALSE(manager.readFile(base(), kDesignFileId, true));
    EXPECT_EQ(boxes(), std::vector<std::string>{boxLine(
                           base() + ".kvd", "The file could not be opened.", MessageIcon::None)});
}

// A design whose main layer holds a rectangle and then a record of a class nobody knows: the
// stream shows its own box and throws in the middle of the graph.
TEST_F(DesignFileTest, AnExceptionInTheMiddleOfTheGraphKeepsNothing) {
    manager.setProduction(manager.newProduction());
    Layer *layer = manager.getProduction()->sceneAt(0)->getMainLayer();
    layer->appendChild(new RectangleActor(0x0000FF, 1, 2, 30, 40));
    layer->appendChild(new RectangleActor(0x00FF00, 5, 6, 70, 80));
    manager.setFilePath(base() + ".kvd");
    ASSERT_TRUE(manager.save(false));
    std::vector<uint8_t> bytes = readWholeFile(base() + ".kvd");
    // The second rectangle's class id becomes 1122, which no file may hold.
    size_t second = 0;
    for (size_t i = 0, found = 0; i + 2 < bytes.size(); ++i) {
        if (bytes[i] == 1 && bytes[i + 1] == 0x04 && bytes[i + 2] == 0x5B && ++found == 2) {
            second = i;
            break;
        }
    }
    ASSERT_NE(second, 0u);
    bytes[second + 2] = 0x62;
    writeWholeFile(base() + ".kvd", bytes);

    EXPECT_FALSE(manager.readFile(base(), kDesignFileId, true));
    EXPECT_EQ(boxes(),
              (std::vector<std::string>{
                  boxLine("TROV data error", "Unknown class type: 1122", MessageIcon::None),
                  boxLine(base() + ".kvd", "Corrupted file", MessageIcon::Error),
                  boxLine(base() + ".kvd", kErrorReading, MessageIcon::Error)}));
    EXPECT_EQ(manager.getProduction(), nullptr);
    EXPECT_EQ(manager.getCurrentScene(), nullptr);
    EXPECT_FALSE(getSubjectChangedFlag());
}

} // namespace
} // namespace files_test

/*
 * Checks the stored form of action scripts byte by byte. Each test builds the expected record with
 * Bytes, writes a real ActionScript through ObjOutputStream, and compares hex dumps. It then reads
 * the bytes back through ObjInputStream and, in most cases, writes the result again, so both
 * directions are checked. Some tests feed in older version numbers, player and copy streams, and
 * the legacy URL-link and intensity record classes, to show how each is converted into its current
 * form. Every test object is held in Owned, so it is released through destroy.
 */
#include "document/actions/ActionScript.h"

#include "../DocumentTestSupport.h"
#include "document/actions/LegacyIntensityScript.h"
#include "document/actions/LegacyUrlLinkScript.h"
#include "document/elements/Actor.h"
#include "document/elements/DesignElement.h"
#include "document/files/FileKinds.h"
#include "document/files/ModelClassFactory.h"
#include "document/scripts/AttributeScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using document_test::Bytes;
using document_test::hex;

namespace {

struct ScriptDeleter {
    // Subjects are released with destroy rather than delete, and a null pointer is skipped, so an
    // Owned that holds nothing can still go out of scope.
    void operator()(Subject *subject) const {
        if (subject)
            subject->destroy();
    }
};
template <class T> using Owned = std::unique_ptr<T, ScriptDeleter>;

std::vector<uint8_t> streamOf(const Pobject &object, int32_t fileId, uint16_t version) {
    auto *memory = new MemoryOutputStream;
    ObjOutputStream out(memory, fileId, static_cast<int16_t>(version));
    // The bytes are taken from memory while out is still in scope; they begin with the stream
    // header that out writes for the given file id and version.
    out << &object;
    return memory->bytes();
}

template <class T> Owned<T> readAs(const std::vector<uint8_t> &bytes, int32_t fileId) {
    ObjInputStream in(new MemoryInputStream(bytes), fileId);
    Pobject *object = in.readObject();
    // If the record read does not have the requested type, the object is deleted and a null Owned
    // is returned, so the caller's ASSERT_TRUE fails.
    T *typed = dynamic_cast<T *>(object);
    if (!typed)
        delete object;
    return Owned<T>(typed);
}

// The start of an action record in the newest form: header, record of class 1132, start time,
// null target and the kind byte.
Bytes actionHead(int32_t fileId, uint16_t version, int32_t start, uint8_t kind) {
    Bytes bytes;
    // The header comes first and then tag 1 with class 1132, so the expected bytes match what
    // streamOf produces for a whole stream.
    bytes.header(fileId, version).newRecord(ActionScript::classId);
    bytes.u32(static_cast<uint32_t>(start)).null().u8(kind);
    return bytes;
}

class ActionRecordTest : public ::testing::Test {
protected:
    // Held by every test in this suite; readObject needs it to build records from their stored
    // class ids.
    ScopedModelObjectFactory factory{&ModelClassFactory::create};
};

TEST_F(ActionRecordTest, EachKindFamilyWritesItsPartAndReadsBack) {
    const struct {
        const char *row;
        uint8_t kind;
        std::function<void(ActionScript &)> set;
        // The bytes that follow the kind byte for this row; an empty Bytes means the kind stores
        // nothing more.
        Bytes part;
    } rows[] = {
        {"next scene: nothing", 2, [](ActionScript &) {}, Bytes()},
        {"go to scene without destination: -1", 1, [](ActionScript &) {}, Bytes().u16(0xFFFF)},
        {"rewind: 10 ms units", 4, [](ActionScript &a) { a.setRewindTime(1234); },
         Bytes().u16(123)},
        {"URL", 21, [](ActionScript &a) { a.setUrl("http://a.b/"); }, Bytes().str("http://a.b/")},
        {"URL in a frame", 22,
         [](ActionScript &a) {
             a.setUrl("x.html");
             a.setFrameName("main");
         },
         Bytes().str("x.html").str("main")},
        {"set text", 31, [](ActionScript &a) { a.setText("Hi"); }, Bytes().str("Hi")},
        // The font name and the scale switch are described but never stored.
        {"set font: nothing", 33, [](ActionScript &a) { a.setText("Arial"); }, Bytes()},
        {"font style byte", 34, [](ActionScript &a) { a.setFontStyle(0xC1); }, Bytes().u8(0xC1)},
        {"image name", 41, [](ActionScript &a) { a.setText("a.gif"); }, Bytes().str("a.gif")},
        {"scale to fit: nothing", 42, [](ActionScript &a) { a.setSwitch(true); }, Bytes()},
        {"image prefix", 51, [](ActionScript &a) { a.setText("p/spin"); }, Bytes().str("p/spin")},
        {"go to frame", 52, [](ActionScript &a) { a.setByteArgument(7); }, Bytes().u8(7)},
        {"cycler state", 53, [](ActionScript &a) { a.setPlayState(2); }, Bytes().u8(2)},
        {"negative step", 54, [](ActionScript &a) { a.setFrameStep(-2); }, Bytes().u8(0xFE)},
        {"audio name", 61, [](ActionScript &a) { a.setText("s.wav"); }, Bytes().str("s.wav")},
        {"audio state", 63, [](ActionScript &a) { a.setPlayState(1); }, Bytes().u8(1)},
        {"reset: nothing", 101, [](ActionScript &) {}, Bytes()},
        {"trails switch", 102, [](ActionScript &a) { a.setSwitch(true); }, Bytes().u8(1)},
        {"show: nothing", 110, [](ActionScript &) {}, Bytes()},
        {"unknown kind: nothing", 200, [](ActionScript &) {}, Bytes()},
    };
    // Every row shares the start time 300, which goes out as a 32-bit value right after the class
    // id.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        Owned<ActionScript> action(new ActionScript(row.kind));
        action->setStartTime(300);
        row.set(*action);
        const std::vector<uint8_t> bytes = streamOf(*action, kDesignFileId, kDesignFileVersion);
        const Bytes expected =
            actionHead(kDesignFileId, kDesignFileVersion, 300, row.kind).append(row.part);
        EXPECT_EQ(hex(expected.data()), hex(bytes));

        Owned<ActionScript> back = readAs<ActionScript>(bytes, kDesignFileId);
        ASSERT_TRUE(back);
        EXPECT_EQ(row.kind, back->getKind());
        EXPECT_EQ(300, back->getStartTime());
        // Kinds 33 and 42 store nothing of what their setters changed, so a description built from
        // those values cannot survive the round trip.
        if (row.kind != 33 && row.kind != 42) {
            EXPECT_EQ(action->getDescription(), back->getDescription());
        }
        // Writing the object that was read back must give the same bytes, so nothing is lost or
        // added on the way in.
        EXPECT_EQ(hex(bytes), hex(streamOf(*back, kDesignFileId, kDesignFileVersion)));
    }
}

TEST_F(ActionRecordTest, OlderVersionsReadByTheirGates) {
    const struct {
        const char *row;
        uint16_t version;
        Bytes body; // after the class id
        uint8_t kind;
        int8_t byteArgument;
        int16_t shortArgument;
        // In rows below version 50 the body has neither a start time nor a target, and the kind
        // byte comes first; from version 50 on, a 32-bit start time and a null target come before
        // it.
        const char *text;
    } rows[] = {
        {"39: scene byte only, a scene link", 39, Bytes().u8(200), 1, 0, 200, ""},
        {"40: stored kind is one less", 40, Bytes().u8(20).str("u.html"), 21, 0, 0, "u.html"},
        {"45: stored 20 is go to URL", 45, Bytes().u8(20).str("http://x/"), 21, 0, 0, "http://x/"},
        {"49: rewind stored as 3", 49, Bytes().u8(3).u16(50), 4, 0, 50, ""},
        {"50: targeted part, exact kind", 50, Bytes().u32(40).null().u8(21).str("v"), 21, 0, 0,
         "v"},
        {"80: kind 62 is single-play audio", 80, Bytes().u32(0).null().u8(62).u8(1), 63, 2, 0, ""},
        {"80: audio state 1 stays 1", 80, Bytes().u32(0).null().u8(63).u8(1), 63, 1, 0, ""},
        {"80: audio state 5 loops", 80, Bytes().u32(0).null().u8(63).u8(5), 63, 1, 0, ""},
        {"85: audio state 0 stays stopped", 85, Bytes().u32(0).null().u8(63).u8(0), 63, 0, 0, ""},
        {"86: audio state 5 is kept", 86, Bytes().u32(0).null().u8(63).u8(5), 63, 5, 0, ""},
        {"80: a cycler state is not converted", 80, Bytes().u32(0).null().u8(53).u8(5), 53, 5, 0,
         ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        Bytes bytes;
        // Only the version in the header changes from row to row, and the reader uses that version
        // to decide which fields the body holds.
        bytes.header(kDesignFileId, row.version).newRecord(ActionScript::classId).append(row.body);
        Owned<ActionScript> action = readAs<ActionScript>(bytes.data(), kDesignFileId);
        ASSERT_TRUE(action);
        EXPECT_EQ(row.kind, action->getKind());
        EXPECT_EQ(row.byteArgument, action->getByteArgument());
        EXPECT_EQ(row.shortArgument, action->getShortArgument());
        EXPECT_EQ(row.text, action->getText());
        // None of the bodies gives a target, and a record read on its own has no owner.
        EXPECT_EQ(nullptr, action->getTarget());
        EXPECT_EQ(nullptr, action->getOwner());
    }
}

TEST_F(ActionRecordTest, StoredKind62OfANewerFileReadsAndWritesItsByte) {
    // Kind 62 is converted only in old files; a newer one must still write what it reads, or
    // the next field of the file would be taken for its byte.
    Bytes bytes = actionHead(kDesignFileId, kDesignFileVersion, 0, 62).u8(4);
    Owned<ActionScript> action = readAs<ActionScript>(bytes.data(), kDesignFileId);
    ASSERT_TRUE(action);
    EXPECT_EQ(62, action->getKind());
    // An unconverted kind 62 has no description, yet its byte is still kept.
    EXPECT_EQ("", action->getDescription());
    EXPECT_EQ(hex(bytes.data()), hex(streamOf(*action, kDesignFileId, kDesignFileVersion)));
}

TEST_F(ActionRecordTest, MultilineLinesLoseTheirParagraphEndOnlyInPlayerFiles) {
    std::vector<std::string> lines;
    Bytes design = actionHead(kDesignFileId, kDesignFileVersion, 0, 32);
    // The design record stores every case in a single list, with a 16-bit count first.
    design.u16(static_cast<uint16_t>(document_test::playerLineCases().size()));
    for (const document_test::PlayerLineCase &row : document_test::playerLineCases()) {
        SCOPED_TRACE(row.name);
        lines.push_back(row.stored);
        design.str(row.stored);
        Owned<ActionScript> action(new ActionScript(ActionKind::SetMultilineText));
        action->setLines({row.stored});
        // Each case is also written alone to a player stream with kDesignFileVersion, so only the
        // file id decides whether paragraph marks are removed.
        const Bytes player =
            actionHead(kPlayerFileId, kDesignFileVersion, 0, 32).u16(1).str(row.player);
        EXPECT_EQ(hex(player.data()), hex(streamOf(*action, kPlayerFileId, kDesignFileVersion)));
    }
    Owned<ActionScript> action(new ActionScript(ActionKind::SetMultilineText));
    action->setLines(lines);
    EXPECT_EQ(hex(design.data()), hex(streamOf(*action, kDesignFileId, kDesignFileVersion)));

    Owned<ActionScript> back = readAs<ActionScript>(design.data(), kDesignFileId);
    ASSERT_TRUE(back);
    // A kind 32 record that is read back must come with its line holder, or getLines would have
    // nowhere to keep the lines.
    ASSERT_NE(nullptr, back->getLineHolder());
    EXPECT_EQ(lines, back->getLines());
}

TEST_F(ActionRecordTest, ACopyStreamKeepsTheLinesUnchanged) {
    Owned<ActionScript> action(new ActionScript(ActionKind::SetMultilineText));
    action->setLines({"end\r\n"});
    // The copy stream keeps the paragraph mark "\r\n" exactly as it was given.
    const Bytes copy = actionHead(kCopyFileId, kDesignFileVersion, 0, 32).u16(1).str("end\r\n");
    EXPECT_EQ(hex(copy.data()), hex(streamOf(*action, kCopyFileId, kDesignFileVersion)));
}

TEST_F(ActionRecordTest, MultilineCountBeyondTheDataIsRefused) {
    // The record's members only (read directly), so the test keeps the partial object.
    Bytes bytes;
    // No record tag follows the header, because the members are read directly; the count of 60000
    // promises far more strings than the single one present, so reading runs out of data.
    bytes.header(kDesignFileId, kDesignFileVersion).u32(0).null().u8(32).u16(60000).str("only");
    ObjInputStream in(new MemoryInputStream(bytes.data()), kDesignFileId);
    Owned<ActionScript> action(new ActionScript(in));
    // The object stays in Owned, so it is destroyed even though read throws.
    EXPECT_THROW(action->read(in), TrovException);
}

TEST_F(ActionRecordTest, AKindSetLaterToMultilineTextGetsItsLineHolder) {
    Owned<ActionScript> action(new ActionScript(ActionKind::SetText));
    EXPECT_EQ(nullptr, action->getLineHolder());
    // Changing the kind to 32 after construction must create the line holder that a kind 32 record
    // writes and reads.
    action->setActionKind(32);
    ASSERT_NE(nullptr, action->getLineHolder());
    const std::vector<uint8_t> bytes = streamOf(*action, kDesignFileId, kDesignFileVersion);
    Owned<ActionScript> back = readAs<ActionScript>(bytes, kDesignFileId);
    ASSERT_TRUE(back);
    EXPECT_EQ(action->getLines(), back->getLines());
}

TEST_F(ActionRecordTest, UrlLinkRecordOfAnOldFileIsSavedAsAnAction) {
    Bytes bytes;
    bytes.header(kDesignFileId, 45).newRecord(LegacyUrlLinkScript::storedClassId);
    // In this old form the stored kind 20 becomes kind 21, which is an ordinary URL action.
    bytes.u8(20).str("http://old/");
    Owned<ActionScript> link = readAs<ActionScript>(bytes.data(), kDesignFileId);
    ASSERT_TRUE(link);
    EXPECT_NE(nullptr, dynamic_cast<LegacyUrlLinkScript *>(link.get()));
    // The legacy object reports ActionScript's class id, so saving it writes an ordinary action
    // record.
    EXPECT_EQ(ActionScript::classId, link->getClassId());

    const std::vector<uint8_t> saved = streamOf(*link, kDesignFileId, kDesignFileVersion);
    EXPECT_EQ(hex(actionHead(kDesignFileId, kDesignFileVersion, 0, 21).str("http://old/").data()),
              hex(saved));
    Owned<ActionScript> again = readAs<ActionScript>(saved, kDesignFileId);
    ASSERT_TRUE(again);
    // Once saved and read again, the record is a plain ActionScript, not the legacy class.
    EXPECT_EQ(nullptr, dynamic_cast<LegacyUrlLinkScript *>(again.get()));
    EXPECT_EQ(21, again->getKind());
    EXPECT_EQ("http://old/", again->getUrl());
}

TEST_F(ActionRecordTest, UrlLinkRecordBelowVersion40IsASceneLink) {
    Bytes bytes;
    // Below version 40 the single byte is a scene number, so 2 is read as a scene link to scene 2.
    bytes.header(kDesignFileId, 39).newRecord(LegacyUrlLinkScript::storedClassId).u8(2);
    Owned<ActionScript> link = readAs<ActionScript>(bytes.data(), kDesignFileId);
    ASSERT_TRUE(link);
    EXPECT_EQ(1, link->getKind());
    EXPECT_EQ(2, link->getShortArgument());
}

TEST_F(ActionRecordTest, IntensityRecordTakesTheLowBitsOfItsSecondValue) {
    // 1103 at version 85: start 100, null target, values 17 and 75536, end 900, profile 0.
    Bytes bytes;
    bytes.header(kDesignFileId, 85).newRecord(LegacyIntensityScript::storedClassId);
    bytes.u32(100).null().u32(17).u32(75536).u32(900).u8(0);
    Owned<AttributeScript> script = readAs<AttributeScript>(bytes.data(), kDesignFileId);
    ASSERT_TRUE(script);
    EXPECT_EQ(3, script->getKind());
    // 75536 is 65536 + 10000, so keeping the low 16 bits gives 10000.
    EXPECT_EQ(10000, script->getTargetValue());
    EXPECT_EQ(900, script->getEndTime());
    // The script reports AttributeScript's class id, so the expected saved record below uses that
    // id instead of 1103.
    EXPECT_EQ(AttributeScript::classId, script->getClassId());

    // Saved again it is an ordinary intensity script: kind byte and 16-bit target value.
    Bytes expected;
    expected.header(kDesignFileId, kDesignFileVersion).newRecord(AttributeScript::classId);
    // The target value 10000 now fits the 16-bit field, and the kind byte 3 comes before it.
    expected.u32(100).null().u8(3).u16(10000).u32(900).u8(0);
    EXPECT_EQ(hex(expected.data()), hex(streamOf(*script, kDesignFileId, kDesignFileVersion)));
}

} // namespace

// Cut, copy, paste and delete of a roduz selection through a recording clipboard: the block's
// bytes, the round trip of shared subjects, and blocks that must be refused.

#include "RecordingWindowServices.h"
#include "RoduzTestSupport.h"
#include "didavude/ClipboardPayload.h"
#include "didavude/HvRoduzCore.h"
#include "trov/ClassFactory.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::Rect;

namespace {

// A subject with one stored value, known to the test's class factory.
class ClipSubject : public Subject {
public:
    static constexpr int16_t classId = 9151;
    // Each constructor, including the stream constructor that paste uses, raises alive, and the
    // destructor lowers it. A test can therefore tell whether every object that paste built was
    // deleted again.
    ClipSubject() { ++alive; }
    explicit ClipSubject(ObjInputStream &in) : Subject(in) { ++alive; }
    ~ClipSubject() override { --alive; }
    int16_t getClassId() const override { return classId; }
    // write puts the Subject base fields before value, and read takes them back in the same order.
    // The two must stay in step, or pasted values come out shifted.
    void write(ObjOutputStream &out) const override {
        Subject::write(out);
        out << value;
    }
    void read(ObjInputStream &in) override {
        Subject::read(in);
        in >> value;
    }
    int32_t value = 0;
    // How many live now.
    static int alive;
};

int ClipSubject::alive = 0;

// A persistent object that is neither an icon nor a subject.
class PlainRecord : public Pobject {
public:
    // Registered with the test factory so that a block holding it decodes. The test can then check
    // that paste refuses an object that is not a Subject.
    static constexpr int16_t classId = 9152;
    PlainRecord() = default;
    explicit PlainRecord(ObjInputStream &in) : Pobject(in) {}
    int16_t getClassId() const override { return classId; }
};

// Class factory for these tests. It builds objects from the stream for the two known ids and
// answers nullptr for any other id, which paste reports as an unknown class.
Pobject *makeClipObject(int16_t classId, ObjInputStream &in) {
    if (classId == ClipSubject::classId)
        return new ClipSubject(in);
    if (classId == PlainRecord::classId)
        return new PlainRecord(in);
    return nullptr;
}

// A core that keeps what paste hands over (and deletes it at the end).
class PastingCore : public HvRoduzCore {
public:
    // The shared subject is handed over once for each icon that referred to it, so pasted can hold
    // the same pointer more than once. Duplicates are collected away first so that each subject is
    // deleted exactly once.
    ~PastingCore() override {
        std::vector<Subject *> unique;
        for (Subject *s : pasted)
            if (std::find(unique.begin(), unique.end(), s) == unique.end())
                unique.push_back(s);
        for (Subject *s : unique)
            delete s;
    }
    // Answering true takes each offered subject into pasted in arrival order, so a test can
    // compare positions and pointers.
    bool addPastedSubject(Subject *subject) override {
        pasted.push_back(subject);
        return true;
    }
    std::vector<Subject *> pasted;
};

// The core is given the window at construction. The destructor body deletes the core before the
// window member is destroyed, so the core never outlives the services it points at.
struct ClipRoduz {
    ClipRoduz() { core->setWindowServices(&window); }
    ~ClipRoduz() { delete core; }
    RecordingWindowServices window;
    PastingCore *core = new PastingCore;
};

// Builds a raw object stream by hand: a header with the given file id and the clipboard version,
// then the count, then each object. The count is written as given, apart from how many objects
// follow, so a test can claim more objects than the stream holds.
std::vector<uint8_t> streamOf(const std::vector<Pobject *> &objects, uint16_t count,
                              int32_t fileId = ClipboardPayload::kFileId) {
    auto *memory = new MemoryOutputStream();
    // The file id stamped here is what paste checks; a different id makes the block refused.
    ObjOutputStream out(memory, fileId, ClipboardPayload::kVersion);
    out << count;
    for (Pobject *object : objects)
        out.writeObject(object);
    return memory->takeBytes();
}

TEST(RoduzClipboardTest, CopyPutsTheSubjectsOnceWithABackReferenceAndPasteHandsThemOver) {
    ScopedModelObjectFactory factory(makeClipObject);
    ClipSubject shared, other;
    shared.value = 41;
    other.value = 7;
    ClipRoduz source;
    // a and b share one subject and c has its own. All three are selected, so copy writes three
    // entries for two subjects.
    auto *a = new TestIcon(source.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &shared);
    auto *b = new TestIcon(source.core, Rect{20, 0, 30, 10}, Icon::kDefaultFlags, &shared);
    auto *c = new TestIcon(source.core, Rect{40, 0, 50, 10}, Icon::kDefaultFlags, &other);
    for (Icon *icon : {a, b, c}) {
        source.core->addIcon(icon, false);
        source.core->selection.setSelection(icon, true);
    }
    source.core->copy();

    // Copy leaves the icons and the selection as they were.
    EXPECT_EQ(source.core->getIcons()->size(), 3u);
    EXPECT_EQ(source.core->selection.size(), 3u);
    // Copy stores its block under a single clipboard format key in the recording window.
    ASSERT_EQ(source.window.clipboard.count("Tessaro Object"), 1u);
    const std::vector<uint8_t> &block = source.window.clipboard["Tessaro Object"];
    // Length field (little-endian), the stream's header, and the spare bytes at the end.
    ASSERT_GE(block.size(), 4u + 10u + ClipboardPayload::kSpareBytes);
    // Rebuilds the little-endian length from the first four bytes. Byte 3 is widened to uint32_t
    // first, because shifting a promoted int left by 24 could overflow. With bytes 2A 00 00 00, n
    // is 42 and the block must be 4 + 42 + kSpareBytes long.
    const uint32_t n = block[0] | block[1] << 8 | block[2] << 16 | uint32_t(block[3]) << 24;
    EXPECT_EQ(block.size(), 4 + n + ClipboardPayload::kSpareBytes);
    // The six bytes after the length field are compared literally against the start of the stream
    // header.
    EXPECT_EQ(std::vector<uint8_t>(block.begin() + 4, block.begin() + 10),
              (std::vector<uint8_t>{0x10, 0x2F, 0xEE, 0xDA, 0x7F, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(block.end() - ClipboardPayload::kSpareBytes, block.end()),
              std::vector<uint8_t>(ClipboardPayload::kSpareBytes, 0));

    ClipRoduz target;
    // A fresh roduz has an empty recording clipboard, so paste is disabled until the block is
    // copied across.
    EXPECT_FALSE(target.core->enablePaste());
    target.window.clipboard = source.window.clipboard;
    EXPECT_TRUE(target.core->enablePaste());
    target.core->paste();
    ASSERT_EQ(target.core->pasted.size(), 3u);
    // The same pointer at entries 0 and 1 shows that the second entry resolved to the object
    // already read, not to a second copy.
    EXPECT_EQ(target.core->pasted[0], target.core->pasted[1]) << "the shared subject came twice";
    EXPECT_NE(target.core->pasted[0], target.core->pasted[2]);
    EXPECT_EQ(static_cast<ClipSubject *>(target.core->pasted[0])->value, 41);
    EXPECT_EQ(static_cast<ClipSubject *>(target.core->pasted[2])->value, 7);
    EXPECT_FALSE(target.core->selection.isSelectionLocked());
    EXPECT_TRUE(target.window.messages.empty());
}

// Each row runs on a fresh roduz. kept is never selected, and fixed refuses deletion from the
// view, so it survives even a successful cut or delete.
TEST(RoduzClipboardTest, CutAndDeleteEmptyTheSelectionButKeepWhatTheViewMayNotDelete) {
    struct Row {
        const char *name;
        int32_t mode;
        bool clipboardBusy;
        size_t iconsLeft;
        bool onClipboard;
        const char *message;
    } rows[] = {
        {"cut", HvRoduzCore::kClipboardCut, false, 1, true, nullptr},
        {"delete", HvRoduzCore::kClipboardDelete, false, 1, false, nullptr},
        {"delete with a busy clipboard", HvRoduzCore::kClipboardDelete, true, 1, false, nullptr},
        {"cut with a busy clipboard removes nothing", HvRoduzCore::kClipboardCut, true, 3, false,
         "Could not open clipboard"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ClipRoduz roduz;
        roduz.window.clipboardBusy = row.clipboardBusy;
        auto *kept = new TestIcon(roduz.core, Rect{0, 0, 10, 10});
        auto *a = new TestIcon(roduz.core, Rect{20, 0, 30, 10});
        auto *b = new TestIcon(roduz.core, Rect{40, 0, 50, 10});
        struct Undeletable : TestIcon {
            using TestIcon::TestIcon;
            bool canDeleteFromView() const override { return false; }
        };
        auto *fixed = new Undeletable(roduz.core, Rect{60, 0, 70, 10});
        roduz.core->addIcon(kept, false);
        for (Icon *icon : std::vector<Icon *>{a, fixed, b}) {
            roduz.core->addIcon(icon, false);
            roduz.core->selection.setSelection(icon, true);
        }
        roduz.core->copyOrCut(row.mode);
        // The undeletable icon stays either way; a failed cut keeps everything.
        EXPECT_EQ(roduz.core->getIcons()->size(), row.iconsLeft + 1);
        EXPECT_TRUE(roduz.core->holdsIcon(kept));
        EXPECT_TRUE(roduz.core->holdsIcon(fixed));
        // A refused cut makes no promise about the selection, so the selection is checked only in
        // rows that expect no message.
        if (!row.message) {
            EXPECT_TRUE(roduz.core->selection.empty());
        }
        // Delete never writes the clipboard, and a busy clipboard makes the cut write nothing.
        EXPECT_EQ(roduz.window.clipboard.count("Tessaro Object"), row.onClipboard ? 1u : 0u);
        EXPECT_EQ(roduz.window.messages,
                  row.message ? std::vector<std::string>{row.message} : std::vector<std::string>{});
    }
}

TEST(RoduzClipboardTest, SubjectsThatNoRoduzTakesEndWithThePaste) {
    ScopedModelObjectFactory factory(makeClipObject);
    ClipSubject shared, other;
    // Counted after shared and other exist, so only objects built by paste can change it.
    const int before = ClipSubject::alive;
    RecordingWindowServices window;
    HvRoduzCore core; // takes no pasted subject
    core.setWindowServices(&window);
    // The stream names shared twice and other once: three entries for two subjects.
    window.clipboard["Tessaro Object"] =
        ClipboardPayload::wrap(streamOf({&shared, &shared, &other}, 3));
    core.paste();
    EXPECT_EQ(ClipSubject::alive, before) << "each pasted subject ended once";
    EXPECT_TRUE(window.messages.empty());
    core.setWindowServices(nullptr);
}

TEST(RoduzClipboardTest, PasteRefusesBlocksThatAreNotASoundStream) {
    ScopedModelObjectFactory factory(makeClipObject);
    ClipSubject subject;
    PlainRecord plain;
    const std::vector<uint8_t> good = streamOf({&subject}, 1);
    std::vector<uint8_t> tooLong = ClipboardPayload::wrap(good);
    tooLong[0] = 0xFF; // a length far beyond the block
    // subjects is how many subjects the core should receive. The last row counts 900 objects but
    // holds one; paste keeps the one it read and reports nothing.
    struct Row {
        const char *name;
        std::vector<uint8_t> block;
        size_t subjects;
        bool refused;
        // Pastes where the class factory knows no subject (another build's classes).
        bool unknownClasses = false;
    } rows[] = {
        {"a sound block", ClipboardPayload::wrap(good), 1, false},
        {"no length field", {1, 0}, 0, true},
        {"length beyond the block", tooLong, 0, true},
        {"another file id", ClipboardPayload::wrap(streamOf({&subject}, 1, 0x12345678)), 0, true},
        {"an unknown class", ClipboardPayload::wrap(good), 0, true, true},
        {"an object that is no subject", ClipboardPayload::wrap(streamOf({&plain}, 1)), 0, true},
        {"more objects counted than written", ClipboardPayload::wrap(streamOf({&subject}, 900)), 1,
         false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ClipRoduz roduz;
        auto *old = new TestIcon(roduz.core, Rect{0, 0, 10, 10});
        roduz.core->addIcon(old, false);
        roduz.core->selection.setSelection(old, true);
        roduz.window.clipboard["Tessaro Object"] = row.block;
        {
            // The factory override covers the paste call alone. The captureless lambda converts to
            // the same function-pointer type as makeClipObject, so the conditional can choose
            // between them.
            ScopedModelObjectFactory knowsNothing(
                row.unknownClasses ? [](int16_t, ObjInputStream &) -> Pobject * { return nullptr; }
                                   : makeClipObject);
            roduz.core->paste();
        }
        // Refused or not, every row leaves the single old icon in place.
        EXPECT_EQ(roduz.core->pasted.size(), row.subjects);
        EXPECT_EQ(roduz.core->getIcons()->size(), 1u);
        EXPECT_TRUE(roduz.core->selection.empty()) << "paste deselects first";
        EXPECT_FALSE(roduz.core->selection.isSelectionLocked());
        EXPECT_EQ(!roduz.window.messages.empty(), row.refused);
        if (row.refused) {
            // rfind at position 0 is a prefix test: the message must begin with the stream-failure
            // text.
            EXPECT_EQ(roduz.window.messages.front().rfind("input stream fail", 0), 0u);
        }
    }
}

} // namespace

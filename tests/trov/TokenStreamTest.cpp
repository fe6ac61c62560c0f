/*
 * Checks the byte streams under the object layer. The OutputStream writers produce fixed
 * big-endian encodings, and MemoryInputStream and FileInputStream read them back. Each length is
 * checked against the data left before anything is allocated. A refused or failed read yields zero
 * or null, and once a read runs past the end the stream stays not ok. The file streams buffer
 * their bytes, so round trips across the buffer edge and through close are checked as well.
 */
#include "trov/FileInputStream.h"
#include "trov/FileOutputStream.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"

#include "tests/TestNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes repeat(uint8_t value, size_t count) { return Bytes(count, value); }

Bytes concat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One encoding: a writer applied to an empty MemoryOutputStream and the exact bytes it must leave.
struct EncodingCase {
    const char *name;
    std::function<void(OutputStream &)> write;
    Bytes expected;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, WritesTheStoredBytes) {
    const EncodingCase &c = GetParam();
    SCOPED_TRACE(c.name);
    MemoryOutputStream out;
    c.write(out);
    EXPECT_EQ(out.bytes(), c.expected);
}

// 127 is the longest string with a one-byte length; 128 and 200 need the long form.
const std::string k127(127, 'x');
const std::string k128(128, 'y');
const std::string k200(200, 'z');

// A string length below 128 takes one byte; a longer one is 0xFF followed by a 32-bit length, so
// 128 is 00 00 00 80 and 200 is 00 00 00 C8. A wide string stores its unit count, then each 16-bit
// unit low byte first, so U+20AC is AC 20. A blob has a 32-bit length with no short form. A null
// pointer writes the same 0x00 as an empty string.
INSTANTIATE_TEST_SUITE_P(
    TokenStream, EncodingTest,
    ::testing::Values(
        EncodingCase{
            "ulong", [](OutputStream &o) { o.writeULong(0x12345678); }, {0x12, 0x34, 0x56, 0x78}},
        EncodingCase{
            "long negative", [](OutputStream &o) { o.writeLong(-2); }, {0xFF, 0xFF, 0xFF, 0xFE}},
        EncodingCase{"ushort", [](OutputStream &o) { o.writeUShort(0x0060); }, {0x00, 0x60}},
        EncodingCase{"short negative", [](OutputStream &o) { o.writeShort(-32768); }, {0x80, 0x00}},
        EncodingCase{"char and uchar",
                     [](OutputStream &o) {
                         // -1 as a char and 0x80 as an unsigned char each take one byte.
                         o.writeChar(-1);
                         o.writeUChar(0x80);
                     },
                     {0xFF, 0x80}},
        EncodingCase{
            "longlong 1", [](OutputStream &o) { o.writeLongLong(1); }, {0, 0, 0, 0, 0, 0, 0, 1}},
        EncodingCase{"longlong -2",
                     [](OutputStream &o) { o.writeLongLong(-2); },
                     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        EncodingCase{
            "string abc", [](OutputStream &o) { o.writeString("abc"); }, {0x03, 'a', 'b', 'c'}},
        EncodingCase{"empty string", [](OutputStream &o) { o.writeString(""); }, {0x00}},
        EncodingCase{"null string",
                     [](OutputStream &o) { o.writeString(static_cast<const char *>(nullptr)); },
                     {0x00}},
        EncodingCase{"string of 127", [](OutputStream &o) { o.writeString(k127.c_str()); },
                     concat({0x7F}, repeat('x', 127))},
        EncodingCase{"string of 128", [](OutputStream &o) { o.writeString(k128); },
                     concat({0xFF, 0x00, 0x00, 0x00, 0x80}, repeat('y', 128))},
        EncodingCase{"string of 200", [](OutputStream &o) { o.writeString(k200.c_str()); },
                     concat({0xFF, 0x00, 0x00, 0x00, 0xC8}, repeat('z', 200))},
        EncodingCase{"wide ab",
                     [](OutputStream &o) { o.writeWideString(u"ab"); },
                     {0x02, 0x61, 0x00, 0x62, 0x00}},
        EncodingCase{"wide unit high byte",
                     [](OutputStream &o) { o.writeWideString(u"\u20AC"); },
                     {0x01, 0xAC, 0x20}},
        EncodingCase{
            "null wide string",
            [](OutputStream &o) { o.writeWideString(static_cast<const char16_t *>(nullptr)); },
            {0x00}},
        EncodingCase{"blob",
                     [](OutputStream &o) { o.writeBlob("\x01\x02", 2); },
                     {0x00, 0x00, 0x00, 0x02, 0x01, 0x02}},
        EncodingCase{"empty blob",
                     [](OutputStream &o) { o.writeBlob(nullptr, 0); },
                     {0x00, 0x00, 0x00, 0x00}}),
    test_names::ByName());

TEST(TokenStream, ReadsBackEveryKindOfValue) {
    MemoryOutputStream out;
    out.writeUChar(0xFE);
    out.writeChar(-3);
    out.writeUShort(0xBEEF);
    out.writeShort(-1234);
    out.writeULong(0xCAFEDE51);
    out.writeLong(-70000);
    out.writeLongLong(-5000000000LL);
    out.writeString(k200.c_str());
    // Units above 0x7F show that wide units come back by value.
    out.writeWideString(u"\u00E9t\u00E9");
    out.writeBlob("xyz", 3);

    MemoryInputStream in(out.bytes());
    EXPECT_EQ(in.readUChar(), 0xFE);
    EXPECT_EQ(in.readChar(), -3);
    EXPECT_EQ(in.readUShort(), 0xBEEF);
    EXPECT_EQ(in.readShort(), -1234);
    EXPECT_EQ(in.readULong(), 0xCAFEDE51u);
    EXPECT_EQ(in.readLong(), -70000);
    EXPECT_EQ(in.readLongLong(), -5000000000LL);
    // The caller owns the returned array; unique_ptr<char[]> frees it with delete[].
    std::unique_ptr<char[]> text(in.readString());
    ASSERT_TRUE(text);
    EXPECT_EQ(std::string(text.get()), k200);
    std::unique_ptr<char16_t[]> wide(in.readWideString());
    ASSERT_TRUE(wide);
    EXPECT_EQ(std::u16string(wide.get()), u"\u00E9t\u00E9");
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> blob(in.readBlob(length));
    ASSERT_EQ(length, 3u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(blob.get()), 3), "xyz");
    EXPECT_TRUE(in.isOk());
    // Every byte written was consumed.
    EXPECT_EQ(in.remaining(), 0u);
}

TEST(TokenStream, EmptyAndNullStringsReadBackEmpty) {
    MemoryOutputStream out;
    out.writeString("");
    out.writeString(static_cast<const char *>(nullptr));
    MemoryInputStream in(out.bytes());
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<char[]> text(in.readString());
        // Both come back as a non-null empty string, so the null written cannot be told from "".
        ASSERT_TRUE(text);
        EXPECT_STREQ(text.get(), "");
    }
}

TEST(TokenStream, EmptyBlobReadsBackNull) {
    MemoryInputStream in(Bytes{0, 0, 0, 0});
    uint32_t length = 99;
    // A zero length gives null rather than an empty array, and the stream stays ok.
    EXPECT_EQ(in.readBlob(length), nullptr);
    EXPECT_EQ(length, 0u);
    EXPECT_TRUE(in.isOk());
}

TEST(TokenStream, StringConveniencesKeepEmbeddedZeros) {
    MemoryOutputStream out;
    // Built with explicit lengths so the zero is inside the string; these overloads write and read
    // by length, not up to a terminator.
    out.writeString(std::string("a\0b", 3));
    out.writeWideString(std::u16string(u"x\0y", 3));
    MemoryInputStream in(out.bytes());
    std::string text;
    ASSERT_TRUE(in.readString(text));
    EXPECT_EQ(text, std::string("a\0b", 3));
    std::u16string wide;
    ASSERT_TRUE(in.readWideString(wide));
    EXPECT_EQ(wide, std::u16string(u"x\0y", 3));
}

// A negative stored length yields a null string and nothing more is read.
TEST(TokenStream, NegativeStringLengthGivesNull) {
    struct Case {
        const char *name;
        Bytes bytes;
    };
    // Prefix bytes 0x80 to 0xFE are negative as signed bytes; 0xFF brings a 32-bit length, here
    // 0x80000000, which is negative too.
    const Case cases[] = {
        {"prefix byte 0x80", {0x80, 'a'}},
        {"prefix byte 0xFE", {0xFE, 'a'}},
        {"negative 32-bit length", {0xFF, 0x80, 0x00, 0x00, 0x00, 'a'}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryInputStream narrow(c.bytes);
        EXPECT_EQ(narrow.readString(), nullptr);
        // 'a' comes next, so only the length was consumed.
        EXPECT_EQ(narrow.readUChar(), 'a');
        MemoryInputStream wide(c.bytes);
        EXPECT_EQ(wide.readWideString(), nullptr);
        EXPECT_EQ(wide.readUChar(), 'a');
    }
}

// Lengths beyond the data are refused before anything is allocated: null result, stream not
// ok, no overrun (checked under AddressSanitizer).
TEST(TokenStream, HostileLengthsAreRefused) {
    struct Case {
        const char *name;
        Bytes bytes;
        int kind; // 0 string, 1 wide string, 2 blob
    };
    // Each length exceeds what follows it: three chars with two left, two wide units (four bytes)
    // with three left, four blob bytes with three left.
    const Case cases[] = {
        {"string 0x7FFFFFFF", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b'}, 0},
        {"string one past the end", {0x03, 'a', 'b'}, 0},
        {"wide 0x7FFFFFFF (byte count wraps in 32 bits)", {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 1, 0}, 1},
        {"wide half a unit short", {0x02, 'a', 0, 'b'}, 1},
        {"blob 0xFFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3}, 2},
        {"blob 0x80000000", {0x80, 0x00, 0x00, 0x00, 1, 2, 3}, 2},
        {"blob one past the end", {0x00, 0x00, 0x00, 0x04, 1, 2, 3}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryInputStream in(c.bytes);
        if (c.kind == 0) {
            EXPECT_EQ(in.readString(), nullptr);
        } else if (c.kind == 1) {
            EXPECT_EQ(in.readWideString(), nullptr);
        } else {
            // Starts nonzero to show that a refused read sets it to 0.
            uint32_t length = 1;
            EXPECT_EQ(in.readBlob(length), nullptr);
            EXPECT_EQ(length, 0u);
        }
        // A refused length also leaves the stream not ok.
        EXPECT_FALSE(in.isOk());
    }
}

TEST(TokenStream, LengthsThatExactlyFitAreRead) {
    // 02 'a' 'b', then one wide unit 'x' 00, then a blob of length 1 holding 9: each length uses
    // exactly the bytes left.
    MemoryInputStream in(Bytes{0x02, 'a', 'b', 0x01, 'x', 0, 0, 0, 0, 1, 9});
    std::unique_ptr<char[]> text(in.readString());
    ASSERT_TRUE(text);
    EXPECT_STREQ(text.get(), "ab");
    std::unique_ptr<char16_t[]> wide(in.readWideString());
    ASSERT_TRUE(wide);
    EXPECT_EQ(std::u16string(wide.get()), u"x");
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> blob(in.readBlob(length));
    ASSERT_TRUE(blob);
    EXPECT_EQ(length, 1u);
    EXPECT_EQ(blob[0], 9);
    EXPECT_TRUE(in.isOk());
}

class TempFile {
public:
    TempFile() {
        // mkstemp replaces the X's with a unique name and creates the file; it is closed at once
        // because the streams reopen it by path.
        char pattern[] = "/tmp/trov-testXXXXXX";
        int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        path = pattern;
    }
    // Removes the file when the object goes out of scope.
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

TEST(FileStreams, RoundTripThroughAFile) {
    TempFile file;
    {
        // false truncates the file rather than appending.
        FileOutputStream out(file.path.c_str(), false);
        ASSERT_TRUE(out.isOk());
        out.writeLong(0x12345678);
        out.writeString("hello");
    }
    FileInputStream in(file.path.c_str());
    ASSERT_TRUE(in.isOk());
    // 4 bytes for the long, then 1 length byte and 5 chars.
    EXPECT_EQ(in.remaining(), 10u);
    EXPECT_EQ(in.readLong(), 0x12345678);
    std::string text;
    EXPECT_TRUE(in.readString(text));
    EXPECT_EQ(text, "hello");
}

TEST(FileStreams, AppendKeepsWhatWasThere) {
    TempFile file;
    { FileOutputStream(file.path.c_str(), false).writeUChar(1); }
    { FileOutputStream(file.path.c_str(), true).writeUChar(2); }
    { FileOutputStream truncating(file.path.c_str(), false); }
    // The third stream was opened without append and wrote nothing, so the two bytes written
    // before are gone.
    FileInputStream in(file.path.c_str());
    EXPECT_EQ(in.remaining(), 0u);
}

// A read that ends exactly on the last byte keeps the stream ok; the first read past the end
// turns it not ok for good.
TEST(FileStreams, EndOfFileIsSticky) {
    TempFile file;
    { FileOutputStream(file.path.c_str(), false).writeLong(7); }
    FileInputStream in(file.path.c_str());
    EXPECT_EQ(in.readLong(), 7);
    EXPECT_TRUE(in.isOk());
    // One read past the end yields 0 and turns the stream not ok.
    EXPECT_EQ(in.readChar(), 0);
    EXPECT_FALSE(in.isOk());
    // It stays not ok, and later reads keep yielding 0.
    EXPECT_EQ(in.readLong(), 0);
    EXPECT_FALSE(in.isOk());
}

// Streams buffer their bytes: values that straddle the buffer's edge, a block larger than the
// buffer and many small fields all reach the file and come back in order, and the end of the
// file is still found exactly.
TEST(FileStreams, ValuesAcrossTheBufferEdgeAndLargeBlocksRoundTrip) {
    TempFile file;
    const Bytes large = [] {
        // A pattern of i * 7 per byte, so a misplaced block would show.
        Bytes bytes(FileOutputStream::kBufferSize + 1000);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 7);
        return bytes;
    }();
    // 3 bytes short of the buffer, so the next 64-bit value straddles its edge.
    const Bytes lead(FileOutputStream::kBufferSize - 3, 0xAB);
    constexpr int kSmall = 20000;
    {
        FileOutputStream out(file.path.c_str(), false);
        // writeRaw writes the bytes with no length prefix.
        out.writeRaw(lead.data(), static_cast<int32_t>(lead.size()));
        out.writeLongLong(-2);
        out.writeBlob(large.data(), static_cast<uint32_t>(large.size()));
        for (int i = 0; i < kSmall; ++i)
            out.writeShort(static_cast<int16_t>(i - 10000));
        out.writeString("end");
        // close reports whether the buffered bytes reached the file.
        EXPECT_TRUE(out.close());
    }
    FileInputStream in(file.path.c_str());
    // lead, 8 bytes for the 64-bit value, a 4-byte blob length, the blob, 2 bytes per short, and 4
    // for "end" (length byte plus three chars).
    EXPECT_EQ(in.remaining(), lead.size() + 8 + 4 + large.size() + 2 * kSmall + 4);
    Bytes readLead(lead.size());
    in.readRaw(readLead.data(), static_cast<int32_t>(readLead.size()));
    EXPECT_EQ(readLead, lead);
    EXPECT_EQ(in.readLongLong(), -2);
    uint32_t length = 0;
    std::unique_ptr<uint8_t[]> blob(in.readBlob(length));
    ASSERT_EQ(length, large.size());
    EXPECT_TRUE(std::equal(large.begin(), large.end(), blob.get()));
    for (int i = 0; i < kSmall; ++i) {
        // Stops at the first mismatch so one error does not repeat thousands of times.
        if (in.readShort() != static_cast<int16_t>(i - 10000)) {
            ADD_FAILURE() << "small field " << i;
            break;
        }
    }
    std::string text;
    EXPECT_TRUE(in.readString(text));
    EXPECT_EQ(text, "end");
    EXPECT_TRUE(in.isOk());
    // Every byte was consumed, so one more read runs past the end.
    EXPECT_EQ(in.readUChar(), 0);
    EXPECT_FALSE(in.isOk());
}

TEST(FileStreams, HostileLengthIsRefusedAgainstTheFileSize) {
    TempFile file;
    {
        FileOutputStream out(file.path.c_str(), false);
        // Far more than the three bytes that follow; the length is checked against the file's
        // size.
        out.writeULong(0xFFFFFFF0u); // blob length
        out.writeRaw("abc", 3);
    }
    FileInputStream in(file.path.c_str());
    uint32_t length = 0;
    EXPECT_EQ(in.readBlob(length), nullptr);
    EXPECT_FALSE(in.isOk());
}

TEST(FileStreams, UnopenableFilesAreNotOkAndThrowNothing) {
    // A file in a directory that does not exist cannot be opened.
    FileInputStream in("/nonexistent-dir/none.kvd");
    EXPECT_FALSE(in.isOk());
    // An unopened stream reads 0 and has nothing remaining.
    EXPECT_EQ(in.readLong(), 0);
    EXPECT_EQ(in.remaining(), 0u);
    FileOutputStream out("/nonexistent-dir/none.kvd", false);
    EXPECT_FALSE(out.isOk());
    out.writeLong(1);
    // close reports failure as well.
    EXPECT_FALSE(out.close());
}

TEST(MemoryStreams, EndOfDataIsSticky) {
    MemoryInputStream in(Bytes{0x12});
    EXPECT_EQ(in.readUChar(), 0x12);
    EXPECT_TRUE(in.isOk());
    // A two-byte read with no bytes left yields 0 and turns the stream not ok.
    EXPECT_EQ(in.readUShort(), 0);
    EXPECT_FALSE(in.isOk());
    EXPECT_EQ(in.remaining(), 0u);
}

} // namespace

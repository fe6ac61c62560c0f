/*
 * Tests SwfMovie as a whole: the exact header bytes, how the frame rectangle's field width grows,
 * and which ShowFrames count as frames. It also covers how character ids are handed out and reset
 * by writing, and how write reports a file it cannot create without leaving files behind. The
 * fixture resets the shared id counter around each test. Scratch files go to the system temp
 * folder under names carrying the process id.
 */
#include "exporter/swf/SwfMovie.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfDefineFont2.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfShowFrame.h"
#include "exporter/swf/SwfSprite.h"

#include "SwfReader.h"
#include "tests/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<uint8_t>;

class SwfMovieTest : public ::testing::Test {
protected:
    void SetUp() override { SwfCharacterIds::reset(); }
    // Resetting on both sides keeps one test's handed-out ids from shifting another test's
    // expected ids.
    void TearDown() override { SwfCharacterIds::reset(); }

    // The process id keeps concurrent test runs from sharing files.
    static std::string scratchPath(const std::string &name) {
        return (std::filesystem::temp_directory_path() /
                ("swfkit-" + std::to_string(::getpid()) + "-" + name))
            .string();
    }
};

TEST_F(SwfMovieTest, HeaderHoldsSizeRateFrameCountAndTheFileLength) {
    SwfMovie movie;
    for (int i = 0; i < 3; ++i)
        movie.add(std::make_unique<SwfShowFrame>());
    // 500 x 260 pixels at 25 frames per second.
    Bytes bytes = movie.toBytes(SwfTwips(10000), SwfTwips(5200), SwfFixed8::fromDouble(25));
    // The file length 29 is 8 header bytes, a 9-byte rectangle, 2 bytes of rate, 2 of frame count,
    // three 2-byte ShowFrames and the 2-byte End. The rectangle opens with the field width 15 in 5
    // bits, since 10000 needs 15 signed bits. Then come xMin 0, xMax 10000, yMin 0 and yMax 5200:
    // 65 bits padded to 9 bytes. The 8.8 rate is written low byte first, 0 then 25.
    const Bytes expected = {
        'F',         'W',         'S',         5,                        // signature and version
        29,          0,           0,           0,                        // file length
        0b01111'000, 0b00000000,  0b0000'0100, 0b11100010,  0b000'00000, // frame rectangle:
        0b00000000,  0b00'001010, 0b00101000,  0b0'0000000,              // 15-bit fields
        0x00,        25,                                                 // rate 25.0 as 8.8
        3,           0,                                                  // frame count
        0x40,        0x00,        0x40,        0x00,        0x40,        0x00, // three ShowFrames
        0x00,        0x00,                                                     // End
    };
    EXPECT_EQ(bytes, expected);
}

TEST_F(SwfMovieTest, FrameRectangleFieldsGrowWithTheMovieSize) {
    SwfMovie movie;
    // 1639 pixels no longer fit 16-bit signed fields.
    Bytes bytes = movie.toBytes(SwfTwips(32780), SwfTwips(40000), SwfFixed8::fromDouble(12));
    // 32780 passes 32767, the top of 16 signed bits, so every field takes 17 bits. With no tags
    // the frame count is 0, and rate 12 reads back raw as 12*256.
    swfread::Movie read = swfread::readMovie(bytes);
    EXPECT_EQ(read.frame.bits, 17);
    EXPECT_EQ(read.frame.xMax, 32780);
    EXPECT_EQ(read.frame.yMax, 40000);
    EXPECT_EQ(read.frame.xMin, 0);
    EXPECT_EQ(read.frameCount, 0);
    EXPECT_EQ(read.rate, 12 * 256);
}

TEST_F(SwfMovieTest, FrameCountCountsOnlyTheMovieOwnShowFrames) {
    SwfMovie movie;
    auto *sprite = movie.add(std::make_unique<SwfSprite>());
    sprite->add(std::make_unique<SwfShowFrame>());
    sprite->add(std::make_unique<SwfShowFrame>());
    movie.add(std::make_unique<SwfShowFrame>());
    // The sprite's two ShowFrames go into its own frame count. The reader lists the sprite and the
    // movie's ShowFrame, without End.
    EXPECT_EQ(movie.frameCount(), 1);
    swfread::Movie read =
        swfread::readMovie(movie.toBytes(SwfTwips(20), SwfTwips(20), SwfFixed8::fromDouble(1)));
    EXPECT_EQ(read.frameCount, 1);
    ASSERT_EQ(read.tags.size(), 2u);
    EXPECT_EQ(read.tags[0].spriteFrameCount, 2);
}

TEST_F(SwfMovieTest, CharacterIdsFollowCreationOrderAndWritingResetsThem) {
    SwfMovie movie;
    auto shape = std::make_unique<SwfDefineShape3>(SwfRect{});
    auto sprite = std::make_unique<SwfSprite>(true);
    auto font = std::make_unique<SwfDefineFont2>("_sans");
    // Ids are assigned from the shared counter when each definition is constructed, not when it is
    // added.
    EXPECT_EQ(shape->characterId(), 1);
    EXPECT_EQ(sprite->characterId(), 2);
    EXPECT_EQ(font->characterId(), 3);
    // Adding in another order changes nothing about the ids.
    movie.add(std::move(font));
    movie.add(std::move(shape));
    movie.add(std::move(sprite));

    std::string path = scratchPath("ids.swf");
    ASSERT_TRUE(movie.write(path, SwfTwips(100), SwfTwips(100), SwfFixed8::fromDouble(25)));
    std::filesystem::remove(path);
    // Writing sets the counter back to zero, so the next definition gets 1 again.
    EXPECT_EQ(SwfCharacterIds::last(), 0);
    EXPECT_EQ(SwfDefineShape3(SwfRect{}).characterId(), 1);
}

TEST_F(SwfMovieTest, TheSixtyFiveThousandSixHundredThirtySixthDefinitionIsRefused) {
    // After 65535 ids, the most a 16-bit field holds, the next definition throws.
    for (int i = 1; i <= 65535; ++i)
        SwfCharacterIds::next();
    EXPECT_THROW(SwfDefineShape3(SwfRect{}), SwfException);
}

TEST_F(SwfMovieTest, WrittenFileIsTheBytesAndItsLengthFieldIsItsSize) {
    SwfMovie movie;
    movie.add(std::make_unique<SwfDefineShape3>(SwfRect{}));
    movie.add(std::make_unique<SwfShowFrame>());
    Bytes expected = movie.toBytes(SwfTwips(2000), SwfTwips(1000), SwfFixed8::fromDouble(25));

    std::string path = scratchPath("movie.swf");
    SwfWriteResult result =
        movie.write(path, SwfTwips(2000), SwfTwips(1000), SwfFixed8::fromDouble(25));
    ASSERT_TRUE(result.ok) << result.message;
    std::ifstream file(path, std::ios::binary);
    Bytes written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // The file must equal the toBytes output exactly, its header length must equal its size, and
    // no '.part' file may remain beside it.
    EXPECT_EQ(written, expected);
    EXPECT_EQ(swfread::readMovie(written).fileLength, written.size());
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

// The message names the path and gives the system's reason. The rows run as an ordinary user,
// whom a folder's permissions stop (root is stopped by none).
TEST_F(SwfMovieTest, AFileThatCannotBeCreatedIsReportedAndLeavesNothing) {
    const std::string folder = scratchPath("unwritable");
    // Clears leftovers from an earlier run before building the folders.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/locked");
    ASSERT_TRUE(test_user::giveToOrdinaryUser(folder));
    // The owner keeps read and execute on locked but not write, so creating a file inside it is
    // denied.
    std::filesystem::permissions(folder + "/locked", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    const struct {
        const char *name;
        std::string path;
        const char *reason;
    } rows[] = {
        {"a missing folder", folder + "/missing-folder/movie.swf", "No such file or directory"},
        {"a name of 256 bytes", folder + "/" + std::string(252, 'm') + ".swf",
         "File name too long"},
        {"a folder without write permission", folder + "/locked/movie.swf", "Permission denied"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto writeMovie = [&row] {
            SwfMovie movie;
            movie.add(std::make_unique<SwfDefineShape3>(SwfRect{}));
            SwfWriteResult result =
                movie.write(row.path, SwfTwips(100), SwfTwips(100), SwfFixed8::fromDouble(25));
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.message, "The movie file '" + row.path + "' could not be created (" +
                                          row.reason + ").");
            // The counter is reset all the same, so a later movie starts at 1.
            EXPECT_EQ(SwfCharacterIds::last(), 0);
        };
        EXPECT_TRUE(test_user::runAsOrdinaryUser(writeMovie));
    }
    // Only the locked folder may remain, showing that no failed row left a file behind.
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"locked"});
    // Write permission is restored so remove_all can empty the folder.
    std::filesystem::permissions(folder + "/locked", std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
}

// "<movie>.part" is the user's file like any other: the movie goes through a new file of its own,
// which is all that a failed write removes. The movie gets the permissions of a file made in
// its place.
TEST_F(SwfMovieTest, AFileNamedLikeThePartFileIsLeftAlone) {
    const std::string folder = scratchPath("parts");
    std::filesystem::remove_all(folder);
    // A folder named blocked.swf makes the second row's write fail.
    std::filesystem::create_directories(folder + "/blocked.swf");
    // umask can only be read by setting it, so it is set to 0 and restored at once. The expected
    // mode below is 0666 without the masked bits.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const struct {
        const char *name;
        std::string movie;
        bool ok;
    } rows[] = {
        {"written", folder + "/movie.swf", true},
        {"a folder holds the name", folder + "/blocked.swf", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string part = row.movie + ".part";
        { std::ofstream(part, std::ios::binary) << "the user's"; }
        SwfMovie movie;
        movie.add(std::make_unique<SwfShowFrame>());
        EXPECT_EQ(
            movie.write(row.movie, SwfTwips(100), SwfTwips(100), SwfFixed8::fromDouble(25)).ok,
            row.ok);
        std::ifstream file(part, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "the user's");
        EXPECT_EQ(std::filesystem::is_regular_file(row.movie), row.ok);
        struct stat info {};
        if (row.ok) {
            ASSERT_EQ(::stat(row.movie.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
        }
    }
    std::set<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    // Four names remain: the two user '.part' files, the written movie and the blocking folder.
    EXPECT_EQ(names, (std::set<std::string>{"blocked.swf", "blocked.swf.part", "movie.swf",
                                            "movie.swf.part"}));
    std::filesystem::remove_all(folder);
}

TEST_F(SwfMovieTest, TheSameMovieGivesTheSameBytes) {
    auto build = [] {
        // Each build resets the counter so both hand out the same ids. Equal output then shows the
        // bytes depend only on the movie's content.
        SwfCharacterIds::reset();
        SwfMovie movie;
        auto *shape = movie.add(std::make_unique<SwfDefineShape3>(
            SwfRect{SwfTwips(-10), SwfTwips(10), SwfTwips(-10), SwfTwips(10)}));
        shape->addSolidFill(SwfRgba{1, 2, 3, 4});
        shape->shape().moveTo(SwfTwips(10), SwfTwips(-10));
        shape->shape().straightEdge(SwfTwips(0), SwfTwips(20));
        movie.add(std::make_unique<SwfShowFrame>());
        return movie.toBytes(SwfTwips(100), SwfTwips(100), SwfFixed8::fromDouble(25));
    };
    EXPECT_EQ(build(), build());
}

} // namespace

// Publishing beside a design: the marked block of the Flash page, the player page and insert
// file, the applet tag on the clipboard, and the installation of the player's files.

#include "StudioTestSupport.h"

#include "document/production/Production.h"
#include "document/production/StudioProductInfo.h"
#include "studio/FileSectionReplacer.h"
#include "studio/FlashPage.h"
#include "studio/PlayerPublisher.h"
#include "studio/PublishingDesk.h"
#include "studio/StreamSectionReplacer.h"
#include "studio/StudioProductionManager.h"

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace studio_test {
namespace {

using platform::MessageResult;

// Tests publishing beside a design. FileSectionReplacer swaps the text between two markers in a
// file and keeps everything around them; FlashPage writes the movie page through it;
// PlayerPublisher writes the player page and the insert file, hands the applet tag to its
// PublishingDesk for the clipboard, and copies the player files from the program folder into the
// design folder. The fixture makes the folders "program" and "design" and builds the publisher on
// a RecordingDesk, so clipboard puts, silenceable messages and wait cursor changes are recorded
// rather than shown. Most tests first open "show.kvd" with openDesign, because the page names and
// the sizes come from the open design.
std::string readText(const std::string &path) {
    // Binary mode keeps "\r\n" as two bytes, so pages compare byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const std::string &path, const std::string &text) {
    // The temporary stream is flushed and closed at the end of the statement, before the file is
    // read again.
    std::ofstream(path, std::ios::binary) << text;
}

class RecordingDesk : public PublishingDesk {
public:
    // Records both clipboard formats and reports success, as a clipboard that accepted the data
    // would.
    bool putOnClipboard(const std::vector<uint8_t> &html, const std::string &text) override {
        clipboardHtml = html;
        clipboardText = text;
        ++clipboardPuts;
        return true;
    }
    void showSilenceable(const std::string &text, const std::string &caption,
                         const std::string &key) override {
        // Kept with its key, because the key decides which message the user can silence.
        silenceable.push_back({text, caption, key});
    }
    // Each change is kept in order, so a test can check that the last one ends the wait.
    void setWaitCursor(bool wait) override { waitCursorChanges.push_back(wait); }

    struct Message {
        std::string text, caption, key;
    };
    std::vector<uint8_t> clipboardHtml;
    std::string clipboardText;
    int clipboardPuts = 0;
    std::vector<Message> silenceable;
    std::vector<bool> waitCursorChanges;
};

class PublishingTest : public StudioFixture {
protected:
    PublishingTest() {
        std::filesystem::create_directory(folder.file("program"));
        std::filesystem::create_directory(folder.file("design"));
        // The publisher takes the "program" folder as the source of the player files it installs.
        publisher = std::make_unique<PlayerPublisher>(*app, desk, folder.file("program"));
    }
    // A design "show.kvd" in the folder "design", open in the studio.
    void openDesign(int16_t width = 320, int16_t height = 200) {
        writeDesign(designPath(), width, height);
        ASSERT_TRUE(app->openDesign(designPath()));
    }
    std::string designPath() { return folder.file("design/show.kvd"); }
    std::string designFile(const std::string &name) { return folder.file("design/" + name); }
    Production &production() { return *app->productionManager().getProduction(); }
    void makeProgramPlayer() {
        // Each player file gets text that names it, so every copy can be matched to its source.
        for (const std::string &name : playerFiles())
            writeText(folder.file("program/" + name), "player part " + name);
    }

    StudioProductInfo productInfo;
    RecordingDesk desk;
    std::unique_ptr<PlayerPublisher> publisher;
};

// Sets a file's modification time to the given local time.
void setModified(const std::string &path, int year, int month, int day, int hour, int minute) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A value of -1 lets mktime decide whether daylight time applies to the given local time.
    local.tm_isdst = -1;
    const time_t seconds = std::mktime(&local);
    // Access and modification times are both set to the same second.
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// ----- the marked block -----

TEST_F(PublishingTest, SectionReplacementKeepsTheTextAroundTheMarkers) {
    const std::string start = "<!--start chart-1-->";
    const std::string end = "<!--end chart-1-->";
    struct Case {
        const char *name;
        std::string before;
        std::string after;
        int32_t result;
    };
    // Result 0 means replaced and 4 means a marker is missing, with the page then left as it was.
    // A partial marker never hides a full one after it, text after the block stays even if it
    // looks like an end sentinel, and adjacent markers get the new text put between them.
    const Case cases[] = {
        {"edited page", "<p>mine</p>\r\n" + start + "old\r\n" + end + "\r\n<p>also mine</p>",
         "<p>mine</p>\r\n" + start + "NEW" + end + "\r\n<p>also mine</p>", 0},
        {"no markers", "<p>plain page</p>", "<p>plain page</p>", 4},
        {"start marker only", "a" + start + "b", "a" + start + "b", 4},
        {"end before start", end + "x" + start, end + "x" + start, 4},
        {"marker after a partial match", "<" + start + "<!--start" + end + "z",
         "<" + start + "NEW" + end + "z", 0},
        {"end marker after a partial one", start + "<!--end chart-<!--end chart-1-->tail",
         start + "NEW" + end + "tail", 0},
        {"text after the old end sentinel",
         start + "x" + end + "a____________$$%%GOTOEND%%$$___________b",
         start + "NEW" + end + "a____________$$%%GOTOEND%%$$___________b", 0},
        {"markers only", start + end, start + "NEW" + end, 0},
    };
    const std::string page = folder.file("page.htm");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeText(page, c.before);
        FileSectionReplacer replacer(page.c_str());
        EXPECT_EQ(replacer.replaceSection(start, end, "NEW"), c.result);
        EXPECT_EQ(readText(page), c.after);
    }
    EXPECT_TRUE(messages->shown().empty());
    // No temporary file is left beside the page.
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"design", "page.htm", "program"}));
}

TEST(StreamSectionReplacerTest, MarkersThatRepeatTheirOwnStartAreFound) {
    // After "aa" a third "a" still leaves "aa" matched: "aab" is found in "aaab".
    std::istringstream input("xaaabOLDccdcceTAIL");
    std::ostringstream output;
    StreamSectionReplacer replacer(input, output);
    replacer.replace("aab", "ccdcce", "NEW");
    // kDone, and the output keeps everything before the start marker and after the end marker.
    EXPECT_EQ(replacer.getStatus(), StreamSectionReplacer::kDone);
    EXPECT_EQ(output.str(), "xaaabNEWccdcceTAIL");
}

TEST_F(PublishingTest, SectionReplacementFailuresLeaveThePageAsItWas) {
    const std::string page = folder.file("page.htm");
    const std::string text = "a<!--s-->old<!--e-->b";
    {
        SCOPED_TRACE("missing file");
        // A missing page gives kNotFound and is not created.
        FileSectionReplacer replacer(page.c_str());
        EXPECT_EQ(replacer.replaceSection("<!--s-->", "<!--e-->", "new"),
                  FileSectionReplacer::kNotFound);
        EXPECT_FALSE(std::filesystem::exists(page));
    }
    writeText(page, text);
    {
        SCOPED_TRACE("held by another program");
        const int fd = ::open(page.c_str(), O_RDWR);
        ASSERT_GE(fd, 0);
        // An exclusive lock taken on a separate descriptor holds the page the way another program
        // would.
        ASSERT_EQ(flock(fd, LOCK_EX), 0);
        FileSectionReplacer replacer(page.c_str());
        EXPECT_EQ(replacer.replaceSection("<!--s-->", "<!--e-->", "new"),
                  FileSectionReplacer::kInUse);
        ::close(fd);
        // The locked page is left untouched.
        EXPECT_EQ(readText(page), text);
    }
    {
        SCOPED_TRACE("new text cannot be written");
        // A disk that takes no more than a few bytes makes the write fail.
        FileSectionReplacer replacer(page.c_str());
        {
            // The limit is scoped to the call, so reading the page back afterwards is not limited.
            document_test::FileSizeLimit limit(4);
            EXPECT_EQ(replacer.replaceSection("<!--s-->", "<!--e-->", "new"),
                      FileSectionReplacer::kNotWritten);
        }
        EXPECT_EQ(readText(page), text);
        ASSERT_EQ(messages->shown().size(), 1u);
        EXPECT_EQ(messages->shown()[0].text, "File could not be modified");
        // One box, with the page's path as its caption.
        EXPECT_EQ(messages->shown()[0].caption, page);
    }
}

// ----- the Flash page -----

TEST_F(PublishingTest, FlashPageIsMadeBesideTheDesignWithTheMovieBlock) {
    openDesign(320, 200);
    production().setBackgroundColor(0x336699); // blue 0x33, green 0x66, red 0x99
    // The page is named after the design, show.kvd giving show_swf.htm, and the movie show.swf.
    EXPECT_EQ(FlashPage::write(production(), designPath()), FileSectionReplacer::kDone);

    // BGCOLOR puts the low byte first: 0x336699 gives red 99, green 66, blue 33, written as
    // #996633.
    const std::string expected =
        "<HTML>\r\n<HEAD>\r\n<TITLE>Preview of " + designPath() +
        "</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=#996633>\r\n<!--start chart-1-->\r\n"
        "<!-- Kivo Studio - Copyright (c) Halvorn Software -->\r\n"
        "<CENTER>\r\n"
        "<object width=320 height= 200 "
        "classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\tcodebase=\""
        "http://www.halvorn.example/kivo/player/flash.cab#version=4,0,0,0\">\r\n"
        "<PARAM NAME=movie VALUE=\"show.swf\">\r\n"
        "<PARAM NAME=quality VALUE=high>\r\n"
        "<PARAM NAME=bgcolor VALUE=#996633>\r\n"
        "<EMBED src=\"show.swf\" quality=high bgcolor=#996633 width=\"320\" height=\"200\"\r\n"
        "TYPE=\"application/x-shockwave-flash\"\r\n"
        "PLUGINSPAGE=\"http://www.halvorn.example/kivo/player/\">\r\n"
        "</EMBED>\r\n</OBJECT>\r\n<BR>\r\n</CENTER>\r\n"
        "<!--end chart-1-->\r\n</BODY></HTML>\r\n";
    EXPECT_EQ(readText(designFile("show_swf.htm")), expected);
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(PublishingTest, FlashPageExportKeepsTheUsersEditsOutsideTheBlock) {
    openDesign(320, 200);
    ASSERT_EQ(FlashPage::write(production(), designPath()), FileSectionReplacer::kDone);
    std::string page = readText(designFile("show_swf.htm"));
    // Edits the head and the footer outside the markers, as a user would.
    page.replace(page.find("<HTML>"), 6, "<HTML lang=en><!-- my own head -->");
    page.replace(page.find("</BODY>"), 7, "<p>My footer</p></BODY>");
    writeText(designFile("show_swf.htm"), page);

    production().setPlayerSize(640, 480);
    // Only the marked block follows the new 640 by 480 size; the edits outside it stay.
    ASSERT_EQ(FlashPage::write(production(), designPath()), FileSectionReplacer::kDone);
    const std::string after = readText(designFile("show_swf.htm"));
    EXPECT_NE(after.find("<HTML lang=en><!-- my own head -->"), std::string::npos);
    EXPECT_NE(after.find("<p>My footer</p></BODY>"), std::string::npos);
    EXPECT_NE(after.find("<object width=640 height= 480"), std::string::npos);
    EXPECT_EQ(after.find("width=320"), std::string::npos);

    // A page whose markers the user removed is left alone, without a message.
    writeText(designFile("show_swf.htm"), "<HTML>my page</HTML>");
    // Without markers the page is kMarkerMissing, left unchanged and reported by no box.
    EXPECT_EQ(FlashPage::write(production(), designPath()), FileSectionReplacer::kMarkerMissing);
    EXPECT_EQ(readText(designFile("show_swf.htm")), "<HTML>my page</HTML>");
    EXPECT_TRUE(messages->shown().empty());
}

TEST_F(PublishingTest, FlashPageEscapesTheDesignsNameAndPath) {
    const std::string path = folder.file("design/a&b<c>.kvd");
    writeDesign(path, 100, 100);
    ASSERT_TRUE(app->openDesign(path));
    ASSERT_EQ(FlashPage::write(production(), path), FileSectionReplacer::kDone);
    const std::string page = readText(folder.file("design/a&b<c>_swf.htm"));
    // &, < and > in the file name become entities in the movie value and in the title, and the raw
    // "a&b" appears nowhere.
    EXPECT_NE(page.find("VALUE=\"a&amp;b&lt;c&gt;.swf\""), std::string::npos);
    EXPECT_NE(page.find("a&amp;b&lt;c&gt;.kvd</TITLE>"), std::string::npos);
    EXPECT_EQ(page.find("a&b"), std::string::npos);
}

// ----- the applet tag and the player pages -----

TEST_F(PublishingTest, AppletTagNamesThePlayerAndThePlayerFile) {
    openDesign(500, 260);
    // The stored value is written as RRGGBB: 0x0000FF becomes FF0000, and 0x00FF00 stays 00FF00.
    production().setForegroundColor(0x0000FF); // red
    production().setBackgroundColor(0x00FF00); // green
    struct Case {
        const char *name;
        bool cab;
        const char *fileLine;
    };
    const Case cases[] = {
        {"player file", false, "<param name=kvpfile value=\"show.kvp\">\n"},
        {"cabinet for free web servers", true, "<param name=kvpfile value=\"show.cab\">\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cabinet setting changes only the extension of the player file, from .kvp to .cab.
        production().setUseCabExtension(c.cab);
        std::ostringstream tag;
        publisher->writeAppletTag(tag, "show");
        EXPECT_EQ(tag.str(),
                  "<applet archive=\"kivo4main.jar,kivo4rest.jar\" code=\"kiVOApplet.class\" "
                  "width=500 height=260 align=middle>\n"
                  "<!-- Kivo Studio - Copyright (c) Halvorn Software -->\n"
                  "<!-- http://www.halvorn.example/ -->\n"
                  "<param name=\"cabbase\" VALUE=\"kivo4main.cab,kivo4rest.cab\">\n" +
                      std::string(c.fileLine) +
                      "<param name=\"fgcolor\" VALUE=FF0000>\n"
                      "<param name=\"bgcolor\" VALUE=00FF00>\n"
                      "Make sure Java is enabled in your browser settings.\n"
                      "</applet>\n");
    }
}

TEST_F(PublishingTest, AppletTagOfAnotherProductUsesItsWordForEveryFile) {
    class OtherProduct : public ProductInfo {
    public:
        OtherProduct() : ProductInfo("Maker", "http://maker.example/", "", "zdd", "zdp", "") {}
        std::string productName() const override { return "Zed"; }
    };
    openDesign(200, 100);
    // Constructing OtherProduct is enough for the tag to use its word: every archive, class and
    // comment name takes productName, and the player file takes its extension "zdp".
    OtherProduct other;
    std::ostringstream tag;
    // The quote in the name is written as &quot; in the player file's value.
    publisher->writeAppletTag(tag, "a\"b");
    const std::string text = tag.str();
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "<applet archive=\"Zed4main.jar,Zed4rest.jar\" code=\"ZedApplet.class\" width=200 "
              "height=100 align=middle>");
    EXPECT_NE(text.find("<param name=\"cabbase\" VALUE=\"Zed4main.cab,Zed4rest.cab\">\n"),
              std::string::npos);
    EXPECT_NE(text.find("<param name=kvpfile value=\"a&quot;b.zdp\">\n"), std::string::npos);
    EXPECT_NE(text.find("<!-- Zed Studio - Copyright (c) Maker -->\n"), std::string::npos);
}

TEST_F(PublishingTest, PlayerPagesInsertFileClipboardAndMessage) {
    openDesign(400, 300);
    std::string pagePath;
    // writePlayerPages reports the player page's path through its argument.
    ASSERT_TRUE(publisher->writePlayerPages(pagePath));
    EXPECT_EQ(pagePath, designFile("show_kvp.htm"));

    std::ostringstream tagText;
    publisher->writeAppletTag(tagText, "show");
    // The pages hold the tag with CRLF line ends; the tag is not empty, so the optional has a
    // value.
    const std::string tag = *toCrLf(tagText.str());
    EXPECT_EQ(readText(designFile("show_kvp.htm")),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n"
              "<HEAD>\r\n<TITLE>" +
                  pagePath +
                  "</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                  "<CENTER><!--DELETE THIS IF YOU DON'T WANT THE APPLET CENTERED-->\r\n" +
                  tag +
                  "</CENTER><!--DELETE THIS IF YOU DON'T WANT THE APPLET CENTERED-->\r\n"
                  "</BODY>\r\n</HTML>");
    // The insert file holds the tag alone, ready to paste into other pages.
    EXPECT_EQ(readText(designFile("show_insert.htm")), tag);
    EXPECT_NE(tag.find("width=400 height=300"), std::string::npos);

    EXPECT_EQ(desk.clipboardPuts, 1);
    EXPECT_EQ(desk.clipboardText, tag);
    // The clipboard gets the plain tag and the same tag in the HTML clipboard format.
    EXPECT_EQ(desk.clipboardHtml, PlayerPublisher::htmlClipboardData(tag));

    // One silenceable message, keyed "attributesChanged", names both written files.
    ASSERT_EQ(desk.silenceable.size(), 1u);
    EXPECT_EQ(desk.silenceable[0].caption, "Production attributes have changed");
    EXPECT_EQ(desk.silenceable[0].key, "attributesChanged");
    EXPECT_EQ(desk.silenceable[0].text,
              "The attributes of this production have changed.\nThe <applet> tag contained in " +
                  pagePath + " and " + designFile("show_insert.htm") +
                  " have now been updated to reflect these changes.\n\nAn updated copy of the "
                  "<applet> tag HTML code has been placed on the clipboard.\nYou can paste this "
                  "into any other HTML pages that already use (or that you want to use) this "
                  "production.\n\nSee online help under \"Setting up Kivo on a web site\" to see "
                  "the list of files that are required to make Kivo work locally or on a web "
                  "server.");
}

// A page is written through a new file of its own: a file of the user's named like a temporary
// one stays as it was. A new page gets 0666 under the user's umask, which stays as it was.
TEST_F(PublishingTest, APageIsWrittenThroughAFileOfItsOwnUnderTheUmask) {
    openDesign();
    const std::string page = designFile("show_swf.htm");
    writeText(page + ".new~", "the user's");
    // With umask 027 a new file gets 0666 & ~027 = 0640.
    const mode_t previous = ::umask(027);
    const int32_t written = FlashPage::write(production(), designPath());
    // A file made after publishing still gets 0640, which shows that publishing left the umask as
    // it found it.
    writeText(designFile("after.txt"), "made after");
    ::umask(previous);
    EXPECT_EQ(written, FileSectionReplacer::kDone);
    // A file of the user's that is named like a temporary one is left untouched.
    EXPECT_EQ(readText(page + ".new~"), "the user's");
    for (const std::string &path : {page, designFile("after.txt")}) {
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_mode & 07777, 0640u) << path;
    }
}

// A page published again keeps the permissions the user gave it, not those of a new file.
TEST_F(PublishingTest, APagePublishedAgainKeepsThePermissionsTheUserGaveIt) {
    openDesign(320, 200);
    std::string pagePath;
    // The player page and the insert file both come from writePlayerPages, and each row checks one
    // of the files it writes.
    const struct {
        const char *name;
        const char *page;
        std::function<bool()> publish;
    } rows[] = {
        {"the Flash page", "show_swf.htm",
         [&] {
             return FlashPage::write(production(), designPath()) == FileSectionReplacer::kDone;
         }},
        {"the player page", "show_kvp.htm", [&] { return publisher->writePlayerPages(pagePath); }},
        {"the insert file", "show_insert.htm",
         [&] { return publisher->writePlayerPages(pagePath); }},
    };
    // A new file would get 0644.
    struct UmaskScope {
        mode_t previous;
        ~UmaskScope() { ::umask(previous); }
    } umaskScope{::umask(022)};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string page = designFile(row.page);
        production().setPlayerSize(320, 200);
        ASSERT_TRUE(row.publish());
        // The user narrows the page to 0600, and the page is then published again at a new size.
        ASSERT_EQ(::chmod(page.c_str(), 0600), 0);
        production().setPlayerSize(640, 480);
        EXPECT_TRUE(row.publish());
        EXPECT_NE(readText(page).find("640"), std::string::npos) << "not published again";
        struct stat info {};
        ASSERT_EQ(::stat(page.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
}

TEST_F(PublishingTest, PlayerPagesThatCannotBeWrittenAreReportedAndKept) {
    openDesign();
    writeText(designFile("show_kvp.htm"), "old page");
    std::string pagePath;
    {
        // With the limit, neither page can be written and writePlayerPages returns false.
        document_test::FileSizeLimit limit(4);
        EXPECT_FALSE(publisher->writePlayerPages(pagePath));
    }
    // Neither page could be written: the older one is kept, the new one is not made.
    EXPECT_EQ(readText(designFile("show_kvp.htm")), "old page");
    EXPECT_FALSE(std::filesystem::exists(designFile("show_insert.htm")));
    // One box for each page that failed, each with that page's path as its caption.
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{designFile("show_kvp.htm"),
                                                       designFile("show_insert.htm")}));
    // The files were not all updated, so the user is not told they were.
    EXPECT_TRUE(desk.silenceable.empty());

    // A design without a file has no place for pages.
    app->newDesign();
    messages->clear();
    // With no file there is no path for the pages: pagePath comes back empty.
    EXPECT_FALSE(publisher->writePlayerPages(pagePath));
    EXPECT_EQ(pagePath, "");
    // Across both failing calls the clipboard received the tag exactly once.
    EXPECT_EQ(desk.clipboardPuts, 1);
}

TEST_F(PublishingTest, HtmlClipboardDataAnnouncesItsOffsets) {
    const std::string tag(300, 'x');
    // For a 300-byte tag the header is 144 bytes with nine-digit offsets: HTML from 144, fragment
    // 240 to 540, and the end at 540 plus a 33-byte tail, which is 573.
    const std::vector<uint8_t> block = PlayerPublisher::htmlClipboardData(tag);
    const std::string data(block.begin(), block.end() - 1);
    // A terminating zero byte follows, outside the announced offsets.
    EXPECT_EQ(block.back(), 0);
    EXPECT_EQ(data.substr(0, 144), "Version:0.9\nStartHTML:000000144\nEndHTML:000000573\n"
                                   "StartFragment:000000240\nEndFragment:000000540\n"
                                   "StartSelection:000000240\nEndSelection:000000540\n");
    EXPECT_EQ(data.size(), 573u);
    EXPECT_EQ(data.substr(144, 96), "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 "
                                    "Transitional//EN\"><HTML><BODY>\n<!--StartFragment-->\n");
    EXPECT_EQ(data.substr(240, 300), tag);
    EXPECT_EQ(data.substr(540), "\n<!--EndFragment--></BODY></HTML>");
}

TEST_F(PublishingTest, CrLfConversion) {
    struct Case {
        const char *text;
        const char *expected; // null: no text
    };
    // Empty text gives no value; every "\n" gets a "\r" put before it, even one that already
    // follows a "\r".
    const Case cases[] = {
        {"", nullptr},
        {"a\nb", "a\r\nb"},
        {"\n\n", "\r\n\r\n"},
        {"no line end", "no line end"},
        {"already\r\n", "already\r\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> result = toCrLf(c.text);
        ASSERT_EQ(result.has_value(), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(*result, c.expected);
        }
    }
}

// ----- installing the player -----

TEST_F(PublishingTest, PlayerFilesAreTheThirtyFiveInTheirOrder) {
    const std::vector<std::string> &files = playerFiles();
    // 35 files: two named classes, the 29 classes c00 to c28, then the four archives.
    ASSERT_EQ(files.size(), 35u);
    EXPECT_EQ(files[0], "kiVOApplet.class");
    EXPECT_EQ(files[1], "AppletService.class");
    EXPECT_EQ(files[2], "c00.class");
    EXPECT_EQ(files[30], "c28.class");
    EXPECT_EQ(std::vector<std::string>(files.begin() + 31, files.end()),
              (std::vector<std::string>{"kivo4main.cab", "kivo4rest.cab", "kivo4main.jar",
                                        "kivo4rest.jar"}));
}

TEST_F(PublishingTest, PlayerCountsAsCurrentWhenItsMainClassIsFromTheSameHour) {
    openDesign();
    makeProgramPlayer();
    const std::string ours = folder.file("program/kiVOApplet.class");
    const std::string installed = designFile("kiVOApplet.class");
    struct Case {
        const char *name;
        bool present;
        int day, hour, minute;
        bool current;
    };
    // The installed main class is current only when it exists and its time falls in the same hour
    // of the same day as the studio's copy; the minutes are ignored.
    const Case cases[] = {
        {"missing", false, 14, 10, 5, false},
        {"same hour, other minutes", true, 14, 10, 55, true},
        {"an hour later", true, 14, 11, 5, false},
        {"same hour of another day", true, 15, 10, 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(installed);
        if (c.present) {
            writeText(installed, "older player");
            setModified(installed, 2026, 12, c.day, c.hour, c.minute);
        }
        // The studio's copy is set in each case, after the installed copy is written.
        setModified(ours, 2026, 12, 14, 10, 5);
        EXPECT_EQ(publisher->playerIsCurrent(folder.file("design")), c.current);
    }
    // A studio copy that cannot be read gives no reason to install.
    std::filesystem::remove(ours);
    // With no studio copy to compare against, the player counts as current.
    EXPECT_TRUE(publisher->playerIsCurrent(folder.file("design")));
}

TEST_F(PublishingTest, InstallingThePlayerCopiesEveryFileWhenTheUserAgrees) {
    openDesign();
    makeProgramPlayer();
    setModified(folder.file("program/kiVOApplet.class"), 2026, 12, 1, 9, 30);

    // Declined: nothing is copied, and the caller goes on.
    messages->scriptAnswer(MessageResult::No);
    EXPECT_TRUE(publisher->installPlayer());
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, "Warning");
    EXPECT_EQ(messages->shown()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(messages->shown()[0].text.substr(0, 70),
              "Kivo Studio could not locate the player in the directory containing th");
    EXPECT_NE(messages->shown()[0].text.find("Do you want Kivo Studio to install/update"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(designFile("kiVOApplet.class")));

    messages->clear();
    messages->scriptAnswer(MessageResult::Yes);
    // On Yes every file is copied, and a Success box follows the Warning.
    EXPECT_TRUE(publisher->installPlayer());
    for (const std::string &name : playerFiles())
        EXPECT_EQ(readText(designFile(name)), "player part " + name) << name;
    EXPECT_EQ(boxCaptions(), (std::vector<std::string>{"Warning", "Success"}));
    EXPECT_EQ(messages->shown()[1].text,
              std::string("The Kivo player has now been installed in the current design's "
                          "directory.\n\n") +
                  PlayerPublisher::kPlaceholderNote);
    EXPECT_NE(messages->shown()[0].text.find(PlayerPublisher::kPlaceholderNote), std::string::npos);
    // The copies keep the studio's times, so the player now counts as current: no question.
    messages->clear();
    // A third call shows no box, because the copies carry the studio's times.
    EXPECT_TRUE(publisher->installPlayer());
    EXPECT_TRUE(messages->shown().empty());
    EXPECT_FALSE(desk.waitCursorChanges.empty());
    // The wait cursor was switched, and its last change ends the wait.
    EXPECT_FALSE(desk.waitCursorChanges.back());
}

TEST_F(PublishingTest, InstallingWithAMissingFileAsksAndReportsTheFailure) {
    openDesign();
    makeProgramPlayer();
    // Removes c05.class so the copying meets a missing file partway through.
    std::filesystem::remove(folder.file("program/c05.class"));
    struct Case {
        const char *name;
        MessageResult answer;
        bool lastCopied;
    };
    const Case cases[] = {
        {"cancel stops the copying", MessageResult::Cancel, false},
        {"continue copies the rest", MessageResult::Ok, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no player in the design folder.
        for (const std::string &name : playerFiles())
            std::filesystem::remove(designFile(name));
        messages->clear();
        messages->scriptAnswer(MessageResult::Yes);
        // The first answer agrees to install; the second answers the OkCancel box about the
        // missing file.
        messages->scriptAnswer(c.answer);
        EXPECT_TRUE(publisher->installPlayer());
        EXPECT_EQ(boxCaptions(),
                  (std::vector<std::string>{"Warning", "Warning", "Install Failed"}));
        EXPECT_EQ(messages->shown()[1].text,
                  "Could not find applet file:\n\nc05.class\n\nin the installation directory. "
                  "Continue?");
        EXPECT_EQ(messages->shown()[1].buttons, platform::MessageButtons::OkCancel);
        EXPECT_EQ(messages->shown()[2].text,
                  "An error occured while attempting to install the Kivo player.");
        // c04.class comes before the missing file, so it is copied in both cases.
        EXPECT_TRUE(std::filesystem::exists(designFile("c04.class")));
        // kivo4rest.jar, the last file, is copied only when the user chooses to continue.
        EXPECT_EQ(std::filesystem::exists(designFile("kivo4rest.jar")), c.lastCopied);
    }
}

} // namespace
} // namespace studio_test

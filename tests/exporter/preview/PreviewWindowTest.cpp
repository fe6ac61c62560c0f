// pextor's window on a display of its own: the sample design previewed and read back from the
// screen, the warnings list, the player's failure box and the temporary movie's life. Each test
// runs in its own process on its own X server (see CMakeLists.txt).

#include "DriverTestSupport.h"

#include "document/elements/Layer.h"
#include "document/files/ModelClassFactory.h"
#include "document/media/ImageActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PreviewLayout.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/preview/TMainForm.h"
#include "exporter/preview/WindowPextorWindow.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "platform/gui/Application.h"
#include "platform/gui/ChildProcess.h"
#include "platform/gui/PushButton.h"
#include "platform/gui/SyntheticInput.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using driver_test::fileExists;
using driver_test::ScratchFolder;

// Generous: the player compiles its WebAssembly first, and parallel runs share the machine.
constexpr int kPlayerTimeoutMs = 120000;

struct Expected {
    const char *what;
    int x, y; // in movie pixels
    uint32_t colour;
};

// The sample scene (examples/MakeSample.cpp), stage 480 x 320; points well inside one area each,
// and bounding-box corners of the ellipses, which show what lies behind.
const uint32_t kSky = platform::rgb(200, 225, 255);
const uint32_t kGround = platform::rgb(90, 160, 70);
const uint32_t kSun = platform::rgb(255, 210, 40);
const uint32_t kHouse = platform::rgb(190, 80, 60);
const uint32_t kDoor = platform::rgb(100, 60, 30);
const uint32_t kWhite = platform::rgb(255, 255, 255);
const uint32_t kTree = platform::rgb(40, 120, 50);
const Expected kSample[] = {
    {"sky, top left", 20, 20, kSky},
    {"sky, middle", 250, 100, kSky},
    {"ground, bottom left", 20, 300, kGround},
    {"ground, bottom right", 460, 300, kGround},
    {"sun, centre", 395, 65, kSun},
    {"sky at the sun's bounding-box corner", 364, 34, kSky},
    {"house, left part", 88, 230, kHouse},
    {"house, right part", 200, 160, kHouse},
    {"door, centre", 150, 220, kDoor},
    {"house through the unfilled window", 110, 175, kHouse},
    {"cloud, centre", 120, 52, kWhite},
    {"sky at the cloud's bounding-box corner", 64, 34, kSky},
    {"tree, centre", 330, 170, kTree},
    {"ground at the tree's bounding-box corner", 293, 217, kGround},
};
constexpr int kSampleWidth = 480;
constexpr int kSampleHeight = 320;
// Colours pass through 8.8 colour transforms and the player's scaling.
constexpr int kTolerance = 8;

bool near(uint32_t a, uint32_t b) {
    return std::abs(platform::redOf(a) - platform::redOf(b)) <= kTolerance &&
           std::abs(platform::greenOf(a) - platform::greenOf(b)) <= kTolerance &&
           std::abs(platform::blueOf(a) - platform::blueOf(b)) <= kTolerance;
}

std::string hex(uint32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", platform::redOf(c), platform::greenOf(c),
                  platform::blueOf(c));
    return text;
}

// Where a movie point shows in a player of the given size: the whole stage is shown, scaled
// evenly and centred.
platform::Point onScreen(const Expected &e, platform::Size view) {
    const double scale = std::min(double(view.cx) / kSampleWidth, double(view.cy) / kSampleHeight);
    const double left = (view.cx - kSampleWidth * scale) / 2;
    const double top = (view.cy - kSampleHeight * scale) / 2;
    return {int32_t(left + e.x * scale + 0.5), int32_t(top + e.y * scale + 0.5)};
}

std::vector<std::string> mismatches(const platform::WindowImage &image, platform::Size view) {
    std::vector<std::string> wrong;
    for (const Expected &e : kSample) {
        const platform::Point p = onScreen(e, view);
        const uint32_t seen = image.at(p.x, p.y);
        if (!near(seen, e.colour))
            wrong.push_back(std::string(e.what) + ": " + hex(seen) + " instead of " +
                            hex(e.colour));
    }
    return wrong;
}

// The web view's processes (its web and network processes, named "WebKit...") that this process
// has started and that still run.
std::vector<std::string> webViewProcesses() {
    std::vector<std::string> found;
    for (const platform::StartedProgram &program : platform::startedPrograms())
        if (!program.ended && program.name.rfind("WebKit", 0) == 0)
            found.push_back(program.name);
    return found;
}

std::string artefactPath(const std::string &name) {
    return std::string(KIVO_GUI_ARTEFACTS) + "/" + name;
}

class PreviewWindowTest : public ::testing::Test {
protected:
    platform::ScopedRecordingMessages messages;
    WindowPextorWindow window;

    void SetUp() override {
        pextorState() = PextorState();
        setPextorWindow(&window);
        std::filesystem::create_directories(KIVO_GUI_ARTEFACTS);
    }
    void TearDown() override { setPextorWindow(nullptr); }

    std::vector<std::string> captions() {
        std::vector<std::string> list;
        for (const auto &shown : messages->shown())
            list.push_back(shown.caption);
        return list;
    }
};

TEST_F(PreviewWindowTest, TheSampleDesignPlaysInTheWindowSizedForIt) {
    SwfProductionManager manager;
    std::string moviePath;
    struct stat folderMode {};
    bool movieThereWhileShown = false;
    std::vector<std::string> wrong = {"no screenshot was taken"};
    std::string caption;
    std::string expectedCaption = "(no movie)";
    platform::Size client;
    bool playing = false;

    window.onShown([&](TMainForm &form) {
        moviePath = form.previewMoviePath();
        movieThereWhileShown = !moviePath.empty() && fileExists(moviePath);
        stat(std::filesystem::path(moviePath).parent_path().c_str(), &folderMode);
        caption = form.form().caption();
        std::error_code error;
        expectedCaption = movieSizeCaption(std::filesystem::file_size(moviePath, error));
        client = form.form().clientSize();
        // The window starts the movie once it has loaded; the player then reports it running.
        playing = platform::Application::pumpUntil([&] { return form.player()->playing(); },
                                                   kPlayerTimeoutMs);
        // The movie plays past its preloader first; wait until the scene shows.
        platform::WindowImage image;
        platform::Application::pumpUntil(
            [&] {
                image = form.form().grab();
                wrong = mismatches(image, form.player()->clientSize());
                return wrong.empty();
            },
            kPlayerTimeoutMs);
        if (!wrong.empty())
            image.savePng(artefactPath("sample-preview.png"));
        form.form().close();
    });

    const int code = runFromArguments({"-e", KIVO_SAMPLE_DESIGN, "__preview__"});

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(playing) << "the player did not report the movie playing";
    for (const std::string &w : wrong)
        ADD_FAILURE() << w;
    EXPECT_TRUE(captions().empty()) << "a box was shown: " << captions()[0];
    // The movie is the window's own: in a private folder while it is shown, gone with it.
    EXPECT_TRUE(movieThereWhileShown);
    EXPECT_EQ(folderMode.st_mode & 0777, 0700u);
    EXPECT_FALSE(moviePath.empty() || fileExists(moviePath));
    EXPECT_FALSE(fileExists(std::filesystem::path(moviePath).parent_path()));
    // The movie is 480 x 320; no window manager draws a frame here, so the window is the movie
    // and the margin.
    EXPECT_EQ(client.cx, kSampleWidth + kMovieMargin);
    EXPECT_EQ(client.cy, kSampleHeight + kMovieMargin);
    EXPECT_EQ(caption, expectedCaption);
}

// The sample's notes text on the ground (examples/MakeSample.cpp) shows two lines of its own,
// then after four seconds an action replaces them. Its second line is "their font." at first,
// short, and "sets these lines, in the" after the change: the right part of that line tells the
// two states apart. In movie pixels.
const uint32_t kNotesText = platform::rgb(250, 240, 120);
constexpr int kNotesSecondLineLeft = 300, kNotesSecondLineRight = 380;
constexpr int kNotesSecondLineTop = 250, kNotesSecondLineBottom = 260;

// Of the four seconds before the change, at least this much is on the screen (ms).
constexpr long long kShownMovieTimeBeforeTheChangeMs = 2500;

int notesSecondLineRightPixels(const platform::WindowImage &image, platform::Size view) {
    int count = 0;
    for (int y = kNotesSecondLineTop; y <= kNotesSecondLineBottom; ++y)
        for (int x = kNotesSecondLineLeft; x <= kNotesSecondLineRight; ++x) {
            const platform::Point p = onScreen({"", x, y, 0}, view);
            count += near(image.at(p.x, p.y), kNotesText) ? 1 : 0;
        }
    return count;
}

// The movie starts once it has loaded and the window is on the screen, so the first frames the
// window shows are the movie's first frames, not a state the movie reached while the window was
// still blank.
TEST_F(PreviewWindowTest, ThePreviewShowsTheMovieFromItsFirstFrame) {
    SwfProductionManager manager;
    std::vector<std::string> wrong = {"no screenshot was taken"};
    int laterTextPixels = -1;
    int laterTextPixelsAfterTheChange = -1;
    long long changedAfterMs = -1;
    platform::WindowImage first, later;

    window.onShown([&](TMainForm &form) {
        const auto painted = std::chrono::steady_clock::now();
        platform::Application::pumpUntil(
            [&] {
                first = form.form().grab();
                wrong = mismatches(first, form.player()->clientSize());
                return wrong.empty();
            },
            kPlayerTimeoutMs);
        const auto shown = std::chrono::steady_clock::now();
        laterTextPixels = notesSecondLineRightPixels(first, form.player()->clientSize());
        // Not a check: how long the window showed no movie (the machine's load decides it).
        std::fprintf(
            stderr, "first paint to the movie's first frame: %lld ms\n",
            static_cast<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(shown - painted).count()));
        // The same region once the action has replaced the lines: the measure sees the change.
        platform::Application::pumpUntil(
            [&] {
                later = form.form().grab();
                laterTextPixelsAfterTheChange =
                    notesSecondLineRightPixels(later, form.player()->clientSize());
                return laterTextPixelsAfterTheChange > 40;
            },
            kPlayerTimeoutMs);
        changedAfterMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - shown)
                             .count();
        std::fprintf(stderr, "first frame shown to the text's change: %lld ms\n", changedAfterMs);
        form.form().close();
    });

    const int code = runFromArguments({"-e", KIVO_SAMPLE_DESIGN, "__preview__"});

    EXPECT_EQ(code, 0);
    for (const std::string &w : wrong)
        ADD_FAILURE() << w;
    EXPECT_EQ(laterTextPixels, 0) << "the first frame shown already has the text set after four "
                                     "seconds";
    EXPECT_GT(laterTextPixelsAfterTheChange, 40) << "the notes text never changed";
    // A movie first shown a second or two in still has the first lines, but the change then
    // comes that much sooner than four seconds after. Lenient: a loaded machine may grab the
    // first frame late, which only shortens the wait.
    EXPECT_GE(changedAfterMs, kShownMovieTimeBeforeTheChangeMs)
        << "the window first showed the movie well after its first frame";
    EXPECT_TRUE(captions().empty()) << "a box was shown: " << captions()[0];
    if (HasFailure()) {
        first.savePng(artefactPath("sample-first-frame.png"));
        later.savePng(artefactPath("sample-after-change.png"));
    }
}

// A design whose one image the exporter cannot turn into the movie: the export records a warning.
std::string saveDesignWithWarning(const ScratchFolder &folder) {
    const std::string design = folder.file("troubled.kvd");
    driver_test::saveDesign(design, [](Production &production) {
        driver_test::fillWithShapes(production);
        production.sceneAt(0)->getMainLayer()->appendChild(
            new ImageActor("images\\missing.gif", false, 10, 10, 50, 50));
    });
    return design;
}

TEST_F(PreviewWindowTest, AnExportWithWarningsListsThemAndLeavesNoMovie) {
    ScratchFolder folder;
    SwfProductionManager manager;
    const std::string design = saveDesignWithWarning(folder);
    const std::string movie = folder.file("troubled.swf");

    std::vector<std::string> lines;
    std::string caption;
    bool playerMade = true;
    std::vector<std::string> webView{"not looked at"};
    bool movieGoneWhileShown = false;
    platform::WindowImage image;
    window.onShown([&](TMainForm &form) {
        lines = form.errors().lines();
        caption = form.form().caption();
        playerMade = form.player() != nullptr;
        webView = webViewProcesses();
        movieGoneWhileShown = !fileExists(movie);
        image = form.form().grab();
        form.form().close();
    });

    const int code = runFromArguments({"-e", design, movie});

    EXPECT_EQ(code, int(kExportWarnings));
    ASSERT_GE(manager.warningCount(), 1u);
    // Each warning's text, line breaks and all, follows its number.
    std::string expected;
    for (size_t i = 0; i < manager.warningCount(); ++i)
        expected +=
            (i ? "\n" : "") + ("Error #" + std::to_string(i + 1)) + "\n" + manager.getWarnings()[i];
    std::string shown;
    for (size_t i = 0; i < lines.size(); ++i)
        shown += (i ? "\n" : "") + lines[i];
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(caption, kPreviewerTitle);
    // A list needs no movie player: none was made, and no web view process runs beside it.
    EXPECT_FALSE(playerMade);
    EXPECT_EQ(webView, std::vector<std::string>{});
    EXPECT_TRUE(movieGoneWhileShown);
    EXPECT_FALSE(fileExists(movie));
    // On the screen: the memo's white box with dark text in it, on the form's face colour.
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image.width, kPreviewerClientWidth);
    EXPECT_EQ(image.height, kErrorsClientHeight);
    EXPECT_NE(image.at(5, 5), kWhite);
    int dark = 0;
    for (int y = kErrorsMemoTop + 2; y < kErrorsMemoTop + 40; ++y)
        for (int x = kErrorsMemoLeft + 2; x < kErrorsMemoLeft + 120; ++x)
            dark += platform::redOf(image.at(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << "no text in the errors list";
    EXPECT_TRUE(near(image.at(kErrorsMemoLeft + 300, kErrorsMemoTop + 150), kWhite));
    if (HasFailure())
        image.savePng(artefactPath("warnings.png"));
}

// A movie path that is the design itself or a picture it uses: the window lists the refusal, and
// closing it removes nothing (the design has warnings of its own, which an export would have
// listed).
TEST_F(PreviewWindowTest, ARefusedMoviePathIsListedAndNothingIsRemoved) {
    const struct {
        const char *name;
        const char *movie;
        const char *why;
    } rows[] = {
        {"the design", "troubled.kvd",
         " is the design file itself (by another name or through a link), so writing the movie "
         "would replace the design."},
        {"a picture the design uses", "photo.jpg",
         " is a file the design uses (by another name or through a link), so writing the movie "
         "would replace it."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder folder;
        SwfProductionManager manager;
        std::filesystem::copy_file(KIVO_MEDIA_SAMPLE_FOLDER "/images/photo.jpg",
                                   folder.file("photo.jpg"));
        const std::string design = folder.file("troubled.kvd");
        driver_test::saveDesign(design, [](Production &production) {
            driver_test::fillWithShapes(production);
            Layer *layer = production.sceneAt(0)->getMainLayer();
            layer->appendChild(new ImageActor("photo.jpg", true, 300, 20, 80, 60));
            layer->appendChild(new ImageActor("images\\missing.gif", false, 10, 10, 50, 50));
        });
        const std::string movie = folder.file(row.movie);
        const std::vector<uint8_t> designBytes = driver_test::readFile(design);
        const std::vector<uint8_t> movieBytes = driver_test::readFile(movie);
        std::vector<std::string> lines;
        window.onShown([&](TMainForm &form) {
            lines = form.errors().lines();
            form.form().close();
        });
        pextorState() = PextorState();

        const int code = runFromArguments({"-e", design, movie});

        EXPECT_EQ(code, int(kExportFailed | kExportWarnings));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Error #1");
        EXPECT_EQ(lines[1], "The movie file " + movie + row.why);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Error #2"), 0);
        EXPECT_EQ(driver_test::readFile(design), designBytes);
        EXPECT_EQ(driver_test::readFile(movie), movieBytes);
        EXPECT_FALSE(fileExists(folder.file(kWarningsFileName)));
    }
}

// The runs of rows with dark (text) pixels in an image: one per line of text shown.
int textBands(const platform::WindowImage &image) {
    int bands = 0;
    bool inText = false;
    for (int y = 0; y < image.height; ++y) {
        bool dark = false;
        for (int x = 0; x < image.width && !dark; ++x)
            dark = platform::redOf(image.at(x, y)) < 100 && platform::blueOf(image.at(x, y)) < 100;
        if (dark && !inText)
            ++bands;
        inText = dark;
    }
    return bands;
}

TEST_F(PreviewWindowTest, ALongWarningWrapsInTheListInsteadOfBeingCut) {
    ScratchFolder folder;
    SwfProductionManager manager;
    std::string name = "images\\";
    for (int i = 0; i < 12; ++i)
        name += "a picture with a long name ";
    name += "end.gif";
    const std::string design = folder.file("long.kvd");
    driver_test::saveDesign(design, [&name](Production &production) {
        production.sceneAt(0)->getMainLayer()->appendChild(
            new ImageActor(name, false, 10, 10, 50, 50));
    });
    platform::WindowImage memo;
    std::vector<std::string> lines;
    window.onShown([&](TMainForm &form) {
        lines = form.errors().lines();
        // Wait until the list has drawn the wrapped warning (or give up).
        platform::Application::pumpUntil(
            [&] {
                memo = form.errors().grab();
                return textBands(memo) >= 4;
            },
            10000);
        form.form().close();
    });

    EXPECT_EQ(runFromArguments({"-e", design, folder.file("long.swf")}), int(kExportWarnings));
    // "Error #1", the warning's one line (more than 300 characters), an empty last line.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_GT(lines[1].size(), 300u);
    ASSERT_FALSE(memo.empty());
    // Unwrapped, the list would show two lines of text; wrapped, the warning takes several.
    EXPECT_GE(textBands(memo), 4) << "the long warning is not wrapped";
    if (HasFailure())
        memo.savePng(artefactPath("long-warning.png"));
}

// How a user closes the warnings list: its "Close" button, or Escape.
enum class CloseBy { Button, Escape };

// The list of an export's warnings closes as a user closes it on a desktop without a window
// manager (no title bar, so no close button but the window's own): pextor then ends with the
// export's flags as when the window is closed any other way. Without a way to close it, the
// studio that waits for pextor would wait for ever.
void closeTheWarningsList(WindowPextorWindow &window, CloseBy way) {
    ScratchFolder folder;
    SwfProductionManager manager;
    const std::string design = saveDesignWithWarning(folder);
    std::string buttonText;
    bool buttonInside = false;
    bool closed = false;
    platform::WindowImage image;
    window.onShown([&](TMainForm &form) {
        platform::PushButton *button = form.closeButton();
        if (button) {
            buttonText = button->text();
            const platform::Rect r = button->bounds();
            const platform::Size client = form.form().clientSize();
            buttonInside = r.left >= 0 && r.top >= 0 && r.right <= client.cx &&
                           r.bottom <= client.cy && r.top >= kErrorsMemoTop + kErrorsMemoHeight;
        }
        image = form.form().grab();
        // The key or click goes to the list once it takes input (drawn, enabled, focused).
        platform::Application::pumpUntil(
            [&] { return platform::windowReady(form.form().caption()); }, 10000);
        if (way == CloseBy::Escape)
            platform::SyntheticInput::press(platform::Key::Escape);
        else if (button)
            platform::SyntheticInput::click(
                button->clientToScreen({button->clientSize().cx / 2, button->clientSize().cy / 2}));
        closed = platform::Application::pumpUntil([&] { return !form.form().exists(); }, 5000);
        // A window the user could not close ends the test, not the whole run.
        if (!closed)
            form.form().close();
    });

    EXPECT_EQ(runFromArguments({"-e", design, folder.file("troubled.swf")}), int(kExportWarnings));
    EXPECT_TRUE(closed) << "the warnings list is still open";
    EXPECT_EQ(buttonText, kCloseButtonText);
    EXPECT_TRUE(buttonInside) << "the button is not below the list, inside the window";
    if (::testing::Test::HasFailure() && !image.empty())
        image.savePng(
            artefactPath(way == CloseBy::Escape ? "close-escape.png" : "close-button.png"));
}

TEST_F(PreviewWindowTest, TheWarningsListClosesOnItsCloseButton) {
    closeTheWarningsList(window, CloseBy::Button);
}

TEST_F(PreviewWindowTest, TheWarningsListClosesOnEscape) {
    closeTheWarningsList(window, CloseBy::Escape);
}

TEST_F(PreviewWindowTest, APreviewWithWarningsListsThemInsteadOfPlaying) {
    ScratchFolder folder;
    SwfProductionManager manager;
    const std::string design = saveDesignWithWarning(folder);
    std::string moviePath = "unset";
    std::vector<std::string> lines;
    std::vector<std::string> webView{"not looked at"};
    window.onShown([&](TMainForm &form) {
        moviePath = form.previewMoviePath();
        lines = form.errors().lines();
        webView = webViewProcesses();
        form.form().close();
    });

    const int code = runFromArguments({"-e", design, "__preview__"});

    EXPECT_EQ(code, int(kExportWarnings));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Error #1");
    EXPECT_EQ(webView, std::vector<std::string>{});
    // The temporary movie went as soon as the warnings were listed.
    EXPECT_EQ(moviePath, "");
    EXPECT_FALSE(fileExists(folder.file("__preview__")));
}

TEST_F(PreviewWindowTest, NoTemporaryFolderEndsWithAMessageAndTheFailureFlags) {
    SwfProductionManager manager;
    ScratchFolder folder;
    const std::string locked = folder.file("locked");
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const std::string unwritable = geteuid() == 0 ? folder.file("missing/deeper") : locked;
    const char *old = std::getenv("TMPDIR");
    const std::string saved = old ? old : "";
    setenv("TMPDIR", unwritable.c_str(), 1);
    bool shown = false;
    window.onShown([&](TMainForm &form) {
        shown = true;
        form.form().close();
    });

    const int code = runFromArguments({"-e", KIVO_SAMPLE_DESIGN, "__preview__"});

    if (old)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    EXPECT_EQ(code, int(kExportFailed | kExportWarnings));
    EXPECT_FALSE(shown);
    ASSERT_EQ(messages->shown().size(), 1u);
    EXPECT_EQ(messages->shown()[0].caption, kPreviewerTitle);
    EXPECT_NE(messages->shown()[0].text.find(unwritable), std::string::npos);
}

TEST_F(PreviewWindowTest, APlayerThatCannotStartGivesThePreviewFailedBox) {
    SwfProductionManager manager;
    ScratchFolder folder;
    WindowPextorWindow withoutPlayer(folder.folder());
    setPextorWindow(&withoutPlayer);
    std::string moviePath;
    withoutPlayer.onShown([&](TMainForm &form) {
        moviePath = form.previewMoviePath();
        form.form().close();
    });

    const int code = runFromArguments({"-e", KIVO_SAMPLE_DESIGN, "__preview__"});

    // The movie was written without warnings; only the window could not play it.
    EXPECT_EQ(code, 0);
    ASSERT_EQ(captions(), std::vector<std::string>{kPreviewFailedCaption});
    EXPECT_EQ(messages->shown()[0].text, kPreviewFailedText);
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_FALSE(moviePath.empty() || fileExists(moviePath));
}

} // namespace

int main(int argc, char **argv) {
    ModelClassFactory::install();
    return gui_test::runWindowTests(argc, argv, kPreviewerTitle);
}

// platform_gui on a display of its own: message boxes answered by keys, forms and their
// controls read back from the screen, and the movie player refusing a movie it cannot play.
// Each test runs in its own process on its own X server (see CMakeLists.txt).

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "platform/gui/Application.h"
#include "platform/gui/DrawingWindow.h"
#include "platform/gui/FlashPlayer.h"
#include "platform/gui/Form.h"
#include "platform/gui/Label.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/Memo.h"
#include "platform/gui/Panel.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/WindowMessageService.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using platform::Application;
using platform::MessageButtons;
using platform::MessageResult;

constexpr int kShowTimeoutMs = 10000;
constexpr int kPlayerTimeoutMs = 120000;

bool boxShown(const std::string &caption, const std::string &text) {
    for (const platform::ShownWindow &shown : platform::shownWindows())
        if (shown.title == caption && shown.message == text)
            return true;
    return false;
}

TEST(WindowMessageServiceTest, ABoxOnTheScreenAnswersWithTheButtonAKeyChooses) {
    const struct {
        const char *name;
        MessageButtons buttons;
        MessageResult defaultResult;
        platform::Key key;
        MessageResult expected;
    } rows[] = {
        {"Enter on OK", MessageButtons::Ok, MessageResult::Ok, platform::Key::Enter,
         MessageResult::Ok},
        {"Enter on Yes/No, No the default", MessageButtons::YesNo, MessageResult::No,
         platform::Key::Enter, MessageResult::No},
        {"Enter on Yes/No, Yes the default", MessageButtons::YesNo, MessageResult::Yes,
         platform::Key::Enter, MessageResult::Yes},
        {"Escape on OK/Cancel", MessageButtons::OkCancel, MessageResult::Ok, platform::Key::Escape,
         MessageResult::Cancel},
    };
    platform::WindowMessageService service;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        platform::MessageRequest request;
        request.text = std::string("Question: ") + row.name;
        request.caption = "Kivo check";
        request.icon = platform::MessageIcon::Question;
        request.buttons = row.buttons;
        request.defaultResult = row.defaultResult;
        bool seen = false;
        Application::callAfter([&] {
            seen = Application::pumpUntil([&] { return boxShown(request.caption, request.text); },
                                          kShowTimeoutMs);
            platform::focusShownWindow(request.caption);
            platform::SyntheticInput::press(row.key);
        });
        const MessageResult answer = service.show(request);
        EXPECT_TRUE(seen) << "the box never showed";
        EXPECT_EQ(int(answer), int(row.expected));
        EXPECT_FALSE(boxShown(request.caption, request.text));
    }
}

// The icon of a box's kind is drawn beside its message (the toolkit's box shows none by itself);
// a box without a kind shows none.
TEST(WindowMessageServiceTest, EachKindOfBoxShowsTheDesktopsIconOfItsKind) {
    const struct {
        const char *name;
        platform::MessageIcon icon;
        const char *expected;
    } rows[] = {
        {"warning", platform::MessageIcon::Warning, "dialog-warning"},
        {"information", platform::MessageIcon::Information, "dialog-information"},
        {"error", platform::MessageIcon::Error, "dialog-error"},
        {"question", platform::MessageIcon::Question, "dialog-question"},
        {"none", platform::MessageIcon::None, ""},
    };
    platform::WindowMessageService service;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        platform::MessageRequest request;
        request.text = std::string("A box of kind ") + row.name;
        request.caption = "Kivo check";
        request.icon = row.icon;
        bool seen = false;
        std::string icon = "(not read)";
        Application::callAfter([&] {
            seen = Application::pumpUntil([&] { return boxShown(request.caption, request.text); },
                                          kShowTimeoutMs);
            for (const platform::ShownWindow &shown : platform::shownWindows())
                if (shown.title == request.caption && shown.message == request.text)
                    icon = shown.icon;
            platform::focusShownWindow(request.caption);
            platform::SyntheticInput::press(platform::Key::Enter);
        });
        service.show(request);
        EXPECT_TRUE(seen) << "the box never showed";
        EXPECT_EQ(icon, row.expected);
    }
}

TEST(FormTest, AFormShowsItsControlsWhereTheyWerePut) {
    platform::Form form("Kivo form check", {300, 200});
    platform::Panel panel(form);
    panel.alignToParent();
    platform::Label label(panel, {10, 10}, "Errors");
    platform::Memo memo(panel, {10, 40, 290, 190});
    memo.addLine("Error #1");
    memo.addLine("first line\r\nsecond line");
    form.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return form.hasBeenShown(); }, kShowTimeoutMs));

    EXPECT_EQ(form.caption(), "Kivo form check");
    EXPECT_EQ(form.clientSize().cx, 300);
    EXPECT_EQ(form.clientSize().cy, 200);
    EXPECT_EQ(label.text(), "Errors");
    EXPECT_EQ(memo.lines(), (std::vector<std::string>{"Error #1", "first line", "second line"}));
    // A smaller outer size takes although a larger client size was set first.
    form.setSize({250, 150});
    Application::pumpUntil([&] { return form.clientSize().cx == 250; }, kShowTimeoutMs);
    EXPECT_EQ(form.clientSize().cx, 250);
    EXPECT_EQ(panel.clientSize().cx, 250);

    platform::WindowImage image;
    Application::pumpUntil(
        [&] {
            image = form.grab();
            return !image.empty() && image.at(100, 100) == platform::rgb(255, 255, 255);
        },
        kShowTimeoutMs);
    ASSERT_EQ(image.width, 250);
    // The memo's white box; outside it the form's face colour, which is not white.
    EXPECT_EQ(image.at(100, 100), platform::rgb(255, 255, 255));
    EXPECT_NE(image.at(5, 100), platform::rgb(255, 255, 255));

    bool closing = false;
    form.onClosing([&] { closing = memo.exists(); });
    form.close();
    Application::pumpUntil([&] { return !form.exists(); }, kShowTimeoutMs);
    EXPECT_TRUE(closing) << "the closing handler ran after the controls had gone";
    EXPECT_FALSE(form.exists());
    EXPECT_FALSE(memo.exists());
}

// A view that counts its paints.
class CountingView : public platform::DrawingWindowClient {
public:
    void paint(platform::Canvas &canvas, const platform::Rect &clip) override {
        ++paints;
        canvas.fillRect(clip, platform::Brush::solid(platform::rgb(0, 0, 255)));
    }
    void mouse(platform::MouseAction, const platform::MouseEvent &) override {}
    bool keyDown(const platform::KeyEvent &) override { return false; }

    int paints = 0;
};

// The studio sets the status text for each actor a change touches (hiding a scene with many
// actors sets it hundreds of times in one click): a text that painted the frame at once would
// paint the waiting stage as often, in the middle of the change.
TEST(MainFrameTest, AStatusTextIsDrawnWithTheNextPaintAndPaintsNothingAtOnce) {
    platform::MainFrame frame("Kivo status check", {500, 400});
    CountingView view;
    platform::DrawingWindow drawing(frame.rightPane(), {0, 0, 200, 150}, false, &view);
    frame.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return frame.hasBeenShown() && view.paints > 0; },
                                       kShowTimeoutMs));
    // The status bar lies below the client area: it is read from the screen.
    const platform::Rect window = frame.windowOnScreen();
    const platform::WindowImage before = platform::grabScreen();
    ASSERT_FALSE(before.empty());

    // The view waits for a paint, as the stage does after a change of the design.
    drawing.invalidateAll();
    const int paints = view.paints;
    for (int i = 0; i < 20; ++i)
        frame.setStatusText("Text actor " + std::to_string(i));
    EXPECT_EQ(view.paints, paints) << "setting the status text painted the frame's windows";
    EXPECT_EQ(frame.statusText(), "Text actor 19");

    // Both come with the loop: the view's paint and the text in the status bar's message area
    // (the left of the frame's lowest rows, empty before).
    EXPECT_TRUE(Application::pumpUntil([&] { return view.paints > paints; }, kShowTimeoutMs));
    auto statusInkChanged = [&] {
        const platform::WindowImage now = platform::grabScreen();
        for (int32_t y = window.bottom - 20; y < window.bottom; ++y)
            for (int32_t x = window.left; x < window.left + window.width() / 2; ++x)
                if (now.at(x, y) != before.at(x, y))
                    return true;
        return false;
    };
    EXPECT_TRUE(Application::pumpUntil(statusInkChanged, kShowTimeoutMs))
        << "the status text never showed";
}

// A menu entry chosen just as the frame closes (the close asked for elsewhere, the click on the
// entry already on its way): the frame stays until the loop is idle, and the entry's command
// must not run there. The menus are the toolkit's own windows, so their clicks reach them
// whatever the frame does with its own input once closed.
TEST(MainFrameTest, AClosedFrameRunsNoCommandThatReachesItAfterwards) {
    constexpr int32_t kEntry = 502;
    platform::MainFrame frame("Kivo closing check", {500, 400});
    platform::MenuItemSpec entry;
    entry.id = kEntry;
    entry.text = "&Later";
    frame.setMenuBar({{"&File", {entry}}});
    frame.onUpdate([](int32_t) {
        platform::ItemState state;
        state.enabled = true;
        return state;
    });
    std::vector<int32_t> ran;
    frame.onCommand([&](int32_t id) {
        ran.push_back(id);
        return true;
    });
    frame.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return frame.hasBeenShown(); }, kShowTimeoutMs));
    frame.activateMenuItem(kEntry);
    EXPECT_EQ(ran, std::vector<int32_t>{kEntry}) << "the entry's command while the frame is open";
    frame.requestClose();
    frame.activateMenuItem(kEntry);
    EXPECT_EQ(ran, std::vector<int32_t>{kEntry}) << "a command ran in the closed frame";
    EXPECT_TRUE(Application::pumpUntil([&] { return !frame.exists(); }, kShowTimeoutMs));
}

TEST(FlashPlayerTest, AMovieThePlayerCannotPlayEndsNotPlayingWithAReason) {
    const std::string folder = std::filesystem::temp_directory_path() / "kivo-bad-movie";
    std::filesystem::create_directories(folder);
    const std::string movie = folder + "/broken.swf";
    std::ofstream(movie, std::ios::binary) << "This is no movie at all.";

    platform::Form form("Kivo player check", {400, 300});
    platform::FlashPlayer player(form, KIVO_RUFFLE_DIR_FOR_TESTS);
    ASSERT_TRUE(player.available()) << player.failure();
    player.alignToParent();
    player.setMovie(movie);
    player.setPlaying(true);
    player.show();
    form.show();

    EXPECT_TRUE(Application::pumpUntil([&] { return player.settled(); }, kPlayerTimeoutMs));
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.failure().empty());
    std::fprintf(stderr, "player's reason: %s\n", player.failure().c_str());
    std::filesystem::remove_all(folder);
}

TEST(FlashPlayerTest, WithoutItsFilesThePlayerSaysWhereItLooked) {
    platform::Form form("Kivo player check", {400, 300});
    platform::FlashPlayer player(form, "/nonexistent-player-folder");
    EXPECT_FALSE(player.available());
    EXPECT_NE(player.failure().find("/nonexistent-player-folder"), std::string::npos);
    bool called = false;
    player.onSettled([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FALSE(player.playing());
}

} // namespace

int main(int argc, char **argv) {
    return gui_test::runWindowTests(argc, argv, "Kivo checks");
}

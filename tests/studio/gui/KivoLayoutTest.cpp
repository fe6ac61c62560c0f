// The studio as a user first meets it, on an X server of its own: it starts, and its dialogs
// open, with every control holding its text and without one size complaint of the toolkit; the
// splash sits in the middle of the screen and goes on Escape.

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/SDIDecFrame.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"

#include "../../document/DocumentTestSupport.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The toolkit's warnings and failed checks: its size complaints ("assertion 'width >= -1'
// failed", "gtk_box_gadget_distribute: size >= 0 failed", "for_size smaller than min-size").
std::vector<std::string> &toolkitLines() {
    static std::vector<std::string> lines;
    return lines;
}

GLogWriterOutput keepToolkitLine(GLogLevelFlags level, const GLogField *fields, gsize count,
                                 gpointer data) {
    if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        std::string line;
        for (gsize i = 0; i < count; ++i) {
            const auto *value = static_cast<const char *>(fields[i].value);
            if (value && fields[i].length < 0 && std::string(fields[i].key) == "MESSAGE")
                line = value;
        }
        toolkitLines().push_back(line);
    }
    return g_log_writer_default(level, fields, count, data);
}

std::string joined(const std::vector<std::string> &lines) {
    std::string all;
    for (const std::string &line : lines)
        all += "\n  " + line;
    return all;
}

class KivoLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        toolkitLines().clear();
        design = folder.file("sample.kvd");
        std::filesystem::copy_file(std::string(KIVO_SAMPLE_DESIGN), design);
        // The sample's media folders exist, so no box about made folders comes between.
        std::filesystem::create_directories(folder.file("images"));
        std::filesystem::create_directories(folder.file("audio"));
        app = std::make_unique<kivoApp>(settings);
        windows = std::make_unique<StudioWindows>(*app);
    }
    void TearDown() override {
        windows.reset();
        app.reset();
        platform::Application::pump();
    }

    document_test::TempFolder folder;
    std::string design;
    MemorySettings settings;
    std::unique_ptr<kivoApp> app;
    std::unique_ptr<StudioWindows> windows;
};

// Started on the sample, the studio opens each of these dialogs from its command; every
// control of each holds its text as shown (the dialog's own lines and entries filled in), no
// two overlap, and the toolkit complains about no size, neither at the start nor in a dialog;
// behind the dialog the stage still shows the page.
TEST_F(KivoLayoutTest, TheStudioAndItsDialogsOpenWithEveryTextInItsPlaceAndNoSizeWarning) {
    windows->start(design);
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return windows->frame().window().hasBeenShown(); }, 10000));
    platform::Application::pumpUntil([] { return false; }, 300);
    EXPECT_TRUE(toolkitLines().empty()) << "at the start:" << joined(toolkitLines());

    struct Opened {
        int32_t command;
        const char *what;
    };
    const Opened commands[] = {
        {cm::kProductionProperties, "Production Properties"},
        {cm::kSceneProperties, "Scene Properties"},
        {cm::kGridOptions, "Grid Options"},
        {cm::kTextEffectsWizard, "Text Effects Wizard"},
        {cm::kMenuWizard, "Menu Wizard"},
        {cm::kButtonWizard, "Button Wizard"},
    };
    for (const Opened &opened : commands) {
        SCOPED_TRACE(opened.what);
        toolkitLines().clear();
        std::vector<platform::LayoutProblem> problems;
        bool seen = false;
        platform::Size stage;
        platform::ScriptedUser user;
        user.when(
            "the dialog on the screen",
            [] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->isShown();
            },
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                seen = true;
                problems = dialog->layoutProblems();
                stage = app->productionManager().stageRoduzCore->getExtent();
                dialog->end(platform::kIdCancel);
            });
        user.start();
        windows->frame().runCommand(opened.command);
        platform::Application::pumpUntil([&] { return user.finished(); }, 10000);
        EXPECT_TRUE(seen) << user.gaveUpAt();
        for (const platform::LayoutProblem &problem : problems)
            ADD_FAILURE() << problem.message;
        EXPECT_TRUE(toolkitLines().empty()) << "while it opened:" << joined(toolkitLines());
        // The page stays on the stage: a wizard's new, still empty menu takes no room.
        EXPECT_LT(stage.cx, 2000);
        EXPECT_LT(stage.cy, 2000);
    }
}

// The start-up splash (started without a design) is centred on the screen, not on the main
// window's corner, and Escape closes it wherever the keyboard focus is.
TEST_F(KivoLayoutTest, TheSplashIsCentredOnTheScreenAndEscapeClosesIt) {
    // The main window away from the screen's middle, as a window manager may place it.
    windows->frame().window().setBounds({0, 0, 700, 500});
    windows->start("");
    // The splash: the one window on the screen without a title, with its picture.
    GdkRectangle splash{};
    auto splashShown = [&] {
        bool found = false;
        GList *windows = gtk_window_list_toplevels();
        for (GList *node = windows; node; node = node->next) {
            GtkWindow *window = GTK_WINDOW(node->data);
            const gchar *caption = gtk_window_get_title(window);
            GdkWindow *shown = gtk_widget_get_window(GTK_WIDGET(window));
            if (!gtk_widget_get_mapped(GTK_WIDGET(window)) || !shown || (caption && *caption) ||
                gtk_window_get_window_type(window) != GTK_WINDOW_TOPLEVEL)
                continue;
            GdkRectangle r{};
            gdk_window_get_frame_extents(shown, &r);
            if (r.width > 100 && r.height > 100 && r.width < 800) {
                splash = r;
                found = true;
            }
        }
        g_list_free(windows);
        return found;
    };
    ASSERT_TRUE(platform::Application::pumpUntil(splashShown, 10000));
    GdkScreen *screen = gdk_screen_get_default();
    const int screenWidth = gdk_screen_get_width(screen);
    const int screenHeight = gdk_screen_get_height(screen);
    const std::string where = std::to_string(splash.x) + "," + std::to_string(splash.y) + " " +
                              std::to_string(splash.width) + " x " + std::to_string(splash.height);
    EXPECT_NEAR(splash.x + splash.width / 2, screenWidth / 2, 2) << where;
    EXPECT_NEAR(splash.y + splash.height / 2, screenHeight / 2, 2) << where;

    // Escape goes to the main window's loop, yet closes the splash; the Quick Start question
    // and the start dialog that follow are cancelled.
    bool closed = false;
    platform::ScriptedUser user;
    user.when(
            "the first dialog after the splash",
            [&] {
                platform::Dialog *dialog = platform::Dialog::running();
                return dialog && dialog->isShown();
            },
            [&] {
                closed = !splashShown();
                platform::Dialog::running()->end(platform::kIdCancel);
            })
        .when(
            "the start dialog", [] { return platform::windowShown("Getting Started"); },
            [] { platform::Dialog::running()->end(platform::kIdCancel); });
    user.start();
    platform::SyntheticInput::press(platform::Key::Escape);
    EXPECT_TRUE(platform::Application::pumpUntil([&] { return user.finished(); }, 10000))
        << user.gaveUpAt();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(toolkitLines().empty()) << joined(toolkitLines());
}

} // namespace

int main(int argc, char **argv) {
    g_log_set_writer_func(keepToolkitLine, nullptr, nullptr);
    ::testing::InitGoogleTest(&argc, argv);
    if (!platform::Application::start("Kivo")) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    gui_test::failOnToolkitChecks();
    return RUN_ALL_TESTS();
}

// The main menu's and tool bars' commands that change the design, each run in the studio as a
// user runs it (the command as the menu, a button or its key sends it; the edit commands by their
// keys) and judged by what it changed: the drawing order, an actor's place, alignment or
// visibility, the new actor, kivo.ini's grid values, the stage's pixels. One row per command;
// each row starts from the sample as saved. The grid's settings are each changed alone.

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconGroup.h"
#include "didavude/window/GridOptionsDlg.h"
#include "document/banners/BannerActor.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/production/Scene.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"
#include "sequencer/window/SelectTargetDialog.h"
#include "stage/ActorIcon.h"
#include "stage/StageRoduzCore.h"
#include "studio/CommandIds.h"
#include "studio/IniSettings.h"
#include "studio/SDIDecFrame.h"

#include "../../gui/DialogInput.h"
#include "StudioWindowFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::rgb;
using studio_window_test::actorNamed;
using studio_window_test::StudioWindowFixture;

// The "key=value" lines of a section of an ini file.
std::map<std::string, std::string> iniSection(const std::string &path, const std::string &section) {
    std::ifstream in(path);
    std::map<std::string, std::string> values;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        const size_t equals = line.find('=');
        if (inside && equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

const uint32_t kHouse = rgb(190, 80, 60);
const uint32_t kDoor = rgb(100, 60, 30);
const uint32_t kSky = rgb(200, 225, 255);

// One command: what readies the design, how the dialog it opens is answered (none: it opens
// none), and what must have changed.
struct Row {
    const char *name;
    int32_t command;
    std::function<void()> prepare;
    std::function<void(platform::ScriptedUser &)> answer;
    std::function<void()> check;
    // Sent by its key (Ctrl and the letter) instead of the command.
    char key = 0;
    // On the menu bar (the justify commands are tool bar buttons only).
    bool onMenu = true;
};

// The studio on a copy of the sample with its settings in a kivo.ini of the test's own.
class KivoCommandEffectsTest : public StudioWindowFixture {
protected:
    void SetUp() override {
        config = std::make_unique<studio_window_test::ScopedVariable>("XDG_CONFIG_HOME",
                                                                      folder.file("config"));
        StudioWindowFixture::SetUp();
    }
    void TearDown() override {
        if (HasFailure())
            keepEvidence(std::string("kivo-command-effects-") +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        StudioWindowFixture::TearDown();
        config.reset();
    }
    StudioSettings &studioSettings() override { return iniSettings; }

    Scene &scene() { return *app->productionManager().getCurrentScene(); }
    Actor *actor(const char *name) { return actorNamed(*app, name); }
    // The actor's place in the drawing order (0: drawn first), -1 when it is not in the layer.
    int orderOf(const char *name) {
        const auto &children = scene().getMainLayer()->getChildren();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i]->getName() == name)
                return static_cast<int>(i);
        return -1;
    }
    Point placeOf(const char *name) {
        int16_t x = 0, y = 0;
        actor(name)->getPosition(x, y);
        return {x, y};
    }
    size_t actors() { return studio_window_test::actorCount(*app); }
    Actor *lastActor() { return scene().getMainLayer()->getChildren().back(); }
    HvRoduzCore &stageCore() { return *windows->stage().getCore(); }
    std::string iniFile() { return folder.file("config/kivo/kivo.ini"); }

    // Clicks the actor where it shows on the stage, as a user selects it; the stage takes the
    // keyboard with the click.
    void select(const char *name) {
        Actor *target = actor(name);
        ASSERT_NE(target, nullptr) << name;
        Icon *icon = findActorIconGroup(target);
        ASSERT_NE(icon, nullptr) << name;
        const platform::Rect r = icon->roduzRect();
        Point at{};
        bool found = false;
        for (int32_t y = r.top + 1; y < r.bottom && !found; y += 2)
            for (int32_t x = r.left + 1; x < r.right && !found; x += 2) {
                Icon *hit = stageCore().iconAt({x, y});
                if (hit && (hit == icon || hit->getParent() == icon)) {
                    at = {x, y};
                    found = true;
                }
            }
        ASSERT_TRUE(found) << name << " shows nowhere";
        // A click that selected nothing (sent before the stage took input) is made again.
        bool selected = false;
        for (int attempt = 0; attempt < 3 && !selected; ++attempt) {
            ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
            ASSERT_TRUE(platform::Application::pumpUntil(platform::inputSettled, 10000))
                << platform::describeShownWindows();
            // A second click on the same spot within the toolkit's double-click time would be a
            // double click, which opens the actor's editor: the previous click lies further back.
            const auto since = std::chrono::steady_clock::now() - lastClick;
            if (since < kDoubleClickGap)
                platform::Application::pumpUntil(
                    [] { return false; },
                    static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         kDoubleClickGap - since)
                                         .count()));
            platform::SyntheticInput::click(toScreen(at));
            lastClick = std::chrono::steady_clock::now();
            selected = platform::Application::pumpUntil(
                [&] {
                    return app->productionManager().getCurrentElement() == target &&
                           !stageCore().selection.empty();
                },
                attempt == 2 ? 10000 : 5000);
        }
        ASSERT_TRUE(selected) << name << " was not selected";
    }
    // Selects the whole actor as the Stage Manager's choice does (a click picks the actor's
    // start point, which cut and copy refuse), the stage holding the keyboard.
    void selectWhole(const char *name) {
        Actor *target = actor(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(platform::focusShownWindow(windows->frame().window().caption()));
        app->productionManager().setCurrentElement(target);
        ASSERT_TRUE(windows->stage().stageCore()->selectElement(1, target, nullptr));
        windows->stage().setFocus();
        ASSERT_TRUE(
            platform::Application::pumpUntil([&] { return !stageCore().selection.empty(); }, 5000));
    }
    // Presses a key on the selected actor and waits until it has moved.
    void nudgeRight(const char *name) {
        const Point before = placeOf(name);
        platform::SyntheticInput::press(platform::Key::Right);
        ASSERT_TRUE(
            platform::Application::pumpUntil([&] { return placeOf(name).x > before.x; }, 5000));
    }

    // Runs each row on the sample as saved.
    void runRows(const std::vector<Row> &rows) {
        for (const Row &row : rows) {
            SCOPED_TRACE(row.name);
            setSubjectChangedFlag(false);
            ASSERT_TRUE(app->openDesign(design));
            ASSERT_TRUE(
                platform::Application::pumpUntil([&] { return !stageImage().empty(); }, 5000));
            if (row.prepare)
                row.prepare();
            if (HasFatalFailure())
                return;
            platform::ScriptedUser user;
            if (row.answer) {
                row.answer(user);
                user.start();
            }
            if (row.onMenu) {
                windows->frame().window().updateItems();
                EXPECT_TRUE(windows->frame().window().itemState(row.command).enabled);
            }
            if (row.key) {
                platform::SyntheticInput::pressWithControl(row.key);
            } else {
                EXPECT_TRUE(windows->frame().runCommand(row.command));
            }
            if (row.answer) {
                EXPECT_TRUE(platform::Application::pumpUntil(
                    [&] { return user.finished() && !platform::Dialog::running(); },
                    user.wholePatienceMs()))
                    << "gave up at: " << user.gaveUpAt();
            }
            row.check();
        }
    }

    // A step's condition that makes `again` once more when `done` has not come 2 s after the
    // last try: input sent before the window took it is sent again.
    static std::function<bool()> retried(std::function<bool()> done, std::function<void()> again) {
        auto last = std::make_shared<std::chrono::steady_clock::time_point>(
            std::chrono::steady_clock::now());
        return [done, again, last] {
            if (done())
                return true;
            if (std::chrono::steady_clock::now() - *last > std::chrono::seconds(2)) {
                again();
                *last = std::chrono::steady_clock::now();
            }
            return false;
        };
    }

    // Answers Grid Options: `change` alters one control, then OK.
    std::function<void(platform::ScriptedUser &)> gridAnswer(std::function<void()> change,
                                                             std::function<bool()> changed) {
        return [change, changed](platform::ScriptedUser &user) {
            const auto act = [change] {
                platform::focusShownWindow("Grid Options");
                change();
            };
            const auto ok = [] {
                platform::focusShownWindow("Grid Options");
                gui_test::clickControlCentre(platform::kIdOk);
            };
            user.when(
                    "the grid options", [] { return platform::windowReady("Grid Options"); }, act)
                .when("the change shown", retried(changed, act), ok)
                .when("the grid options closed",
                      retried([] { return !platform::windowShown("Grid Options"); }, ok), [] {});
        };
    }

    // Answers a wizard by its OK as it opens.
    static std::function<void(platform::ScriptedUser &)> okTo(const char *caption) {
        return [caption](platform::ScriptedUser &user) {
            const auto ok = [caption] {
                platform::focusShownWindow(caption);
                gui_test::clickControlCentre(platform::kIdOk);
            };
            user.when(
                    caption, [caption] { return platform::windowReady(caption); }, ok)
                .when("the wizard closed",
                      retried([caption] { return !platform::windowShown(caption); }, ok), [] {});
        };
    }

    // Answers the Stage Manager, on the selected actor, with a button, then Close once the
    // actor's visibility is `visible`.
    std::function<void(platform::ScriptedUser &)> stageManager(int32_t button, const char *name,
                                                               bool visible) {
        return [this, button, name, visible](platform::ScriptedUser &user) {
            auto clicked = std::make_shared<std::chrono::steady_clock::time_point>();
            // Shown with the current actor chosen in its list.
            const auto ready = [] {
                auto *dialog = dynamic_cast<SelectTargetDialog *>(platform::Dialog::running());
                return platform::windowReady("Stage Manager") && dialog &&
                       dialog->listSelection() > 0;
            };
            user.when("the stage manager", ready,
                      [button, clicked] {
                          platform::focusShownWindow("Stage Manager");
                          gui_test::clickControlCentre(button);
                          *clicked = std::chrono::steady_clock::now();
                      })
                .when(
                    "the actor's visibility changed",
                    [this, name, visible, button, clicked] {
                        if (actor(name)->isVisible() == visible)
                            return true;
                        // A click the dialog did not take yet is made again.
                        if (std::chrono::steady_clock::now() - *clicked > std::chrono::seconds(2)) {
                            platform::focusShownWindow("Stage Manager");
                            gui_test::clickControlCentre(button);
                            *clicked = std::chrono::steady_clock::now();
                        }
                        return false;
                    },
                    [] { gui_test::clickControlCentre(platform::kIdCancel); });
        };
    }

    static constexpr std::chrono::milliseconds kDoubleClickGap{1000};
    std::chrono::steady_clock::time_point lastClick;
    std::unique_ptr<studio_window_test::ScopedVariable> config;
    IniSettings iniSettings;
};

// Bring to front, Send to back, up and down one level: the house's place in the drawing order,
// and where it lies under or over its neighbours, the stage's pixels.
TEST_F(KivoCommandEffectsTest, TheArrangeCommandsChangeTheDrawingOrder) {
    const int house = 3;
    const std::vector<Row> rows = {
        {"Bring to Front", cm::kBringToFront, [this] { select("House"); }, nullptr,
         [&] {
             EXPECT_EQ(orderOf("House"), static_cast<int>(actors()) - 1);
             // Over its door now.
             EXPECT_TRUE(stageShows({152, 222}, kHouse));
         }},
        {"Send to Back", cm::kSendToBack, [this] { select("House"); }, nullptr,
         [&] {
             EXPECT_EQ(orderOf("House"), 0);
             // Under the sky.
             EXPECT_TRUE(stageShows({102, 152}, kSky));
         }},
        {"Bring up one level", cm::kBringForward, [this] { select("House"); }, nullptr,
         [&] {
             EXPECT_EQ(orderOf("House"), house + 1);
             EXPECT_EQ(orderOf("Door"), house);
             EXPECT_TRUE(stageShows({152, 222}, kHouse));
         }},
        {"Send down one level", cm::kSendBackward, [this] { select("House"); }, nullptr,
         [&] {
             EXPECT_EQ(orderOf("House"), house - 1);
             EXPECT_EQ(orderOf("Sun"), house);
             EXPECT_TRUE(stageShows({152, 222}, kDoor));
         }},
    };
    ASSERT_EQ(orderOf("House"), house);
    ASSERT_TRUE(stageShows({152, 222}, kDoor));
    runRows(rows);
}

// The justify buttons: the selected text's alignment, and its letters' place in its frame.
TEST_F(KivoCommandEffectsTest, TheJustifyButtonsAlignTheSelectedText) {
    // The leftmost column of the text's colour inside its frame (logical x), or -1.
    const auto firstInk = [this](const char *name, uint32_t color) {
        int16_t x = 0, y = 0, w = 0, h = 0;
        actor(name)->getPosition(x, y);
        actor(name)->getSize(w, h);
        const platform::WindowImage image = stageImage();
        for (int32_t px = x; px < x + w; ++px)
            for (int32_t py = y; py < y + h; ++py) {
                const Point p = toClient({px, py});
                if (image.at(p.x, p.y) == color)
                    return px;
            }
        return -1;
    };
    const uint32_t blue = rgb(0, 0, 160);
    const auto alignment = [this] {
        return dynamic_cast<TextActor *>(actor("Centred text"))->getAlignment();
    };
    int centred = -1;
    const std::vector<Row> rows = {
        {"Justify left", cm::kJustifyLeft, [this] { select("Centred text"); }, nullptr,
         [&] {
             EXPECT_EQ(alignment(), TextActor::kLeftAlign);
             EXPECT_TRUE(platform::Application::pumpUntil(
                 [&] { return firstInk("Centred text", blue) < centred - 20; }, 3000));
         },
         0, false},
        {"Justify right", cm::kJustifyRight, [this] { select("Centred text"); }, nullptr,
         [&] {
             EXPECT_EQ(alignment(), TextActor::kRightAlign);
             EXPECT_TRUE(platform::Application::pumpUntil(
                 [&] { return firstInk("Centred text", blue) > centred + 20; }, 3000));
         },
         0, false},
        {"Justify centre", cm::kJustifyCentre,
         [this] {
             select("Centred text");
             dynamic_cast<TextActor *>(actor("Centred text"))->setAlignment(TextActor::kLeftAlign);
             actor("Centred text")->changed();
         },
         nullptr,
         [&] {
             EXPECT_EQ(alignment(), TextActor::kCenterAlign);
             EXPECT_TRUE(platform::Application::pumpUntil(
                 [&] { return std::abs(firstInk("Centred text", blue) - centred) <= 2; }, 3000));
         },
         0, false},
    };
    ASSERT_TRUE(platform::Application::pumpUntil(
        [&] { return (centred = firstInk("Centred text", blue)) > 0; }, 3000));
    runRows(rows);
}

// Grid Options with one setting changed at a time: the stage takes it, kivo.ini keeps it and
// the other two settings stay as they were.
TEST_F(KivoCommandEffectsTest, EachGridSettingIsChangedAloneAndKeptInKivoIni) {
    std::map<std::string, std::string> before;
    const auto remember = [&] {
        // The values the studio starts with when the file lacks them.
        before = {{"size", "10"}, {"snap", "1"}, {"visible", "1"}};
        for (const auto &[key, value] : iniSection(iniFile(), "Grid"))
            before[key] = value;
    };
    const auto keptBut = [&](const std::string &key, const std::string &value) {
        std::map<std::string, std::string> expected = before;
        expected[key] = value;
        EXPECT_EQ(iniSection(iniFile(), "Grid"), expected);
    };
    const auto dialog = [] { return platform::Dialog::running(); };
    const std::vector<Row> rows = {
        {"grid size", cm::kGridOptions, remember,
         gridAnswer(
             [] { gui_test::retype(GridOptionsDlg::kIdGridSize, "25"); },
             [dialog] { return dialog() && dialog()->text(GridOptionsDlg::kIdGridSize) == "25"; }),
         [&] {
             EXPECT_EQ(stageCore().getGridSize().cx, 25);
             EXPECT_EQ(stageCore().getGridSize().cy, 25);
             keptBut("size", "25");
         }},
        {"snap to grid", cm::kGridOptions, remember,
         gridAnswer(
             [] { gui_test::clickControl(GridOptionsDlg::kIdSnapToGrid); },
             [dialog] { return dialog() && !dialog()->checked(GridOptionsDlg::kIdSnapToGrid); }),
         [&] {
             EXPECT_FALSE(stageCore().getSnapToGrid());
             keptBut("snap", "0");
         }},
        {"grid shown", cm::kGridOptions, remember,
         gridAnswer(
             [] { gui_test::clickControl(GridOptionsDlg::kIdShowGrid); },
             [dialog] { return dialog() && !dialog()->checked(GridOptionsDlg::kIdShowGrid); }),
         [&] {
             EXPECT_FALSE(stageCore().getGridVisible());
             keptBut("visible", "0");
         }},
    };
    runRows(rows);
    // The size set first is still the stage's after the other two.
    EXPECT_EQ(stageCore().getGridSize().cx, 25);
    EXPECT_TRUE(stageCore().getSnapToGrid() == false);
}

// Actor visibility... (the Stage Manager): Hide and Show on the selected house; the stage stops
// and starts drawing it. Hidden, alone or with every actor, the house is no longer selected: an
// actor nobody sees is out of reach of the keys that act on the selection.
TEST_F(KivoCommandEffectsTest, ActorVisibilityHidesAndShowsTheSelectedActor) {
    const auto hiddenAndUnselected = [&] {
        EXPECT_FALSE(actor("House")->isVisible());
        // The sky is an actor too: after Hide All the scene's own colour shows there.
        EXPECT_TRUE(stageStopsShowing({102, 152}, kHouse));
        EXPECT_TRUE(stageCore().selection.empty()) << "the hidden house is still selected";
    };
    const std::vector<Row> rows = {
        {"Hide", cm::kSelectActor, [this] { select("House"); },
         stageManager(SelectTargetDialog::kIdHide, "House", false),
         [&] {
             hiddenAndUnselected();
             EXPECT_TRUE(stageShows({102, 152}, kSky));
         }},
        {"Hide All", cm::kSelectActor, [this] { select("House"); },
         stageManager(SelectTargetDialog::kIdHideAll, "House", false), hiddenAndUnselected},
        {"Show", cm::kSelectActor,
         [this] {
             // Hidden, the house is chosen as the current actor (a click cannot reach it).
             actor("House")->setVisible(false);
             app->productionManager().setCurrentElement(actor("House"));
             ASSERT_TRUE(stageShows({102, 152}, kSky));
         },
         stageManager(SelectTargetDialog::kIdShow, "House", true),
         [&] {
             EXPECT_TRUE(actor("House")->isVisible());
             EXPECT_TRUE(stageShows({102, 152}, kHouse));
         }},
    };
    runRows(rows);
}

// Each New command of the Actor menu that needs no file: one actor more, of its kind, drawn.
TEST_F(KivoCommandEffectsTest, EachNewActorCommandAddsItsKindOfActor) {
    size_t before = 0;
    const auto count = [&] { before = actors(); };
    const auto added = [&](const char *kind, std::function<bool(Actor *)> isKind) {
        return [&, kind, isKind] {
            ASSERT_EQ(actors(), before + 1) << kind;
            EXPECT_TRUE(isKind(lastActor())) << kind;
            EXPECT_EQ(app->productionManager().getCurrentElement(), lastActor());
        };
    };
    const std::vector<Row> rows = {
        {"New Text", cm::kNewText, count, nullptr,
         added("text", [](Actor *a) { return dynamic_cast<TextActor *>(a) != nullptr; })},
        {"New Multiline Text", cm::kNewMultiLineText, count, nullptr,
         added("multi-line text",
               [](Actor *a) { return dynamic_cast<MultiLineTextActor *>(a) != nullptr; })},
        {"New Rectangle", cm::kNewRectangle, count, nullptr,
         added("rectangle", [](Actor *a) { return dynamic_cast<RectangleActor *>(a) != nullptr; })},
        {"New Ellipse", cm::kNewEllipse, count, nullptr,
         added("ellipse", [](Actor *a) { return dynamic_cast<EllipseActor *>(a) != nullptr; })},
        // A line is a thin rectangle, lying or standing.
        {"New Horizontal Line", cm::kNewHorizontalLine, count, nullptr,
         added("horizontal line",
               [](Actor *a) {
                   int16_t w = 0, h = 0;
                   a->getSize(w, h);
                   return dynamic_cast<RectangleActor *>(a) != nullptr && w > 10 * h;
               })},
        {"New Vertical Line", cm::kNewVerticalLine, count, nullptr,
         added("vertical line",
               [](Actor *a) {
                   int16_t w = 0, h = 0;
                   a->getSize(w, h);
                   return dynamic_cast<RectangleActor *>(a) != nullptr && h > 10 * w;
               })},
        {"New Filled Shape", cm::kNewFilledShape, count, nullptr,
         added("filled shape",
               [](Actor *a) {
                   auto *shape = dynamic_cast<PolygonActor *>(a);
                   return shape && !shape->isOutline();
               })},
        {"New Outline Shape", cm::kNewOutlineShape, count, nullptr,
         added("outline shape",
               [](Actor *a) {
                   auto *shape = dynamic_cast<PolygonActor *>(a);
                   return shape && shape->isOutline();
               })},
        // The media actors' files lie beside the saved design.
        {"New Image Cycler", cm::kNewImageCycler, count, nullptr,
         added("image cycler",
               [](Actor *a) {
                   auto *media = dynamic_cast<MediaActor *>(a);
                   return media && !media->isAudio();
               })},
        {"New Audio", cm::kNewAudio, count, nullptr,
         added("audio",
               [](Actor *a) {
                   auto *media = dynamic_cast<MediaActor *>(a);
                   return media && media->isAudio();
               })},
    };
    runRows(rows);
}

// The wizards, answered with OK: a banner, a menu, a button.
TEST_F(KivoCommandEffectsTest, EachWizardAddsWhatItBuilds) {
    // How many actors of the main layer are of the kind.
    const auto countOf = [this](std::function<bool(Actor *)> isKind) {
        int count = 0;
        for (Actor *child : scene().getMainLayer()->getChildren())
            count += isKind(child) ? 1 : 0;
        return count;
    };
    const auto banner = [](Actor *a) { return dynamic_cast<BannerActor *>(a) != nullptr; };
    const auto menu = [](Actor *a) {
        auto *found = dynamic_cast<MenuActor *>(a);
        return found && found->style != MenuActor::kButton;
    };
    const auto button = [](Actor *a) {
        auto *found = dynamic_cast<MenuActor *>(a);
        return found && found->style == MenuActor::kButton;
    };
    int before = 0;
    const std::vector<Row> rows = {
        {"Text Effects Wizard", cm::kTextEffectsWizard, [&] { before = countOf(banner); },
         okTo("Text Effects Wizard"), [&] { EXPECT_EQ(countOf(banner), before + 1); }},
        {"Menu Wizard", cm::kMenuWizard, [&] { before = countOf(menu); }, okTo("Menu Wizard"),
         [&] { EXPECT_EQ(countOf(menu), before + 1); }},
        {"Button Wizard", cm::kButtonWizard, [&] { before = countOf(button); },
         okTo("Button Wizard"), [&] { EXPECT_EQ(countOf(button), before + 1); }},
    };
    runRows(rows);
}

// Cut, Copy and Paste by their keys on the selected house, and Undo and Redo of a key's move.
TEST_F(KivoCommandEffectsTest, TheEditKeysCutCopyPasteUndoAndRedo) {
    size_t before = 0;
    const auto houses = [this] {
        int count = 0;
        for (Actor *child : scene().getMainLayer()->getChildren())
            count += child->getName() == "House";
        return count;
    };
    const std::vector<Row> rows = {
        {"Copy then Paste", cm::kPaste,
         [&] {
             selectWhole("House");
             before = actors();
             platform::SyntheticInput::pressWithControl('c');
             // Copying changes nothing in the design.
             platform::Application::pumpUntil([] { return false; }, 200);
             EXPECT_EQ(actors(), before);
         },
         nullptr,
         [&] {
             EXPECT_TRUE(platform::Application::pumpUntil([&] { return houses() == 2; }, 5000));
             EXPECT_EQ(actors(), before + 1);
         },
         'v'},
        {"Cut", cm::kCut,
         [&] {
             selectWhole("House");
             before = actors();
         },
         nullptr,
         [&] {
             EXPECT_TRUE(platform::Application::pumpUntil([&] { return houses() == 0; }, 5000));
             EXPECT_EQ(actors(), before - 1);
             EXPECT_TRUE(stageShows({102, 152}, kSky));
         },
         'x'},
        {"Undo", cm::kUndo,
         [&] {
             selectWhole("House");
             nudgeRight("House");
         },
         nullptr,
         [&] {
             EXPECT_TRUE(platform::Application::pumpUntil(
                 [&] {
                     return placeOf("House") == (Point{80, 140});
                 },
                 5000));
         },
         'z'},
        {"Redo", cm::kRedo,
         [&] {
             selectWhole("House");
             nudgeRight("House");
             ASSERT_TRUE(windows->frame().runCommand(cm::kUndo));
             ASSERT_EQ(placeOf("House"), (Point{80, 140}));
         },
         nullptr,
         [&] {
             EXPECT_TRUE(
                 platform::Application::pumpUntil([&] { return placeOf("House").x > 80; }, 5000));
         },
         'y'},
    };
    runRows(rows);
}

} // namespace

// The studio's message boxes and value prompts used as a person would: keys and clicks on
// real windows, the settings file in a private folder, and the desktop launcher replaced by a
// recorder so that nothing is really opened.

#include "studio/BannerWizardDialog.h"
#include "studio/DesktopOpen.h"
#include "studio/DesktopTargetPolicy.h"
#include "studio/HvMessageBox.h"
#include "studio/ImageCyclerDialog.h"
#include "studio/ImageDetailsDlg.h"
#include "studio/InteractiveWizardDialog.h"
#include "studio/MenuItemDialog.h"
#include "studio/MenuPropertiesDialog.h"
#include "studio/MenuWizardDialog.h"
#include "studio/SceneDetailsDlg.h"
#include "studio/SceneDetailsForm.h"
#include "studio/StudioColorChooser.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioStagePrompts.h"
#include "studio/TextPropertiesDialog.h"
#include "studio/TextPropertiesForm.h"
#include "studio/UserInputDlg.h"
#include "studio/kivoApp.h"

#include "didavude/undo/ChangeManager.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/banners/BannerActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/ColorScript.h"
#include "document/paths/PathScript.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "document/scripts/AttributeScript.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptProfile.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "model/ColorChooser.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/ColorDialog.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/DrawingWindow.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/Form.h"
#include "platform/gui/InputDialog.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/Settings.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/WindowImage.h"
#include "sequencer/InstantActionIcon.h"
#include "sequencer/UrlLinkForm.h"
#include "sequencer/window/ActionPropertiesEditor.h"
#include "sequencer/window/ActionTriggeringDialog.h"
#include "sequencer/window/InstantActionEditDialogs.h"
#include "sequencer/window/MultiLineEditDlg.h"
#include "sequencer/window/ScriptConfigurationDialog.h"
#include "sequencer/window/SelectSceneDialog.h"
#include "sequencer/window/SelectTargetDialog.h"
#include "sequencer/window/UrlLinkEditDlg.h"
#include "stage/FontChoice.h"

#include "../../gui/DialogInput.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::Dialog;
using platform::Key;
using platform::ScriptedUser;
using platform::SyntheticInput;

// The settings file name that every message box below is given, and that settingsText() reads
// back. The checks that expect an empty text rely on SetUp having pointed XDG_CONFIG_HOME at a
// fresh folder before any box is built.
const char kIni[] = "kivo.ini";

// Every test keeps its settings in a private folder of its own.
class StudioDialogsTest : public ::testing::Test {
protected:
    // Runs before each test. It makes a new temporary folder and points XDG_CONFIG_HOME at it, so
    // settings written by one test cannot reach the next. If the folder cannot be made, the ASSERT
    // ends SetUp with a fatal failure and gtest skips the test body.
    void SetUp() override {
        // The pattern has to be a writable array because mkdtemp overwrites the six X's in place
        // with the unique suffix of the folder it creates.
        char pattern[] = "/tmp/kivo-dialogs-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The folder's real path is in pattern only once mkdtemp has succeeded. Tests also build
        // design and outside folders under root, so TearDown removes those as well.
        root = pattern;
        ::setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    }
    // Runs after each test. It drops the variable first and then deletes the whole folder, with
    // the settings file and any designs or copied images the test wrote.
    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(root);
    }
    // Returns the whole settings file as text. If the file was never written, the stream does not
    // open and nothing is inserted, so the result is empty. The "nothing was written" checks count
    // that case as empty.
    std::string settingsText() const {
        // The path comes from platform::Settings for the same name the boxes use, so the test
        // reads the file the boxes wrote and never builds the path itself.
        std::ifstream in(platform::Settings(kIni).path());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The per-test folder made in SetUp. It is also the base for the design, outside, before,
    // opened and after paths in later tests.
    std::string root;
};

// Reads a file's bytes unchanged, because the stream is opened in binary mode. A missing file
// gives an empty vector, which is why the byte comparison below first checks that the saved design
// is not empty.
std::vector<uint8_t> readBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    // The braced argument is the default end-of-stream iterator, so the vector takes everything up
    // to the end of the file.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// How many pixels of a rectangle lie between its background and its text's own colour (taken
// as its darkest pixel): a text drawn smoothly has them along every glyph's edge, one drawn
// aliased has none.
int inBetweenPixels(const platform::WindowImage &image, const platform::Rect &r,
                    uint32_t background) {
    // Adds the three channels, from 0 to 765. The pixel with the smallest sum counts as the
    // darkest.
    const auto lightness = [](uint32_t c) {
        return platform::redOf(c) + platform::greenOf(c) + platform::blueOf(c);
    };
    // The ink starts as the background colour and is replaced only by a strictly darker pixel. If
    // the rectangle is all background, or lies wholly outside the image, nothing is counted and
    // the result is 0.
    uint32_t ink = background;
    // Both passes clamp the rectangle to the image. Callers pass rectangles that can reach past
    // the image, such as a row shifted by the scroll position or a text area as wide as the whole
    // grab.
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, image.height); ++y)
        for (int32_t x = std::max(r.left, 0); x < std::min(r.right, image.width); ++x)
            if (lightness(image.at(x, y)) < lightness(ink))
                ink = image.at(x, y);
    // The second pass counts each pixel that is neither the background nor the ink. For example,
    // black text on white with grey edges counts its greys, while text drawn only in black and
    // white counts 0.
    int count = 0;
    for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, image.height); ++y)
        for (int32_t x = std::max(r.left, 0); x < std::min(r.right, image.width); ++x)
            count += image.at(x, y) != background && image.at(x, y) != ink ? 1 : 0;
    return count;
}

// Converts the middle of a control's bounds, in the dialog's client coordinates, to a screen point
// for a synthetic click. It works on a given dialog, so it can target a box the test holds
// directly, whereas clickControl below always uses Dialog::running().
platform::Point screenCentreOf(const Dialog &dialog, int32_t id) {
    const platform::Rect r = dialog.controlBounds(id);
    return dialog.clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Each row answers a new box with one key and checks both the id that run() returns and the labels
// on the buttons. The OK/Cancel row passes the literal style 1, whose buttons the row's name calls
// OK/Cancel.
TEST_F(StudioDialogsTest, EnterAndEscapeAnswerTheBoxByItsStyle) {
    const struct {
        const char *name;
        int32_t style;
        Key key;
        int32_t expected;
    } rows[] = {
        {"Yes/No, Enter", HvMessageBox::kStyleYesNo, Key::Enter, platform::kIdYes},
        {"Yes/No, Escape", HvMessageBox::kStyleYesNo, Key::Escape, platform::kIdNo},
        {"OK only, Enter", HvMessageBox::kStyleOk, Key::Enter, platform::kIdOk},
        {"OK only, Escape", HvMessageBox::kStyleOk, Key::Escape, platform::kIdCancel},
        {"OK/Cancel, Escape", 1, Key::Escape, platform::kIdCancel},
    };
    // A new box is built for each row, so no state from one answer carries into the next. The
    // settings file is shared and only checked after the loop.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The arguments are the parent (none), the message, the caption, the style, the settings
        // key "intro" and the settings file. The key is what a tick would store under.
        HvMessageBox box(nullptr, "Do you wish to view it now?", "Welcome to Kivo!", row.style,
                         "intro", kIni);
        // Before any answer, nothing is stored under "intro", so the box must still want to be
        // shown.
        ASSERT_TRUE(box.shouldShow());
        bool cancelShown = false;
        std::string first, second;
        ScriptedUser user;
        // The checks on visibility and labels run inside the step, while the box is up. After
        // run() returns they would read a closed window.
        user.when(
            "the box on the screen", [] { return platform::windowReady("Welcome to Kivo!"); },
            [&] {
                // Cancel has to be hidden only for kStyleOk. The Yes/No style and the OK/Cancel
                // style both show a second button.
                cancelShown = box.isVisible(platform::kIdCancel);
                // The labels are read through the OK and Cancel ids in every style. The Yes/No
                // style is expected to relabel those same two controls "&Yes" and "&No" rather
                // than add others.
                first = box.text(platform::kIdOk);
                second = box.text(platform::kIdCancel);
                platform::focusShownWindow("Welcome to Kivo!");
                SyntheticInput::press(row.key);
            });
        user.start();
        // run() blocks in the box's own loop while the scripted user acts on it, and returns the
        // id of the answer. Enter maps to the first button and Escape to the second or to Cancel,
        // as the rows list.
        EXPECT_EQ(box.run(), row.expected);
        EXPECT_EQ(user.gaveUpAt(), "");
        EXPECT_EQ(box.text(HvMessageBox::kIdMessage), "Do you wish to view it now?");
        // Worked for the OK-only row: cancelShown must be false, the first label must be "OK", and
        // the second control still reads "Cancel" even though it is hidden.
        EXPECT_EQ(cancelShown, row.style != HvMessageBox::kStyleOk);
        EXPECT_EQ(first, row.style == HvMessageBox::kStyleYesNo ? "&Yes" : "OK");
        EXPECT_EQ(second, row.style == HvMessageBox::kStyleYesNo ? "&No" : "Cancel");
        // Not ticked: the message is still shown next time, and nothing was written.
        EXPECT_TRUE(box.shouldShow());
    }
    // After five answered boxes the file is still empty. Answering without the tick writes no
    // settings at all.
    EXPECT_EQ(settingsText(), "");
}

// This box is built with an extra true argument and with style 4. Clicking the control with the
// Cancel id after the tick is expected to end run() with kIdNo.
TEST_F(StudioDialogsTest, ATickedBoxAnsweredNoIsNotShownAgainAndTheFileSaysSo) {
    HvMessageBox box(nullptr, "The image is shown as it will play.", "Image", 4, "image", kIni,
                     true);
    ScriptedUser user;
    // The Cancel click waits in a second step until the box reports the tick. Otherwise the click
    // could land before the checkbox has changed, and nothing would be stored.
    user.when(
            "the box on the screen", [] { return platform::windowReady("Image"); },
            [&] { SyntheticInput::click(screenCentreOf(box, HvMessageBox::kIdDoNotShow)); })
        .when(
            "the tick on the box", [&] { return box.checked(HvMessageBox::kIdDoNotShow); },
            [&] { SyntheticInput::click(screenCentreOf(box, platform::kIdCancel)); });
    user.start();
    EXPECT_EQ(box.run(), platform::kIdNo);
    EXPECT_EQ(user.gaveUpAt(), "");
    // The exact file text: a "messages" section with the box's key set to 0. The key is the one
    // passed to the constructor, not the caption.
    EXPECT_EQ(settingsText(), "[messages]\nimage=0\n");

    // A second box under the same key reads the stored 0 and declines to show. The static overload
    // gives the same answer without building a box.
    HvMessageBox again(nullptr, "The image is shown as it will play.", "Image", 0, "image", kIni);
    EXPECT_FALSE(again.shouldShow());
    EXPECT_FALSE(HvMessageBox::shouldShow("image", kIni));
    // A different key in the same file is unaffected, so one message's tick hides only that
    // message.
    HvMessageBox other(nullptr, "Attributes changed.", "Player page", 0, "attributesChanged", kIni);
    EXPECT_TRUE(other.shouldShow());
}

// Checks that the two-number prompt refuses each non-number with a box naming its field and stays
// open, takes a negative number, centres on the screen, and writes nothing on Escape.
TEST_F(StudioDialogsTest, TwoIntegersAreTakenOnlyWhenBothAreNumbers) {
    // A parent away from the screen's centre: the prompt is centred on the screen regardless.
    platform::Form parent("Kivo studio check", {200, 100});
    // The parent sits in the screen's top-left corner, so a prompt centred on its parent would
    // land far from where the later check expects it.
    parent.setBounds({0, 0, 200, 100});
    parent.show();
    // Waits up to ten seconds until the parent has really been shown, so that the prompt's
    // placement is measured against a window that is on the screen.
    ASSERT_TRUE(Application::pumpUntil([&] { return parent.hasBeenShown(); }, 10000));

    const char *kCaption = "Applet Size";
    // The caption of the refusal box. Every bad field shares it, and boxUp tells the two apart by
    // the label text.
    const char *kInvalid = UserInputDlg::kInvalidCaption;
    auto dialogUp = [=] { return platform::windowReady(kCaption); };
    auto boxUp = [=](const char *label) { return platform::windowShown(kInvalid, label); };
    // Moves the focus to a field of the running dialog and types into it. Unlike retype below, it
    // does not empty the field first.
    auto typeInto = [](int32_t id, const char *text) {
        Dialog::running()->focus(id);
        SyntheticInput::type(text);
    };
    // Both integers are written only when the prompt ends with OK, which is why width still holds
    // -5 after the Escape run below.
    int32_t width = 400, height = 300;
    platform::Rect where;
    // Set only in the step reached after the second refusal box closes, so it proves the prompt
    // survived both refusals.
    bool stayedOpen = false;
    ScriptedUser user;
    // The trace: "12a" then Enter gives the Width box; "-5" is accepted as a number; "x" in the
    // second field gives the Height box; then "7" and Enter end the prompt with OK. The result is
    // width -5 and height 7.
    user.when("the prompt on the screen", dialogUp,
              [&] {
                  where = Dialog::running()->bounds();
                  platform::focusShownWindow(kCaption);
                  typeInto(UserInputDlg::kIdFirst, "12a");
                  SyntheticInput::press(Key::Enter);
              })
        .when(
            "the box naming the first field", [&] { return boxUp("Width"); },
            [&] {
                platform::focusShownWindow(kInvalid);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the prompt alone again",
            [&] { return !platform::windowShown(kInvalid) && dialogUp(); },
            [&] {
                platform::focusShownWindow(kCaption);
                typeInto(UserInputDlg::kIdFirst, "-5");
            })
        .when(
            "the first field typed",
            [&] { return Dialog::running()->text(UserInputDlg::kIdFirst) == "-5"; },
            [&] {
                typeInto(UserInputDlg::kIdSecond, "x");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the box naming the second field", [&] { return boxUp("Height"); },
            [&] {
                platform::focusShownWindow(kInvalid);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the prompt alone once more",
            [&] { return !platform::windowShown(kInvalid) && dialogUp(); },
            [&] {
                stayedOpen = true;
                platform::focusShownWindow(kCaption);
                typeInto(UserInputDlg::kIdSecond, "7");
                SyntheticInput::press(Key::Enter);
            });
    user.start();
    // Returns true only on OK. The label arguments "Width" and "Height" are the names the refusal
    // boxes show.
    EXPECT_TRUE(
        inputTwoIntegers(&parent, kCaption, "width height", width, "Width", height, "Height"));
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(width, -5);
    EXPECT_EQ(height, 7);
    // The prompt's centre must lie within 2 pixels of (640, 512) in both directions, however far
    // the parent sits from there.
    EXPECT_NEAR((where.left + where.right) / 2, 1280 / 2, 2);
    EXPECT_NEAR((where.top + where.bottom) / 2, 1024 / 2, 2);

    // A second run types a new value and then leaves with Escape. The function must return false
    // and leave both integers as the first run set them.
    ScriptedUser leaving;
    leaving.when("the prompt on the screen", dialogUp, [&] {
        platform::focusShownWindow(kCaption);
        typeInto(UserInputDlg::kIdFirst, "99");
        SyntheticInput::press(Key::Escape);
    });
    leaving.start();
    EXPECT_FALSE(
        inputTwoIntegers(&parent, kCaption, "width height", width, "Width", height, "Height"));
    EXPECT_EQ(leaving.gaveUpAt(), "");
    EXPECT_EQ(width, -5);
}

// Three rows: typed and accepted, accepted but cut to the buffer, and left with Escape. Each
// starts from the name "Layer 1".
TEST_F(StudioDialogsTest, AStringPromptKeepsTheTextWithinItsBuffer) {
    const struct {
        const char *name;
        size_t bufferSize;
        Key key;
        bool answer;
        const char *expected;
    } rows[] = {
        {"typed and OK", 64, Key::Enter, true, "Layer 2"},
        {"cut to the buffer", 5, Key::Enter, true, "Laye"},
        {"Escape keeps the old text", 64, Key::Escape, false, "Layer 1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The name is reset for each row, so the Escape row can show that the old text survives
        // even after "Layer 2" has been typed into the field.
        std::string name = "Layer 1";
        std::string prompt;
        ScriptedUser user;
        user.when(
            "the prompt on the screen", [] { return platform::windowReady("Layer Name"); },
            [&] {
                // The label shown above the field is read while the prompt is up. It must be the
                // "Name:" passed to inputString.
                prompt = Dialog::running()->text(platform::InputDialog::kIdPrompt);
                platform::focusShownWindow("Layer Name");
                Dialog::running()->focus(platform::InputDialog::kIdText);
                SyntheticInput::type("Layer 2");
                SyntheticInput::press(row.key);
            });
        user.start();
        // The return value follows the key: true for Enter, false for Escape. The name is checked
        // separately against the row.
        EXPECT_EQ(inputString(nullptr, "Layer Name", "Name:", name, row.bufferSize), row.answer);
        EXPECT_EQ(user.gaveUpAt(), "");
        EXPECT_EQ(prompt, "Name:");
        EXPECT_EQ(name, row.expected);
    }
}

// A desktop launcher that opens nothing. It records each target in the order asked and always
// reports success, so a refusal can only come from the policy in front of it.
class RecordingLauncher : public platform::DesktopLauncher {
public:
    bool launch(const std::string &target) override {
        targets.push_back(target);
        return true;
    }
    std::vector<std::string> targets;
};

// The policy is expected to pass a web address and a document inside the design folder, and to
// refuse a javascript: address and an absolute path outside that folder.
TEST_F(StudioDialogsTest, OnlyAllowedTargetsReachTheDesktop) {
    std::filesystem::create_directories(root + "/design");
    std::ofstream(root + "/design/menu_swf.htm") << "<html></html>";
    // The relative name "menu_swf.htm" is expected to reach the launcher as a path under this
    // folder, as the final check's second entry shows.
    DesktopTargetPolicy::studio().setDesignFolder(root + "/design");
    RecordingLauncher recorder;
    // The recorder is installed for the whole process, so it is removed again before the checks.
    // Any later test then uses the normal launcher.
    platform::setDesktopLauncher(&recorder);
    EXPECT_TRUE(openUrl("http://www.example.com/support"));
    EXPECT_TRUE(openDocument("menu_swf.htm"));
    // A refused target returns false and never reaches the recorder, which is why the recorded
    // list has exactly two entries.
    EXPECT_FALSE(openUrl("javascript:alert(1)"));
    EXPECT_FALSE(openDocument("/etc/passwd"));
    platform::setDesktopLauncher(nullptr);
    DesktopTargetPolicy::studio().setDesignFolder("");
    // The recorded list also fixes the order and the resolved form: the address unchanged and the
    // document as a full path.
    EXPECT_EQ(recorder.targets, (std::vector<std::string>{"http://www.example.com/support",
                                                          root + "/design/menu_swf.htm"}));
}

// Clicks a control of the running dialog where it is on the screen.
void clickControl(int32_t id) {
    // Clicks the running dialog's control 6 pixels in from its left edge, at half its height,
    // converted to screen coordinates. There must be a running dialog, because the pointer is used
    // unchecked.
    Dialog *dialog = Dialog::running();
    const platform::Rect r = dialog->controlBounds(id);
    SyntheticInput::click(dialog->clientToScreen({r.left + 6, (r.top + r.bottom) / 2}));
}

// Empties the field through the dialog, then focuses it and types. The field ends with exactly the
// text given, whatever it held before.
void retype(int32_t id, const char *text) {
    Dialog *dialog = Dialog::running();
    dialog->setText(id, "");
    dialog->focus(id);
    SyntheticInput::type(text);
}

// A deleter that releases an ActionScript through its destroy() method rather than delete. It is
// used with unique_ptr for actions the test builds itself.
struct ActionDestroyer {
    void operator()(ActionScript *action) const { action->destroy(); }
};

// A short address and a ticked frame without a name are each refused with their box and the
// dialog stays until they are mended; then the action opens in the frame. Help asks for the
// URL Link page; Escape changes nothing.
TEST_F(StudioDialogsTest, AUrlLinkNeedsAnAddressAndANamedFrameBeforeOkTakesIt) {
    // The action starts as a plain URL action with an address. The dialog must open with that
    // address shown and the frame box unticked, with its name field disabled.
    std::unique_ptr<ActionScript, ActionDestroyer> action(new ActionScript(ActionKind::GoToUrl));
    action->setUrl("http://www.example.com/");
    std::vector<int32_t> helpAsked;
    // The help handler records each context number instead of opening help. It is reset to none
    // after the dialog closes, so later tests are not affected.
    Dialog::setHelpHandler([&](int32_t context) { helpAsked.push_back(context); });
    const char *kCaption = "URL Link";
    // True when the dialog is up without a "Kivo" box. It serves as the wait after each refusal
    // box closes.
    auto alone = [=] { return !platform::windowShown("Kivo") && platform::windowShown(kCaption); };
    std::string urlShown;
    bool frameOffShown = false;
    ScriptedUser user;
    // The trace: Help; then "ab" and Enter give the no-address box; then "abc" and the frame tick,
    // with Enter on an empty frame name, give the no-frame box; then "_blank" and Enter end the
    // dialog with OK.
    user.when(
            "the dialog on the screen", [=] { return platform::windowReady(kCaption); },
            [&] {
                Dialog *dialog = Dialog::running();
                urlShown = dialog->text(UrlLinkEditDlg::kIdUrl);
                frameOffShown = !dialog->checked(UrlLinkEditDlg::kIdInFrame) &&
                                !dialog->isEnabled(UrlLinkEditDlg::kIdFrameName);
                platform::focusShownWindow(kCaption);
                clickControl(platform::kIdHelp);
            })
        .when(
            "the help asked for", [&] { return helpAsked.size() == 1; },
            [&] {
                // A two-character address is refused here, and the three-character "abc" is
                // accepted later.
                retype(UrlLinkEditDlg::kIdUrl, "ab");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the address refused",
            [] { return platform::windowShown("Kivo", UrlLinkForm::kNoUrl); },
            [] {
                platform::focusShownWindow("Kivo");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog alone again", alone,
              [&] {
                  platform::focusShownWindow(kCaption);
                  retype(UrlLinkEditDlg::kIdUrl, "abc");
                  // Ticking "in frame" must enable the frame name field. The next step waits for
                  // that before pressing Enter on the empty name.
                  clickControl(UrlLinkEditDlg::kIdInFrame);
              })
        .when(
            "the frame name open for typing",
            [] { return Dialog::running()->isEnabled(UrlLinkEditDlg::kIdFrameName); },
            [] { SyntheticInput::press(Key::Enter); })
        .when(
            "the frame name refused",
            [] { return platform::windowShown("Kivo", UrlLinkForm::kNoFrame); },
            [] {
                platform::focusShownWindow("Kivo");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog alone once more", alone, [&] {
            platform::focusShownWindow(kCaption);
            Dialog::running()->focus(UrlLinkEditDlg::kIdFrameName);
            SyntheticInput::type("_blank");
            SyntheticInput::press(Key::Enter);
        });
    user.start();
    UrlLinkEditDlg dialog(nullptr, *action);
    // run() returns OK only after both refusals have been cleared. Each refusal box leaves the
    // dialog open rather than ending it.
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    Dialog::setHelpHandler(nullptr);
    EXPECT_EQ(urlShown, "http://www.example.com/");
    EXPECT_TRUE(frameOffShown);
    EXPECT_EQ(helpAsked, (std::vector<int32_t>{103}));
    // Ticking the frame box turns the action's kind into GoToUrlInFrame. The kind is stored as a
    // uint8_t, hence the cast on the expected value.
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToUrlInFrame));
    EXPECT_EQ(action->getUrl(), "abc");
    EXPECT_EQ(action->getFrameName(), "_blank");

    // A second dialog on the same action changes the address and leaves with Escape. The action
    // must keep "abc".
    ScriptedUser leaving;
    leaving.when(
        "the dialog once more", [=] { return platform::windowReady(kCaption); },
        [&] {
            platform::focusShownWindow(kCaption);
            retype(UrlLinkEditDlg::kIdUrl, "other.htm");
            SyntheticInput::press(Key::Escape);
        });
    leaving.start();
    UrlLinkEditDlg again(nullptr, *action);
    EXPECT_EQ(again.run(), platform::kIdCancel);
    EXPECT_EQ(leaving.gaveUpAt(), "");
    EXPECT_EQ(action->getUrl(), "abc");
}

// An intensity action's dialog opens small with its caption and value; a start time that is
// not a number and, behind "Advanced >>", a repeating cycle of 0 ms are each refused with
// their box while the dialog stays; the curve list shows its green previews; OK then writes the
// times, the value lowered to 100 % and the profile. Escape afterwards changes nothing.
TEST_F(StudioDialogsTest, TheActionPropertiesDialogRefusesBadNumbersAndWritesOnlyOnOk) {
    using D = ScriptConfigurationDialog;
    // A production with one scene of 20000 ms, made current in a manager, so that the dialog has a
    // current scene when it opens.
    ProductionManager manager;
    auto *production = new Production;
    auto *scene = new Scene(production);
    scene->setSceneName("Scene 1");
    production->insertScene(scene, -1);
    manager.setProduction(production);
    manager.setCurrentScene(scene, nullptr);
    scene->setDuration(20000);
    // The script is released through destroy() by a function-pointer deleter, as ActionDestroyer
    // does for actions.
    std::unique_ptr<AttributeScript, void (*)(AttributeScript *)> script(
        new AttributeScript(AttributeKind::Intensity), [](AttributeScript *s) { s->destroy(); });
    script->setStartTime(1000);
    script->setEndTime(2000);
    // Worked number: a target value of 5000 is shown as "50%", and a scroll position of 10001
    // comes back as 10000, the "100 %" of the comment above. That is 100 units per percent, with
    // the top held at 10000.
    script->setTargetValue(5000);

    std::vector<int32_t> helpAsked;
    Dialog::setHelpHandler([&](int32_t context) { helpAsked.push_back(context); });
    const char *kCaption = "Intensity Action";
    // The dialog counts as alone only when neither refusal box is shown.
    auto alone = [=] {
        return !platform::windowShown("Invalid Start Time") &&
               !platform::windowShown("Invalid Cycle Length") && platform::windowShown(kCaption);
    };
    std::string valueShown;
    int32_t smallHeight = 0;
    int32_t largeHeight = 0;
    bool profileHiddenAtFirst = false;
    int greenInCurveBox = 0;
    int curveNameBlend = 0;
    ScriptedUser user;
    user.when(
            "the dialog on the screen", [=] { return platform::windowReady(kCaption); },
            [&] {
                // The first look records the value text, the client height of the small dialog,
                // and whether the curve list starts at or below that height, that is, outside the
                // visible part.
                Dialog *dialog = Dialog::running();
                valueShown = dialog->text(D::kIdValueText);
                smallHeight = dialog->clientSize().cy;
                profileHiddenAtFirst = dialog->controlBounds(D::kIdCurves).top >= smallHeight;
                platform::focusShownWindow(kCaption);
                clickControl(D::kIdHelpButton);
            })
        .when(
            "the help asked for", [&] { return helpAsked.size() == 1; },
            [&] {
                // A start time that is not a number gives the "Invalid Start Time" box, whose text
                // quotes the typed value.
                retype(D::kIdStartTime, "abc");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the start time refused",
            [] {
                return platform::windowShown("Invalid Start Time",
                                             "'abc' is not a valid integer value");
            },
            [] {
                platform::focusShownWindow("Invalid Start Time");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog alone again", alone,
              [&] {
                  platform::focusShownWindow(kCaption);
                  retype(D::kIdStartTime, "1500");
                  // "1500" is accepted, and Advanced then grows the dialog. The next step waits
                  // for Advanced to be disabled and for the height to increase.
                  clickControl(D::kIdAdvanced);
              })
        .when(
            "the profile shown",
            [&] {
                Dialog *dialog = Dialog::running();
                return !dialog->isEnabled(D::kIdAdvanced) && dialog->clientSize().cy > smallHeight;
            },
            [&] {
                Dialog *dialog = Dialog::running();
                largeHeight = dialog->clientSize().cy;
                // Ticking Repeating enables the cycle length field. The next step waits for that
                // before grabbing the curve list and typing.
                clickControl(D::kIdRepeating);
            })
        .when(
            "the cycle length open for typing",
            [] { return Dialog::running()->isEnabled(D::kIdCycleLength); },
            [&] {
                // The curve list's image is scanned once. Pure green pixels are counted as the
                // chosen curve's preview, and pixels in the preview background colour mark where
                // the preview lies.
                const platform::WindowImage image = Dialog::running()->item(D::kIdCurves)->grab();
                // The rectangle starts inverted, with left at the width and right at 0, so it
                // stays empty until a background pixel is found. Each such pixel then widens it by
                // min and max.
                platform::Rect preview{image.width, image.height, 0, 0};
                for (int32_t y = 0; y < image.height; ++y)
                    for (int32_t x = 0; x < image.width; ++x) {
                        if (image.at(x, y) == 0x00FF00)
                            ++greenInCurveBox;
                        if (image.at(x, y) == ActionPropertiesForm::kPreviewBackground)
                            preview = {std::min(preview.left, x), std::min(preview.top, y),
                                       std::max(preview.right, x + 1),
                                       std::max(preview.bottom, y + 1)};
                    }
                // The curve's name, beside its preview in the closed list, left of the list's
                // arrow button.
                const int32_t itemLeft = preview.left - ActionPropertiesForm::kPreviewInset;
                // The name's rectangle starts kNameLeft from the item's left edge, which is
                // kPreviewInset left of the preview. It stops 40 pixels short of the image's right
                // edge and spans the preview's rows.
                const platform::Rect name{itemLeft + ActionPropertiesForm::kNameLeft, preview.top,
                                          image.width - 40, preview.bottom};
                // If no preview background was found, the blend count stays 0 and the smoothness
                // check fails rather than measuring the wrong area.
                if (!preview.isEmpty() && !name.isEmpty())
                    curveNameBlend = inBetweenPixels(image, name, image.at(name.left, preview.top));
                // A cycle length of 0 is refused with the box stating the range 1 to 30000.
                retype(D::kIdCycleLength, "0");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the cycle length refused",
            [] {
                return platform::windowShown("Invalid Cycle Length",
                                             "Must enter a value in the range (1 - 30000)");
            },
            [] {
                platform::focusShownWindow("Invalid Cycle Length");
                SyntheticInput::press(Key::Enter);
            })
        .when("the dialog alone once more", alone, [&] {
            platform::focusShownWindow(kCaption);
            retype(D::kIdCycleLength, "500");
            // One past the top is set directly on the scroll control, to show that OK writes the
            // value held at 10000.
            Dialog::running()->setScrollPosition(D::kIdValue, 10001);
            SyntheticInput::press(Key::Enter);
        });
    user.start();
    // OK must write the start time of 1500, the repeating profile with 500, and the value 10000,
    // and leave the end time of 2000 alone.
    EXPECT_EQ(editActionProperties(nullptr, *script), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    Dialog::setHelpHandler(nullptr);
    EXPECT_EQ(helpAsked, (std::vector<int32_t>{108}));
    EXPECT_EQ(valueShown, "50%");
    EXPECT_TRUE(profileHiddenAtFirst);
    // After Advanced, the dialog must be more than twice as tall as when it opened.
    EXPECT_GT(largeHeight, smallHeight * 2);
    EXPECT_GT(greenInCurveBox, 20) << "the selected curve's preview in the closed list";
    EXPECT_GT(curveNameBlend, 10) << "the curve's name drawn smoothly";
    EXPECT_EQ(script->getStartTime(), 1500);
    EXPECT_EQ(script->getEndTime(), 2000);
    EXPECT_EQ(script->getTargetValue(), 10000);
    ScriptProfile profile;
    script->getProfile(profile);
    EXPECT_TRUE(profile.repeating);
    EXPECT_EQ(profile.cycleLength, 500);

    // A second dialog on the same script changes the end time and leaves with Escape. The end time
    // must stay 2000.
    ScriptedUser leaving;
    leaving.when(
        "the dialog once more", [=] { return platform::windowReady(kCaption); },
        [&] {
            platform::focusShownWindow(kCaption);
            retype(D::kIdEndTime, "3000");
            SyntheticInput::press(Key::Escape);
        });
    leaving.start();
    EXPECT_EQ(editActionProperties(nullptr, *script), platform::kIdCancel);
    EXPECT_EQ(leaving.gaveUpAt(), "");
    EXPECT_EQ(script->getEndTime(), 2000);
}

// A chooser that always picks one colour, in place of the colour dialog.
class PickingColorChooser : public ColorChooser {
public:
    // A chooser that never shows a window. Each call counts in asked and returns the fixed colour
    // with success.
    explicit PickingColorChooser(uint32_t pick) : pick(pick) {}
    bool chooseColor(platform::Window *, uint32_t &color,
                     uint32_t (&)[kCustomColorCount]) override {
        ++asked;
        color = pick;
        return true;
    }
    uint32_t pick;
    int asked = 0;
};

// A path step's dialog shows its waypoint and keeps the X and Y profiles apart while the user
// switches between them; a left edge that is not a number is refused, and OK writes both
// profiles and the waypoint as one undo step. A colour change's swatch shows the chosen colour
// at once, and OK writes it.
TEST_F(StudioDialogsTest, ThePathAndColourDialogsKeepTheirOwnPartsUntilOk) {
    using D = ScriptConfigurationDialog;
    // The undo history is dropped before and after this test, so the count of one checks only what
    // this dialog's OK recorded.
    ChangeManager::dropHistory();
    ProductionManager manager;
    auto *production = new Production;
    auto *scene = new Scene(production);
    production->insertScene(scene, -1);
    manager.setProduction(production);
    manager.setCurrentScene(scene, nullptr);
    scene->setDuration(20000);
    // The waypoint's left and top come from the first two constructor arguments, as the checks for
    // "10" shown and top 20 kept bear out.
    std::unique_ptr<PathScript, void (*)(PathScript *)> path(new PathScript(10, 20, 30, 40),
                                                             [](PathScript *s) { s->destroy(); });
    path->setEndTime(1000);

    const char *kPathCaption = "Path Action";
    auto pathAlone = [=] {
        return !platform::windowShown("Invalid Left Value") && platform::windowShown(kPathCaption);
    };
    std::string leftShown;
    bool onlyPathControls = false;
    std::string xCycleShownAgain;
    ScriptedUser user;
    // The trace: Advanced; Repeating for X with 400; switch to Y, which opens non-repeating;
    // Repeating for Y with 800; back to X, which shows 400 again; a left edge of "abc" refused; 55
    // accepted with OK.
    user.when(
            "the path dialog", [=] { return platform::windowReady(kPathCaption); },
            [&] {
                Dialog *dialog = Dialog::running();
                leftShown = dialog->text(D::kIdLeft);
                // The path dialog must show the Left field and the X profile choice, and hide the
                // value and colour controls that the other kinds of action use.
                onlyPathControls =
                    dialog->isVisible(D::kIdLeft) && dialog->checked(D::kIdXProfile) &&
                    !dialog->isVisible(D::kIdValue) && !dialog->isVisible(D::kIdColor);
                platform::focusShownWindow(kPathCaption);
                clickControl(D::kIdAdvanced);
            })
        .when(
            "the profile shown", [] { return !Dialog::running()->isEnabled(D::kIdAdvanced); },
            [] { clickControl(D::kIdRepeating); })
        .when(
            "the X cycle open", [] { return Dialog::running()->isEnabled(D::kIdCycleLength); },
            [] {
                retype(D::kIdCycleLength, "400");
                // Switching to Y must show Y's own profile, non-repeating with its cycle field
                // disabled, not the 400 just typed for X.
                clickControl(D::kIdYProfile);
            })
        .when(
            "the Y profile shown",
            [] {
                Dialog *dialog = Dialog::running();
                return dialog->checked(D::kIdNonRepeating) && !dialog->isEnabled(D::kIdCycleLength);
            },
            [] { clickControl(D::kIdRepeating); })
        .when(
            "the Y cycle open", [] { return Dialog::running()->isEnabled(D::kIdCycleLength); },
            [] {
                retype(D::kIdCycleLength, "800");
                clickControl(D::kIdXProfile);
            })
        .when(
            "the X profile again",
            [] { return Dialog::running()->text(D::kIdCycleLength) == "400"; },
            [&] {
                xCycleShownAgain = Dialog::running()->text(D::kIdCycleLength);
                retype(D::kIdLeft, "abc");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the left edge refused",
            [] {
                return platform::windowShown("Invalid Left Value",
                                             "'abc' is not a valid integer value");
            },
            [] {
                platform::focusShownWindow("Invalid Left Value");
                SyntheticInput::press(Key::Enter);
            })
        .when("the path dialog alone again", pathAlone, [&] {
            platform::focusShownWindow(kPathCaption);
            // Only the left edge is retyped, so the top must stay 20 after OK.
            retype(D::kIdLeft, "55");
            SyntheticInput::press(Key::Enter);
        });
    user.start();
    EXPECT_EQ(editActionProperties(nullptr, *path), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(leftShown, "10");
    EXPECT_TRUE(onlyPathControls);
    EXPECT_EQ(xCycleShownAgain, "400");
    ScriptProfile x, y;
    path->getProfile(x);
    path->getYProfile(y);
    EXPECT_TRUE(x.repeating);
    EXPECT_EQ(x.cycleLength, 400);
    EXPECT_TRUE(y.repeating);
    EXPECT_EQ(y.cycleLength, 800);
    int16_t left = 0, top = 0;
    path->getWaypoint(left, top);
    EXPECT_EQ(left, 55);
    EXPECT_EQ(top, 20);
    // Both profiles and the waypoint are written by one OK, and they must make exactly one undo
    // step.
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u);

    const uint32_t kRed = platform::rgb(255, 0, 0);
    const uint32_t kGreen = platform::rgb(0, 255, 0);
    PickingColorChooser chooser(kGreen);
    // The picking chooser is installed for the whole process before the dialog opens, and removed
    // once the dialog closes.
    setColorChooser(&chooser);
    std::unique_ptr<ColorScript, void (*)(ColorScript *)> change(
        new ColorScript, [](ColorScript *s) { s->destroy(); });
    change->setTargetColor(kRed);
    const char *kColorCaption = "Color Action";
    // Grabs the swatch of the running dialog and returns its centre pixel. The steps compare it
    // with red and then green.
    auto swatchCentre = [] {
        Dialog *dialog = Dialog::running();
        const platform::WindowImage image = dialog->item(D::kIdSwatch)->grab();
        return image.at(image.width / 2, image.height / 2);
    };
    bool redAtFirst = false;
    ScriptedUser picking;
    picking
        .when(
            "the colour dialog",
            [&] { return platform::windowShown(kColorCaption) && swatchCentre() == kRed; },
            [&] {
                redAtFirst = true;
                platform::focusShownWindow(kColorCaption);
                // Clicking Color calls the installed chooser once. The chooser returns green, and
                // the next step waits for the swatch to show it before OK.
                clickControl(D::kIdColor);
            })
        .when(
            "the swatch turned green", [&] { return swatchCentre() == kGreen; },
            // Enter would press the focused "Color" button again.
            [] { clickControl(platform::kIdOk); });
    picking.start();
    EXPECT_EQ(editActionProperties(nullptr, *change), platform::kIdOk);
    setColorChooser(nullptr);
    EXPECT_EQ(picking.gaveUpAt(), "");
    EXPECT_TRUE(redAtFirst);
    EXPECT_EQ(chooser.asked, 1);
    // OK writes the chosen green, and the chooser was asked exactly once.
    EXPECT_EQ(change->getTargetColor(), kGreen);
    ChangeManager::dropHistory();
}

// The scene list opens for "Go to specified scene:" alone and the arrow keys pick a scene; in
// the text dialog Enter makes a new line, and the text comes back with both line-break marks.
TEST_F(StudioDialogsTest, TheSceneAndTextDialogsTakeWhatTheUserChose) {
    // Three scenes named Intro, Menu and End, in that order. The dialog's list must show them in
    // the same order.
    ProductionManager manager;
    auto *production = new Production;
    for (const char *name : {"Intro", "Menu", "End"}) {
        auto *scene = new Scene(production);
        scene->setSceneName(name);
        production->insertScene(scene, -1);
    }
    manager.setProduction(production);
    // A next-scene action opens the dialog with "next" checked, the scene list disabled and the
    // rewind time hidden.
    std::unique_ptr<ActionScript, ActionDestroyer> action(new ActionScript(ActionKind::NextScene));
    const char *kScenes = "Select Scene";
    std::vector<std::string> listed;
    bool listOffShown = false;
    ScriptedUser user;
    user.when(
            "the scene dialog", [=] { return platform::windowReady(kScenes); },
            [&] {
                Dialog *dialog = Dialog::running();
                for (int32_t i = 0; i < dialog->listCount(SelectSceneDialog::kIdScenes); ++i)
                    listed.push_back(dialog->listText(SelectSceneDialog::kIdScenes, i));
                listOffShown = dialog->checked(SelectSceneDialog::kIdNext) &&
                               !dialog->isEnabled(SelectSceneDialog::kIdScenes) &&
                               !dialog->isVisible(SelectSceneDialog::kIdRewindTime);
                platform::focusShownWindow(kScenes);
                // Choosing "go to" enables the list. The next step waits for that before sending
                // keys to it.
                clickControl(SelectSceneDialog::kIdGoTo);
            })
        .when(
            "the list open",
            [] { return Dialog::running()->isEnabled(SelectSceneDialog::kIdScenes); },
            [] {
                Dialog::running()->focus(SelectSceneDialog::kIdScenes);
                // Two Down presses are expected to select index 2, End. The next step waits for
                // that selection before OK.
                SyntheticInput::press(Key::Down);
                SyntheticInput::press(Key::Down);
            })
        .when(
            "the last scene chosen",
            [] { return Dialog::running()->selection(SelectSceneDialog::kIdScenes) == 2; },
            [] { clickControl(platform::kIdOk); });
    user.start();
    SelectSceneDialog scenes(nullptr, *action, 0);
    EXPECT_EQ(scenes.run(), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(listed, (std::vector<std::string>{"Intro", "Menu", "End"}));
    EXPECT_TRUE(listOffShown);
    // OK turns the action into GoToScene, and its destination is the third scene.
    EXPECT_EQ(action->getActionKind(), static_cast<uint8_t>(ActionKind::GoToScene));
    EXPECT_EQ(action->getDestinationScene(), production->sceneAt(2));

    const char *kText = "Multiline Text Frame";
    // The stored text uses "\r\n". The dialog must show a single "\n" between the lines and write
    // "\r\n" back, as the two checks below show.
    std::string text = "One\r\nTwo";
    std::string shown;
    ScriptedUser writer;
    writer
        .when(
            "the text dialog", [=] { return platform::windowReady(kText); },
            [&] {
                shown = Dialog::running()->text(MultiLineEditDlg::kIdText);
                platform::focusShownWindow(kText);
                retype(MultiLineEditDlg::kIdText, "Alpha");
                // Enter in this field adds a new line rather than pressing OK, as the wait for
                // "Alpha\nBeta" bears out.
                SyntheticInput::press(Key::Enter);
                SyntheticInput::type("Beta");
            })
        .when(
            "two lines typed",
            [] { return Dialog::running()->text(MultiLineEditDlg::kIdText) == "Alpha\nBeta"; },
            [] { clickControl(platform::kIdOk); });
    writer.start();
    MultiLineEditDlg editor(nullptr, text);
    EXPECT_EQ(editor.run(), platform::kIdOk);
    EXPECT_EQ(writer.gaveUpAt(), "");
    EXPECT_EQ(shown, "One\nTwo");
    EXPECT_EQ(text, "Alpha\r\nBeta");
}

// The stage's prompts are the studio's dialogs: the number prompt refuses a number outside its
// range with the class library's words and stays open, a number inside is taken; the font
// prompt is the font dialog, and Escape there leaves the font as it was.
TEST_F(StudioDialogsTest, TheStagesPromptsAreTheStudiosDialogs) {
    // The prompts object the stage uses. Each call opens a studio dialog, which the steps answer
    // as for any other window.
    StudioStagePrompts prompts;
    const char *kTitle = "Initial Shadow Depth";
    auto alone = [=] { return !platform::windowShown("Kivo") && platform::windowShown(kTitle); };
    int32_t value = 5;
    std::string shown;
    ScriptedUser user;
    user.when(
            "the prompt", [=] { return platform::windowReady(kTitle); },
            [&] {
                shown = Dialog::running()->text(platform::InputDialog::kIdText);
                platform::focusShownWindow(kTitle);
                // The value 101 is one above the top of the range given to inputNumber below. The
                // refusal box uses the caption "Kivo".
                retype(platform::InputDialog::kIdText, "101");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the range refused",
            [] { return platform::windowShown("Kivo", "Value is not in the range 0 to 100."); },
            [] {
                platform::focusShownWindow("Kivo");
                SyntheticInput::press(Key::Enter);
            })
        .when("the prompt alone again", alone, [&] {
            platform::focusShownWindow(kTitle);
            retype(platform::InputDialog::kIdText, "40");
            SyntheticInput::press(Key::Enter);
        });
    user.start();
    // The range is 0 to 100 and the starting value is 5, which the field shows as "5". The
    // accepted 40 is written back.
    EXPECT_TRUE(prompts.inputNumber(nullptr, kTitle, "Shadow (0-100%):", 0, 100, value));
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(value, 40);

    FontChoice choice;
    // The font's face name is a fixed-size character array, so strcpy sets it. After Escape it
    // must still read "Arial".
    std::strcpy(choice.logFont.lfFaceName, "Arial");
    ScriptedUser leaving;
    leaving.when(
        "the font dialog", [] { return platform::windowReady("Font Properties"); },
        [] {
            platform::focusShownWindow("Font Properties");
            SyntheticInput::press(Key::Escape);
        });
    leaving.start();
    // chooseFont returns false when the font dialog is left with Escape. leaving.finished() then
    // checks that the dialog was really shown.
    EXPECT_FALSE(prompts.chooseFont(nullptr, choice, true));
    EXPECT_TRUE(leaving.finished()) << "the font dialog was shown and left";
    EXPECT_STREQ(choice.logFont.lfFaceName, "Arial");

    // A text effect's Properties: the wizard opens on its style, its caption style dialog offers
    // the mouse-over colour only for "Flying Text", and Cancel leaves the effect as it was.
    using W = BannerWizardDialog;
    const char *kWizard = "Text Effects Wizard";
    const char *kText = "Text Properties";
    // The local name shadows the file's clickControl for the rest of this test, so the wizard's
    // clicks below land on the centre of each control.
    const auto clickControl = gui_test::clickControlCentre;
    BannerActor banner("Ticker");
    // The banner starts in the ticker tape style, which the wizard's style list must show selected
    // when it opens.
    banner.setStyle(static_cast<uint8_t>(BannerStyle::TickerTape));
    std::string styleShown;
    std::vector<bool> mouseOverOffered;
    std::vector<bool> helpOffered;
    // Both conditions are needed: the text dialog must be shown and must also be the running
    // dialog, so that the checks in lookAtTextDialog read its controls and not the wizard's.
    auto textDialogOpened = [&] {
        return platform::windowShown(kText) && Dialog::running()->caption() == kText;
    };
    // Records whether control 105 is enabled and whether Help is visible in the text dialog, then
    // leaves it with Escape. Each visit appends one entry to each list.
    auto lookAtTextDialog = [&] {
        Dialog *dialog = Dialog::running();
        mouseOverOffered.push_back(dialog->isEnabled(105));
        helpOffered.push_back(dialog->isVisible(platform::kIdHelp));
        platform::focusShownWindow(kText);
        SyntheticInput::press(Key::Escape);
    };
    // The wizard counts as alone once the text dialog is gone and the wizard is the running dialog
    // again.
    auto wizardAlone = [&] {
        return platform::windowShown(kWizard) && !platform::windowShown(kText) &&
               Dialog::running()->caption() == kWizard;
    };
    ScriptedUser wizard;
    wizard
        .when("the wizard", wizardAlone,
              [&] {
                  Dialog *dialog = Dialog::running();
                  styleShown = dialog->listText(W::kIdStyle, dialog->selection(W::kIdStyle));
                  // The text and style are set directly on the controls. Cancel at the end must
                  // discard them, leaving the text "Ticker", the ticker tape style and no
                  // children.
                  dialog->setText(W::kIdText, "Changed");
                  // Going by the step names, index 4 is the style the next step calls Flying Text
                  // and index 3 the one called Waving text.
                  dialog->setSelection(W::kIdStyle, 4);
                  platform::focusShownWindow(kWizard);
                  clickControl(W::kIdTextProperties);
              })
        .when("the text dialog for Flying Text", textDialogOpened, lookAtTextDialog)
        .when("the wizard again", wizardAlone,
              [&] {
                  Dialog::running()->setSelection(W::kIdStyle, 3);
                  platform::focusShownWindow(kWizard);
                  clickControl(W::kIdTextProperties);
              })
        .when("the text dialog for Waving text", textDialogOpened, lookAtTextDialog)
        .when("the wizard once more", wizardAlone, [&] {
            platform::focusShownWindow(kWizard);
            clickControl(platform::kIdCancel);
        });
    wizard.start();
    prompts.bannerWizard(nullptr, banner);
    EXPECT_EQ(wizard.gaveUpAt(), "");
    EXPECT_EQ(styleShown, "Ticker tape");
    // The first visit, for Flying Text, enables control 105 and the second, for Waving text, does
    // not. Neither visit shows Help.
    EXPECT_EQ(mouseOverOffered, (std::vector<bool>{true, false}));
    EXPECT_EQ(helpOffered, (std::vector<bool>{false, false}));
    EXPECT_EQ(banner.getText(), "Ticker");
    EXPECT_EQ(banner.getStyle(), static_cast<uint8_t>(BannerStyle::TickerTape));
    EXPECT_EQ(banner.getChildCount(), 0u);
}

// Checks that Browse in image mode copies a file from outside the design into its image folder and
// shows the relative name, and that in audio mode, before a save, Browse only asks for one.
TEST_F(StudioDialogsTest, TheImageDialogImportsTheChosenFileAndTheAudioDialogIsCutShort) {
    namespace fs = std::filesystem;
    const std::string design = root + "/design";
    const std::string outside = root + "/outside";
    fs::create_directories(design);
    fs::create_directories(outside);
    // A tiny file outside the design folder. Choosing it must lead to the import question and to a
    // copy under the design.
    std::ofstream(outside + "/ball.gif") << "GIF89a";
    ProductionManager manager;
    auto *production = new Production;
    // With the image folder "images" and the design at design/show.kvd, the import is expected to
    // produce design/images/ball.gif, shown as "images/ball.gif".
    production->setImageDirectory("images");
    manager.setProduction(production);
    manager.setFilePath(design + "/show.kvd");

    const char *kImage = "Image Properties";
    const char *kImport = "Import file to relative directory?";
    // The dialog must show the starting fading of 2. Down presses later move the fading to 4 and
    // the scaling from 0 to 1.
    uint8_t fading = 2;
    uint8_t scaling = 0;
    std::string name = "images/old.gif";
    std::string groupTitle, choiceLabel, shownName;
    int32_t choices = 0, fadings = 0, shownFading = -1;
    using Clock = std::chrono::steady_clock;
    // The time of the last action on the desktop's file dialog. Each step resets it, and
    // waited(ms) measures from there.
    std::optional<Clock::time_point> fileDialogSince;
    auto waited = [&](int ms) {
        return fileDialogSince && Clock::now() - *fileDialogSince > std::chrono::milliseconds(ms);
    };
    ScriptedUser user;
    user.when(
            "the image dialog", [=] { return platform::windowReady(kImage); },
            [&] {
                Dialog *dialog = Dialog::running();
                groupTitle = dialog->text(ImageDetailsDlg::kIdPathGroup);
                choiceLabel = dialog->text(ImageDetailsDlg::kIdChoiceLabel);
                shownName = dialog->text(ImageDetailsDlg::kIdFileName);
                choices = dialog->listCount(ImageDetailsDlg::kIdChoice);
                fadings = dialog->listCount(ImageDetailsDlg::kIdFading);
                shownFading = dialog->selection(ImageDetailsDlg::kIdFading);
                platform::focusShownWindow(kImage);
                clickControl(ImageDetailsDlg::kIdBrowse);
            })
        .when(
            "the file dialog settled",
            [&] {
                // The desktop's dialog fills its folder list after it is shown; keys typed
                // before that are lost.
                if (!platform::windowShown(platform::FileDialog::kOpenTitle))
                    return false;
                // The clock starts the first time the file dialog is seen, and the step then fires
                // once a second has passed.
                if (!fileDialogSince)
                    fileDialogSince = Clock::now();
                return Clock::now() - *fileDialogSince > std::chrono::milliseconds(1000);
            },
            [&] {
                platform::focusShownWindow(platform::FileDialog::kOpenTitle);
                // A "/" opens the location field.
                SyntheticInput::type("/");
                // The clock is reset so that the next step waits half a second for the location
                // field to open.
                fileDialogSince = Clock::now();
            })
        .when(
            "the location field open", [&] { return waited(500); },
            [&] {
                // The leading "/" of the absolute path was already typed to open the field, so
                // only the rest is typed. For example, "/tmp/x/outside" is typed as
                // "tmp/x/outside/ball.gif".
                SyntheticInput::type(outside.substr(1) + "/ball.gif");
                fileDialogSince = Clock::now();
            })
        .when(
            "the location typed", [&] { return waited(500); },
            [&] {
                SyntheticInput::press(Key::Enter);
                fileDialogSince = Clock::now();
            })
        .when(
            "the import question",
            [&] {
                // Should the desktop's dialog not take the path, it is closed, so the check
                // fails rather than hangs.
                if (waited(10000) && platform::windowShown(platform::FileDialog::kOpenTitle)) {
                    SyntheticInput::press(Key::Escape);
                    fileDialogSince = Clock::now();
                }
                return platform::windowShown(kImport);
            },
            [=] {
                platform::focusShownWindow(kImport);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the imported name shown",
            [=] {
                // Dialog::running() is checked before use, because between the import question
                // closing and the image dialog resuming there may be no running dialog.
                return !platform::windowShown(kImport) && Dialog::running() &&
                       Dialog::running()->text(ImageDetailsDlg::kIdFileName) == "images/ball.gif";
            },
            [=] {
                platform::focusShownWindow(kImage);
                Dialog::running()->focus(ImageDetailsDlg::kIdChoice);
                // One Down press on the choice list selects index 1, which OK writes as a scaling
                // of 1.
                SyntheticInput::press(Key::Down);
            })
        .when(
            "the scaling chosen",
            [] { return Dialog::running()->selection(ImageDetailsDlg::kIdChoice) == 1; },
            [] {
                Dialog::running()->focus(ImageDetailsDlg::kIdFading);
                SyntheticInput::press(Key::Down);
                // Two Down presses move the fading from 2 to 4. The next step waits for 4 before
                // OK.
                SyntheticInput::press(Key::Down);
            })
        .when(
            "the fading chosen",
            [] { return Dialog::running()->selection(ImageDetailsDlg::kIdFading) == 4; },
            [] { clickControl(platform::kIdOk); });
    user.start();
    // The last argument false opens the dialog in image mode. The audio dialog below passes true.
    ImageDetailsDlg image(nullptr, fading, name, scaling, false);
    EXPECT_EQ(image.run(), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(groupTitle, "Image file path & name");
    EXPECT_EQ(choiceLabel, "Scaling");
    EXPECT_EQ(shownName, "images/old.gif");
    EXPECT_EQ(choices, 2);
    EXPECT_EQ(fadings, 6);
    EXPECT_EQ(shownFading, 2);
    EXPECT_EQ(name, "images/ball.gif");
    EXPECT_EQ(scaling, 1);
    EXPECT_EQ(fading, 4);
    // The chosen file is copied into the design's image folder, not merely referred to.
    EXPECT_TRUE(fs::exists(design + "/images/ball.gif"));
    // The image dialog's size is kept so that the audio dialog can be compared with it.
    const platform::Size imageSize = image.clientSize();

    // Audio mode, before the design is saved: Browse only asks for a save, and the window
    // ends above the fading group.
    manager.setFilePath("");
    const char *kAudio = "Audio Properties";
    const char *kSaveFirst = "Save Design First";
    // In audio mode the first argument is not expected to be touched, so 9 must survive.
    uint8_t unused = 9;
    uint8_t state = 2;
    std::string clip = "audio/beep.wav";
    std::vector<std::string> states;
    bool fadingHidden = false;
    std::string audioLabel;
    std::vector<int32_t> helpAsked;
    // The help handler records the audio dialog's context number, which must be the only request
    // made.
    Dialog::setHelpHandler([&](int32_t context) { helpAsked.push_back(context); });
    ScriptedUser listener;
    listener
        .when(
            "the audio dialog", [=] { return platform::windowReady(kAudio); },
            [&] {
                Dialog *dialog = Dialog::running();
                for (int32_t i = 0; i < dialog->listCount(ImageDetailsDlg::kIdChoice); ++i)
                    states.push_back(dialog->listText(ImageDetailsDlg::kIdChoice, i));
                fadingHidden = !dialog->isVisible(ImageDetailsDlg::kIdFading) &&
                               !dialog->isVisible(ImageDetailsDlg::kIdFadingLabel);
                audioLabel = dialog->text(ImageDetailsDlg::kIdChoiceLabel);
                platform::focusShownWindow(kAudio);
                clickControl(platform::kIdHelp);
            })
        .when(
            "the audio help asked for", [&] { return helpAsked.size() == 1; },
            [] { clickControl(ImageDetailsDlg::kIdBrowse); })
        .when(
            "the save request", [=] { return platform::windowReady(kSaveFirst); },
            [=] {
                platform::focusShownWindow(kSaveFirst);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the audio dialog alone again",
            [=] { return !platform::windowShown(kSaveFirst) && platform::windowShown(kAudio); },
            [=] {
                platform::focusShownWindow(kAudio);
                SyntheticInput::press(Key::Escape);
            });
    listener.start();
    ImageDetailsDlg audio(nullptr, unused, clip, state, true);
    // Escape ends the audio dialog with Cancel. The clip and its state must stay as they were.
    EXPECT_EQ(audio.run(), platform::kIdCancel);
    Dialog::setHelpHandler(nullptr);
    EXPECT_EQ(listener.gaveUpAt(), "");
    EXPECT_EQ(helpAsked, (std::vector<int32_t>{101}));
    EXPECT_EQ(states, (std::vector<std::string>{"stop", "loop", "single play"}));
    EXPECT_TRUE(fadingHidden);
    EXPECT_EQ(audioLabel, "Initial state");
    EXPECT_EQ(clip, "audio/beep.wav");
    EXPECT_EQ(state, 2);
    EXPECT_EQ(unused, 9);
    const platform::Size audioSize = audio.clientSize();
    // The audio dialog must be as wide as the image dialog but shorter, ending between the bottom
    // of the choice list and the top of the fading group, with one pixel of slack.
    EXPECT_EQ(audioSize.cx, imageSize.cx);
    EXPECT_LT(audioSize.cy, imageSize.cy);
    EXPECT_LE(audioSize.cy, audio.controlBounds(ImageDetailsDlg::kIdFadingGroup).top + 1);
    EXPECT_GE(audioSize.cy, audio.controlBounds(ImageDetailsDlg::kIdChoice).bottom);
}

// The stage manager lists the scene, its layer and the actors; a click on an actor's entry
// chooses it, Hide on the scene is refused with its box, Hide on the actor strikes its eye out
// at once, and OK hands the actor back. The rows' texts are drawn smoothly, as the panes' are.
TEST_F(StudioDialogsTest, TheStageManagerChoosesAndHidesTheClickedActor) {
    // A production with one scene named Intro, current together with its main layer, and one red
    // rectangle named "box" on that layer.
    ProductionManager manager;
    auto *production = new Production;
    auto *scene = new Scene(production);
    scene->setSceneName("Intro");
    production->insertScene(scene, -1);
    manager.setProduction(production);
    manager.setCurrentScene(scene, scene->getMainLayer());
    auto *box = new RectangleActor(0xFF0000, 10, 20, 30, 40);
    box->setName("box");
    scene->addActor(box, scene->getMainLayer());
    // The box's row index is the scene's child count plus one, after the scene's row and its
    // children's rows. With one child, the main layer, this gives 2.
    const int boxEntry = static_cast<int>(scene->getChildren().size()) + 1;
    const char *kCaption = "Stage Manager";
    std::string prompt;
    bool propertiesHidden = false;
    int firstSelection = -2;
    platform::WindowImage hidden;
    std::vector<int> rowTextBlend;
    ScriptedUser user;
    // Casts the running dialog to the stage manager's type, to reach its list window and
    // selection.
    auto dialog = [] { return static_cast<SelectTargetDialog *>(Dialog::running()); };
    auto entryPoint = [=](int index) {
        platform::DrawingWindow &list = dialog()->listWindow();
        // Each row is 32 pixels high. The click is at x 200 and at the row's middle, minus the
        // scroll offset. For example, row 2 with no scroll gives y 80.
        return list.clientToScreen({200, index * 32 + 16 - list.scrollPosition().y});
    };
    user.when(
            "the stage manager", [=] { return platform::windowReady(kCaption); },
            [&] {
                prompt = dialog()->text(SelectTargetDialog::kIdPrompt);
                propertiesHidden = !dialog()->isVisible(SelectTargetDialog::kIdProperties);
                // Starts at -2 so that an unrecorded value is told apart from the -1 the list must
                // report before anything is chosen.
                firstSelection = dialog()->listSelection();
                platform::focusShownWindow(kCaption);
                SyntheticInput::click(entryPoint(0));
            })
        .when(
            "the scene chosen", [=] { return dialog()->listSelection() == 0; },
            [] { clickControl(SelectTargetDialog::kIdHide); })
        .when(
            "the scene refused", [] { return platform::windowReady("Scene not allowed"); },
            [] { SyntheticInput::press(Key::Enter); })
        .when(
            "the box clicked", [=] { return !platform::windowShown("Scene not allowed"); },
            [=] { SyntheticInput::click(entryPoint(boxEntry)); })
        .when(
            "the box chosen", [=] { return dialog()->listSelection() == boxEntry; },
            [] { clickControl(SelectTargetDialog::kIdHide); })
        .when(
            "the box hidden",
            [&] {
                // The step waits for two things: the actor hidden in the model, and the list
                // repainted with the struck-out eye, a red pixel 9 pixels in and 6 down in the
                // box's row.
                if (box->isVisible())
                    return false;
                platform::DrawingWindow &list = dialog()->listWindow();
                hidden = list.grab();
                // The row's top in the list window's image is its index times 32, minus the scroll
                // offset.
                const int32_t top = boxEntry * 32 - list.scrollPosition().y;
                return hidden.at(3 + 6, top + 6) == platform::rgb(0xD0, 0, 0);
            },
            [&] {
                // The scene's and the layer's rows, neither selected now: dark text on the
                // window's colour, beside the thumbnail.
                const int32_t scroll = dialog()->listWindow().scrollPosition().y;
                // Rows 0 and 1 are the scene and its layer, neither selected by now, so their text
                // is dark on the window colour.
                for (int i : {0, 1}) {
                    platform::Rect item = SelectTargetForm::itemRect(i);
                    item.top -= scroll;
                    item.bottom -= scroll;
                    // This rectangle named box hides the actor pointer box inside the loop. It is
                    // the row's thumbnail, computed from the row's bounds and the entry's depth.
                    const platform::Rect box = SelectTargetForm::thumbnailBox(
                        item, dialog()->form().entries()[static_cast<size_t>(i)].depth);
                    const platform::Rect texts{box.right + SelectTargetForm::kMargin, item.top,
                                               hidden.width, item.bottom};
                    rowTextBlend.push_back(
                        inBetweenPixels(hidden, texts, hidden.at(box.right + 1, item.top + 1)));
                }
                clickControl(platform::kIdOk);
            });
    user.start();
    DesignElement *chosen = nullptr;
    // The dialog writes the chosen element through the pointer it is given, which must be the box
    // after OK.
    SelectTargetDialog stageManager(nullptr, &chosen, SelectTargetMode::StageManager, nullptr);
    EXPECT_EQ(stageManager.run(), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(prompt, SelectTargetForm::promptFor(SelectTargetMode::StageManager));
    EXPECT_TRUE(propertiesHidden);
    EXPECT_EQ(firstSelection, -1);
    EXPECT_EQ(chosen, box);
    EXPECT_FALSE(box->isVisible());
    // The refused Hide on the scene must have left the scene visible.
    EXPECT_TRUE(scene->isVisible());
    ASSERT_EQ(rowTextBlend.size(), 2u);
    EXPECT_GT(rowTextBlend[0], 10) << "the scene's row drawn smoothly";
    EXPECT_GT(rowTextBlend[1], 10) << "the layer's row drawn smoothly";
}

// The fields start with the prefix "images/spin", the extension "gif", the count "4", the interval
// "100", the state 1 and no scaling. With 40 as the dialog's third argument, an interval of 30 is
// refused and 40 is taken.
TEST_F(StudioDialogsTest, TheCyclerDialogStaysOpenUntilTheIntervalCoversAFrame) {
    const char *kCycler = "Image Cycler";
    ImageCyclerForm::Fields fields{"images/spin", "gif", "4", "100", 1, false};
    std::string shownPrefix;
    int32_t shownState = -1;
    ScriptedUser user;
    user.when(
            "the cycler dialog", [=] { return platform::windowReady(kCycler); },
            [&] {
                Dialog *dialog = Dialog::running();
                shownPrefix = dialog->text(ImageCyclerDialog::kIdPrefix);
                shownState = dialog->selection(ImageCyclerDialog::kIdState);
                platform::focusShownWindow(kCycler);
                retype(ImageCyclerDialog::kIdInterval, "30");
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the interval refused",
            [] {
                return platform::windowShown(ImageCyclerForm::kProblemCaption,
                                             ImageCyclerForm::kBelowFrameProblem);
            },
            [] {
                platform::focusShownWindow(ImageCyclerForm::kProblemCaption);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the cycler dialog alone again",
            [=] {
                return !platform::windowShown(ImageCyclerForm::kProblemCaption) &&
                       platform::windowShown(kCycler);
            },
            [=] {
                platform::focusShownWindow(kCycler);
                retype(ImageCyclerDialog::kIdInterval, "40");
                clickControl(ImageCyclerDialog::kIdScale);
            })
        .when(
            "scaling ticked",
            [] { return Dialog::running()->checked(ImageCyclerDialog::kIdScale); },
            [] { clickControl(platform::kIdOk); });
    user.start();
    // The fields are written back into the same struct on OK. The count must still read "4",
    // because it was never changed.
    ImageCyclerDialog dialog(nullptr, fields, 40);
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(shownPrefix, "images/spin");
    EXPECT_EQ(shownState, 1);
    EXPECT_EQ(fields.interval, "40");
    EXPECT_TRUE(fields.scale);
    EXPECT_EQ(fields.count, "4");
}

// An existing action's triggering: Close instead of Cancel, the owner's controls off for Start
// of Scene, Properties refused while there is no target (whose place shows the missing-target
// picture), a time past the scene refused by OK and by Close alike (the box tells why, the
// dialog stays open for a correction and the action keeps its time), then Close keeps a
// corrected time. A new action dismissed with Escape is deleted.
// A production of one scene 5000 ms long, current in its manager, with a red box on it.
struct BoxOnAScene {
    // Builds a production with one scene of 5000 ms, current with its main layer in the manager,
    // and a red box named "box" on that layer. Members are built before this body runs, so the
    // manager exists when it is used.
    BoxOnAScene() {
        auto *production = new Production;
        scene = new Scene(production);
        production->insertScene(scene, -1);
        manager.setProduction(production);
        manager.setCurrentScene(scene, scene->getMainLayer());
        scene->setDuration(5000);
        box = new RectangleActor(0xFF0000, 10, 20, 30, 40);
        box->setName("box");
        scene->addActor(box, scene->getMainLayer());
    }
    ProductionManager manager;
    Scene *scene = nullptr;
    RectangleActor *box = nullptr;
};

TEST_F(StudioDialogsTest, TheTriggeringDialogKeepsAValidTimeAndDropsANewActionOnCancel) {
    BoxOnAScene stage;
    RectangleActor *box = stage.box;
    auto *show = new ActionScript(ActionKind::Show);
    show->setStartTime(1000);
    // The action is attached to the box on StartOfScene at 1000 ms. The triggering dialog must
    // show 1000 and keep the owner's controls disabled for that trigger.
    box->addScript(TriggerEvent::StartOfScene, show);
    const char *kCaption = "Action Triggering";
    const char *kNoTarget = "No Target Actor";
    const char *kBadTime = "Invalid trigger time";
    auto dialog = [] { return static_cast<ActionTriggeringDialog *>(Dialog::running()); };
    using F = ActionTriggeringForm;
    std::string closeText, timeShown;
    bool ownerOff = false, differentOn = false, changeTargetOn = false;
    uint32_t ringPixel = 0;
    int ownerTextBlend = 0, targetTextBlend = 0;
    // The texts right of each box's thumbnail (2 pixels in, 50 wide, 5 before the text).
    const auto textBlend = [](platform::DrawingWindow &picture) {
        const platform::WindowImage image = picture.grab();
        return inBetweenPixels(image, {57, 0, image.width, image.height}, image.at(1, 1));
    };
    // The buttons that apply the typed time, each tried in turn with a time past the scene.
    struct Refusal {
        const char *button;
        int32_t id;
        bool stayedOpen = false;
        int32_t timeKept = -1;
    };
    // OK is tried first and then Close, each with 9999, which is past the scene's 5000 ms.
    Refusal refusals[] = {{"OK", platform::kIdOk}, {"Close", platform::kIdCancel}};
    ScriptedUser user;
    user.when(
            "the triggering dialog", [=] { return platform::windowReady(kCaption); },
            [&] {
                closeText = dialog()->text(platform::kIdCancel);
                timeShown = dialog()->text(F::kIdTime);
                ownerOff =
                    !dialog()->isEnabled(F::kIdChangeActor) && !dialog()->isEnabled(F::kIdOnActor);
                differentOn = dialog()->checked(F::kIdDifferentActor);
                changeTargetOn = dialog()->isEnabled(F::kIdChangeTarget);
                platform::focusShownWindow(kCaption);
                clickControl(F::kIdProperties);
            })
        .when(
            "the missing target told", [=] { return platform::windowReady(kNoTarget); },
            [=] {
                platform::focusShownWindow(kNoTarget);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the dialog alone again",
            [&] {
                if (platform::windowShown(kNoTarget))
                    return false;
                // The step waits until the target picture shows the missing-target drawing,
                // checked by a red pixel at (13, 10). Only then are the pictures' texts measured.
                ringPixel = dialog()->targetPicture().grab().at(13, 10);
                return ringPixel == platform::rgb(0xC0, 0, 0);
            },
            [&] {
                ownerTextBlend = textBlend(dialog()->ownerPicture());
                targetTextBlend = textBlend(dialog()->targetPicture());
                platform::focusShownWindow(kCaption);
                retype(F::kIdTime, "9999");
                clickControl(refusals[0].id);
            });
    // Adds two steps for each button: close the refusal box, then record and type again. After the
    // last button, "2500" and Close end the dialog.
    for (size_t i = 0; i < std::size(refusals); ++i) {
        // The steps capture plain pointers into the array, which lives until the end of the test
        // and so outlives every step.
        Refusal *refusal = &refusals[i];
        const Refusal *next = i + 1 < std::size(refusals) ? &refusals[i + 1] : nullptr;
        user.when(
                std::string("the time refused by ") + refusal->button,
                [=] { return platform::windowReady(kBadTime); },
                [=] {
                    platform::focusShownWindow(kBadTime);
                    SyntheticInput::press(Key::Enter);
                })
            .when(
                std::string("the dialog still open after ") + refusal->button,
                [=] { return !platform::windowShown(kBadTime) && platform::windowReady(kCaption); },
                [=] {
                    refusal->stayedOpen = dialog() != nullptr;
                    // Each refusal must leave the action's start time at 1000, so a refused time
                    // is never written, not even in part.
                    refusal->timeKept = show->getStartTime();
                    platform::focusShownWindow(kCaption);
                    retype(F::kIdTime, next ? "9999" : "2500");
                    clickControl(next ? next->id : platform::kIdCancel);
                });
    }
    user.start();
    // The dialog ends through Close, so it returns the Cancel id. The corrected 2500 is written
    // all the same.
    EXPECT_EQ(ActionTriggeringDialog::edit(nullptr, *show, false), platform::kIdCancel);
    EXPECT_EQ(user.gaveUpAt(), "");
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.button);
        EXPECT_TRUE(refusal.stayedOpen) << "the dialog stays open for a correction";
        EXPECT_EQ(refusal.timeKept, 1000);
    }
    // A dialog that closed on a refused time leaves steps the user never took.
    ASSERT_TRUE(user.finished());
    EXPECT_EQ(closeText, "Close");
    EXPECT_EQ(timeShown, "1000");
    EXPECT_TRUE(ownerOff);
    EXPECT_TRUE(differentOn);
    EXPECT_TRUE(changeTargetOn);
    EXPECT_GT(ownerTextBlend, 10) << "the owner's description drawn smoothly";
    EXPECT_GT(targetTextBlend, 10) << "\"none\" drawn smoothly";
    EXPECT_EQ(show->getStartTime(), 2500);
    // The existing action must stay attached to the box after the dialog closes.
    EXPECT_NE(box->findTriggerOf(show), nullptr);

    auto *added = new ActionScript(ActionKind::Show);
    // A new action on MouseClicked, opened with the third argument true and left with Escape.
    // Afterwards the box must have no script on that trigger.
    box->addScript(TriggerEvent::MouseClicked, added);
    ScriptedUser canceller;
    canceller.when(
        "the new action's dialog", [=] { return platform::windowReady(kCaption); },
        [=] {
            platform::focusShownWindow(kCaption);
            SyntheticInput::press(Key::Escape);
        });
    canceller.start();
    EXPECT_EQ(ActionTriggeringDialog::edit(nullptr, *added, true), platform::kIdCancel);
    EXPECT_EQ(canceller.gaveUpAt(), "");
    EXPECT_EQ(box->firstScript(TriggerEvent::MouseClicked), nullptr);
    EXPECT_NE(box->findTriggerOf(show), nullptr);
}

// "Properties..." takes the typed time first: a time outside the action's bounds is refused with
// its box, and the action's own dialog opens after it all the same; the dialog then shows the
// time the action kept.
TEST_F(StudioDialogsTest, TriggeringPropertiesTellsWhyATypedTimeWasNotTaken) {
    // An intensity action from 1000 to 2000 ms on the box's MouseClicked trigger, targeting the
    // box itself.
    BoxOnAScene stage;
    RectangleActor *box = stage.box;
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setStartTime(1000);
    fade->setEndTime(2000);
    fade->setTarget(box);
    box->addScript(TriggerEvent::MouseClicked, fade);
    // Installs the editor that Properties calls, here the intensity dialog. It is removed again
    // once the triggering dialog has closed.
    ActionTriggeringDialog::setScriptEditor([](platform::Control &parent, TargetedScript &script) {
        editActionProperties(&parent, static_cast<AttributeScript &>(script));
    });
    const char *kCaption = "Action Triggering";
    const char *kBadTime = "Invalid trigger time";
    const char *kProperties = "Intensity Action";
    using F = ActionTriggeringForm;
    bool propertiesBeforeBox = false;
    std::string timeAfter;
    ScriptedUser user;
    user.when(
            "the triggering dialog", [=] { return platform::windowReady(kCaption); },
            [=] {
                platform::focusShownWindow(kCaption);
                // Past the action's own end time.
                retype(F::kIdTime, "2500");
                clickControl(F::kIdProperties);
            })
        .when(
            "the time refused", [=] { return platform::windowReady(kBadTime); },
            [&] {
                // Recorded while the refusal box is up. False means the action's own dialog had
                // not opened before the box.
                propertiesBeforeBox = platform::windowShown(kProperties);
                platform::focusShownWindow(kBadTime);
                SyntheticInput::press(Key::Enter);
            })
        .when(
            "the action's own dialog",
            [=] { return !platform::windowShown(kBadTime) && platform::windowReady(kProperties); },
            [=] {
                platform::focusShownWindow(kProperties);
                SyntheticInput::press(Key::Escape);
            })
        .when(
            "the triggering dialog alone again",
            [=] { return !platform::windowShown(kProperties) && platform::windowReady(kCaption); },
            [&] {
                timeAfter = Dialog::running()->text(F::kIdTime);
                platform::focusShownWindow(kCaption);
                clickControl(platform::kIdCancel);
            });
    user.start();
    EXPECT_EQ(ActionTriggeringDialog::edit(nullptr, *fade, false), platform::kIdCancel);
    ActionTriggeringDialog::setScriptEditor(nullptr);
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_FALSE(propertiesBeforeBox);
    // After the action's dialog is left with Escape, the triggering dialog's time field must show
    // the kept 1000, not the typed 2500.
    EXPECT_EQ(timeAfter, "1000");
    EXPECT_EQ(fade->getStartTime(), 1000);
}

// Enter and Escape keep answering a dialog after a button the user pressed was disabled under
// the focus, and after a button opened a dialog or box of its own that has closed again: Escape
// cancels, Enter is the dialog's OK (not the button that opened the other window once more).
TEST_F(StudioDialogsTest, EnterAndEscapeAnswerTheDialogAfterItsButtonsDidTheirWork) {
    // A scene with two boxes. The fade on the owner targets the other box, a Show action on
    // MouseDown has no target, and a menu has its first item linked and its second unlinked.
    BoxOnAScene stage;
    RectangleActor *owner = stage.box;
    auto *other = new RectangleActor(0x0000FF, 60, 20, 30, 40);
    stage.scene->addActor(other, stage.scene->getMainLayer());
    auto *fade = new AttributeScript(AttributeKind::Intensity);
    fade->setStartTime(1000);
    fade->setEndTime(2000);
    fade->setTarget(other);
    owner->addScript(TriggerEvent::MouseClicked, fade);
    auto *untargeted = new ActionScript(ActionKind::Show);
    untargeted->setStartTime(1000);
    owner->addScript(TriggerEvent::MouseDown, untargeted);
    MenuActor menu(false);
    MenuItem &linked = *menu.items.at(0);
    auto *goTo = new ActionScript(ActionKind::GoToUrl);
    goTo->setUrl("http://www.example.com/");
    linked.setLink(goTo);
    MenuItem &unlinked = *menu.items.at(1);

    using T = ActionTriggeringForm;
    // Each row names the dialog, how to run it, the button to press, the window that button opens
    // or none if it disables itself, the key to press afterwards, and the id the run must return.
    const struct {
        const char *name;
        const char *caption;
        std::function<int32_t()> run;
        int32_t button;
        // The window the button opens (closed with Escape); null when the button is disabled.
        const char *opens;
        Key key;
        int32_t expected;
    } rows[] = {
        {"Action Properties: Advanced, then Escape", "Intensity Action",
         [&] {
             ScriptConfigurationDialog dialog(nullptr, *fade);
             return dialog.run();
         },
         ScriptConfigurationDialog::kIdAdvanced, nullptr, Key::Escape, platform::kIdCancel},
        {"Menu Item Properties: Clear, then Escape", "Menu Item Properties",
         [&] {
             MenuItemDialog dialog(nullptr, linked);
             return dialog.run();
         },
         MenuItemDialog::kIdClearLink, nullptr, Key::Escape, platform::kIdCancel},
        {"Menu Item Properties: Add... and Link To:, then Enter", "Menu Item Properties",
         [&] {
             MenuItemDialog dialog(nullptr, unlinked);
             return dialog.run();
         },
         MenuItemDialog::kIdEditLink, "Link To:", Key::Enter, platform::kIdOk},
        {"Action Triggering: Change Target..., then Enter", "Action Triggering",
         [&] { return ActionTriggeringDialog::edit(nullptr, *fade, false); }, T::kIdChangeTarget,
         "Select Target Actor", Key::Enter, platform::kIdOk},
        {"Action Triggering: Properties... without a target, then Enter", "Action Triggering",
         [&] { return ActionTriggeringDialog::edit(nullptr, *untargeted, false); },
         T::kIdProperties, "No Target Actor", Key::Enter, platform::kIdOk},
        {"Text Properties: Font..., then Enter", "Text Properties",
         [&] {
             TextPropertiesDialog dialog(nullptr, *menu.textDecoration, "", "Menu Item",
                                         TextPropertiesForm::kWizardFlags);
             return dialog.run();
         },
         TextPropertiesDialog::kIdFont, "Font Properties", Key::Enter, platform::kIdOk},
        {"Menu Wizard: Properties..., then Enter", "Menu Wizard",
         [&] {
             MenuWizardDialog dialog(nullptr, menu);
             return dialog.run();
         },
         InteractiveWizardDialog::kIdItemProperties, "Menu Item Properties", Key::Enter,
         platform::kIdOk},
    };
    // Each row gets a new ScriptedUser, so the steps of one row never wait on another row's
    // windows.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedUser user;
        user.when(
            "the dialog", [&] { return platform::windowReady(row.caption); },
            [&] {
                platform::focusShownWindow(row.caption);
                clickControl(row.button);
            });
        // A button that opens a window is followed by Escape in that window. Otherwise the step
        // waits until the pressed button is disabled while it holds the focus.
        if (row.opens)
            user.when(
                "the window the button opened", [&] { return platform::windowReady(row.opens); },
                [&] {
                    platform::focusShownWindow(row.opens);
                    SyntheticInput::press(Key::Escape);
                });
        else
            user.when(
                "the button disabled", [&] { return !Dialog::running()->isEnabled(row.button); },
                [] {});
        // The key is pressed only once any opened window is gone and the dialog is ready again.
        user.when(
                "the dialog alone again",
                [&] {
                    return (!row.opens || !platform::windowShown(row.opens)) &&
                           platform::windowReady(row.caption);
                },
                [&] {
                    platform::focusShownWindow(row.caption);
                    SyntheticInput::press(row.key);
                })
            // A key the dialog did not take: the user gives up and closes what is open.
            .when(
                "the dialog closed by the key",
                [&] {
                    return !platform::windowShown(row.caption) &&
                           (!row.opens || !platform::windowShown(row.opens));
                },
                [] {});
        user.start();
        // row.run() blocks until the dialog ends, and its return value must be the row's expected
        // id, OK for Enter and Cancel for Escape.
        EXPECT_EQ(row.run(), row.expected);
        // Pumps for up to 60 seconds after the dialog ends, so that the last step, which waits for
        // the windows to close, can run. Its return value is not checked; gaveUpAt() is.
        platform::Application::pumpUntil(
            [&] { return user.finished() || !user.gaveUpAt().empty(); }, 60000);
        EXPECT_EQ(user.gaveUpAt(), "");
    }
}

// The studio's colour chooser is the desktop's colour dialog: Escape keeps the colour and the
// custom colours, Enter takes the colour shown.
TEST_F(StudioDialogsTest, TheColourDialogTakesTheShownColourOnEnterAndNothingOnEscape) {
    // One chooser is used for both runs, with no parent window.
    StudioColorChooser chooser(nullptr);
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Enter" : "Escape");
        uint32_t color = platform::rgb(200, 30, 60);
        // The custom colours start at zero except the first entry, which must survive both Escape
        // and Enter.
        uint32_t custom[ColorChooser::kCustomColorCount] = {};
        custom[0] = platform::rgb(1, 2, 3);
        platform::ScriptedUser user;
        user.when(
            "the colour dialog",
            [] { return platform::windowReady(platform::ColorDialog::kTitle); },
            [accept] {
                platform::focusShownWindow(platform::ColorDialog::kTitle);
                platform::SyntheticInput::press(accept ? platform::Key::Enter
                                                       : platform::Key::Escape);
            });
        user.start();
        EXPECT_EQ(chooser.chooseColor(nullptr, color, custom), accept);
        EXPECT_EQ(user.gaveUpAt(), "");
        // Both keys leave the colour as it was. Enter returns true with the colour the dialog
        // showed, which is the one passed in.
        EXPECT_EQ(color, platform::rgb(200, 30, 60));
        EXPECT_EQ(custom[0], platform::rgb(1, 2, 3));
    }
}

// The wizards' inner dialogs: a link cleared in the item dialog stays cleared after Cancel (whose
// button then reads "Close"), the text style dialog from a wizard has no Help and takes bold on
// OK, and an emptied item height in the appearance dialog becomes 10. A button's Properties
// opens the Button Wizard, whose OK builds the button.
// A design made elsewhere keeps its text as Windows-1252 bytes. Read back from its file, every
// text dialog shows those characters ("é", not an empty field nor two letters), OK takes them
// back as the very bytes, and the design saved again is the same file byte for byte.
TEST_F(StudioDialogsTest, AnOldDesignsAccentedTextOpensInEveryTextDialogAndIsSavedBackAsItWas) {
    // A studio app with settings kept in memory, so nothing is written to the settings folder. The
    // new design gives a production to fill.
    MemorySettings settings;
    kivoApp app(settings);
    app.newDesign();
    StudioProductionManager &manager = app.productionManager();
    // word holds the text in the design's single-byte form, and shownWord the UTF-8 the dialogs
    // are expected to show for it.
    const std::string word = "Caf\xE9 au lait";
    const std::string shownWord = "Caf\xC3\xA9 au lait";
    {
        Scene *scene = manager.getProduction()->sceneAt(0);
        scene->setSceneName("Sc\xE8ne "
                            "\x80");
        auto *text = new TextActor(word, 0, 10, 10, 120, 20);
        scene->addActor(text, scene->getMainLayer());
        auto *setText = new ActionScript(ActionKind::SetText);
        setText->setText(word);
        text->addScript(TriggerEvent::MouseClicked, setText);
        auto *link = new ActionScript(ActionKind::GoToUrlInFrame);
        link->setUrl("http://example.com/caf\xE9.htm");
        link->setFrameName("m\xE9nu");
        text->addScript(TriggerEvent::MouseDown, link);
        auto *lines = new MultiLineTextActor(0, 10, 40, 200, 60);
        lines->setLines({word + "\r\n", "na\xEFve \x93quoted\x94"});
        scene->addActor(lines, scene->getMainLayer());
        auto *menu = new MenuActor(false);
        menu->items.at(0)->setCaption(word);
        scene->addActor(menu, scene->getMainLayer());
        menu->rebuild();
        auto *banner = new BannerActor(word);
        banner->setStyle(static_cast<uint8_t>(BannerStyle::TickerTape));
        scene->addActor(banner, scene->getMainLayer());
        banner->rebuild();
    }
    const std::string before = root + "/before";
    const std::string after = root + "/after";
    // The design is written and read back, so every dialog below works on text that came from a
    // file, not on strings the test set directly.
    ASSERT_TRUE(manager.writeFile(before, kDesignFileId));
    ASSERT_TRUE(manager.readFile(before, kDesignFileId, true));
    // Saved at once, as the reader left it (the reader renames an old layer), to compare with.
    const std::string opened = root + "/opened";
    // writeFile appends ".kvd", as readBytes below opens opened + ".kvd".
    ASSERT_TRUE(manager.writeFile(opened, kDesignFileId));
    Scene *scene = manager.getProduction()->sceneAt(0);
    const std::vector<Actor *> &actors = scene->getMainLayer()->getChildren();
    // The four read back, among whatever a new design starts with.
    TextActor *text = nullptr;
    MultiLineTextActor *lines = nullptr;
    MenuActor *menu = nullptr;
    BannerActor *banner = nullptr;
    // Keeps the first actor of each type among the layer's children and ignores any later one.
    for (Actor *actor : actors) {
        text = text ? text : dynamic_cast<TextActor *>(actor);
        lines = lines ? lines : dynamic_cast<MultiLineTextActor *>(actor);
        menu = menu ? menu : dynamic_cast<MenuActor *>(actor);
        banner = banner ? banner : dynamic_cast<BannerActor *>(actor);
    }
    ASSERT_TRUE(text && lines && menu && banner);
    ActionScript *setText = nullptr;
    ActionScript *link = nullptr;
    // Walks the groups of both triggers. Each script found on MouseClicked becomes setText and
    // each on MouseDown becomes link, so the last one of each wins.
    for (TriggerEvent event : {TriggerEvent::MouseClicked, TriggerEvent::MouseDown})
        for (ScriptGroup *group : text->findTrigger(event)->getGroups())
            for (AbstractScript *script : group->getScripts())
                (event == TriggerEvent::MouseClicked ? setText : link) =
                    dynamic_cast<ActionScript *>(script);
    ASSERT_TRUE(setText && link);

    // Each dialog: the control that must show the text, what it must show, and how to open it.
    struct Row {
        const char *caption;
        int32_t id;
        std::string shown;
        std::function<void()> open;
    };
    StudioStagePrompts prompts;
    // The instant action editors are installed before editInstantAction is called for the Set Text
    // and URL Link rows.
    installInstantActionEditors();
    std::string contents = text->getText();
    std::string paragraphs = lines->getText();
    const Row rows[] = {
        {"Edit Text Frame", platform::InputDialog::kIdText, shownWord,
         [&] {
             EXPECT_TRUE(prompts.inputString(nullptr, "Edit Text Frame", "Contents:", contents,
                                             contents.size()));
             text->setText(contents);
         }},
        {"Multiline Text Frame", MultiLineEditDlg::kIdText,
         shownWord + "\nna\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D",
         [&] {
             MultiLineEditDlg dialog(nullptr, paragraphs);
             EXPECT_EQ(dialog.run(), platform::kIdOk);
         }},
        {"Set Text", platform::InputDialog::kIdText, shownWord,
         [&] { EXPECT_TRUE(editInstantAction(nullptr, *setText, false)); }},
        {"URL Link", UrlLinkEditDlg::kIdUrl, "http://example.com/caf\xC3\xA9.htm",
         [&] { EXPECT_TRUE(editInstantAction(nullptr, *link, false)); }},
        {"Menu Item Properties", MenuItemDialog::kIdCaption, shownWord,
         [&] {
             MenuItemDialog dialog(nullptr, *menu->items.at(0));
             EXPECT_EQ(dialog.run(), platform::kIdOk);
         }},
        {"Text Effects Wizard", BannerWizardDialog::kIdText, shownWord,
         [&] { prompts.bannerWizard(nullptr, *banner); }},
        {"Scene Properties", SceneDetailsForm::kIdName, "Sc\xC3\xA8ne \xE2\x82\xAC",
         [&] {
             SceneDetailsForm form(*scene, manager);
             SceneDetailsDlg dialog(nullptr, form);
             EXPECT_EQ(dialog.run(), platform::kIdOk);
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.caption);
        std::string shown;
        ScriptedUser user;
        user.when(
            "the dialog", [&] { return platform::windowReady(row.caption); },
            [&] {
                // shownText reads what the control displays. It is compared with the UTF-8 form,
                // while the model is checked in its byte form after the loop.
                shown = Dialog::running()->shownText(row.id);
                platform::focusShownWindow(row.caption);
                // OK is clicked without typing, so each dialog must write back exactly the bytes
                // it was given.
                gui_test::clickControlCentre(platform::kIdOk);
            });
        user.start();
        row.open();
        EXPECT_TRUE(user.finished()) << user.gaveUpAt();
        EXPECT_EQ(shown, row.shown);
    }
    EXPECT_EQ(text->getText(), word);
    EXPECT_EQ(paragraphs, word + "\r\nna\xEFve \x93quoted\x94");
    EXPECT_EQ(setText->getText(), word);
    EXPECT_EQ(link->getUrl(), "http://example.com/caf\xE9.htm");
    EXPECT_EQ(link->getFrameName(), "m\xE9nu");
    EXPECT_EQ(menu->items.at(0)->getCaption(), word);
    EXPECT_EQ(banner->getText(), word);
    // The scene name, like every other text, comes back as its original bytes after OK.
    EXPECT_EQ(scene->getSceneName(), "Sc\xE8ne \x80");

    // Writes the design again after all dialogs and compares it with the copy saved straight after
    // reading, byte for byte.
    ASSERT_TRUE(manager.writeFile(after, kDesignFileId));
    const std::vector<uint8_t> first = readBytes(opened + ".kvd");
    EXPECT_FALSE(first.empty());
    EXPECT_TRUE(first == readBytes(after + ".kvd")) << "the design saved again differs";
}

TEST_F(StudioDialogsTest, TheWizardsInnerDialogsWriteWhatTheUserChose) {
    ProductionManager manager;
    // A new production from the manager, used later for the Button Wizard's scene.
    manager.setProduction(manager.newProduction());
    MenuActor menu(false);
    MenuItem &item = *menu.items.at(0);
    const std::string caption = item.getCaption();
    // The item is given a link, so the dialog opens with "Edit..." and a link text other than
    // "None".
    item.setLink(new ActionScript(ActionKind::GoToScene));

    const char *kItem = "Menu Item Properties";
    std::string linkBefore, editBefore;
    ScriptedUser user;
    user.when(
            "the item dialog", [=] { return platform::windowReady(kItem); },
            [&] {
                Dialog *dialog = Dialog::running();
                linkBefore = dialog->text(MenuItemDialog::kIdLinkText);
                editBefore = dialog->text(MenuItemDialog::kIdEditLink);
                platform::focusShownWindow(kItem);
                retype(MenuItemDialog::kIdCaption, "typed");
                // Clear must turn Cancel into Close, the link text into "None" and Edit into
                // Add..., and must disable itself. The next step checks all four before pressing
                // Close.
                clickControl(MenuItemDialog::kIdClearLink);
            })
        .when(
            "the link cleared",
            [] {
                Dialog *dialog = Dialog::running();
                return dialog->text(platform::kIdCancel) == "Close" &&
                       dialog->text(MenuItemDialog::kIdLinkText) == "None" &&
                       dialog->text(MenuItemDialog::kIdEditLink) == "Add..." &&
                       !dialog->isEnabled(MenuItemDialog::kIdClearLink);
            },
            [] { clickControl(platform::kIdCancel); });
    user.start();
    {
        MenuItemDialog dialog(nullptr, item);
        // Close returns the Cancel id. The cleared link stays cleared, but the typed caption is
        // dropped.
        EXPECT_EQ(dialog.run(), platform::kIdCancel);
    }
    EXPECT_TRUE(user.finished()) << user.gaveUpAt();
    EXPECT_NE(linkBefore, "None");
    EXPECT_EQ(editBefore, "Edit...");
    EXPECT_EQ(item.getLink(), nullptr);
    EXPECT_EQ(item.getCaption(), caption);

    const char *kText = "Text Properties";
    bool helpShown = true, boldOffered = false;
    ScriptedUser styler;
    styler
        .when(
            "the text dialog", [=] { return platform::windowReady(kText); },
            [&] {
                Dialog *dialog = Dialog::running();
                helpShown = dialog->isVisible(platform::kIdHelp);
                boldOffered = dialog->isEnabled(TextPropertiesDialog::kIdBold);
                platform::focusShownWindow(kText);
                clickControl(TextPropertiesDialog::kIdBold);
            })
        .when(
            "bold ticked", [] { return Dialog::running()->checked(TextPropertiesDialog::kIdBold); },
            [] { clickControl(platform::kIdOk); });
    styler.start();
    TextDecoration &style = *menu.textDecoration;
    // Bold on hover starts off, so the tick made in the dialog and accepted with OK must turn it
    // on.
    style.boldOnHover = false;
    {
        TextPropertiesDialog dialog(nullptr, style, "", "Menu Item",
                                    TextPropertiesForm::kWizardFlags);
        EXPECT_EQ(dialog.run(), platform::kIdOk);
    }
    EXPECT_TRUE(styler.finished()) << styler.gaveUpAt();
    EXPECT_FALSE(helpShown);
    EXPECT_TRUE(boldOffered);
    EXPECT_TRUE(style.boldOnHover);

    const char *kLooks = "Menu Item Appearance";
    ScriptedUser looker;
    looker.when(
        "the appearance dialog", [=] { return platform::windowReady(kLooks); },
        [&] {
            // The item height field is emptied directly and OK is clicked. A starting height of 24
            // must become 10.
            Dialog::running()->setText(MenuPropertiesDialog::kIdItemHeight, "");
            platform::focusShownWindow(kLooks);
            clickControl(platform::kIdOk);
        });
    looker.start();
    menu.itemHeight = 24;
    {
        MenuPropertiesDialog dialog(nullptr, menu);
        EXPECT_EQ(dialog.run(), platform::kIdOk);
    }
    EXPECT_TRUE(looker.finished()) << looker.gaveUpAt();
    EXPECT_EQ(menu.itemHeight, 10);

    // A button's Properties on the stage opens the Button Wizard; OK builds the button.
    Scene *scene = manager.getProduction()->sceneAt(0);
    manager.setCurrentScene(scene, nullptr);
    // A MenuActor built with true, added to the current scene. OK in the Button Wizard must give
    // it the button style and one group.
    auto *button = new MenuActor(true);
    scene->addActor(button, scene->getMainLayer());
    const char *kWizard = "Button Wizard";
    ScriptedUser wizardUser;
    wizardUser.when(
        "the button wizard", [=] { return platform::windowReady(kWizard); },
        [=] {
            platform::focusShownWindow(kWizard);
            clickControl(platform::kIdOk);
        });
    wizardUser.start();
    StudioStagePrompts prompts;
    prompts.buttonWizard(nullptr, *button);
    EXPECT_TRUE(wizardUser.finished()) << wizardUser.gaveUpAt();
    EXPECT_EQ(button->style, MenuActor::kButton);
    EXPECT_EQ(button->getChildren().size(), 1u) << "one group for the button's item";
}

} // namespace

// The third argument 0 keeps any GSETTINGS_BACKEND already set in the environment, and sets memory
// only when the variable is absent.
int main(int argc, char **argv) {
    // The desktop's file dialog keeps its settings in memory, not in a settings daemon.
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    return gui_test::runWindowTests(argc, argv, "Kivo checks");
}

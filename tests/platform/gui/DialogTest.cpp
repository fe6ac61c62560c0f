// Dialogs built from layout tables, used as a person would: the controls where the table puts
// them, typed into, answered with Enter and Escape, and bad input keeping the dialog open.

#include "platform/gui/Dialog.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "platform/gui/Application.h"
#include "platform/gui/InputDialog.h"
#include "platform/gui/ScriptedUser.h"
#include "platform/gui/SyntheticInput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::ControlKind;
using platform::Dialog;
using platform::ScriptedUser;
using platform::SyntheticInput;

// The label's id matters as well, because its text names the field in the problem box.
constexpr int32_t kIdValue = 1001;
constexpr int32_t kIdValueLabel = 1004;
constexpr int32_t kIdTick = 101;
constexpr int32_t kIdWhite = 300;

// Rectangles are left, top, width and height in dialog units; the edit is the first field, and the
// frame is sunken.
const platform::DialogControl kRows[] = {
    {kIdValueLabel, ControlKind::Label, {7, 10, 70, 8}, "Width"},
    {kIdValue, ControlKind::Edit, {80, 8, 60, 14}, ""},
    {kIdTick, ControlKind::CheckBox, {7, 30, 120, 10}, "Keep it"},
    {kIdWhite, ControlKind::Frame, {7, 50, 40, 20}, "", platform::DialogStyle::Sunken},
    {platform::kIdOk, ControlKind::DefaultButton, {150, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {150, 24, 50, 14}, "Cancel"},
};
// Template id, caption, width and height in dialog units, then the help context (0 here) and the
// rows.
const platform::DialogTemplate kLayout{27999, "Kivo dialog check", 210, 80, 0, kRows};

// The problem box takes this caption and the label's text, so a test can find it by both.
const char kProblemCaption[] = "Invalid value entered. Please try again.";

// Edits a copy of one integer and a flag; the caller's values change only after OK.
class WidthDialog : public Dialog {
public:
    // The dialog holds references to the caller's variables, which must outlive it.
    WidthDialog(int32_t &width, bool &keep) : Dialog(kLayout), width(width), keep(keep) {}

protected:
    // Copies the caller's values into the controls.
    void toControls() override {
        setInteger(kIdValue, width);
        setChecked(kIdTick, keep);
    }
    // Returning a request refuses OK: the message is shown and the dialog stays open. Returning
    // nullopt lets it close with kIdOk once the values are written back.
    std::optional<platform::MessageRequest> fromControls() override {
        const std::optional<int32_t> value = integer(kIdValue);
        if (!value) {
            platform::MessageRequest problem;
            problem.text = text(kIdValueLabel);
            problem.caption = kProblemCaption;
            problem.icon = platform::MessageIcon::Warning;
            return problem;
        }
        // The caller's variables change only on this path, so Cancel and refused input leave them
        // as they were.
        width = *value;
        keep = checked(kIdTick);
        return std::nullopt;
    }

private:
    int32_t &width;
    bool &keep;
};

bool dialogUp() { return platform::windowShown(kLayout.caption); }

// Takes the control's rectangle in client pixels, finds its middle and turns it into screen
// coordinates for a synthetic click.
platform::Point centreOnScreen(const Dialog &dialog, int32_t id) {
    const platform::Rect r = dialog.controlBounds(id);
    return dialog.clientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

TEST(DialogTest, BadInputKeepsTheDialogOpenWithItsMessageUntilItIsMended) {
    int32_t width = 7;
    bool keep = false;
    WidthDialog dialog(width, keep);
    bool stayedOpen = false;
    ScriptedUser user;
    // Each step waits until its condition holds, then acts; the steps run in order, and a step
    // whose condition never comes true leaves its name in gaveUpAt.
    user.when("the dialog on the screen", dialogUp,
              [&] {
                  platform::focusShownWindow(kLayout.caption);
                  dialog.focus(kIdValue);
                  // "12a" is no whole number, so Enter makes fromControls refuse it and bring up
                  // the warning.
                  SyntheticInput::type("12a");
                  SyntheticInput::press(platform::Key::Enter);
              })
        .when(
            "the box about the bad value",
            [] { return platform::windowShown(kProblemCaption, "Width"); },
            [] {
                // Enter dismisses the warning and returns to the dialog, which is still open.
                platform::focusShownWindow(kProblemCaption);
                SyntheticInput::press(platform::Key::Enter);
            })
        .when(
            "the box gone, the dialog still there",
            [&] { return !platform::windowShown(kProblemCaption) && dialogUp(); },
            [&] {
                // Read before OK succeeds, this records that the refused Enter did not end run().
                stayedOpen = dialog.isRunning();
                platform::focusShownWindow(kLayout.caption);
                dialog.focus(kIdValue);
                // Focusing the field selects its text, so "-42" replaces the refused "12a".
                SyntheticInput::type("-42");
                // Clicking the checkbox's centre ticks it; the next step waits for the tick before
                // pressing Enter.
                SyntheticInput::click(centreOnScreen(dialog, kIdTick));
            })
        .when(
            "the tick shown", [&] { return dialog.checked(kIdTick); },
            [&] {
                dialog.focus(kIdValue);
                SyntheticInput::press(platform::Key::Enter);
            });
    user.start();
    // run() blocks in the dialog's loop while the scripted user acts, and returns the id of the
    // button that ended it.
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(width, -42);
    EXPECT_TRUE(keep);
}

TEST(DialogTest, EscapeCancelsAndTheCallersValuesStay) {
    int32_t width = 7;
    bool keep = true;
    WidthDialog dialog(width, keep);
    platform::WindowImage image;
    ScriptedUser user;
    // toPixels converts the table rectangle from dialog units, so the edit's centre can be sampled
    // in the grabbed image.
    const platform::Rect edit = dialog.toPixels(kRows[1].rect);
    const platform::Point editMiddle{(edit.left + edit.right) / 2, (edit.top + edit.bottom) / 2};
    user.when(
        "the dialog painted on the screen",
        [&] {
            // The image is grabbed again on each check until the edit's field shows white, so the
            // dialog is known to be painted and not just mapped.
            image = dialog.grab();
            return dialogUp() &&
                   image.at(editMiddle.x, editMiddle.y) == platform::rgb(255, 255, 255);
        },
        [&] {
            platform::focusShownWindow(kLayout.caption);
            dialog.focus(kIdValue);
            SyntheticInput::type("99");
            // Escape ends the dialog with kIdCancel, and the typed 99 never reaches width.
            SyntheticInput::press(platform::Key::Escape);
        });
    user.start();
    EXPECT_EQ(dialog.run(), platform::kIdCancel);
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    EXPECT_EQ(width, 7);
    EXPECT_TRUE(keep);

    // The table's rectangles in dialog units are where the controls are on the screen: the
    // edit's white field inside its rectangle, the dialog's face colour just outside it.
    ASSERT_FALSE(image.empty());
    // Dialog units scale alike across the dialog: the edit starts at 80 of 210 units across and
    // 8 of 80 units down.
    const platform::Size client = dialog.clientSize();
    // For example, a client 420 pixels wide puts the edit's left at 420 * 80 / 210 = 160, give or
    // take one pixel.
    EXPECT_NEAR(dialog.controlBounds(kIdValue).left, client.cx * 80 / 210, 1);
    EXPECT_NEAR(dialog.controlBounds(kIdValue).top, client.cy * 8 / 80, 1);
    // Three pixels left of the edit lies the dialog's face colour, not the white field.
    EXPECT_NE(image.at(edit.left - 3, editMiddle.y), platform::rgb(255, 255, 255));
}

// Typing as soon as the dialog shows goes into its first field, though the OK button lies
// higher up; a field the set-up focused itself keeps the focus.
TEST(DialogTest, TypingAtOnceGoesIntoTheFirstField) {
    int32_t width = 7;
    bool keep = false;
    WidthDialog dialog(width, keep);
    ScriptedUser user;
    // There is no focus call here: the dialog itself puts the keyboard in the first edit, so "42"
    // lands there and replaces the 7 shown.
    user.when("the dialog on the screen", dialogUp, [&] {
        platform::focusShownWindow(kLayout.caption);
        SyntheticInput::type("42");
        SyntheticInput::press(platform::Key::Enter);
    });
    user.start();
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    EXPECT_EQ(width, 42);
}

TEST(DialogTest, IntegersAreReadOnlyWhenTheWholeFieldIsANumber) {
    int32_t width = 0;
    bool keep = false;
    WidthDialog dialog(width, keep);
    const struct {
        const char *text;
        std::optional<int32_t> expected;
    } rows[] = {
        {"12", 12},
        {" -5 ", -5},
        {"+3", 3},
        {"-2147483648", INT32_MIN},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"2147483648", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    // integer() allows blanks around the number and a sign in front. It refuses trailing text,
    // inner blanks, hex, an empty or sign-only field, and values beyond int32_t, so INT32_MIN
    // parses but 2147483648 does not.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        dialog.setText(kIdValue, row.text);
        EXPECT_EQ(dialog.integer(kIdValue), row.expected);
    }
}

// 300 is the scroll bar's id, and kHelpLayout's 120 is the help context the Help button reports.
const platform::DialogControl kHelpRows[] = {
    {300, ControlKind::ScrollBar, {7, 7, 120, 10}, ""},
    {platform::kIdOk, ControlKind::DefaultButton, {7, 30, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {62, 30, 50, 14}, "Cancel"},
    {platform::kIdHelp, ControlKind::Button, {117, 30, 50, 14}, "&Help"},
};
const platform::DialogTemplate kHelpLayout{23, "Kivo help check", 175, 50, 120, kHelpRows};

TEST(DialogTest, TheHelpButtonAsksForTheDialogsOwnHelpPage) {
    std::vector<int32_t> asked;
    // The handler is static and shared by all dialogs, so it is cleared again at the end of the
    // test.
    Dialog::setHelpHandler([&](int32_t context) { asked.push_back(context); });
    Dialog dialog(kHelpLayout);
    ScriptedUser user;
    user.when(
            "the dialog on the screen", [] { return platform::windowReady("Kivo help check"); },
            [&] { SyntheticInput::click(centreOnScreen(dialog, platform::kIdHelp)); })
        .when(
            "the help asked for", [&] { return !asked.empty(); },
            [&] {
                platform::focusShownWindow("Kivo help check");
                SyntheticInput::press(platform::Key::Escape);
            });
    user.start();
    // Help does not end the dialog; the Escape that follows does, with kIdCancel.
    EXPECT_EQ(dialog.run(), platform::kIdCancel);
    // An empty gaveUpAt means every step ran.
    EXPECT_EQ(user.gaveUpAt(), "");
    EXPECT_EQ(asked, (std::vector<int32_t>{120}));
    Dialog::setHelpHandler(nullptr);
}

TEST(DialogTest, AScrollBarKeepsItsPositionInsideItsRange) {
    Dialog dialog(kHelpLayout);
    dialog.setScrollRange(300, -10, 10, 5);
    const struct {
        int32_t wanted;
        int32_t expected;
    } rows[] = {{0, 0}, {-10, -10}, {10, 10}, {-11, -10}, {500, 10}, {7, 7}};
    // A position outside the range is clamped to its nearer end: -11 becomes -10 and 500 becomes
    // 10.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.wanted);
        dialog.setScrollPosition(300, row.wanted);
        EXPECT_EQ(dialog.scrollPosition(300), row.expected);
    }
    // A new range moves the position inside it.
    dialog.setScrollRange(300, 0, 5);
    // The last position set was 7, and the new range 0 to 5 clamps it to 5.
    EXPECT_EQ(dialog.scrollPosition(300), 5);
}

const platform::DialogControl kChoiceRows[] = {
    {201, ControlKind::RadioButton, {7, 7, 60, 10}, "Linear", platform::DialogStyle::Group},
    {202, ControlKind::RadioButton, {7, 19, 60, 10}, "Curved"},
    {211, ControlKind::RadioButton, {80, 7, 60, 10}, "Once", platform::DialogStyle::Group},
    {212, ControlKind::RadioButton, {80, 19, 60, 10}, "Repeat"},
    {220, ControlKind::ListBox, {7, 35, 60, 40}, "", platform::DialogStyle::Sorted},
    {230, ControlKind::ComboBox, {80, 35, 60, 60}, "", platform::DialogStyle::Editable},
};
const platform::DialogTemplate kChoiceLayout{9, "Kivo choice check", 150, 80, 0, kChoiceRows};

TEST(DialogTest, RadioGroupsListsAndDropDownsKeepTheirChoices) {
    // The Group style starts a new radio group, so 201 and 202 form one and 211 and 212 the other.
    Dialog dialog(kChoiceLayout);
    // Picking in one group leaves the other group alone.
    dialog.setChecked(202, true);
    dialog.setChecked(212, true);
    dialog.setChecked(201, true);
    EXPECT_TRUE(dialog.checked(201));
    EXPECT_FALSE(dialog.checked(202));
    EXPECT_TRUE(dialog.checked(212));
    EXPECT_FALSE(dialog.checked(211));

    // A sorted list puts each line in its place and answers where.
    EXPECT_EQ(dialog.addString(220, "Scene 2"), 0);
    EXPECT_EQ(dialog.addString(220, "Scene 1"), 0);
    EXPECT_EQ(dialog.addString(220, "Scene 3"), 2);
    EXPECT_EQ(dialog.listCount(220), 3);
    // No line is chosen until setSelection, so selection is -1 and text is empty; an index past
    // the end also clears the choice.
    EXPECT_EQ(dialog.selection(220), -1);
    EXPECT_EQ(dialog.text(220), "");
    dialog.setSelection(220, 1);
    EXPECT_EQ(dialog.text(220), "Scene 2");
    dialog.setSelection(220, 7);
    EXPECT_EQ(dialog.selection(220), -1);
    dialog.clearList(220);
    EXPECT_EQ(dialog.listCount(220), 0);

    // An editable drop-down holds typed text that is none of its lines.
    dialog.addString(230, "Arial");
    dialog.addString(230, "Courier New");
    dialog.setSelection(230, 1);
    EXPECT_EQ(dialog.text(230), "Courier New");
    // An editable drop-down takes text that matches none of its lines, and the lines themselves
    // stay.
    dialog.setText(230, "Verdana");
    EXPECT_EQ(dialog.text(230), "Verdana");
    EXPECT_EQ(dialog.listText(230, 0), "Arial");
    // listText past the last line gives an empty string.
    EXPECT_EQ(dialog.listText(230, 5), "");
}

// Design text in, design text out: the controls show its characters, give back its very bytes,
// and OK refuses a character Windows-1252 lacks, naming it, while the dialog stays open. Paths
// keep their bytes and may hold any character.
constexpr int32_t kIdName = 1101;
constexpr int32_t kIdFile = 1102;
constexpr int32_t kIdScenes = 1103;
constexpr int32_t kIdFaces = 1104;
const platform::DialogControl kTextRows[] = {
    {kIdName, ControlKind::Edit, {7, 8, 120, 12}, ""},
    {kIdFile, ControlKind::Edit, {7, 24, 120, 12}, ""},
    {kIdScenes, ControlKind::ListBox, {7, 40, 120, 30}, ""},
    {kIdFaces, ControlKind::ComboBox, {7, 74, 120, 40}, "", platform::DialogStyle::Editable},
    {platform::kIdOk, ControlKind::DefaultButton, {150, 6, 50, 14}, "OK"},
    {platform::kIdCancel, ControlKind::Button, {150, 24, 50, 14}, "Cancel"},
};
const platform::DialogTemplate kTextLayout{27998, "Kivo text check", 210, 120, 0, kTextRows};

TEST(DialogTest, DesignTextKeepsItsBytesAndACharacterOutsideTheSetIsRefused) {
    // shownText is what the control displays, as UTF-8, while text, listText and the drop-down's
    // text give back the design bytes unchanged.
    Dialog dialog(kTextLayout);
    const struct {
        const char *name;
        std::string design;
        std::string shown;
    } rows[] = {
        {"accents", "Caf\xE9 cr\xE8me", "Caf\xC3\xA9 cr\xC3\xA8me"},
        {"euro and sharp s",
         "Gr\xF6\xDF"
         "e 20 \x80",
         "Gr\xC3\xB6\xC3\x9F"
         "e 20 \xE2\x82\xAC"},
        {"dash and quotes", "na\xEFve \x96 \x93q\x94",
         "na\xC3\xAFve \xE2\x80\x93 \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"ASCII", "Scene 1", "Scene 1"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        dialog.setText(kIdName, row.design);
        EXPECT_EQ(dialog.shownText(kIdName), row.shown);
        EXPECT_EQ(dialog.text(kIdName), row.design);
        dialog.clearList(kIdScenes);
        dialog.addString(kIdScenes, row.design);
        dialog.setSelection(kIdScenes, 0);
        EXPECT_EQ(dialog.shownText(kIdScenes), row.shown);
        EXPECT_EQ(dialog.listText(kIdScenes, 0), row.design);
        EXPECT_EQ(dialog.text(kIdScenes), row.design);
        dialog.setText(kIdFaces, row.design);
        EXPECT_EQ(dialog.text(kIdFaces), row.design);
    }

    // A path shows as UTF-8 when it is, else as Windows-1252, and keeps its bytes either way.
    for (const std::string file : {"caf\xE9.gif", "caf\xC3\xA9.gif"}) {
        SCOPED_TRACE(file);
        dialog.setPath(kIdFile, file);
        EXPECT_EQ(dialog.shownText(kIdFile), "caf\xC3\xA9.gif");
        EXPECT_EQ(dialog.path(kIdFile), file);
        dialog.clearList(kIdScenes);
        dialog.addPath(kIdScenes, file);
        EXPECT_EQ(dialog.listPath(kIdScenes, 0), file);
    }

    bool stayedOpen = false;
    ScriptedUser user;
    user.when(
            "the dialog on the screen", [] { return platform::windowReady(kTextLayout.caption); },
            [&] {
                platform::focusShownWindow(kTextLayout.caption);
                dialog.focus(kIdFile);
                // A path may hold what design text cannot.
                SyntheticInput::commitText("\xCE\xA9.gif");
                dialog.focus(kIdName);
                // Typing replaces the selected text, as the focus selects it all.
                SyntheticInput::commitText("Caf\xC3\xA9 \xCE\xA9");
                // OK turns the name field into Windows-1252 bytes, and a character outside that
                // set makes the dialog refuse it and name it in a box that shares the dialog's
                // caption.
                SyntheticInput::press(platform::Key::Enter);
            })
        .when(
            "the box naming the character",
            [] {
                // The box is found by the dialog's caption and a message quoting the character
                // with its code point.
                for (const platform::ShownWindow &w : platform::shownWindows())
                    if (w.title == kTextLayout.caption &&
                        w.message.find("\"\xCE\xA9\" (U+03A9)") != std::string::npos)
                        return true;
                return false;
            },
            [] {
                // The box and the dialog share the caption: Enter reaches the box on top.
                SyntheticInput::press(platform::Key::Enter);
            })
        .when(
            "the box gone, the dialog still there",
            [&] {
                // Exactly one window with the caption means the box has closed and the dialog is
                // still up.
                int shown = 0;
                for (const platform::ShownWindow &w : platform::shownWindows())
                    shown += w.title == kTextLayout.caption ? 1 : 0;
                return shown == 1;
            },
            [&] {
                stayedOpen = dialog.isRunning();
                // Nothing was dropped from the field.
                EXPECT_EQ(dialog.shownText(kIdName), "Caf\xC3\xA9 \xCE\xA9");
                // Each character here has a Windows-1252 byte, so the next Enter is accepted and
                // run() returns kIdOk.
                dialog.setText(kIdName, "Caf\xE9 \x80");
                dialog.focus(kIdName);
                SyntheticInput::press(platform::Key::Enter);
            });
    user.start();
    EXPECT_EQ(dialog.run(), platform::kIdOk);
    EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.text(kIdName), "Caf\xE9 \x80");
    // The path entered through commitText comes back as its UTF-8 bytes.
    EXPECT_EQ(dialog.path(kIdFile), "\xCE\xA9.gif");
}

} // namespace

// A path field with a byte limit: the caller's path is shown, and a path typed is kept, cut
// before a character of three or four bytes that straddles the limit, never inside it. The
// field holds as many characters as the limit has bytes, so what is typed may be longer in
// bytes.
TEST(DialogTest, APathFieldCutsBetweenCharacters) {
    const char *kCaption = "Kivo path check";
    const std::string kPath = "/d/\xE7\x94\xBB\xF0\x9F\x98\x80.kvd";
    const struct {
        size_t maxBytes;
        const char *typed;
        const char *kept;
    } rows[] = {
        {5, "/e/\xE7\x94\xBB\xF0\x9F\x98\x80", "/d/"},
        {8, "/e/\xE7\x94\xBB\xF0\x9F\x98\x80.k", "/d/\xE7\x94\xBB"},
    };
    // The caller's path has 3 ASCII bytes, then a 3-byte and a 4-byte character. With a limit of
    // 5, the 3-byte character would end at byte 6, so only the first 3 bytes are kept. With 8 it
    // ends at 6 and fits, but the 4-byte one would end at 10, so 6 bytes are kept.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.maxBytes);
        std::string path = kPath;
        // The dialog edits path in place, and the last argument is the limit in bytes.
        platform::InputDialog dialog(nullptr, kCaption, "Path:", path, row.maxBytes);
        // setHoldsPath makes the field keep its bytes the way a path field does, rather than
        // treating them as design text.
        dialog.setHoldsPath(true);
        std::string shown;
        ScriptedUser user;
        user.when(
            "the dialog on the screen", [&] { return platform::windowReady(kCaption); },
            [&] {
                // Read before anything is typed, this is the caller's path as the field first
                // holds it, already cut to the limit.
                shown = dialog.text(platform::InputDialog::kIdText);
                dialog.setPath(platform::InputDialog::kIdText, row.typed);
                platform::focusShownWindow(kCaption);
                SyntheticInput::press(platform::Key::Enter);
            });
        user.start();
        EXPECT_EQ(dialog.run(), platform::kIdOk);
        EXPECT_TRUE(user.finished()) << "gave up at: " << user.gaveUpAt();
        EXPECT_EQ(shown, row.kept);
        // After OK, path holds the typed path cut the same way. Both paths start with a 3-byte
        // prefix, so kept without its first 3 bytes gives the expected tail.
        EXPECT_EQ(path, "/e/" + std::string(row.kept).substr(3));
    }
}

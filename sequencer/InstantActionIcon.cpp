/*
 * Draws and edits the marker of an instant action on a sequencer row. The markers are painted in
 * code, registered once with ProgramIcons as plain, selected and shadow variants of four sets, and
 * chosen from the action's kind and play state. Editing the properties picks an editor from the
 * action kind and runs it through a replaceable set of dialogs; every default dialog answers
 * "cancelled" until another set is installed. A successful edit sends the action a changed notice,
 * which moves and repaints the icon.
 */
#include "sequencer/InstantActionIcon.h"

#include "didavude/ProgramIcons.h"
#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/texts/MultiLineTextActor.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "platform/Charset.h"
#include "platform/Color.h"
#include "platform/MessageService.h"
#include "sequencer/TimeLine.h"
#include "stage/MultiLineTextLayout.h"
#include "util/WholeNumber.h"

#include <cstdio>

#include <vector>

using platform::Canvas;
using platform::Point;
using platform::Rect;

// Shown instead of an editor when the properties of a Reset action are opened.
const char kResetExplanation[] =
    "Reset sets all of an actor's attributes back to their original state and stops any actions "
    "that have been triggered and are currently being performed.";

namespace {

// Plain draws everything in black; Selected keeps the black stem but draws the glyph white; Shadow
// draws all of it in the pale shadow ink.
enum class MarkerInk { Plain, Selected, Shadow };

constexpr uint32_t stemInk = platform::rgb(0, 0, 0);
constexpr uint32_t shadowInk = platform::rgb(200, 190, 230);
constexpr uint32_t selectedGlyphInk = platform::rgb(255, 255, 255);

// Fills the half-open rectangle from (x0, y0) to (x1, y1), relative to `at`, so x1 and y1
// themselves are left unpainted.
void block(Canvas &dc, Point at, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t ink) {
    dc.fillRect({at.x + x0, at.y + y0, at.x + x1, at.y + y1}, platform::Brush::solid(ink));
}

// A triangle pointing right (or left), its blunt side `height` pixels high, centred on `middle`.
void triangle(Canvas &dc, Point at, int32_t blunt, int32_t middle, int32_t half, bool right,
              uint32_t ink) {
    // Column i covers rows middle-(half-i) to middle+(half-i), narrowing by one pixel per side.
    // For example, the play glyph with blunt 4, middle 8 and half 5 has 11 pixels at x 4 and a
    // single pixel at x 9, row 8.
    for (int32_t i = 0; i <= half; ++i) {
        const int32_t x = right ? blunt + i : blunt - i;
        block(dc, at, x, middle - (half - i), x + 1, middle + (half - i) + 1, ink);
    }
}

// Every marker: the stem along the left edge, then its glyph right of it. Only the ink is drawn,
// the rest of the square leaves the row as it is.
void drawMarker(Canvas &dc, Point at, int32_t set, MarkerInk mode) {
    const uint32_t stem = mode == MarkerInk::Shadow ? shadowInk : stemInk;
    const uint32_t glyph = mode == MarkerInk::Shadow     ? shadowInk
                           : mode == MarkerInk::Selected ? selectedGlyphInk
                                                         : stemInk;
    // The stem is one pixel wide and the full marker height.
    block(dc, at, 0, 0, 1, actionmarker::kSize, stem);
    switch (set) {
    case actionmarker::kStop:
        block(dc, at, 3, 7, 7, 9, glyph);   // short line
        block(dc, at, 8, 4, 14, 12, glyph); // square
        break;
    case actionmarker::kPlay:
        triangle(dc, at, 4, 8, 5, true, glyph);
        break;
    case actionmarker::kLoop:
        // A loop: three sides of a box with an arrow head at its open end, then a triangle.
        block(dc, at, 3, 3, 8, 4, glyph);
        block(dc, at, 3, 3, 4, 9, glyph);
        block(dc, at, 3, 8, 8, 9, glyph);
        triangle(dc, at, 8, 3, 2, true, glyph);
        triangle(dc, at, 10, 8, 4, true, glyph);
        break;
    // Covers kAction and any set not listed.
    default:
        // An arrow pointing at the stem, and a dot.
        block(dc, at, 3, 7, 10, 9, glyph);
        triangle(dc, at, 5, 7, 3, false, glyph);
        block(dc, at, 3, 7, 4, 9, glyph);
        block(dc, at, 12, 6, 15, 10, glyph);
        break;
    }
}

// Set and ink are fixed at compile time, so each combination is a separate function taking only
// the canvas and position, which is the form handed to ProgramIcons::add.
template <int32_t Set, MarkerInk Mode> void paintMarker(Canvas &dc, Point at) {
    drawMarker(dc, at, Set, Mode);
}

// Each set occupies three ids: the set itself, the set plus kSelected, and the set plus kShadow.
template <int32_t Set> void registerSet() {
    ProgramIcons::add(Set, &paintMarker<Set, MarkerInk::Plain>);
    ProgramIcons::add(Set + actionmarker::kSelected, &paintMarker<Set, MarkerInk::Selected>);
    ProgramIcons::add(Set + actionmarker::kShadow, &paintMarker<Set, MarkerInk::Shadow>);
}

void registerMarkers() {
    // A function-local static is initialised only once, so the markers are registered by the first
    // icon built and later calls do nothing.
    static const bool registered = [] {
        registerSet<actionmarker::kAction>();
        registerSet<actionmarker::kStop>();
        registerSet<actionmarker::kPlay>();
        registerSet<actionmarker::kLoop>();
        return true;
    }();
    (void)registered;
}

// The fallback dialogs, whose every prompt reports "cancelled"; installedDialogs, when set, is
// used instead.
InstantActionDialogs cancellingDialogs;
InstantActionDialogs *installedDialogs = nullptr;

bool editActionText(platform::Control *parent, ActionScript &action, InstantActionEditor editor) {
    const InstantActionTextBox box = instantActionTextBox(editor);
    // The same field holds the text of "Set Text" (design text, one byte a character) and the
    // file names and prefixes of the others (the file system's bytes). The box holds 99 bytes;
    // a longer value is offered cut to that.
    const size_t limit = kActionTextBuffer - 1;
    // Set Text is cut by plain byte count, while file names and prefixes go through
    // platform::cutPath. The result is cut again after the dialog, so a dialog returning more
    // still stores at most `limit` bytes.
    if (editor == InstantActionEditor::SetText) {
        std::string text = action.getText().substr(0, limit);
        if (!instantActionDialogs().inputText(parent, box.caption, box.prompt, text,
                                              kActionTextBuffer))
            return false;
        action.setText(text.substr(0, limit));
        return true;
    }
    std::string path = platform::cutPath(action.getText(), limit);
    if (!instantActionDialogs().inputPath(parent, box.caption, box.prompt, path, kActionTextBuffer))
        return false;
    action.setText(platform::cutPath(path, limit));
    return true;
}

bool editMultiLineAction(platform::Control *parent, ActionScript &action) {
    // setLines({}) is called first when the action has no line holder, so that the holder read on
    // the next line is there.
    if (!action.getLineHolder())
        action.setLines({});
    MultiLineTextActor *holder = action.getLineHolder();
    std::string text = holder->getText();
    if (!instantActionDialogs().editMultiLineText(parent, text))
        return false;
    // Wrapped to the width of the actor the action sets (none: the lines stay as they were).
    std::vector<std::string> lines = holder->getLines();
    layoutMultiLineText(text, lines, dynamic_cast<MultiLineTextActor *>(action.getTarget()));
    holder->setLines(lines);
    return true;
}

bool editFrameNumber(platform::Control *parent, ActionScript &action) {
    // The byte argument is read as unsigned, so a stored -1 shows as 255.
    int32_t frame = static_cast<uint8_t>(action.getByteArgument());
    if (!instantActionDialogs().inputNumber(parent, "Goto Frame", "Enter frame index:",
                                            kFrameNumberBuffer, 0, kMaxFrameNumber, frame))
        return false;
    // The box refuses other numbers; a dialog that let one through changes nothing.
    if (frame < 0 || frame > kMaxFrameNumber)
        return false;
    // Stored back through uint8_t, so for example 200 is kept as -56 and reads as 200 again.
    action.setByteArgument(static_cast<int8_t>(static_cast<uint8_t>(frame)));
    return true;
}

} // namespace

// Text that does not parse as a whole number and a number outside the inclusive range both give
// the error box. For example, "120" against 0 to 99 yields "Value is not in the range 0 to 99."
std::optional<platform::MessageRequest> numberRangeProblem(const std::string &typed,
                                                           int32_t minimum, int32_t maximum,
                                                           const std::string &caption) {
    const std::optional<int64_t> number = parseWholeNumber(typed);
    if (number && *number >= minimum && *number <= maximum)
        return std::nullopt;
    char message[96];
    std::snprintf(message, sizeof message, "Value is not in the range %ld to %ld.", long(minimum),
                  long(maximum));
    platform::MessageRequest problem;
    problem.text = message;
    problem.caption = caption;
    problem.icon = platform::MessageIcon::Error;
    return problem;
}

std::optional<platform::MessageRequest> frameNumberProblem(const std::string &typed) {
    return numberRangeProblem(typed, 0, kMaxFrameNumber, "Goto Frame");
}

// Only image cycler state and audio state actions show stop, loop or play markers, for play states
// 0, 1 and 2; every other kind or state shows the plain action marker.
int32_t instantActionMarker(uint8_t actionKind, int8_t playState) {
    if (actionKind != static_cast<uint8_t>(ActionKind::ImageCyclerState) &&
        actionKind != static_cast<uint8_t>(ActionKind::AudioState))
        return actionmarker::kAction;
    switch (playState) {
    case 0:
        return actionmarker::kStop;
    case 1:
        return actionmarker::kLoop;
    case 2:
        return actionmarker::kPlay;
    default:
        return actionmarker::kAction;
    }
}

// ----- InstantActionIcon -----

InstantActionIcon::InstantActionIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y)
    : ScriptIcon(roduz, script, y) {
    // Runs on every construction, but the registration takes place only once.
    registerMarkers();
    // The marker sits 2 pixels below the row top and is kSize high.
    rect.top = y + 2;
    rect.bottom = y + 2 + actionmarker::kSize;
    updateFromScript();
}

void InstantActionIcon::updateFromScript() {
    if (!iconScript)
        return;
    // The marker is a kSize square at the start time; an instant action has no length to show.
    rect.left = timeToX(iconScript->getStartTime());
    rect.right = rect.left + actionmarker::kSize;
}

// The shadow is drawn kShadowOffset right of and below the marker, so the area to repaint grows by
// that much.
void InstantActionIcon::adjustInvalidRect(Rect &r) {
    r.right += actionmarker::kShadowOffset;
    r.bottom += actionmarker::kShadowOffset;
}

// The shadow is painted first so the marker covers it; a script that is no ActionScript gets the
// plain action marker.
void InstantActionIcon::paint(Canvas &dc, const Rect &, bool) {
    int32_t base = actionmarker::kAction;
    if (auto *action = dynamic_cast<ActionScript *>(iconScript))
        base = instantActionMarker(action->getActionKind(), action->getPlayState());
    ProgramIcons::draw(
        dc, base + actionmarker::kShadow,
        {rect.left + actionmarker::kShadowOffset, rect.top + actionmarker::kShadowOffset});
    ProgramIcons::draw(dc, selected ? base + actionmarker::kSelected : base, {rect.left, rect.top});
}

void InstantActionIcon::update(UpdateData *data) {
    // Only a kChanged notice moves and repaints the marker; every notice still goes to
    // ScriptIcon::update.
    const bool changed = data->getKind() == UpdateData::kChanged;
    ScriptIcon::update(data);
    if (changed) {
        updateFromScript();
        invalidate();
    }
}

bool InstantActionIcon::editProperties(platform::Control *parent, bool isNew) {
    // The parameter editor runs only after the base properties succeed, and the result is false
    // for a script that is no ActionScript.
    if (!ScriptIcon::editProperties(parent, isNew))
        return false;
    auto *action = dynamic_cast<ActionScript *>(iconScript);
    return action && editInstantAction(parent, *action, isNew);
}

ScriptIcon *makeInstantActionIcon(HvRoduzCore *core, AbstractScript *script, int32_t y) {
    if (!dynamic_cast<ActionScript *>(script))
        return nullptr;
    return new InstantActionIcon(core, script, y);
}

// ----- the parameter editors -----

InstantActionEditor instantActionEditorFor(uint8_t actionKind) {
    // Kinds not listed fall to Description, which only shows the action's text.
    switch (static_cast<ActionKind>(actionKind)) {
    // Kinds 1 to 5 only: there is no kind 6, which the scene dialog would store as "none".
    case ActionKind::GoToScene:
    case ActionKind::NextScene:
    case ActionKind::PreviousScene:
    case ActionKind::Rewind:
    case ActionKind::GoBack:
        return InstantActionEditor::SelectScene;
    case ActionKind::GoToUrl:
    case ActionKind::GoToUrlInFrame:
        return InstantActionEditor::UrlLink;
    case ActionKind::SetText:
        return InstantActionEditor::SetText;
    case ActionKind::SetMultilineText:
        return InstantActionEditor::MultiLineText;
    case ActionKind::SetFontStyle:
        return InstantActionEditor::FontStyle;
    case ActionKind::SetImageName:
        return InstantActionEditor::ImageName;
    case ActionKind::SetImagePrefix:
        return InstantActionEditor::ImagePrefix;
    case ActionKind::GoToFrame:
        return InstantActionEditor::FrameNumber;
    case ActionKind::SetAudioName:
        return InstantActionEditor::AudioName;
    case ActionKind::Reset:
        return InstantActionEditor::ResetInfo;
    default:
        return InstantActionEditor::Description;
    }
}

// Only the four single-line editors have a caption and prompt; the others get empty strings.
InstantActionTextBox instantActionTextBox(InstantActionEditor editor) {
    switch (editor) {
    case InstantActionEditor::SetText:
        return {"Set Text", "Enter new text:"};
    case InstantActionEditor::ImageName:
        return {"Set Image Name", "Enter filename:"};
    case InstantActionEditor::ImagePrefix:
        return {"Set Image Prefix", "Enter image prefix:"};
    case InstantActionEditor::AudioName:
        return {"Set Audio Name", "Enter filename:"};
    default:
        return {"", ""};
    }
}

InstantActionDialogs::~InstantActionDialogs() = default;

bool InstantActionDialogs::selectScene(platform::Control *, ActionScript &) { return false; }

bool InstantActionDialogs::editUrlLink(platform::Control *, ActionScript &) { return false; }

bool InstantActionDialogs::inputText(platform::Control *, const std::string &, const std::string &,
                                     std::string &, size_t) {
    return false;
}

// By default paths use the text prompt, so a dialog set that overrides only inputText also handles
// paths.
bool InstantActionDialogs::inputPath(platform::Control *parent, const std::string &caption,
                                     const std::string &prompt, std::string &path,
                                     size_t bufferSize) {
    return inputText(parent, caption, prompt, path, bufferSize);
}

bool InstantActionDialogs::inputNumber(platform::Control *, const std::string &,
                                       const std::string &, size_t, int32_t, int32_t, int32_t &) {
    return false;
}

bool InstantActionDialogs::editMultiLineText(platform::Control *, std::string &) { return false; }

bool InstantActionDialogs::editFontStyle(platform::Control *, uint8_t &) { return false; }

// The installed dialog set, or the cancelling fallback when none is installed.
InstantActionDialogs &instantActionDialogs() {
    return installedDialogs ? *installedDialogs : cancellingDialogs;
}

// Passing null brings back the cancelling fallback.
void setInstantActionDialogs(InstantActionDialogs *dialogs) { installedDialogs = dialogs; }

bool editInstantAction(platform::Control *parent, ActionScript &action, bool isNew) {
    InstantActionDialogs &dialogs = instantActionDialogs();
    const InstantActionEditor editor = instantActionEditorFor(action.getActionKind());
    bool edited = false;
    switch (editor) {
    case InstantActionEditor::SelectScene:
        edited = dialogs.selectScene(parent, action);
        break;
    case InstantActionEditor::UrlLink:
        edited = dialogs.editUrlLink(parent, action);
        break;
    case InstantActionEditor::SetText:
    case InstantActionEditor::ImageName:
    case InstantActionEditor::ImagePrefix:
    case InstantActionEditor::AudioName:
        edited = editActionText(parent, action, editor);
        break;
    case InstantActionEditor::MultiLineText:
        edited = editMultiLineAction(parent, action);
        break;
    case InstantActionEditor::FontStyle: {
        uint8_t style = action.getFontStyle();
        edited = dialogs.editFontStyle(parent, style);
        if (edited)
            action.setFontStyle(style);
        break;
    }
    case InstantActionEditor::FrameNumber:
        edited = editFrameNumber(parent, action);
        break;
    // Reset and Description only inform and always report no edit, so no changed notice is sent;
    // Description shows nothing for a new action.
    case InstantActionEditor::ResetInfo:
        platform::showMessage(kResetExplanation, "Reset Properties",
                              platform::MessageIcon::Information);
        return false;
    case InstantActionEditor::Description:
        if (!isNew)
            platform::showMessage(action.getDescription(), "Action Properties",
                                  platform::MessageIcon::Information);
        return false;
    }
    // The changed notice follows only a confirmed edit; it is the kChanged notice that makes the
    // icon move and repaint.
    if (edited)
        action.changed();
    return edited;
}

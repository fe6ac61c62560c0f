#pragma once
// A modal dialog built from a constant layout table (DialogTemplate.h). Code reaches its controls
// by id and binds handlers by id; a derived dialog fills the controls from its copy of the data
// in `toControls` and checks and takes them back in `fromControls`. The default OK (button 1, or
// Enter) ends the dialog only when `fromControls` finds nothing wrong; otherwise the problem is
// shown as a message box and the dialog stays open. Cancel (button 2, Escape, the close box)
// ends it with kIdCancel and takes nothing.
//
// Texts: what edit fields, lists and drop-down lists hold is design text (Windows-1252) both
// ways; OK refuses, naming it, a character typed into an edit that the set lacks, before
// `fromControls` runs. Paths go in and out through `setPath`/`path` and `addPath`/`listPath` as
// the file system's bytes. Captions, labels and button texts are shown text (Charset.h).

#include "platform/MessageService.h"
#include "platform/gui/Control.h"
#include "platform/gui/DialogTemplate.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Canvas;

// One entry of an owner-drawn list (or the whole of an owner-drawn frame, index -1) to paint:
// its rectangle in the canvas's coordinates and its state.
struct OwnerDrawnItem {
    int32_t index = -1;
    Rect rect;
    bool selected = false;
    bool focused = false;
};

// A control of a built dialog that does not hold its text in its font, or that lies over
// another control; sizes in pixels.
struct LayoutProblem {
    // The control; 0 for the dialog's caption.
    int32_t id = 0;
    // The control it overlaps; 0 when the problem is its own size.
    int32_t otherId = 0;
    // How much it lacks (its own size), or the size of the overlap.
    Size shortfall;
    // "control 135 \"Play\" overlaps control 103 by 12 x 14 pixels"
    std::string message;
};

class Dialog : public Control {
public:
    // Builds the dialog and its controls, hidden, in the dialog font. With a parent the dialog
    // is owned by it and centred on it; without one it is centred on the desktop. Needs the
    // started Application: without a display it throws std::runtime_error.
    explicit Dialog(const DialogTemplate &layout, Control *parent = nullptr);
    ~Dialog() override;

    const DialogTemplate &layout() const { return table; }

    // Shows the dialog and handles events until it ends; answers the id it ended with. Runs
    // `setupWindow` first (by default: `toControls`).
    int32_t run();
    // Ends the running dialog with a result (kIdOk, kIdCancel, kIdYes, ...). Outside `run` it
    // only records the result.
    void end(int32_t result);
    // True while `run` is under way.
    bool isRunning() const;
    // The id the dialog ended with; 0 while it has not ended.
    int32_t result() const { return endResult; }
    // The innermost dialog running now, or null: what a check of a window reaches.
    static Dialog *running();

    // As if the user clicked the control: the handler bound to the id, else the default of
    // buttons 1, 2 and 9.
    void press(int32_t id);
    // The default of button 1: takes the controls with `fromControls`; ends with kIdOk when
    // they are sound, else shows the problem and stays open. Answers whether it ended.
    bool closeIfValid();

    // Runs when the control is clicked (buttons, check boxes, radio buttons) instead of the
    // default; one handler per id.
    void onCommand(int32_t id, std::function<void()> handler);
    // Runs when the control's value changes by the user's hand (edit text, list selection).
    void onChange(int32_t id, std::function<void()> handler);
    // Runs when a line of a list is double-clicked.
    void onDoubleClick(int32_t id, std::function<void()> handler);
    // Runs when the control gets the keyboard focus (by Tab or by a click into it).
    void onFocus(int32_t id, std::function<void()> handler);
    // The help handler for button 9 of every dialog: it gets the layout's help context. The
    // application installs it once.
    static void setHelpHandler(std::function<void(int32_t helpContext)> handler);
    // Asks the help handler for the layout's help page, as button 9 does (for a help button
    // with another id).
    void showHelp();

    std::string caption() const;
    void setCaption(const std::string &caption);
    void centreOnDesktop();
    // Moves the dialog, before it shows, to where it hides the least of a desktop rectangle
    // (what the user works on behind it): where it stands when that hides none of it, else
    // beside, above or below the rectangle, kept on the desktop's work area.
    void keepClearOf(const Rect &screenArea);
    // Gives the client area a new size in dialog units, keeping the dialog's position; the
    // controls beyond it are cut off. And the client area's size in pixels.
    void setClientSizeInUnits(int32_t cx, int32_t cy);
    Size clientSize() const;

    bool hasControl(int32_t id) const;
    std::string text(int32_t id) const;
    void setText(int32_t id, const std::string &text);
    // An edit that holds a path: shown as UTF-8 when the bytes are UTF-8, else as Windows-1252;
    // read back as the same bytes while the user leaves it as it was, else as the file system's
    // bytes of what was typed (any character a file name may hold). `text` of such an edit is
    // its `path`; `setText` makes it an edit of design text again.
    void setPath(int32_t id, const std::string &path);
    std::string path(int32_t id) const;
    // What the control shows now, as UTF-8 (an edit's or drop-down's text, a list's selected
    // line, a label): for checks of windows.
    std::string shownText(int32_t id) const;
    // The most characters the user may type into a single-line edit; 0 for no limit. A
    // multi-line edit takes no limit (the toolkit has none for it): whoever reads its text
    // cuts it.
    void setTextLimit(int32_t id, size_t maxCharacters);
    // The control's text as a signed decimal integer: blanks around it are allowed, anything
    // else (letters, an empty field, a value beyond 32 bits) gives nothing.
    std::optional<int32_t> integer(int32_t id) const;
    void setInteger(int32_t id, int32_t value);
    bool checked(int32_t id) const;
    void setChecked(int32_t id, bool on);
    bool isEnabled(int32_t id) const;
    void enable(int32_t id, bool on);
    bool isVisible(int32_t id) const;
    void setVisible(int32_t id, bool on);
    // Gives the control the keyboard focus (an edit's text selected, as Tab does). A control
    // that is disabled or hidden while it has the focus hands it to the default button (else to
    // the next control, as Tab would), so Enter and Escape keep working; so does a button whose
    // command opened another dialog, once that has closed.
    void focus(int32_t id);

    // Lists and drop-down lists.
    void clearList(int32_t id);
    // Adds a line (at its sorted place for sorted lists); answers its index.
    int32_t addString(int32_t id, const std::string &text);
    int32_t listCount(int32_t id) const;
    std::string listText(int32_t id, int32_t index) const;
    // A line that shows a path (as `setPath` does) and gives its bytes back with `listPath`.
    int32_t addPath(int32_t id, const std::string &path);
    std::string listPath(int32_t id, int32_t index) const;
    // The selected line, -1 for none.
    int32_t selection(int32_t id) const;
    void setSelection(int32_t id, int32_t index);

    // Scroll bars: the range of positions (both ends included), the position, and the step of
    // a click on the bar beside the thumb. A changed position runs the control's change handler.
    void setScrollRange(int32_t id, int32_t least, int32_t most, int32_t pageStep = 1);
    int32_t scrollPosition(int32_t id) const;
    void setScrollPosition(int32_t id, int32_t position);
    // The step of a click on one of the bar's arrows (1 unless set).
    void setScrollLineStep(int32_t id, int32_t lineStep);

    // Owner-drawn controls (DialogStyle::OwnerDrawn): the painter draws every entry of the list
    // (in the closed box and in the dropped list) or the frame's whole picture. It may leave
    // nothing undrawn: the canvas starts white.
    void onDrawItem(int32_t id, std::function<void(Canvas &, const OwnerDrawnItem &)> painter);
    // The height of each entry of an owner-drawn list, in pixels.
    void setItemHeight(int32_t id, int32_t pixels);
    // Paints the control again.
    void repaint(int32_t id);

    // The control as a window of its own, for placing other windows in a Frame or reading its
    // pixels; null for an unknown id. Owned by the dialog.
    Control *item(int32_t id);

    // The control's rectangle in the dialog's client area, in pixels; empty for an unknown id.
    Rect controlBounds(int32_t id) const;
    // A rectangle in dialog units in pixels of this dialog's font.
    Rect toPixels(const DialogRect &units) const;
    // The size of the dialog units in pixels: a quarter of the font's average character width
    // and an eighth of its line height.
    Size baseUnits() const;

    // Every control whose text (or lines, for lists and drop-downs) does not fit in it, drawn in
    // its font with the toolkit's frame, or that reaches beyond the client area; and every two
    // controls that overlap, unless one holds the other (group boxes and frames) or the template
    // stacks them (the same rectangle, or one hidden until the dialog shows it). Hidden controls
    // are measured too. A group box keeps two dialog units of margin from the dialog's right and
    // bottom edges; in a template with a collapsed height, whatever starts above that height
    // ends above it (a group box with the same margin). Also a dialog too narrow for its caption
    // in a window manager's title bar (bold, half again as large as the dialog's font, beside
    // the icon and three buttons).
    std::vector<LayoutProblem> layoutProblems() const;

    struct Widgets;

protected:
    // Before the dialog is first shown in `run`; the default fills the controls.
    virtual void setupWindow();
    // Fills the controls from the dialog's copy of the data.
    virtual void toControls() {}
    // Takes the controls back into the copy; answers the message to show when the input is bad.
    virtual std::optional<MessageRequest> fromControls() { return std::nullopt; }

private:
    // The message for the first edit holding a character design text cannot hold; that edit
    // gets the focus.
    std::optional<MessageRequest> characterProblem();
    void dispatchCommand(int32_t id);
    void dispatchChange(int32_t id);
    void dispatchHandler(const std::map<int32_t, std::function<void()>> &handlers, int32_t id);
    // A scroll bar moved; arrow is -1 or 1 for a click on an arrow, else 0.
    void scrollMoved(int32_t id, int32_t arrow);

    // Before the dialog shows: when the set-up gave no control the focus and the first control
    // a user can tab to is a one-line text field, the field gets it, so typing goes there.
    // (Left alone, the toolkit picks the top-most control, often the OK button.)
    void focusFirstTextField();
    // Gives the focus to the default button, or the control after `leaving` that can take it.
    void focusDefaultButton(int32_t leaving);
    // Enables or shows the control (`change` on its window), or disables or hides it, handing
    // on the focus it held.
    template <class Switch> void switchControl(int32_t id, bool on, Switch change);

    const DialogTemplate table;
    std::unique_ptr<Widgets> widgets;
    int32_t endResult = 0;
    bool inRun = false;
    bool focusChosen = false; // focus() was called since the run began
    Dialog *outer = nullptr;
};

} // namespace platform

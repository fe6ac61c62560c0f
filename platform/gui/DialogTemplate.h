#pragma once
// The layout of a dialog as a constant table: the dialog's resource number, caption, size in
// dialog units and help context, then one row per control. A dialog's .cpp keeps its table next
// to its code, and Dialog builds the controls from it:
//
//     const platform::DialogControl kRows[] = {
//         {102, platform::ControlKind::Label, {8, 9, 172, 55}, "message..."},
//         {1, platform::ControlKind::DefaultButton, {186, 6, 50, 14}, "OK"},
//     };
//     const platform::DialogTemplate kLayout{20110, "", 240, 82, 0, kRows};
//
// Dialog units scale with the dialog's font: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// The ids of the buttons every dialog understands: Enter presses the default button (else 1),
// Escape and the close box press 2, and 9 asks for the dialog's help page.
constexpr int32_t kIdOk = 1;
constexpr int32_t kIdCancel = 2;
constexpr int32_t kIdYes = 6;
constexpr int32_t kIdNo = 7;
constexpr int32_t kIdHelp = 9;

enum class ControlKind {
    Label,         // static text
    Edit,          // one line of text, or several with DialogStyle::Multiline
    Button,        // push button
    DefaultButton, // push button pressed by Enter
    CheckBox,      // ticks itself when clicked
    RadioButton,   // one of a group started by DialogStyle::Group; picks itself when clicked
    GroupBox,      // a frame with a title around other controls
    ListBox,       // a list of lines, one selected
    ComboBox,      // a drop-down list; an edit field too with DialogStyle::Editable
    Frame,         // an empty placeholder rectangle (a picture's place, a sunken frame)
    ScrollBar,     // a horizontal scroll bar, vertical with DialogStyle::Vertical
};

// Style bits of a control row; 0 is the plain control.
struct DialogStyle {
    static constexpr uint32_t Multiline = 0x0001; // Edit: several lines, Enter makes a new one
    static constexpr uint32_t ReadOnly = 0x0002;  // Edit
    static constexpr uint32_t Password = 0x0004;  // Edit
    static constexpr uint32_t Centre = 0x0008;    // Label: centred text
    static constexpr uint32_t Right = 0x0010;     // Label: right-aligned text
    static constexpr uint32_t Group = 0x0020;     // RadioButton: starts a new group
    static constexpr uint32_t Sorted = 0x0040;    // ListBox, ComboBox
    static constexpr uint32_t Editable = 0x0080;  // ComboBox: the user may type a value
    static constexpr uint32_t Disabled = 0x0100;  // made disabled
    static constexpr uint32_t Hidden = 0x0200;    // made hidden
    static constexpr uint32_t Sunken = 0x0400;    // Frame: a sunken border
    static constexpr uint32_t Vertical = 0x0800;  // ScrollBar
    static constexpr uint32_t HScroll = 0x1000;   // ListBox: scrolls sideways for long lines
    // ComboBox (a drop-down list whose entries the dialog paints) and Frame (a picture the
    // dialog paints): see Dialog::onDrawItem.
    static constexpr uint32_t OwnerDrawn = 0x2000;
};

// A rectangle in dialog units: left, top, width, height.
struct DialogRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t cx = 0;
    int32_t cy = 0;
};

struct DialogControl {
    int32_t id = 0;
    ControlKind kind = ControlKind::Label;
    DialogRect rect;
    const char *text = "";
    uint32_t style = 0;
};

struct DialogTemplate {
    // The dialog's resource number, for messages and logs.
    int32_t resource = 0;
    const char *caption = "";
    // Width and height in dialog units.
    int32_t cx = 0;
    int32_t cy = 0;
    // The help page that button 9 opens; 0 for none.
    int32_t helpContext = 0;
    const DialogControl *controls = nullptr;
    size_t controlCount = 0;
    // A dialog that first shows only its top part, until a button of its own extends it to cy:
    // the height of that part in dialog units; 0 when the whole dialog always shows.
    int32_t collapsedCy = 0;

    constexpr DialogTemplate() = default;
    template <size_t N>
    constexpr DialogTemplate(int32_t resource, const char *caption, int32_t cx, int32_t cy,
                             int32_t helpContext, const DialogControl (&rows)[N],
                             int32_t collapsedCy = 0)
        : resource(resource), caption(caption), cx(cx), cy(cy), helpContext(helpContext),
          controls(rows), controlCount(N), collapsedCy(collapsedCy) {}
};

// Each template registers itself where it is defined, so that a layout check can build every
// dialog of the program:  const platform::RegisteredTemplate kRegistered{kLayout};
class RegisteredTemplate {
public:
    explicit RegisteredTemplate(const DialogTemplate &layout);
};
// The registered templates, in no particular order.
const std::vector<const DialogTemplate *> &registeredTemplates();

// A help page asked for other than by a template's help context (a pane's Help button, a
// dialog's button that leads to another page): the file that asks registers the context where
// it is defined, so that a check can find every page the program may open:
//     const platform::RegisteredHelpContext kHelpUse{109, "the scene manager's Help button"};
struct HelpContextUse {
    int32_t context = 0;
    const char *where = "";
};
class RegisteredHelpContext {
public:
    RegisteredHelpContext(int32_t context, const char *where);
};
// The registered uses, in no particular order.
const std::vector<HelpContextUse> &registeredHelpContexts();

} // namespace platform

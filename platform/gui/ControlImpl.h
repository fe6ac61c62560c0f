#pragma once
// Private to platform_gui: the toolkit window behind a Control, and text conversions.

#include "platform/KeyEvent.h"
#include "platform/gui/Control.h"

#include <wx/event.h>

#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <functional>
#include <string>

namespace platform {

struct Control::Impl {
    // Cleared by the toolkit when it destroys the window.
    wxWeakRef<wxWindow> window;
};

Control::Impl &implOf(const Control &control);

// Sizes the children kept covering `parent` (and theirs) to a new client size of it, before the
// parent itself changes: a child larger than its parent would keep the parent from shrinking.
void fitAlignedChildren(wxWindow *parent, wxSize clientSize);

// A toolkit key as the views know it: the codes of platform/KeyEvent.h (0 for keys they do not
// know) and the modifier keys held.
KeyEvent keyEventOf(const wxKeyEvent &event);

// Runs a handler of user code; no exception may reach the toolkit's loop: one that escapes is
// shown in an error box.
void runGuarded(const std::function<void()> &step);

// Hides the tool tips on the screen: called before a modal window opens, which takes the mouse
// away from the tool bar before the tip's own leave could hide it.
void hideToolTips();

inline wxWindow *windowOf(const Control &control) { return implOf(control).window.get(); }
// Text between our code and the toolkit. The toolkit holds Unicode; our strings are design text
// (Windows-1252), shown text (see shownTextToUtf8), paths (the file system's bytes) or, inside
// this folder, UTF-8 the toolkit or a web page handed us. Each kind has its pair here and is
// converted nowhere else.

// Design text into a control whose text comes back (edit fields, lists, drop-down lists).
wxString toWx(const std::string &designText);
// A control's text as design text. A character Windows-1252 lacks becomes "?": a dialog refuses
// such input before it takes its controls (Dialog::closeIfValid), so this only serves texts that
// never reach a design.
std::string fromWx(const wxString &text);
// The first character of the text that Windows-1252 lacks, or 0.
char32_t firstCharacterOutsideDesignText(const wxString &text);
// Text that is only shown: captions, labels, messages, menus, tool tips, status fields.
wxString toWxShown(const std::string &text);
// A path as the file system's bytes, and back.
wxString toWxPath(const std::string &path);
std::string fromWxPath(const wxString &path);
// UTF-8 both ways: formats, addresses and scripts of our own web page, settings keys.
inline wxString toWxUtf8(const std::string &text) { return wxString::FromUTF8(text.c_str()); }
inline std::string fromWxUtf8(const wxString &text) { return std::string(text.utf8_str()); }

} // namespace platform

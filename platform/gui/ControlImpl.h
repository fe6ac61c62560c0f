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
inline wxString toWx(const std::string &text) { return wxString::FromUTF8(text.c_str()); }
inline std::string fromWx(const wxString &text) { return std::string(text.utf8_str()); }

} // namespace platform

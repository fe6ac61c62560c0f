/*
 * Wraps a multi-line, read-only, word-wrapping toolkit text control with a vertical scroll bar.
 * addLine appends text through it, clear empties it, and lines reads the text back one line at a
 * time through textOf.
 */
#include "platform/gui/Memo.h"

#include "platform/gui/ControlImpl.h"

#include <wx/textctrl.h>

namespace platform {

namespace {

wxTextCtrl *textOf(const Control &control) { return static_cast<wxTextCtrl *>(windowOf(control)); }

} // namespace

Memo::Memo(Control &parent, const Rect &bounds) {
    impl->window =
        new wxTextCtrl(windowOf(parent), wxID_ANY, wxEmptyString, wxPoint(bounds.left, bounds.top),
                       wxSize(bounds.width(), bounds.height()),
                       wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP | wxVSCROLL);
}

void Memo::addLine(const std::string &line) {
    wxTextCtrl *text = textOf(*this);
    if (!text)
        return;
    // Windows line ends in a warning must not show as stray characters.
    wxString value = toWxShown(line);
    // A Windows line end becomes a single break, so "a\r\nb" adds the two lines "a" and "b".
    value.Replace("\r\n", "\n");
    // The break goes only between lines, so the text never starts with an empty line or ends with
    // a break.
    if (!text->IsEmpty())
        text->AppendText("\n");
    text->AppendText(value);
}

void Memo::clear() {
    if (wxTextCtrl *text = textOf(*this))
        text->Clear();
}

std::vector<std::string> Memo::lines() const {
    std::vector<std::string> result;
    wxTextCtrl *text = textOf(*this);
    // Checked first so that an empty box gives an empty list.
    if (!text || text->IsEmpty())
        return result;
    for (int i = 0; i < text->GetNumberOfLines(); ++i)
        result.push_back(fromWxUtf8(text->GetLineText(i)));
    return result;
}

} // namespace platform

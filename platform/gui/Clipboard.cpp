/*
 * Each call opens the desktop clipboard for its own span through a locker and gives false when it
 * cannot be opened. Blocks travel as custom data objects under a format named by the caller's
 * string. The second put offers the block beside text, and optionally HTML, in one composite
 * object.
 */
#include "platform/gui/Clipboard.h"

#include "platform/gui/ControlImpl.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace platform {

bool Clipboard::put(const std::string &format, const std::vector<uint8_t> &block) {
    wxClipboardLocker lock;
    if (!lock)
        return false;
    auto *data = new wxCustomDataObject(wxDataFormat(toWxUtf8(format)));
    data->SetData(block.size(), block.data());
    // The clipboard owns the object from here on, also when it refuses it.
    return wxTheClipboard->SetData(data);
}

bool Clipboard::put(const std::string &format, const std::vector<uint8_t> &block,
                    const std::string &text, const std::string &html) {
    wxClipboardLocker lock;
    if (!lock)
        return false;
    auto *custom = new wxCustomDataObject(wxDataFormat(toWxUtf8(format)));
    custom->SetData(block.size(), block.data());
    auto *both = new wxDataObjectComposite;
    // True makes the private format the composite's preferred one.
    both->Add(custom, true);
    both->Add(new wxTextDataObject(toWxShown(text)));
    if (!html.empty())
        both->Add(new wxHTMLDataObject(toWxShown(html)));
    return wxTheClipboard->SetData(both);
}

bool Clipboard::getText(std::string &text) {
    text.clear();
    wxClipboardLocker lock;
    // Only Unicode text is asked for, so a clipboard holding only other formats gives false.
    if (!lock || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    text = fromWxUtf8(data.GetText());
    return true;
}

bool Clipboard::holds(const std::string &format) {
    wxClipboardLocker lock;
    return !!lock && wxTheClipboard->IsSupported(wxDataFormat(toWxUtf8(format)));
}

bool Clipboard::get(const std::string &format, std::vector<uint8_t> &block) {
    block.clear();
    wxClipboardLocker lock;
    const wxDataFormat wanted(toWxUtf8(format));
    if (!lock || !wxTheClipboard->IsSupported(wanted))
        return false;
    wxCustomDataObject data(wanted);
    if (!wxTheClipboard->GetData(data))
        return false;
    const auto *bytes = static_cast<const uint8_t *>(data.GetData());
    // A null data pointer leaves the block empty but still counts as success.
    if (bytes)
        block.assign(bytes, bytes + data.GetSize());
    return true;
}

void Clipboard::clear() {
    wxClipboardLocker lock;
    // When the clipboard cannot be opened, nothing is cleared and no error is reported.
    if (!!lock)
        wxTheClipboard->Clear();
}

} // namespace platform

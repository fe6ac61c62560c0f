/*
 * Turns a filter of description and pattern pairs into the toolkit's wildcard text and shows the
 * toolkit's open-file dialog with it, starting from the folder and name of the path it is given.
 */
#include "platform/gui/FileDialog.h"

#include "platform/gui/ControlImpl.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <vector>

namespace platform {

// Splits at every "|"; a trailing "|" adds no empty field, because the loop stops once `start`
// reaches the end.
std::string FileDialog::wildcardOf(const std::string &filter) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < filter.size()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos)
            bar = filter.size();
        fields.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    // The toolkit takes a pattern with its blanks as a name with blanks in it.
    for (size_t i = 1; i < fields.size(); i += 2) {
        std::string patterns;
        for (char c : fields[i]) {
            if (c != ' ')
                patterns += c;
        }
        fields[i] = patterns;
    }
    // An empty filter yields no fields, and one without any "|" yields only a description; either
    // falls back to every file.
    if (fields.size() < 2)
        return "All Files (*)|*";
    // A description left without patterns at the end is dropped. Example: "Images (*.gif)|*.gif;
    // *.jpg|" gives "Images (*.gif)|*.gif;*.jpg".
    std::string wildcard;
    for (size_t i = 0; i + 1 < fields.size(); i += 2)
        wildcard += (wildcard.empty() ? "" : "|") + fields[i] + "|" + fields[i + 1];
    return wildcard;
}

bool FileDialog::chooseFileToOpen(Control *parent, const std::string &filter, std::string &path) {
    // The path's folder opens the dialog and its file name fills the name box; an empty path gives
    // both empty.
    const wxFileName start(toWxPath(path));
    wxFileDialog dialog(parent ? windowOf(*parent) : nullptr, toWxShown(kOpenTitle),
                        start.GetPath(), start.GetFullName(), toWxShown(wildcardOf(filter)),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    hideToolTips();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = fromWxPath(dialog.GetPath());
    return true;
}

} // namespace platform

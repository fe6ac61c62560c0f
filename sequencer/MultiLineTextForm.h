#pragma once
// The text of the "Multiline Text Frame" dialog, without a window. The model ends each
// paragraph of a multi-line text with a carriage return and a line feed; the edit field breaks
// lines with a line feed alone. The text goes to the field with plain line feeds and comes back
// with both marks, cut to the 39998 characters the model's text buffer holds.

#include <cstddef>
#include <string>

class MultiLineTextForm {
public:
    static constexpr size_t kMaxText = 39998;

    // The model's text as the field shows it.
    static std::string toEdit(const std::string &text);
    // The field's text as the model keeps it.
    static std::string fromEdit(const std::string &edited);
};

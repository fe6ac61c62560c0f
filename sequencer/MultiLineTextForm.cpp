/*
 * Converts between the model's line breaks and the edit field's.
 */
#include "sequencer/MultiLineTextForm.h"

#include "sequencer/EntryText.h"

std::string MultiLineTextForm::toEdit(const std::string &text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a carriage return directly before a line feed is dropped; a lone carriage return
        // stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        shown += text[i];
    }
    return shown;
}

std::string MultiLineTextForm::fromEdit(const std::string &edited) {
    std::string kept;
    kept.reserve(edited.size() + edited.size() / 16);
    for (size_t i = 0; i < edited.size(); ++i) {
        // A line feed already preceded by a carriage return is left alone, so "a\r\nb" is
        // unchanged.
        if (edited[i] == '\n' && (i == 0 || edited[i - 1] != '\r'))
            kept += '\r';
        kept += edited[i];
    }
    return cutEntryText(kept, kMaxText);
}

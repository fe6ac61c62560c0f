#pragma once
// What publishing asks of the windows: the clipboard, the message the user may silence and the
// wait cursor. The stage window implements it; tests record what is asked.

#include <cstdint>
#include <string>
#include <vector>

class PublishingDesk {
public:
    virtual ~PublishingDesk() = default;
    // Replaces what the clipboard holds with the block under the format "HTML Format" and the
    // same fragment as plain text; false when the clipboard could not be opened.
    virtual bool putOnClipboard(const std::vector<uint8_t> &htmlFormat,
                                const std::string &text) = 0;
    // A message with OK alone that the user may silence for good under `key`; nothing is shown
    // once it is silenced.
    virtual void showSilenceable(const std::string &text, const std::string &caption,
                                 const std::string &key) = 0;
    virtual void setWaitCursor(bool wait) = 0;
};

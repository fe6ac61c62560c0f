/*
 * Implements the test window's calls that do more than set one field: each records its arguments
 * in public members that tests read back, message boxes answer from a queue, and the clipboard is
 * a map by format that a busy flag can lock.
 */
#include "RecordingWindowServices.h"

#include <algorithm>

using platform::Point;
using platform::Rect;

bool RecordingWindowServices::invalidateRect(const Rect &logical, bool) {
    invalidated.push_back(logical);
    return true;
}

bool RecordingWindowServices::invalidateAll() {
    ++invalidAllCount;
    return true;
}

Point RecordingWindowServices::deviceToLogical(Point device) const {
    return Point{device.x + deviceOffset.x, device.y + deviceOffset.y};
}

// text, caption and flags go to parallel vectors, so one index describes one box; queued answers
// are used in order.
int RecordingWindowServices::messageBox(const std::string &text, const std::string &caption,
                                        uint32_t flags) {
    messages.push_back(text);
    messageCaptions.push_back(caption);
    messageFlags.push_back(flags);
    if (answers.empty())
        return 1;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

bool RecordingWindowServices::trackContextMenu(HvMenu &, Point, bool) {
    ++menusShown;
    return true;
}

HvRoduzCore *RecordingWindowServices::dragTargetAt(Point device, Point &targetDevice) {
    targetDevice = device;
    return dragTarget;
}

// Starts from the first rectangle rather than Rect{}, so the union is not stretched to the origin:
// {5,5,10,10} and {20,0,30,8} give {5,0,30,10}.
Rect RecordingWindowServices::invalidUnion() const {
    if (invalidated.empty())
        return Rect{};
    Rect u = invalidated.front();
    for (const Rect &r : invalidated) {
        u.left = std::min(u.left, r.left);
        u.top = std::min(u.top, r.top);
        u.right = std::max(u.right, r.right);
        u.bottom = std::max(u.bottom, r.bottom);
    }
    return u;
}

// Only the invalidation records are cleared; updates and the other counters keep counting.
void RecordingWindowServices::resetInvalid() {
    invalidated.clear();
    invalidAllCount = 0;
}

// A put replaces every format, so the clipboard holds one block at a time; while busy it fails and
// changes nothing.
bool RecordingWindowServices::putClipboard(const std::string &format,
                                           const std::vector<uint8_t> &block) {
    if (clipboardBusy)
        return false;
    clipboard.clear();
    clipboard[format] = block;
    return true;
}

bool RecordingWindowServices::getClipboard(const std::string &format, std::vector<uint8_t> &block) {
    auto found = clipboard.find(format);
    if (clipboardBusy || found == clipboard.end())
        return false;
    block = found->second;
    return true;
}

// Unlike getClipboard this ignores clipboardBusy.
bool RecordingWindowServices::clipboardHolds(const std::string &format) const {
    return clipboard.count(format) != 0;
}

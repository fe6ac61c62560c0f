#pragma once
// A window for tests: records what the core asks of it (invalidated areas, cursors, capture,
// message boxes, menus shown) and maps device points to logical ones by a fixed offset.

#include "didavude/WindowServices.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class RecordingWindowServices : public WindowServices {
public:
    bool invalidateRect(const platform::Rect &logical, bool erase) override;
    bool invalidateAll() override;
    void updateWindow() override { ++updates; }
    platform::Point deviceToLogical(platform::Point device) const override;
    platform::Size pixelsPerInch() const override { return dpi; }
    platform::Size clientSize() const override { return client; }
    void setCursor(const platform::CursorSpec &c) override { cursor = c; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    int messageBox(const std::string &text, const std::string &caption, uint32_t flags) override;
    void setCaption(const std::string &text) override { caption = text; }
    bool trackContextMenu(HvMenu &menu, platform::Point logical, bool rightButton) override;
    void showGridOptions(HvRoduzCore &) override { ++gridDialogs; }
    bool hasScroller() const override { return scroller; }
    void updateScrollRange() override { ++scrollRangeUpdates; }
    void scrollTo(platform::Point logical) override { scrolledTo.push_back(logical); }
    void centreView() override {}
    HvRoduzCore *dragTargetAt(platform::Point device, platform::Point &targetDevice) override;
    bool putClipboard(const std::string &format, const std::vector<uint8_t> &block) override;
    bool getClipboard(const std::string &format, std::vector<uint8_t> &block) override;
    bool clipboardHolds(const std::string &format) const override;
    void closeFrame() override {}
    void bringToTop() override {}
    void detachWindow() override { detached = true; }

    // The union of every rectangle invalidated since the last reset, and the count.
    platform::Rect invalidUnion() const;
    void resetInvalid();

    platform::Point deviceOffset;
    platform::Size dpi{96, 96};
    platform::Size client{800, 600};
    bool scroller = false;
    // Drag targets: this core is found under every point (null: none).
    HvRoduzCore *dragTarget = nullptr;

    // The clipboard: blocks by format name; while busy it cannot be opened.
    std::map<std::string, std::vector<uint8_t>> clipboard;
    bool clipboardBusy = false;

    std::vector<platform::Rect> invalidated;
    int invalidAllCount = 0;
    int updates = 0;
    int scrollRangeUpdates = 0;
    std::vector<platform::Point> scrolledTo;
    int gridDialogs = 0;
    platform::CursorSpec cursor;
    bool captured = false;
    bool detached = false;
    std::vector<std::string> messages;
    std::vector<std::string> messageCaptions;
    std::vector<uint32_t> messageFlags;
    // The answers of the next message boxes, in turn; when none is left a box answers 1 (OK).
    std::deque<int> answers;
    int menusShown = 0;
    std::string caption;
};

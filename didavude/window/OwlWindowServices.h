#pragma once
// The window services of a roduz shown in an HvOwlRoduz: painting through the window's back
// buffer, the mapping between its client pixels and the core's logical units, the mouse, the
// clipboard, scrolling and the drag targets (the roduz windows of this process, found by
// desktop position and called directly).

#include "didavude/HvScroller.h"
#include "didavude/WindowServices.h"

class HvOwlRoduz;

class OwlWindowServices : public WindowServices {
public:
    // With ownsCore the services delete the window's core when they go.
    OwlWindowServices(HvOwlRoduz *window, bool ownsCore);
    ~OwlWindowServices() override;

    bool invalidateRect(const platform::Rect &logical, bool erase) override;
    bool invalidateAll() override;
    void updateWindow() override;
    platform::Point deviceToLogical(platform::Point device) const override;
    platform::Size pixelsPerInch() const override;
    platform::Size clientSize() const override;
    void setCursor(const platform::CursorSpec &cursor) override;
    void captureMouse() override;
    void releaseMouse() override;
    int messageBox(const std::string &text, const std::string &caption, uint32_t flags) override;
    void setCaption(const std::string &text) override;
    bool trackContextMenu(HvMenu &menu, platform::Point logical, bool rightButton) override;
    void showGridOptions(HvRoduzCore &core) override;
    bool justificationDialog() override;
    bool fontDialog() override;
    bool hasScroller() const override;
    void updateScrollRange() override;
    void scrollTo(platform::Point logical) override;
    void centreView() override;
    HvRoduzCore *dragTargetAt(platform::Point device, platform::Point &targetDevice) override;
    bool putClipboard(const std::string &format, const std::vector<uint8_t> &block) override;
    bool getClipboard(const std::string &format, std::vector<uint8_t> &block) override;
    bool clipboardHolds(const std::string &format) const override;
    void closeFrame() override;
    void bringToTop() override;
    void detachWindow() override;

    HvOwlRoduz *getWindow() const { return window; }
    bool getOwnsCore() const { return ownsCore; }
    // The scroller's units and ranges; nothing without scroll bars.
    platform::Size getScrollUnits() const;
    platform::Size getScrollRange() const;
    void setScrollRange(int32_t x, int32_t y);

private:
    HvOwlRoduz *window;
    bool ownsCore;
    HvScroller scroller;
};

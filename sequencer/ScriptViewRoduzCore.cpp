#include "sequencer/ScriptViewRoduzCore.h"

#include "didavude/WindowServices.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "platform/Canvas.h"
#include "platform/MessageService.h"
#include "sequencer/SequencerWindow.h"
#include "sequencer/TimeLine.h"
#include "stage/StagePrompts.h"
#include "trov/ObjOutputStream.h"
#include "util/WholeNumber.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// The far corner of the background fill, logical units: more than any view scrolls to.
constexpr Rect kBackgroundArea{0, 0, 32000, 10000};

Scene *currentScene() {
    ProductionManager *manager = getProductionManager();
    return manager ? manager->getCurrentScene() : nullptr;
}

// The typed time: a whole number (the time box lets no other characters through, so "12abc" is
// no number rather than 12) that fits 32 bits.
std::optional<int32_t> wholeNumber(const std::string &text) {
    const std::optional<int64_t> value = parseWholeNumber(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

} // namespace

ScriptViewRoduzCore::ScriptViewRoduzCore() {
    scrollable = true;
    setBackgroundColor(timeLineBackground);
}

void ScriptViewRoduzCore::write(ObjOutputStream &out) const {
    HvRoduzCore::write(out);
    out << originX << leftEdgeTime;
}

int ScriptViewRoduzCore::addMenuItems(PlatformMenu &menu, int32_t, int32_t) {
    // Without the new-action menu there is nothing to offer, and no empty menu is shown.
    return SequencerWindow::fillNewActionMenu(menu) ? 1 : 0;
}

void ScriptViewRoduzCore::leftButtonDoubleClick(const platform::MouseEvent &event) {
    // The band under the time scale sets the time, even over a script icon.
    if (event.point.y < kTimeBandHeight) {
        setModifierFlags(event.flags);
        askCurrentTime();
        return;
    }
    HvRoduzCore::leftButtonDoubleClick(event);
}

void ScriptViewRoduzCore::doCommand(int32_t menuId, int32_t x, int32_t) {
    if (sequencer)
        sequencer->addScript(menuId, sequencer->selectedTrigger(), xToTime(x));
}

void ScriptViewRoduzCore::computeIconBounds(Rect &r) const {
    HvRoduzCore::computeIconBounds(r);
    if (currentScene()) {
        r.left = 0;
        r.right = timeToX(sceneLength());
    }
}

Size ScriptViewRoduzCore::getExtent() const {
    if (!currentScene())
        return Size{kEmptyWidth, kEmptyHeight};
    Rect r{};
    computeIconBounds(r);
    return Size{timeToX(sceneLength()), r.bottom};
}

void ScriptViewRoduzCore::paintAll(platform::Canvas &dc, bool erase, const Rect &clip) {
    dc.fillRect(kBackgroundArea, platform::Brush::solid(timeLineBackground));

    // The client area in logical units.
    Rect client = clip;
    if (windowServices) {
        const Size size = windowServices->clientSize();
        const Point topLeft = windowServices->deviceToLogical(Point{0, 0});
        const Point bottomRight = windowServices->deviceToLogical(Point{size.cx, size.cy});
        client = Rect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    // The first whole second strictly right of the left edge: a view at 0 has no line at 0.
    int32_t first = xToTime(client.left);
    first = first + msPerSecond - first % msPerSecond;
    int32_t limit = currentScene() ? sceneLength() : timeLinePaintLimitWithoutScene;
    limit = std::min(limit, xToTime(client.right - client.left) + first + msPerSecond);

    dc.selectPen(platform::Pen::solid(secondLineDark, 1));
    for (int32_t t = first; t <= limit; t += msPerSecond) {
        dc.moveTo(timeToX(t) - 1, client.top);
        dc.lineTo(timeToX(t) - 1, client.bottom);
    }
    dc.restorePen();
    dc.selectPen(platform::Pen::solid(secondLineLight, 1));
    for (int32_t t = first; t <= limit; t += msPerSecond) {
        dc.moveTo(timeToX(t), client.top);
        dc.lineTo(timeToX(t), client.bottom);
    }
    dc.restorePen();

    const platform::BackgroundMode saved =
        dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    paintIcons(dc, erase, clip);
    dc.setBackgroundMode(saved);
    // Drag feedback (the bars' outlines while they move) goes over everything else.
    feedback.paint(dc);
}

void ScriptViewRoduzCore::scrollToTime(int32_t ms) {
    leftEdgeTime = ms;
    originX = timeToX(ms);
    if (windowServices) {
        const Point now = windowServices->deviceToLogical(Point{0, 0});
        windowServices->scrollTo(Point{originX, now.y});
    }
    invalidateAll();
}

int32_t ScriptViewRoduzCore::xToTime(int32_t x) { return xToMs(x); }

int32_t ScriptViewRoduzCore::sceneLength() {
    Scene *scene = currentScene();
    return scene ? scene->getDuration(true) : kLengthWithoutScene;
}

bool ScriptViewRoduzCore::askCurrentTime() {
    ProductionManager *manager = getProductionManager();
    if (!manager)
        return false;
    const int32_t maximum = sceneLength();
    std::string text = std::to_string(manager->getCurrentTime());
    for (;;) {
        if (!stagePrompts().inputString(this, "Set current time",
                                        "Enter time in milliseconds:", text, kTimeTextLength))
            return false;
        const std::optional<int32_t> value = wholeNumber(text);
        if (!value)
            continue;
        if (*value < 0 || *value > maximum) {
            char message[96];
            std::snprintf(message, sizeof message, "Value is not in the range %d to %d.", 0,
                          int(maximum));
            platform::showMessage(message, "Kivo", platform::MessageIcon::Warning);
            continue;
        }
        // Played again from the start: playing only moves forward, and the time may lie before
        // the current one.
        manager->refreshScene();
        manager->setCurrentTime(*value);
        return true;
    }
}

/*
 * Stands in for the studio's dialogs and window so stage tests can run headless. ScriptedPrompts
 * and RecordingStageManager answer each dialog from a FIFO queue, and most of them log what they
 * were shown first, so cancelled prompts are still recorded. StageFixture ties the prompts, the
 * manager, the stage core and the recording window together in its constructor. The core's view
 * origin is kept in the window's device offset, which rebuild() and paint() refresh and which
 * pixel() and device() read. The free helpers scan painted canvases, icon trees and path steps
 * into comparable text or rectangles.
 */
#include "StageTestSupport.h"

#include "didavude/Icon.h"
#include "didavude/undo/ChangeManager.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/files/FileKinds.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/TextDecoration.h"
#include "document/paths/PathSteps.h"
#include "document/paths/WaypointScript.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/texts/TextActor.h"
#include "stage/FontChoice.h"
#include "stage/OutlinePropertiesForm.h"
#include "stage/RoundCornerForm.h"
#include "stage/WaypointIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using platform::Point;
using platform::Rect;

int RecordingStageManager::chooseColor(platform::Window *, uint32_t &color) {
    // An empty queue answers 2 (cancel) and leaves color as it was; otherwise the front colour is
    // taken and 1 is returned.
    if (chosenColors.empty())
        return 2;
    color = chosenColors.front();
    chosenColors.pop_front();
    return 1;
}

bool ScriptedPrompts::inputNumber(HvRoduzCore *, const std::string &title,
                                  const std::string &prompt, int32_t minimum, int32_t maximum,
                                  int32_t &value) {
    // The entry is logged before any answer, so `first` holds the value the dialog opened with.
    shown.push_back({title, prompt, value, 0});
    while (!numbers.empty()) {
        int32_t entry = numbers.front();
        numbers.pop_front();
        // Out-of-range entries are counted and skipped, as a refusing dialog would. With range
        // 1..10 and queue {0, 5}, refused becomes 1 and value becomes 5. If every entry is refused
        // the prompt cancels and value is unchanged.
        if (entry < minimum || entry > maximum) {
            ++refused;
            continue;
        }
        value = entry;
        return true;
    }
    return false;
}

bool ScriptedPrompts::inputTwoIntegers(HvRoduzCore *, const std::string &caption,
                                       const std::string &, const std::string &firstLabel,
                                       const std::string &, int32_t &first, int32_t &second) {
    // Only the caption and first label are kept, with the incoming pair; the other labels are
    // ignored.
    shown.push_back({caption, firstLabel, first, second});
    if (pairs.empty())
        return false;
    first = pairs.front().first;
    second = pairs.front().second;
    pairs.pop_front();
    return true;
}

bool ScriptedPrompts::inputString(HvRoduzCore *, const std::string &caption, const std::string &,
                                  std::string &text, size_t) {
    // The incoming text is logged in the prompt slot; the length limit is ignored.
    shown.push_back({caption, text, 0, 0});
    if (strings.empty())
        return false;
    text = strings.front();
    strings.pop_front();
    return true;
}

bool ScriptedPrompts::editCornerRounding(HvRoduzCore *, RectangleActor &actor) {
    // Logs the actor's roundings as they stood before any queued entry is applied.
    shown.push_back({"Rectangle Corner Properties", "", actor.getCornerRoundingA(),
                     actor.getCornerRoundingB()});
    while (!corners.empty()) {
        const CornerEntry entry = corners.front();
        corners.pop_front();
        // The form both checks and applies the entry; an empty list of message boxes means it was
        // accepted. Each refusal's text goes to boxes and the loop tries the next entry, so a run
        // of bad entries ends in cancel when the queue empties.
        const std::vector<platform::MessageRequest> refusals =
            RoundCornerForm::apply(entry.width, entry.height, entry.circular, actor);
        if (refusals.empty())
            return true;
        for (const platform::MessageRequest &box : refusals)
            boxes.push_back(box.text);
    }
    return false;
}

bool ScriptedPrompts::editOutlineWidth(HvRoduzCore *, ColoredActor &actor) {
    // Logs the entry the form would preselect for this actor, before the queued one is applied.
    shown.push_back({"Outline Properties", "", OutlinePropertiesForm::selectionFor(actor), 0});
    if (outlines.empty())
        return false;
    OutlinePropertiesForm::apply(outlines.front(), actor);
    outlines.pop_front();
    return true;
}

bool ScriptedPrompts::chooseFont(HvRoduzCore *, FontChoice &choice, bool showHeight) {
    // Both vectors grow on every call, including cancels, so fontsShown and fontHeightsShown stay
    // index-aligned.
    fontsShown.push_back(choice.logFont);
    fontHeightsShown.push_back(showHeight);
    if (fonts.empty())
        return false;
    choice.logFont = fonts.front();
    fonts.pop_front();
    return true;
}

bool ScriptedPrompts::editMultiLineText(HvRoduzCore *, std::string &text) {
    multiLineTextsShown.push_back(text);
    if (multiLineTexts.empty())
        return false;
    text = multiLineTexts.front();
    multiLineTexts.pop_front();
    return true;
}

bool ScriptedPrompts::editTextDecoration(HvRoduzCore *, TextDecoration &decoration,
                                         const std::string &caption, const std::string &sampleText,
                                         uint32_t flags) {
    // Only normalColor comes from the queue; every other field of the decoration is left as passed
    // in.
    wizards.push_back({caption, sampleText, flags});
    if (wizardColors.empty())
        return false;
    decoration.normalColor = wizardColors.front();
    wizardColors.pop_front();
    return true;
}

int RecordingStageManager::editImageActor(platform::Window *, ImageActor *actor, bool) {
    // Each run is logged, even with no mediaDialog set, in which case it answers 2.
    mediaDialogsShown.push_back(static_cast<Actor *>(actor));
    return mediaDialog ? mediaDialog(static_cast<Actor *>(actor)) : 2;
}

int RecordingStageManager::editMediaActor(platform::Window *, MediaActor *actor) {
    mediaDialogsShown.push_back(static_cast<Actor *>(actor));
    return mediaDialog ? mediaDialog(static_cast<Actor *>(actor)) : 2;
}

StageFixture::StageFixture(int16_t width, int16_t height, uint32_t background) {
    // Each fixture starts with an empty undo history, so undoCount() counts only this test's
    // edits.
    ChangeManager::dropHistory();
    moveSizeId = 0;
    // Prompts are installed before anything can open a dialog. The destructor removes them again,
    // since they are a member that dies with the fixture.
    setStagePrompts(&prompts);
    core = manager.stageRoduzCore;
    core->setWindowServices(&window);
    Production *production = manager.newProduction();
    // The player size is set before the production is installed, and the page gets the same size
    // below.
    production->setPlayerSize(width, height);
    manager.setProduction(production);
    scene = manager.getCurrentScene();
    scene->setBackgroundColor(background);
    core->setPageSize(width, height, false);
    // Outlines invisible: pixel checks see the actors alone unless a test asks for more.
    manager.setOutlineMode(1);
}

StageFixture::~StageFixture() {
    // Clears the global prompt hook so it no longer points at this fixture's prompts.
    setStagePrompts(nullptr);
    moveSizeId = 0;
}

RectangleActor *StageFixture::addRectangle(uint32_t color, int16_t x, int16_t y, int16_t w,
                                           int16_t h) {
    auto *actor = new RectangleActor(color, x, y, w, h);
    // The actor joins the scene and then has its play state reset. addEllipse and addText follow
    // the same steps.
    scene->addActor(actor, nullptr);
    actor->resetPlayState();
    return actor;
}

EllipseActor *StageFixture::addEllipse(uint32_t color, int16_t x, int16_t y, int16_t w, int16_t h) {
    auto *actor = new EllipseActor(color, x, y, w, h);
    scene->addActor(actor, nullptr);
    actor->resetPlayState();
    return actor;
}

TextActor *StageFixture::addText(const std::string &text, uint32_t color, int16_t x, int16_t y,
                                 int16_t w, int16_t h) {
    auto *actor = new TextActor(text, color, x, y, w, h);
    scene->addActor(actor, nullptr);
    actor->resetPlayState();
    return actor;
}

void StageFixture::rebuild() {
    core->rebuildIcons();
    // As the first paint of the built design does: what the test sets on the play state next
    // stands until the design is edited again.
    manager.replayIfPending();
    window.client = core->getExtent();
    // A 1 x 1 canvas is enough for the core to work out its view origin. The origin is copied to
    // deviceOffset so device() and the mouse helpers map correctly before any paint.
    platform::Canvas probe(1, 1);
    core->setViewOrigin(probe);
    window.deviceOffset = core->getViewOrigin();
}

platform::Canvas StageFixture::paint() {
    window.client = core->getExtent();
    // Pixels the core leaves unpainted keep 0x646464.
    platform::Canvas canvas(window.client.cx, window.client.cy, 0x646464);
    core->setViewOrigin(canvas);
    window.deviceOffset = core->getViewOrigin();
    const Point o = core->getViewOrigin();
    // The repaint rectangle is the client area in stage coordinates. With origin (-10, -5) and a
    // 200 x 150 client it is {-10, -5, 190, 145}.
    core->paintAll(canvas, true, Rect{o.x, o.y, o.x + window.client.cx, o.y + window.client.cy});
    return canvas;
}

std::vector<platform::Canvas> StageFixture::paintPlayedAt(const std::vector<int32_t> &times) {
    std::vector<platform::Canvas> played;
    manager.setCurrentTime(0);
    manager.setPlaying(true);
    int32_t now = 0;
    for (int32_t time : times) {
        // Time advances in steps of at most 40 ms, and the last step is clipped. For times {100}
        // the manager sees 40, 80, then 100. A time at or below the current one is painted without
        // advancing.
        while (now < time) {
            now = std::min(now + 40, time);
            manager.setCurrentTime(now);
        }
        played.push_back(paint());
    }
    manager.setPlaying(false);
    return played;
}

uint32_t StageFixture::pixel(const platform::Canvas &canvas, int32_t x, int32_t y) const {
    const Point o = core->getViewOrigin();
    // Stage to canvas is a shift by the view origin. Stage (50, 20) with origin (-10, -5) reads
    // canvas (60, 25).
    return canvas.pixelAt(x - o.x, y - o.y);
}

Point StageFixture::device(int32_t x, int32_t y) const {
    const Point o = core->getViewOrigin();
    return Point{x - o.x, y - o.y};
}

void StageFixture::press(int32_t x, int32_t y, uint32_t flags) {
    core->leftButtonDown(platform::MouseEvent{device(x, y), flags | platform::kMouseLeft});
}

void StageFixture::drag(Point from, Point to, uint32_t flags) {
    core->leftButtonDown(
        platform::MouseEvent{device(from.x, from.y), flags | platform::kMouseLeft});
    // The midpoint uses integer division, so (0, 0) to (5, 3) also moves through (2, 1). The
    // left-button flag is held through the moves and dropped on release.
    const Point mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    core->mouseMove(platform::MouseEvent{device(mid.x, mid.y), flags | platform::kMouseLeft});
    core->mouseMove(platform::MouseEvent{device(to.x, to.y), flags | platform::kMouseLeft});
    core->leftButtonUp(platform::MouseEvent{device(to.x, to.y), flags});
}

void StageFixture::click(int32_t x, int32_t y, uint32_t flags) {
    // A press and release at one point, with no move between them.
    core->leftButtonDown(platform::MouseEvent{device(x, y), flags | platform::kMouseLeft});
    core->leftButtonUp(platform::MouseEvent{device(x, y), flags});
}

platform::Rect inkOf(const StageFixture &stage, const platform::Canvas &canvas, uint32_t color,
                     platform::Rect area) {
    // The box starts inverted, so it comes back unchanged when no pixel matches. Right and bottom
    // are exclusive: a lone match at x = 7 gives left 7 and right 8.
    platform::Rect box{10000, 10000, -10000, -10000};
    for (int32_t y = area.top; y < area.bottom; ++y)
        for (int32_t x = area.left; x < area.right; ++x)
            if (stage.pixel(canvas, x, y) == color) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

void openDesign(StageFixture &stage, const std::string &path) {
    // Starts from a blank production, as the header describes for File > Open.
    stage.manager.setProduction(stage.manager.newProduction());
    stage.rebuild();
    // The file is read by name without its ".kvd" suffix, so "a/b.kvd" becomes "a/b". On failure
    // ASSERT_TRUE returns from openDesign early.
    ASSERT_TRUE(stage.manager.readFile(path.substr(0, path.size() - std::string(".kvd").size()),
                                       kDesignFileId, true))
        << path;
    stage.manager.setFilePath(path);
    int16_t width = 0, height = 0;
    stage.manager.getProductionSize(width, height);
    stage.core->setPageSize(width, height, false);
    // Sets the active trigger to the value it already has.
    stage.manager.setActiveTrigger(stage.manager.getActiveTrigger());
    stage.manager.setCurrentTime(0);
    stage.rebuild();
}

std::string differences(const platform::Canvas &a, const platform::Canvas &b) {
    // A size mismatch is reported without comparing any pixels.
    if (a.width() != b.width() || a.height() != b.height())
        return "sizes differ";
    int count = 0;
    std::string first;
    for (int32_t y = 0; y < a.height(); ++y) {
        for (int32_t x = 0; x < a.width(); ++x) {
            if (a.pixelAt(x, y) == b.pixelAt(x, y))
                continue;
            // All differing pixels are counted, but only the first is located. In row-major order
            // this is the lowest row, then the lowest column, giving text such as "3 pixels
            // differ, first at (4, 0)".
            if (count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

std::string waypointMarkersOn(StageFixture &stage) {
    std::vector<platform::Rect> markers;
    // A stack walk that descends into every group's children. Visit order does not matter because
    // the result is sorted below.
    std::vector<Icon *> pending(stage.core->getIcons()->begin(), stage.core->getIcons()->end());
    while (!pending.empty()) {
        Icon *icon = pending.back();
        pending.pop_back();
        if (dynamic_cast<WaypointIcon *>(icon))
            markers.push_back(icon->roduzRect());
        auto *group = dynamic_cast<IconGroup *>(icon);
        if (group && group->getChildIcons())
            pending.insert(pending.end(), group->getChildIcons()->begin(),
                           group->getChildIcons()->end());
    }
    // Sorted by left, top, right, bottom, so the text is the same whatever order the icons are in.
    // Each marker ends with a space, and the text is empty when there are none.
    std::sort(markers.begin(), markers.end(), [](platform::Rect a, platform::Rect b) {
        return std::make_tuple(a.left, a.top, a.right, a.bottom) <
               std::make_tuple(b.left, b.top, b.right, b.bottom);
    });
    std::string out;
    for (const platform::Rect &r : markers)
        out += "[" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
               std::to_string(r.right) + ", " + std::to_string(r.bottom) + "] ";
    return out;
}

std::string waypointsOnStage(Actor *actor) {
    int16_t originX = 0, originY = 0;
    // Waypoints are added to the container's absolute position; an actor without a container uses
    // (0, 0). With the container at (30, 20), waypoint (5, 5) prints "(35, 25) ".
    if (ActorContainer *container = actor->getContainer())
        container->getAbsolutePosition(originX, originY);
    std::vector<std::pair<int, int>> points;
    for (PathScript *step : pathStepsOf({actor})) {
        int16_t x = 0, y = 0;
        step->getWaypoint(x, y);
        points.emplace_back(x + originX, y + originY);
    }
    // Pairs sort by x, then y.
    std::sort(points.begin(), points.end());
    std::string out;
    for (const auto &p : points)
        out += "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ") ";
    return out;
}

void expectPosition(const Actor *actor, int16_t x, int16_t y) {
    int16_t ax = 0, ay = 0;
    actor->getPosition(ax, ay);
    // EXPECT rather than ASSERT, so a wrong x still lets y be checked and reported.
    EXPECT_EQ(ax, x);
    EXPECT_EQ(ay, y);
}

void expectSize(const Actor *actor, int16_t w, int16_t h) {
    int16_t aw = 0, ah = 0;
    actor->getSize(aw, ah);
    EXPECT_EQ(aw, w);
    EXPECT_EQ(ah, h);
}

WaypointScript *addStep(Actor *actor, int16_t x, int16_t y, int16_t w, int16_t h, int32_t start,
                        int32_t end, TriggerEvent event) {
    auto *step = new WaypointScript(x, y, w, h);
    step->setTarget(actor);
    step->setStartTime(start);
    step->setEndTime(end);
    // A refused addScript is reported as a test failure, but the step is still returned.
    EXPECT_TRUE(actor->addScript(event, step));
    return step;
}

void expectDesignRect(const Actor *actor, int16_t x, int16_t y, int16_t w, int16_t h) {
    int16_t ax = 0, ay = 0, aw = 0, ah = 0;
    actor->getPosition(ax, ay);
    actor->getSize(aw, ah);
    EXPECT_EQ(ax, x);
    EXPECT_EQ(ay, y);
    EXPECT_EQ(aw, w);
    EXPECT_EQ(ah, h);
}

// Reads the shared change manager, whose history the fixture constructor dropped.
size_t undoCount() { return ChangeManager::instance()->getUndoCount(); }

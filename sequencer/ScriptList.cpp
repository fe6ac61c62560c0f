/*
 * Paints the column of track names. Each paint asks the row source for the rows afresh. Each row
 * is a button-face band with an etched line along its top, the track's name, and a box showing the
 * track's target. Rows are placed by rowTop, which follows the host's script-view scroll position
 * less kScrollSkew. Repaint requests go to the host; without a host nothing is repainted, and rows
 * are placed as if unscrolled.
 */
#include "sequencer/ScriptList.h"

#include "didavude/ProgramIcons.h"
#include "document/elements/Actor.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/ScriptGroup.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/TextEngine.h"
#include "sequencer/SequencerLayout.h"
#include "sequencer/TimeLine.h"
#include "stage/ActorIcon.h"
#include "util/DrawUtil.h"

using platform::Brush;
using platform::Point;
using platform::Rect;

ScriptListHost::~ScriptListHost() = default;

ScriptList::ScriptList(ScriptListHost *host) : host(host) {
    registerTimeLineIcons();
    // The rows' names in the desktop's small interface font, inside the 20-pixel rows.
    font = interfaceFont();
}

ScriptList::~ScriptList() = default;

void ScriptList::rowsChanged() {
    if (host)
        host->repaint();
}

std::vector<ScriptGroup *> ScriptList::getRows() const {
    return rowSource ? rowSource() : std::vector<ScriptGroup *>();
}

void ScriptList::scrolled() {
    if (host)
        host->repaint();
}

int32_t ScriptList::rowTop(size_t row) const {
    // With 20-pixel rows, a scroll of 40 gives an offset of 40 - 3 = 37, so row 2 has its top at
    // 40 - 37 = 3.
    const int32_t offset = (host ? host->scriptViewScrollY() : 0) - kScrollSkew;
    return sequencerRowHeight * int32_t(row) - offset;
}

std::string ScriptList::shownName(const std::string &name) {
    // Design text is one byte a character (Western Windows code page): any cut is whole.
    return name.substr(0, kMaxName);
}

void ScriptList::paint(platform::Canvas &canvas) const {
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    const Brush face = Brush::solid(platform::systemColor(platform::kColorBtnFace));
    const Brush shadow = Brush::solid(platform::systemColor(platform::kColorBtnShadow));
    const Brush light = Brush::solid(platform::systemColor(platform::kColorBtnHighlight));
    const std::vector<ScriptGroup *> rows = getRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        ScriptGroup *group = rows[i];
        const int32_t top = rowTop(i);
        canvas.fillRect(Rect{0, top, kWidth, top + sequencerRowHeight}, face);
        // An etched line along the row's top: a shadow over a highlight.
        canvas.fillRect(Rect{0, top - 1, kWidth, top}, shadow);
        canvas.fillRect(Rect{0, top, kWidth, top + 1}, light);
        // A null track still gets its band and etched line, but no name and no target box.
        if (!group)
            continue;

        // The text colour and background mode are set for each row and restored after its name, so
        // the canvas is left as it was found before the target box is drawn.
        const uint32_t savedColor =
            canvas.setTextColor(platform::systemColor(platform::kColorMenuText));
        const platform::BackgroundMode savedMode =
            canvas.setBackgroundMode(platform::BackgroundMode::Transparent);
        if (font) {
            // The clip stops a long name at the column's right edge. The target box drawn
            // afterwards covers any part of the name that runs under it.
            canvas.pushClip(Rect{kTextIndent, top + 2, kWidth, top + sequencerRowHeight});
            canvas.textOut(kTextIndent, top + 2, shownName(group->getName()), *font);
            canvas.popClip();
        }
        canvas.setBackgroundMode(savedMode);
        canvas.setTextColor(savedColor);

        const Rect box{kTargetBox.left, top + kTargetBox.top, kTargetBox.right,
                       top + kTargetBox.bottom};
        Actor *target = group->getTarget();
        // A track without a target shows the no-target sign and skips the background fill.
        if (!target) {
            ProgramIcons::draw(canvas, noTargetIcon, Point{box.left, box.top});
            continue;
        }
        // Without a current scene, the thumbnail is drawn over the plain button face.
        if (scene)
            canvas.fillRect(box, Brush::solid(platform::resolveColor(scene->getBackgroundColor())));
        // An actor with a stage icon shows its thumbnail; a scene as target shows its name. Any
        // other target leaves the box as filled.
        if (ActorIcon *icon = findActorIconGroup(target))
            icon->drawThumbnail(canvas, box);
        else if (auto *targetScene = dynamic_cast<Scene *>(target))
            drawActorName(targetScene, canvas, box);
    }
}

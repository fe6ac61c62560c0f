#include "stage/StageRoduzCore.h"

#include "didavude/RoduzObserverRef.h"
#include "didavude/WindowServices.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Canvas.h"
#include "stage/ActorIcon.h"
#include "stage/ActorIconFactory.h"
#include "stage/SequencerView.h"
#include "stage/StageProductionManager.h"
#include "stage/StageSettings.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

#include <algorithm>
#include <memory>
#include <vector>

using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

// Sets a byte for the length of a scope, also when a paint throws.
class FlagScope {
public:
    FlagScope(uint8_t &flag, uint8_t value) : flag(flag), saved(flag) { flag = value; }
    ~FlagScope() { flag = saved; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    uint8_t &flag;
    uint8_t saved;
};

} // namespace

StageRoduzCore::StageRoduzCore() {
    scrollable = true;
    pageMode = true;
    doubleBuffered = true;
    selectionFirst = true;
    backgroundColor = 0;
    observerRef = new RoduzObserverRef(this, nullptr);
    if (StageProductionManager *manager = getStageProductionManager()) {
        manager->stageRoduzCore = this;
        productionManager = manager;
    }
}

StageRoduzCore::~StageRoduzCore() {
    if (productionManager && productionManager->stageRoduzCore == this)
        productionManager->stageRoduzCore = nullptr;
}

// Record: the roduz record; actorPass (bool).
void StageRoduzCore::write(ObjOutputStream &out) const {
    HvRoduzCore::write(out);
    out << (actorPass != 0);
}

void StageRoduzCore::read(ObjInputStream &in) {
    HvRoduzCore::read(in);
    bool pass = false;
    in >> pass;
    actorPass = pass ? 1 : 0;
}

platform::FontSpec StageRoduzCore::decorationFont() {
    platform::FontSpec font;
    font.height = -10;
    font.weight = 400;
    font.faceName = "Arial";
    return font;
}

Scene *StageRoduzCore::getObservedScene() const {
    return observerRef ? dynamic_cast<Scene *>(observerRef->getSubject()) : nullptr;
}

// ----- page, extent and view origin -----

void StageRoduzCore::margins(int32_t &mx, int32_t &my) const {
    const Rect page = pageMode ? pageRect : Rect{};
    Rect bounds = page;
    computeIconBounds(bounds);
    const int32_t margin = pageMode ? kPageMargin : 0;
    mx = margin + std::max({0, bounds.right - page.right, -bounds.left});
    my = margin + std::max({0, bounds.bottom - page.bottom, -bounds.top});
}

Size StageRoduzCore::getExtent() const {
    int32_t mx = 0, my = 0;
    margins(mx, my);
    return Size{pageRect.width() + 2 * mx, pageRect.height() + 2 * my};
}

void StageRoduzCore::setViewOrigin(platform::Canvas &dc) {
    int32_t mx = 0, my = 0;
    margins(mx, my);
    const Rect p{pageRect.left - mx, pageRect.top - my, pageRect.right + mx, pageRect.bottom + my};
    const Size client = windowServices ? windowServices->clientSize() : Size{};
    const int32_t ox = client.cx < p.width() ? -p.left : (client.cx - p.width()) / 2 + mx;
    const int32_t oy = client.cy < p.height() ? -p.top : (client.cy - p.height()) / 2 + my;
    viewOrigin = Point{-ox, -oy};
    dc.setOrigin(Point{ox, oy});
}

void StageRoduzCore::setPageRect(Rect r, bool moveToOrigin) {
    HvRoduzCore::setPageRect(r, moveToOrigin);
    if (productionManager)
        productionManager->setProductionSize(int16_t(pageRect.width()), int16_t(pageRect.height()));
}

uint8_t StageRoduzCore::pageEdgeAt(Point point) {
    Production *production = productionManager ? productionManager->getProduction() : nullptr;
    if (production && production->isSizeLocked())
        return 0;
    return HvRoduzCore::pageEdgeAt(point);
}

// ----- painting -----

void StageRoduzCore::paintIcons(platform::Canvas &dc, bool erase, const Rect &clip) {
    {
        FlagScope pass(actorPass, 1);
        HvRoduzCore::paintIcons(dc, erase, clip);
    }
    ProductionManager *manager = getProductionManager();
    if (manager && manager->outlinesHidden())
        return;
    // Opened once: fonts stay valid for the life of the process.
    static const std::shared_ptr<const platform::Font> font =
        platform::Font::cached(decorationFont());
    const uint32_t savedText = dc.setTextColor(0);
    const platform::Font *savedFont = selectedFont;
    selectedFont = font.get();
    try {
        HvRoduzCore::paintIcons(dc, erase, clip);
    } catch (...) {
        selectedFont = savedFont;
        dc.setTextColor(savedText);
        throw;
    }
    selectedFont = savedFont;
    dc.setTextColor(savedText);
}

// ----- the current scene -----

void StageRoduzCore::rebuildIcons() {
    const bool saved = getSubjectChangedFlag();
    ProductionManager *manager = getProductionManager();
    Scene *scene = manager ? manager->getCurrentScene() : nullptr;
    observeSubject(scene);
    removeAllIcons();
    if (!scene)
        return;
    std::vector<Actor *> layers(scene->getChildren().begin(), scene->getChildren().end());
    for (Actor *element : layers) {
        if (Icon *icon = createActorIcon(this, element, true))
            addIcon(icon, true);
    }
    scene->changed();
    setSubjectChangedFlag(saved);
    if (windowServices)
        windowServices->centreView();
}

void StageRoduzCore::subjectUpdate(UpdateData *data) {
    Subject *subject = data->getSubject();
    const int kind = data->getKind();
    Scene *scene = getObservedScene();
    if (scene && subject == scene) {
        if (kind == UpdateData::kGoingAway) {
            // The stage outlives its scenes: it only stops observing.
            observeSubject(nullptr);
        } else if (kind == UpdateData::kChanged) {
            setBackgroundColor(scene->getBackgroundColor());
            if (SequencerView *sequencer =
                    productionManager ? productionManager->getSequencerView() : nullptr) {
                sequencer->showTime(-10000);
                sequencer->resetScriptView();
            }
            if (windowServices) {
                windowServices->setCaption(scene->getSceneName());
                invalidateAll();
            }
        }
        return;
    }
    auto *actor = dynamic_cast<Actor *>(subject);
    if (!actor)
        return;
    if (kind == UpdateData::kMemberRemoving) {
        for (size_t i = icons ? icons->size() : 0; i-- > 0;) {
            if (!icons || i >= icons->size())
                continue;
            auto *icon = dynamic_cast<ActorIcon *>((*icons)[i]);
            if (icon && icon->getSubject() == subject) {
                selection.deselectAll();
                removeIcon(icon);
                invalidateAll();
            }
        }
    } else if (kind == UpdateData::kMemberAdded) {
        if (Icon *icon = createActorIcon(this, actor, true)) {
            addIcon(icon, true);
            sortIcons();
        }
    }
}

// ----- the empty stage's menu -----

int StageRoduzCore::addMenuItems(PlatformMenu &menu, int32_t, int32_t) {
    menu.append("Move Stage to Center", kCentreStageId);
    menu.append("Stage Manager...", kStageManagerId);
    menu.append("Grid options...", kGridOptionsId);
    menu.appendSeparator();
    menu.append("Production properties...", kProductionPropertiesId);
    menu.append("Scene properties...", kScenePropertiesId);
    menu.appendSeparator();
    menu.append("New text actor", kNewTextId);
    menu.append("New multiline text Actor", kNewMultiLineTextId);
    menu.append("New rectangle actor", kNewRectangleId);
    menu.append("New ellipse/arc actor", kNewEllipseId);
    menu.append("New vertical line actor", kNewVerticalLineId);
    menu.append("New horizontal line actor", kNewHorizontalLineId);
    menu.append("New audio actor", kNewAudioId);
    menu.append("New image actor", kNewImageId);
    menu.append("New image cycler actor", kNewImageCyclerId);
    return 1;
}

void StageRoduzCore::doCommand(int32_t menuId, int32_t, int32_t) {
    if (menuId == kStageManagerId) {
        if (SequencerView *sequencer =
                productionManager ? productionManager->getSequencerView() : nullptr)
            sequencer->openStageManager();
    } else if (menuId == kCentreStageId) {
        if (windowServices)
            windowServices->centreView();
    }
}

// ----- grid settings -----

void StageRoduzCore::syncGridSettings(bool store) {
    StageSettings *settings = stageSettings();
    if (store) {
        if (!settings)
            return;
        settings->writeInt(kGridSection, "size", getGridSize().cx);
        settings->writeInt(kGridSection, "snap", getSnapToGrid() ? 1 : 0);
        settings->writeInt(kGridSection, "visible", getGridVisible() ? 1 : 0);
        return;
    }
    int32_t size = kDefaultGridSize, snap = 1, visible = 1;
    if (settings) {
        settings->readInt(kGridSection, "size", size);
        settings->readInt(kGridSection, "snap", snap);
        settings->readInt(kGridSection, "visible", visible);
    }
    // A negative step would never end the grid's dot loop; 0 means no grid.
    if (size < 0 || size > kMaxGridSize)
        size = kDefaultGridSize;
    setGridSize(size, size);
    setSnapToGrid(snap != 0);
    setGridVisible(visible != 0);
}

// ----- drawing order -----

int32_t StageRoduzCore::reorderSelected(int32_t step) {
    Icon *first = getFirstSelected();
    auto *icon = dynamic_cast<ActorIcon *>(first);
    if (!icon && first)
        icon = dynamic_cast<ActorIcon *>(first->getParent());
    if (!icon)
        return -1;
    Actor *actor = icon->getActor();
    ActorContainer *container = actor ? actor->getContainer() : nullptr;
    IconGroup *parent = icon->getParent();
    uint32_t at = 0;
    if (!container || !parent || !parent->getChildIcons() || !container->containsActor(actor, &at))
        return -1;
    const int32_t index = int32_t(at);
    const int32_t count = int32_t(container->getChildCount());
    int32_t target = index + step;
    if (step == kToFront)
        target = count - 1;
    else if (step == kToBack)
        target = 0;
    const int32_t result = target;
    if (target < 0 || target >= count || target == index)
        return result;
    container->moveChild(actor, uint32_t(target));
    HvVector<Icon *> *list = parent->getChildIcons();
    if (list->remove(icon))
        list->insert(std::min<size_t>(size_t(target), list->size()), icon);
    setSubjectChangedFlag(true);
    icon->invalidate();
    return result;
}

void StageRoduzCore::bringToFront() { reorderSelected(kToFront); }

void StageRoduzCore::sendToBack() { reorderSelected(kToBack); }

int32_t StageRoduzCore::bringForward() { return reorderSelected(1); }

int32_t StageRoduzCore::sendBackward() { return reorderSelected(-1); }

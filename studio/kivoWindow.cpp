/*
 * Provides the stage window on top of HvOwlRoduz and ties it to kivoApp: the constructor sizes the
 * page from the production, makes a PlayerPublisher and hands it and a pages writer to the
 * application, and the destructor takes both back. New actors get fixed colours and bounds and go
 * through addActor into the current scene, where they become the current element. Menu, button and
 * banner actors go through runWizardOnNewActor, with the wizard dialog kept clear of the page on
 * screen. Commands live in a map from id to function, filled in the constructor; stageCommand runs
 * them and stageCommandEnabled decides their state separately. Most operations reach the
 * StageRoduzCore and do nothing without one.
 */
#include "studio/kivoWindow.h"

#include "didavude/undo/ChangeManager.h"
#include "document/banners/BannerActor.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/menus/MenuActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "document/shapes/PolygonActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/Application.h"
#include "platform/gui/Clipboard.h"
#include "platform/gui/Dialog.h"
#include "stage/ActorIcon.h"
#include "stage/ImageActorIcon.h"
#include "stage/MultiLineTextLayout.h"
#include "stage/PathPointIcon.h"
#include "stage/StageRoduzCore.h"
#include "studio/BannerWizardDialog.h"
#include "studio/ButtonWizardDialog.h"
#include "studio/CommandIds.h"
#include "studio/FindTextActorIcon.h"
#include "studio/HvMessageBox.h"
#include "studio/IniSettings.h"
#include "studio/MenuWizardDialog.h"
#include "studio/PlayerPublisher.h"
#include "studio/StudioProductionManager.h"
#include "studio/WizardOnNewActor.h"
#include "studio/kivoApp.h"
#include "util/HvVector.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::rgb;

// A file of a production's media folder: "folder/name", or the bare name without a folder.
std::string inMediaFolder(const std::string &folder, const char *name) {
    // Example: folder "media/images" and name "ball1.jpg" give "media/images/ball1.jpg"; an empty
    // folder gives just "ball1.jpg".
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

} // namespace

kivoWindow::kivoWindow(platform::Control &parent, kivoApp &application)
    : HvOwlRoduz(parent, application.productionManager().stageRoduzCore, "Kivo Stage", true),
      application(application) {
    // The stage covers its whole pane at every size of the frame; the page is centred in it
    // (or scrolled, when the pane is smaller than the page and its margins).
    window().alignToParent();
    // The command table is filled before anything else, so it is complete even if a later step
    // finds no core.
    registerCommands();
    // The grid's visibility, size and snapping came from the settings when the view was set up
    // (shown unless the user hid it).
    int16_t width = 0;
    // Both start at zero and keep that value unless the manager fills them.
    int16_t height = 0;
    application.productionManager().getProductionSize(width, height);
    HvOwlRoduz::setPageSize(width, height, true);
    // Icons are rebuilt only when the core is a StageRoduzCore; any other core keeps its icons as
    // they were.
    if (StageRoduzCore *core = stageCore())
        core->rebuildIcons();
    const std::string &programFolder = application.getProgramFolder();
    publisher = std::make_unique<PlayerPublisher>(
        application, *this, programFolder.empty() ? std::string() : programFolder + "/player");
    application.setPlayerPublisher(publisher.get());
    // The writer captures this window and throws the page path away; the destructor removes it so
    // the application cannot call into a destroyed window.
    application.setPlayerPagesWriter([this] {
        std::string page;
        writePlayerPages(page);
    });
}

kivoWindow::~kivoWindow() {
    // Both are cleared in the body, before the publisher member itself is destroyed, so the
    // application never holds a pointer to a publisher that is gone.
    application.setPlayerPagesWriter(nullptr);
    application.setPlayerPublisher(nullptr);
}

void kivoWindow::writeAppletTag(std::ostream &out, const std::string &designName) {
    publisher->writeAppletTag(out, designName);
}

bool kivoWindow::writePlayerPages(std::string &pagePath) {
    return publisher->writePlayerPages(pagePath);
}

bool kivoWindow::installPlayer() { return publisher->installPlayer(); }

bool kivoWindow::putOnClipboard(const std::vector<uint8_t> &htmlFormat, const std::string &text) {
    // The fragment goes out as "text/html" too: that is the name other programs here paste
    // markup by.
    return platform::Clipboard::put(PlayerPublisher::kHtmlFormat, htmlFormat, text, text);
}

void kivoWindow::showSilenceable(const std::string &text, const std::string &caption,
                                 const std::string &key) {
    HvMessageBox box(&window(), text, caption, HvMessageBox::kStyleOk, key, IniSettings::kFileName,
                     true);
    // A box the user silenced under this key in the settings file returns here without showing.
    if (!box.shouldShow())
        return;
    // The box talks about what the stage shows.
    runBesidePage(box);
}

// Returns the dialog's own result, which the wizards compare with platform::kIdOk.
int32_t kivoWindow::runBesidePage(platform::Dialog &dialog) const {
    dialog.keepClearOf(pageOnScreen());
    return dialog.run();
}

// Maps the page to device pixels, clips it to the client area and moves it to screen coordinates.
// Example: page (-20,10,500,400) in a 300×200 client is shown as (0,10,300,200), that is 300 wide
// and 190 high from the client point (0,10). No core, or no visible part, gives an empty
// rectangle.
platform::Rect kivoWindow::pageOnScreen() const {
    const HvRoduzCore *core = getCore();
    if (!core)
        return {};
    const platform::Rect page = mapping().toDevice(core->getPageRect());
    const platform::Size client = window().clientSize();
    const platform::Rect shown{std::max(page.left, 0), std::max(page.top, 0),
                               std::min(page.right, client.cx), std::min(page.bottom, client.cy)};
    if (shown.isEmpty())
        return {};
    const platform::Point corner = window().clientToScreen({shown.left, shown.top});
    return {corner.x, corner.y, corner.x + shown.width(), corner.y + shown.height()};
}

void kivoWindow::setWaitCursor(bool wait) { platform::Application::setBusy(wait); }

// Null both when there is no core and when the core is not a StageRoduzCore.
StageRoduzCore *kivoWindow::stageCore() const { return dynamic_cast<StageRoduzCore *>(getCore()); }

bool kivoWindow::canClose() { return application.closeCheck(); }

void kivoWindow::paint(platform::Canvas &canvas, const platform::Rect &clip) {
    // The stage shows design text the way it is laid out for the movie, pixel for pixel.
    canvas.setTextRendering(platform::TextRendering::Aliased);
    HvOwlRoduz::paint(canvas, clip);
}

void kivoWindow::save() { application.fileSave(); }

void kivoWindow::cutOrCopy(bool cut) {
    if (StageRoduzCore *core = stageCore())
        core->copySelection(cut);
}

void kivoWindow::cmPaste() {
    if (StageRoduzCore *core = stageCore())
        core->pasteActors(nullptr);
}

void kivoWindow::cmBringToFront() {
    if (StageRoduzCore *core = stageCore())
        core->bringToFront();
}

void kivoWindow::cmSendToBack() {
    if (StageRoduzCore *core = stageCore())
        core->sendToBack();
}

// Takes ownership of the actor: without a current scene it is deleted at once, so callers must not
// touch it afterwards in that case.
void kivoWindow::addActor(Actor *actor) {
    StudioProductionManager &manager = application.productionManager();
    Scene *scene = manager.getCurrentScene();
    if (!scene) {
        delete actor;
        return;
    }
    scene->addActor(actor, nullptr);
    manager.setCurrentElement(actor);
}

namespace {

// A new menu or button in the current layer, shown on the stage while its wizard runs.
// The wizard keeps clear of the page, where the new actor shows.
template <class Wizard>
void runWizardOnNewMenu(StudioProductionManager &manager, kivoWindow &stage, bool button) {
    // The flag tells the MenuActor whether it is a button; each wizard's lambda reports true only
    // when the dialog ends with OK.
    auto *menu = new MenuActor(button);
    runWizardOnNewActor(manager, menu, [&] {
        Wizard wizard(&stage.window(), *menu, true);
        return stage.runBesidePage(wizard) == platform::kIdOk;
    });
}

} // namespace

void kivoWindow::menuWizard() {
    runWizardOnNewMenu<MenuWizardDialog>(application.productionManager(), *this, false);
}

void kivoWindow::buttonWizard() {
    runWizardOnNewMenu<ButtonWizardDialog>(application.productionManager(), *this, true);
}

void kivoWindow::textEffectsWizard() {
    auto *banner = new BannerActor("banner");
    runWizardOnNewActor(application.productionManager(), banner, [&] {
        BannerWizardDialog wizard(&window(), *banner);
        return runBesidePage(wizard) == platform::kIdOk;
    });
}

void kivoWindow::newMultiLineText() {
    // Without a scene the actor would be dropped: its layout must not record a growth first.
    if (!application.productionManager().getCurrentScene())
        return;
    auto *actor = new MultiLineTextActor(0, 50, 10, 320, 75);
    // The lines are laid out from the actor's text before they are stored, and the play state is
    // reset before the actor joins the scene.
    std::vector<std::string> lines = actor->getLines();
    layoutMultiLineText(actor->getText(), lines, actor);
    actor->setLines(lines);
    actor->resetPlayState();
    addActor(actor);
}

void kivoWindow::newText() {
    // The text is used after addActor, which deletes it when there is no scene, so the scene is
    // checked first.
    if (!application.productionManager().getCurrentScene())
        return;
    auto *text = new TextActor("text", 0, 10, 10, 100, 42);
    text->setAlignment(TextActor::kStretch);
    addActor(text);
    // The stage made the actor's icon as it arrived; the icon knows the text's natural width.
    FindTextActorIcon finder;
    text->visitObservers(finder);
}

void kivoWindow::justifyText(int8_t alignment) {
    HvRoduzCore *core = getCore();
    // A selected path point stands for the actor whose path it belongs to; any other icon that is
    // not an ActorIcon gives no actor.
    Icon *first = core ? core->getFirstSelected() : nullptr;
    auto *icon = dynamic_cast<ActorIcon *>(first);
    if (auto *point = dynamic_cast<PathPointIcon *>(first))
        icon = point->getActorIcon();
    Actor *actor = icon ? icon->getActor() : nullptr;
    // Only text actors take the alignment, multi-line ones tested first; any other selection is
    // left unchanged, and changed() lets observers redraw.
    if (auto *multiLine = dynamic_cast<MultiLineTextActor *>(actor)) {
        multiLine->setAlignment(alignment);
        multiLine->changed();
    } else if (auto *text = dynamic_cast<TextActor *>(actor)) {
        text->setAlignment(alignment);
        text->changed();
    }
}

void kivoWindow::newRectangle() {
    addActor(new RectangleActor(rgb(166, 202, 240), 10, 10, 100, 25));
}

void kivoWindow::newEllipse() { addActor(new EllipseActor(rgb(231, 165, 60), 10, 10, 100, 25)); }

void kivoWindow::newHorizontalLine() {
    addActor(new RectangleActor(rgb(231, 231, 66), 100, 100, 100, 4));
}

void kivoWindow::newVerticalLine() {
    addActor(new RectangleActor(rgb(231, 231, 66), 100, 100, 4, 100));
}

void kivoWindow::newFilledShape() {
    auto *shape = new PolygonActor(rgb(166, 202, 240), 100, 100, 100, 100, false);
    // The points go in in this order, each appended at the end (index -1), giving a four-point
    // shape inside its 100×100 bounds.
    const int32_t points[][2] = {{10, 20}, {20, 50}, {95, 20}, {45, 10}};
    for (const auto &p : points)
        shape->insertPoint({p[0], p[1]}, -1);
    addActor(shape);
}

void kivoWindow::newOutlineShape() {
    // Same bounds as the filled shape, but three points and the last constructor argument set.
    auto *shape = new PolygonActor(rgb(231, 165, 60), 100, 100, 100, 100, true);
    const int32_t points[][2] = {{10, 20}, {20, 50}, {95, 5}};
    for (const auto &p : points)
        shape->insertPoint({p[0], p[1]}, -1);
    addActor(shape);
}

void kivoWindow::newImage() {
    StudioProductionManager &manager = application.productionManager();
    Production *production = manager.getProduction();
    if (!production || !manager.getCurrentScene())
        return;
    // The new image starts on the file ball1.jpg in the production's image folder.
    auto *image = new ImageActor(inMediaFolder(production->getImageDirectory(), "ball1.jpg"), true,
                                 10, 10, 100, 25);
    addActor(image);
    // The stage's icon opens the dialog, so a confirmed file is loaded again for the stage.
    if (auto *icon = dynamic_cast<ImageActorIcon *>(findActorIconGroup(image)))
        icon->editProperties();
    else
        manager.editImageActor(nullptr, image, false);
    // The notice is keyed "image", so silencing it once hides it for every later image.
    showSilenceable(kImageDisplayText, kImageDisplayCaption, "image");
}

void kivoWindow::newImageCycler() {
    // Unlike newImage this checks no scene; addActor then deletes the new actor.
    Production *production = application.productionManager().getProduction();
    if (!production)
        return;
    addActor(new MediaActor(inMediaFolder(production->getImageDirectory(), "electricity"), "jpg", 4,
                            100, false, 10, 10, 100, 25, false));
}

void kivoWindow::newAudio() {
    Production *production = application.productionManager().getProduction();
    if (!production)
        return;
    addActor(new MediaActor(inMediaFolder(production->getAudioDirectory(), "sound.au"), "", 0, 0,
                            false, 10, 10, 100, 25, true));
}

void kivoWindow::registerCommands() {
    using namespace cm;
    // Wraps a StageRoduzCore member function as a command that does nothing without a stage core.
    auto onCore = [this](auto step) {
        return std::function<void()>([this, step] {
            if (StageRoduzCore *core = stageCore())
                (core->*step)();
        });
    };
    // Media actors need a saved design: their files lie in its folder.
    auto saved = [this](const char *kind, void (kivoWindow::*make)()) {
        // The maker runs only when requireSavedDesign returns true, that is when the design has a
        // path or the user saved it when asked.
        return std::function<void()>([this, kind, make] {
            if (application.requireSavedDesign(kind))
                (this->*make)();
        });
    };
    // This assignment replaces the whole table, so the base-class ids must be added after it.
    commands = {
        {kNewText, [this] { newText(); }},
        {kNewImage, saved("image", &kivoWindow::newImage)},
        {kNewImageCycler, saved("image", &kivoWindow::newImageCycler)},
        {kNewAudio, saved("audio", &kivoWindow::newAudio)},
        {kNewMultiLineText, [this] { newMultiLineText(); }},
        {kMenuWizard, [this] { menuWizard(); }},
        {kButtonWizard, [this] { buttonWizard(); }},
        {kTextEffectsWizard, [this] { textEffectsWizard(); }},
        {kNewRectangle, [this] { newRectangle(); }},
        {kNewEllipse, [this] { newEllipse(); }},
        {kNewHorizontalLine, [this] { newHorizontalLine(); }},
        {kNewVerticalLine, [this] { newVerticalLine(); }},
        {kNewFilledShape, [this] { newFilledShape(); }},
        {kNewOutlineShape, [this] { newOutlineShape(); }},
        {kBringForward, onCore(&StageRoduzCore::bringForward)},
        {kSendBackward, onCore(&StageRoduzCore::sendBackward)},
        {kGroup, onCore(&StageRoduzCore::groupSelection)},
        {kUngroup, onCore(&StageRoduzCore::ungroupSelection)},
    };
    // The roduz window's own table: edit, order, grid, justify.
    for (int32_t id : {kPaste, kCut, kCopy, kDelete, kBringToFront, kSendToBack, kGridOptions,
                       kJustifyLeft, kJustifyCentre, kJustifyRight})
        commands[id] = [this, id] { doCommand(id); };
}

// True only for ids in the table, whatever their enabled state is.
bool kivoWindow::handlesCommand(int32_t id) const { return commands.count(id) != 0; }

bool kivoWindow::stageCommand(int32_t id) {
    auto found = commands.find(id);
    if (found == commands.end())
        return false;
    found->second();
    return true;
}

// Separate from the table: an id can be present there yet disabled here, and unknown ids are
// disabled.
bool kivoWindow::stageCommandEnabled(int32_t id) const {
    switch (id) {
    // A text needs a scene to stand in.
    case cm::kNewText:
        return hasCore() && application.productionManager().getCurrentScene() != nullptr;
    case cm::kNewImage:
    case cm::kNewImageCycler:
    case cm::kNewAudio:
    case cm::kNewMultiLineText:
    case cm::kNewRectangle:
    case cm::kNewEllipse:
    case cm::kNewHorizontalLine:
    case cm::kNewVerticalLine:
    case cm::kNewFilledShape:
    case cm::kNewOutlineShape:
    case cm::kMenuWizard:
    case cm::kButtonWizard:
    case cm::kTextEffectsWizard:
        return hasCore();
    case cm::kBringForward:
    case cm::kSendBackward:
    case cm::kBringToFront:
    case cm::kSendToBack:
        // The four ordering commands need at least one selected icon.
        return hasCore() && !getCore()->selection.empty();
    case cm::kGroup:
        // Grouping depends on the core's own test of the selection.
        return stageCore() && stageCore()->enableGroup();
    case cm::kUngroup:
    // Pasting without a copy file says so.
    case cm::kPaste:
    // Justifying a selection without text leaves it alone.
    case cm::kJustifyLeft:
    case cm::kJustifyCentre:
    case cm::kJustifyRight:
        // Ungroup shares this case, so it is enabled whenever a core exists.
        return hasCore();
    // Offered while some selected icon can be copied.
    case cm::kCut:
    case cm::kCopy:
        return hasCore() && getCore()->selection.anySelectedCopyable();
    case cm::kDelete:
    case cm::kGridOptions:
        // Delete and grid options take the base window's own enabled state.
        return isCommandEnabled(id);
    default:
        return false;
    }
}

void kivoWindow::rebuildIcons() {
    if (StageRoduzCore *core = stageCore())
        core->rebuildIcons();
}

// The flag is ignored; the whole core is invalidated every time.
void kivoWindow::invalidate(bool) {
    if (HvRoduzCore *core = getCore())
        core->invalidateAll();
}

void kivoWindow::refreshWaypoints() {
    if (StageRoduzCore *core = stageCore())
        core->refreshWaypointIcons();
}

void kivoWindow::setPageSize(int32_t width, int32_t height) {
    // Without a core the new size is dropped, not kept for later.
    if (getCore())
        HvOwlRoduz::setPageSize(width, height, true);
}

void kivoWindow::setShowSelection(bool show) {
    if (HvRoduzCore *core = getCore())
        core->setShowSelection(show);
}

void kivoWindow::setFocus() { window().focus(); }

bool kivoWindow::hasFocus() const { return false; }

bool kivoWindow::mouseCaptured() const { return window().hasCapture(); }

ChangeManager *kivoWindow::changes() const {
    // The shared ChangeManager instance is returned only while a core exists.
    return getCore() ? ChangeManager::instance() : nullptr;
}

platform::Control *kivoWindow::dialogParent() { return &window(); }

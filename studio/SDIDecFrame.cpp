/*
 * Builds the studio's main window from the command table and routes the window's events to the
 * application. The constructor turns the table's menus, accelerators and tool bars into platform
 * specs, then wires the frame's command, update, message, close and drop callbacks. Commands go to
 * the application first and to the stage window only when the application does not take them. The
 * remaining methods forward to the frame or show the splash, the quick-start question and the
 * start dialog.
 */
#include "studio/SDIDecFrame.h"
#include "studio/StartDialog.h"

#include "document/production/ProductInfo.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/MainFrame.h"
#include "platform/gui/SplashWindow.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/DesktopOpen.h"
#include "studio/HvMessageBox.h"
#include "studio/IniSettings.h"
#include "studio/ToolbarArt.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr platform::Size kInitialSize{1000, 720};
constexpr int32_t kSplashMs = 4000;

// Used for the window's title when there is no product description.
std::string productName() {
    ProductInfo *info = getProductInfo();
    return info ? info->productName() : std::string("Kivo");
}

// Recursive for submenus. Any entry that is neither a separator nor a submenu becomes a command
// item, and its hint is asked of the application only when the id is in the command table.
platform::MenuItemSpec convert(const MenuEntry &entry, const kivoApp &application) {
    platform::MenuItemSpec item;
    switch (entry.kind) {
    case MenuEntry::Kind::Separator:
        item.kind = platform::MenuItemSpec::Kind::Separator;
        break;
    case MenuEntry::Kind::SubMenu:
        item.kind = platform::MenuItemSpec::Kind::SubMenu;
        item.text = entry.caption;
        for (const MenuEntry &inner : entry.entries)
            item.items.push_back(convert(inner, application));
        break;
    default: {
        const CommandInfo *info = CommandTable::find(entry.id);
        item.id = entry.id;
        // The entry's own text wins over the table's menu text; with neither, the item has no
        // text.
        item.text = !entry.text.empty() ? entry.text : info ? info->menuText : std::string();
        item.hint = info ? application.commandHint(entry.id) : std::string();
        item.check = entry.check;
        break;
    }
    }
    return item;
}

// Built once on first call; ids outside the map get StockIcon::None, and every button still
// carries its drawn pixels.
platform::StockIcon stockIconOf(int32_t id) {
    static const std::map<int32_t, platform::StockIcon> stock = {
        {cm::kNew, platform::StockIcon::New},           {cm::kOpen, platform::StockIcon::Open},
        {cm::kSave, platform::StockIcon::Save},         {cm::kCut, platform::StockIcon::Cut},
        {cm::kCopy, platform::StockIcon::Copy},         {cm::kPaste, platform::StockIcon::Paste},
        {cm::kUndo, platform::StockIcon::Undo},         {cm::kRedo, platform::StockIcon::Redo},
        {cm::kHelpContents, platform::StockIcon::Help},
    };
    auto found = stock.find(id);
    return found == stock.end() ? platform::StockIcon::None : found->second;
}

// The splash picture, drawn here: a stage with a few actors on a sky.
platform::IconPixels splashPicture() {
    using platform::Brush;
    using platform::Pen;
    using platform::rgb;
    constexpr int32_t width = 320;
    constexpr int32_t height = 180;
    platform::Canvas canvas(width, height, rgb(255, 255, 255));
    for (int32_t y = 0; y < height; ++y) {
        // A vertical gradient: row 0 has shade 90 and row 179 has 90 + 179*120/180 = 209. Red is
        // half the shade and blue stays at 230.
        const uint8_t shade = static_cast<uint8_t>(90 + y * 120 / height);
        canvas.fillRect({0, y, width, y + 1}, Brush::solid(rgb(shade / 2, shade, 230)));
    }
    canvas.selectPen(Pen::solid(rgb(40, 40, 40)));
    canvas.selectBrush(Brush::solid(rgb(166, 202, 240)));
    canvas.rectangle({30, 90, 130, 150});
    canvas.selectBrush(Brush::solid(rgb(231, 165, 60)));
    std::vector<platform::Point> ellipse;
    // 36 points, 10 degrees apart, on an ellipse centred at (200, 110) with radii 60 and 35,
    // filled as one polygon.
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * 3.14159265358979 / 36;
        ellipse.push_back({200 + static_cast<int32_t>(60 * std::cos(a)),
                           110 + static_cast<int32_t>(35 * std::sin(a))});
    }
    canvas.polygon(ellipse.data(), static_cast<int>(ellipse.size()));
    canvas.selectBrush(Brush::solid(rgb(231, 231, 66)));
    canvas.rectangle({20, 40, 300, 48});
    platform::IconPixels picture;
    picture.width = width;
    picture.height = height;
    // Copied row by row into a flat buffer, pixel (x, y) at index y * width + x.
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture.pixels[static_cast<size_t>(y) * width + x] = canvas.pixelAt(x, y);
    picture.transparent = 0xFFFFFFFF;
    return picture;
}

const char *const kQuickStartText =
    "The Kivo 'Quick Start' introduction is the fastest and easiest way to get started with "
    "Kivo. We highly recommend that first time users view the introduction.\n\nDo you wish to "
    "view it now?";

} // namespace

// The splash time starts at 4000 ms; setSplashTime may change it before showSplash runs.
SDIDecFrame::SDIDecFrame(kivoApp &application)
    : application(application),
      frame(std::make_unique<platform::MainFrame>(productName(), kInitialSize)),
      splashMs(kSplashMs) {
    std::vector<platform::MenuSpecRow> menus;
    for (const MenuSpec &menu : CommandTable::menus()) {
        platform::MenuSpecRow row;
        row.caption = menu.caption;
        for (const MenuEntry &entry : menu.entries) {
            // Recent-file entries are left out here; the frame gets the paths separately through
            // setRecentFiles.
            if (entry.kind != MenuEntry::Kind::RecentFiles)
                row.items.push_back(convert(entry, application));
        }
        menus.push_back(row);
    }
    frame->setMenuBar(menus);

    std::vector<platform::AcceleratorSpec> keys;
    for (const AcceleratorEntry &key : CommandTable::accelerators())
        keys.push_back({key.ctrl, key.alt, key.shift, key.key, key.id});
    frame->setAccelerators(keys);

    for (const ToolBarSpec &bar : CommandTable::toolBars()) {
        platform::ToolBarRow row;
        row.title = bar.title;
        for (const auto &group : bar.groups) {
            std::vector<platform::ToolButtonSpec> buttons;
            for (int32_t id : group) {
                platform::ToolButtonSpec button;
                button.id = id;
                button.toolTip = CommandTable::toolTip(id);
                button.hint = application.commandHint(id);
                button.stock = stockIconOf(id);
                button.pixels.width = ToolbarArt::kSize;
                button.pixels.height = ToolbarArt::kSize;
                button.pixels.pixels = ToolbarArt::draw(id);
                button.pixels.transparent = ToolbarArt::kKey;
                buttons.push_back(button);
            }
            row.groups.push_back(buttons);
        }
        frame->addToolBar(row);
    }

    // The application's commands first, then the stage's; a command neither handles is
    // disabled.
    frame->onCommand([this](int32_t id) { return runCommand(id); });
    // The checked state, text and disabled hint always come from the application. Only "enabled"
    // is taken from the stage, and only when the application has no handler for the id and a stage
    // is set.
    frame->onUpdate([this](int32_t id) {
        CommandState state = this->application.commandState(id);
        if (!this->application.hasHandler(id) && stage)
            state.enabled = stage->stageCommandEnabled(id);
        platform::ItemState item;
        item.enabled = state.enabled;
        item.checked = state.checked;
        item.text = state.text;
        item.disabledHint = state.disabledHint;
        return item;
    });
    frame->onAppMessage([this](const platform::AppMessage &message) {
        return this->application.processAppMessage(message);
    });
    frame->onCloseQuery([this] { return this->application.canClose(); });
    frame->onFilesDropped(
        [this](const std::vector<std::string> &files) { this->application.filesDropped(files); });
    // Run once the menu bar exists, so the recent files appear from the start.
    recentFilesChanged();
}

SDIDecFrame::~SDIDecFrame() = default;

// Mirrors runCommand's order; without a stage, only the application's handlers count.
bool SDIDecFrame::handlesCommand(int32_t id) const {
    return application.hasHandler(id) || (stage && stage->handlesCommand(id));
}

platform::Control &SDIDecFrame::sequencerPane() { return frame->topPane(); }
platform::Control &SDIDecFrame::sceneManagerPane() { return frame->leftPane(); }
platform::Control &SDIDecFrame::stagePane() { return frame->rightPane(); }

void SDIDecFrame::setCaption(const std::string &caption) { frame->setCaption(caption); }

void SDIDecFrame::setStatusText(const std::string &text) { frame->setStatusText(text); }

bool SDIDecFrame::chooseFileToOpen(std::string &path) {
    ProductInfo *info = getProductInfo();
    return frame->chooseFileToOpen(info ? info->fileFilter() : std::string(), path);
}

bool SDIDecFrame::chooseFileToSave(std::string &path) {
    ProductInfo *info = getProductInfo();
    return frame->chooseFileToSave(info ? info->fileFilter() : std::string(),
                                   info ? info->designExtension() : std::string("kvd"), path);
}

void SDIDecFrame::recentFilesChanged() {
    std::vector<std::string> paths;
    application.listRecentFiles(paths);
    // The list is given together with the recent-file command id and the exit command id.
    frame->setRecentFiles(paths, cm::kRecentFile, cm::kExit);
}

void SDIDecFrame::openDocument(const std::string &path) {
    // A failed open is only reported on stderr; the caller learns nothing of it.
    if (!::openDocument(path))
        std::fprintf(stderr, "kivo: no program opened %s\n", path.c_str());
}

void SDIDecFrame::showSplash(bool withTimer) {
    ProductInfo *info = getProductInfo();
    // A box still up holds the mouse: it gives it back and goes before the new one takes it,
    // since a window destroyed while it holds the mouse leaves the toolkit a dangling capture.
    splash.reset();
    // The timer is 0 instead of splashMs when withTimer is false.
    splash = std::make_unique<platform::SplashWindow>(
        frame.get(), splashPicture(), std::string("Version ") + kVersion,
        info ? info->noticeLine() : std::string(), withTimer ? splashMs : 0);
    // Closing the splash, by its timer or by the user, tells the application.
    splash->onClosed([this] { application.splashClosed(); });
}

bool SDIDecFrame::askQuickStart() {
    HvMessageBox box(frame.get(), kQuickStartText, "Welcome to Kivo!", HvMessageBox::kStyleYesNo,
                     "intro", IniSettings::kFileName);
    // When shouldShow is false, the box is never run and the answer is false, the same as No.
    return box.shouldShow() && box.run() == platform::kIdYes;
}

void SDIDecFrame::runStartDialog() { ::runStartDialog(frame.get(), application); }

void SDIDecFrame::closeWindow() { frame->requestClose(); }

// The frame's command callback returns this, so false means neither the application nor a stage
// took the id.
bool SDIDecFrame::runCommand(int32_t id) {
    if (application.doCommand(id))
        return true;
    return stage && stage->stageCommand(id);
}

void SDIDecFrame::showHelpCursor(bool shown) { frame->showHelpCursor(shown); }

void SDIDecFrame::chooseHighlightedMenuItem() { frame->chooseHighlightedMenuItem(); }

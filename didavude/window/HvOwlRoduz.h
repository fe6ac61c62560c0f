#pragma once
// A roduz core shown in a window: a child drawing window with scroll bars when the core is
// scrollable, double-buffered painting with the persistent mapping (scroll position and page
// placement), and the mouse, the keys, sizes and the editing commands handed to the core. The
// core reaches the window through the window's OwlWindowServices.
//
// Ownership: the window owns its services; the services delete the core when they were made
// owning it. A core deleted first tells the window, which then forwards nothing.

#include "didavude/ViewMapping.h"
#include "platform/gui/DrawingWindow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class HvRoduzCore;
class Icon;
class OwlWindowServices;
class PlatformMenu;
class Subject;
class UpdateData;

class HvOwlRoduz : public platform::DrawingWindowClient {
public:
    // Command ids of the editing commands (the main menu carries them).
    static constexpr int32_t kCmUndo = 24321;
    static constexpr int32_t kCmCut = 24322;
    static constexpr int32_t kCmCopy = 24323;
    static constexpr int32_t kCmPaste = 24324;
    static constexpr int32_t kCmDelete = 24325;
    static constexpr int32_t kCmRedo = 24329;
    static constexpr int32_t kCmJustifyLeft = 25070;
    static constexpr int32_t kCmJustifyCentre = 25071;
    static constexpr int32_t kCmJustifyRight = 25072;
    static constexpr int32_t kCmSendToBack = 25500;
    static constexpr int32_t kCmBringToFront = 25501;
    static constexpr int32_t kCmGridOptions = 25600;
    // Context-menu entries.
    static constexpr int32_t kFirstContextCommand = 23001;
    static constexpr int32_t kLastContextCommand = 23050;

    // A new plain core, owned.
    explicit HvOwlRoduz(platform::Control &parent);
    HvOwlRoduz(platform::Control &parent, HvRoduzCore *core, const std::string &title,
               bool ownsCore);
    HvOwlRoduz(platform::Control &parent, HvRoduzCore *core, const std::string &title, int32_t x,
               int32_t y, int32_t width, int32_t height, bool ownsCore);
    ~HvOwlRoduz() override;
    HvOwlRoduz(const HvOwlRoduz &) = delete;
    HvOwlRoduz &operator=(const HvOwlRoduz &) = delete;

    HvRoduzCore *getCore() const { return core; }
    OwlWindowServices *getServices() const { return services.get(); }
    platform::DrawingWindow &window() { return *drawing; }
    const platform::DrawingWindow &window() const { return *drawing; }
    const ViewMapping &mapping() const { return viewMapping; }
    // The roduz window shown in a drawing window, or null.
    static HvOwlRoduz *of(platform::DrawingWindow *window);
    // The core is going: forward nothing from now on.
    void forgetCore() { core = nullptr; }

    // Commands by id, and whether each is enabled now. An id outside this window's table goes
    // on to the base table (the program's command map); false when neither handles it.
    bool doCommand(int32_t id);
    // The base table of every roduz window: the program's command map, which carries out the
    // commands a window's own table lacks (a context menu's "New rectangle actor", say). Null
    // removes it; commands outside the windows' tables then do nothing.
    static void setBaseCommandTable(std::function<bool(int32_t)> table);
    static bool hasBaseCommandTable();
    // Runs the command once the events queued now have been handled (nothing if this window
    // has gone by then).
    void postCommand(int32_t id);
    bool isCommandEnabled(int32_t id) const;

    virtual bool idleAction();
    virtual bool canClose() { return true; }
    virtual void activated();
    virtual void mdiActivated();
    virtual int addMenuItems(PlatformMenu &menu, int32_t x, int32_t y);
    virtual bool addIcon(Icon *icon);
    virtual void removeAllIcons();
    virtual void refreshPage();
    virtual void contextCommand(int32_t menuId);
    virtual void subjectUpdate(UpdateData *data);
    virtual void observeSubject(Subject *subject);
    virtual void copyOrCut(int32_t mode);
    virtual void cmCut();
    virtual bool ceCut() const;
    virtual void cmCopy();
    virtual bool ceCopy() const;
    virtual void cmPaste();
    virtual bool cePaste() const;
    virtual void cmDelete();
    virtual bool ceDelete() const;
    virtual void cmUndo();
    virtual bool ceUndo() const;
    virtual void cmRedo();
    virtual bool ceRedo() const;
    virtual void cmGridOptions();
    virtual void cmJustifyCentre();
    virtual void cmJustifyLeft();
    virtual void cmJustifyRight();
    virtual void cmBringToFront();
    virtual void cmSendToBack();
    virtual void setPageSize(int32_t width, int32_t height, bool refresh);
    virtual void detachIcon(Icon *icon);
    virtual void evDestroyClipboard();
    virtual void evMove();
    virtual int32_t getUnits() const;
    void setGridVisible(bool on);

    // Drawing window events.
    void paint(platform::Canvas &canvas, const platform::Rect &clip) override;
    void mouse(platform::MouseAction action, const platform::MouseEvent &event) override;
    // Tab and the arrow keys go to the core; typed characters never do.
    bool keyDown(const platform::KeyEvent &event) override;
    void sizeChanged(platform::Size clientSize) override;
    void captureLost() override;
    void scrolled() override;
    void idle() override { idleAction(); }
    void frameActivated(bool active) override { activated(); }
    void windowGone() override;

private:
    void setupWindow(const std::string &title);
    // Runs a forward to the core; an exception is reported, never passed to the toolkit.
    template <class F> void guarded(F &&forward);

    std::unique_ptr<platform::DrawingWindow> drawing;
    HvRoduzCore *core = nullptr;
    std::unique_ptr<OwlWindowServices> services;
    ViewMapping viewMapping;
    // Expires with the window, so a posted command knows it has gone.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

#pragma once
// The stage pane: a roduz window on the production manager's stage core, so the actors of the
// current scene are drawn and edited at their real size. It carries the studio's Save, the
// commands that make new actors, cut and copy of actors through the copy file, ordering, and
// the Java player's publishing (the pages, the applet tag on the clipboard, the installation).
// The window's services own the core: whichever of the window and the production manager goes
// first deletes it, and the core's end clears the other's pointer.

#include "didavude/window/HvOwlRoduz.h"
#include "studio/PublishingDesk.h"
#include "studio/StagePane.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace platform {
class Dialog;
}

class Actor;
class PlayerPublisher;
class kivoApp;
class StageRoduzCore;

class kivoWindow : public HvOwlRoduz, public StagePane, public PublishingDesk {
public:
    // The grid as the settings keep it; the page takes the production's size and the icons are
    // built.
    kivoWindow(platform::Control &parent, kivoApp &application);
    ~kivoWindow() override;

    StageRoduzCore *stageCore() const;

    // Commands of the stage (edit, arrange, justify, new actors); false for ids it does not
    // handle.
    bool stageCommand(int32_t id);
    bool stageCommandEnabled(int32_t id) const;
    bool handlesCommand(int32_t id) const;
    // The studio's Save: to the application's path, or Save As without one.
    virtual void save();

    // The actors of the selection to the copy file; a cut deletes them once it is written.
    void cutOrCopy(bool cut);
    void cmCut() override { cutOrCopy(true); }
    void cmCopy() override { cutOrCopy(false); }
    void cmPaste() override;
    void cmBringToFront() override;
    void cmSendToBack() override;
    // The justify buttons are the stage window's: they set the selected text's alignment.
    void cmJustifyLeft() override { justifyText(-1); }
    void cmJustifyCentre() override { justifyText(0); }
    void cmJustifyRight() override { justifyText(1); }
    // The first selected icon's actor (a path point's owner for a path point), when it is a
    // text or a multi-line text, takes the alignment (-1 left, 0 centre, 1 right).
    void justifyText(int8_t alignment);
    int32_t getUnits() const override { return kPixels; }
    void paint(platform::Canvas &canvas, const platform::Rect &clip) override;
    bool canClose() override;

    // New actors, each added to the current layer and made the current element.
    // A single-line text "text", stretched to its frame, then made as wide as its text.
    void newText();
    // A multi-line text holding the default text, wrapped to its width.
    void newMultiLineText();
    void newRectangle();
    void newEllipse();
    void newHorizontalLine();
    void newVerticalLine();
    void newFilledShape();
    void newOutlineShape();
    // Media actors named after the production's image or audio folder. A new image opens its
    // properties dialog at once, then tells (unless silenced) how the studio shows images.
    void newImage();
    void newImageCycler();
    void newAudio();
    // The menu and button wizards on a new menu (button) added to the current layer; the menu
    // goes again unless the wizard ends with OK.
    void menuWizard();
    void buttonWizard();
    // The text effects wizard on a new text effect "banner" in the current layer; it goes again
    // unless the wizard ends with OK.
    void textEffectsWizard();

    // The part of the scene's page that the stage shows, in desktop pixels (empty when none):
    // the dialogs that go with the stage's content keep clear of it.
    platform::Rect pageOnScreen() const;
    // Runs a dialog about the stage's content (a wizard on an actor, a note on what the stage
    // shows) where it leaves the page in sight; answers the dialog's result.
    int32_t runBesidePage(platform::Dialog &dialog) const;

    static constexpr const char *kImageDisplayCaption = "Display of images in the Display";
    static constexpr const char *kImageDisplayText =
        "When your designs are running in a browser GIF and JPEG images will be displayed as "
        "specified at whatever intensity you set up. In the Kivo studio however the display of "
        "images differs slightly to when displayed in the Kivo player:\n\n(A) Images are always "
        "shown at full intensity in the Kivo Studio except for intensity level 0 in which case "
        "the image is completely invisible.\n(B) Transparent portions of images are not shown "
        "as transparent in the Kivo Studio.";

    // StagePane
    bool hasCore() const override { return getCore() != nullptr; }
    void rebuildIcons() override;
    void invalidate(bool erase) override;
    void refreshWaypoints() override;
    using HvOwlRoduz::setPageSize;
    void setPageSize(int32_t width, int32_t height) override;
    void setShowSelection(bool show) override;
    void setFocus() override;
    bool hasFocus() const override;
    bool mouseCaptured() const override;
    ChangeManager *changes() const override;
    platform::Control *dialogParent() override;
    void undo() override { cmUndo(); }
    void redo() override { cmRedo(); }
    bool canCopy() const override { return ceCopy(); }
    bool canDelete() const override { return ceDelete(); }

    // Publishing for the Java player, with the player's files from the "player" folder beside
    // the program.
    void writeAppletTag(std::ostream &out, const std::string &designName);
    // The player page and the insert file; `pagePath` receives the page's path.
    bool writePlayerPages(std::string &pagePath);
    bool installPlayer();
    PlayerPublisher &playerPublisher() { return *publisher; }

    // PublishingDesk
    bool putOnClipboard(const std::vector<uint8_t> &htmlFormat, const std::string &text) override;
    void showSilenceable(const std::string &text, const std::string &caption,
                         const std::string &key) override;
    void setWaitCursor(bool wait) override;

    static constexpr int32_t kPixels = 5;

private:
    void registerCommands();
    void addActor(Actor *actor);

    kivoApp &application;
    std::unique_ptr<PlayerPublisher> publisher;
    // The stage's command map by id.
    std::map<int32_t, std::function<void()>> commands;
};

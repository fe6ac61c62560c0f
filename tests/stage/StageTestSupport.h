#pragma once
// A studio stage without a window: a stage production manager that records what it shows in
// the status bar, a production with one scene, the stage core hosted by a recording window
// whose client area is exactly the stage's extent, scripted prompts, and helpers to paint the
// stage into an image and to reach its pixels by stage coordinates.

#include "RecordingWindowServices.h"
#include "document/scripts/TriggerEvent.h"
#include "model/LogFont.h"
#include "platform/Canvas.h"
#include "platform/MouseEvent.h"
#include "stage/StageProductionManager.h"
#include "stage/StagePrompts.h"
#include "stage/StageRoduzCore.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Actor;
class EllipseActor;
class ImageActor;
class MediaActor;
class FontChoice;
class TextActor;
class TextDecoration;
class WaypointScript;
class Icon;
class RectangleActor;
class Scene;

class RecordingStageManager : public StageProductionManager {
public:
    void setStatusText(const std::string &text) override { statusTexts.push_back(text); }
    int chooseColor(platform::Window *, uint32_t &color) override;
    // The image and media dialogs: each run is recorded and answered by `mediaDialog` (none:
    // the user cancels, 2).
    int editImageActor(platform::Window *, ImageActor *actor, bool) override;
    int editMediaActor(platform::Window *, MediaActor *actor) override;
    int newAudioCommand() override { return audioCommand; }

    std::vector<std::string> statusTexts;
    // The colour the next choice picks; none: the user cancels.
    std::deque<uint32_t> chosenColors;
    std::function<int(Actor *)> mediaDialog;
    std::vector<Actor *> mediaDialogsShown;
    int32_t audioCommand = 0;
};

// Answers from queues; an empty queue cancels. Every prompt is recorded.
class ScriptedPrompts : public StagePrompts {
public:
    struct Shown {
        std::string title;
        std::string prompt;
        int32_t first = 0;
        int32_t second = 0;
    };
    bool inputNumber(HvRoduzCore *, const std::string &title, const std::string &prompt,
                     int32_t minimum, int32_t maximum, int32_t &value) override;
    bool inputTwoIntegers(HvRoduzCore *, const std::string &caption, const std::string &,
                          const std::string &firstLabel, const std::string &, int32_t &first,
                          int32_t &second) override;
    bool inputString(HvRoduzCore *, const std::string &caption, const std::string &,
                     std::string &text, size_t) override;
    // The shape dialogs as their forms take them: a corner entry that fails the checks is
    // answered with its boxes (kept in `boxes`) and the next entry is taken.
    bool editCornerRounding(HvRoduzCore *, RectangleActor &actor) override;
    bool editOutlineWidth(HvRoduzCore *, ColoredActor &actor) override;
    bool chooseFont(HvRoduzCore *, FontChoice &choice, bool showHeight) override;
    bool editMultiLineText(HvRoduzCore *, std::string &text) override;
    bool editTextDecoration(HvRoduzCore *, TextDecoration &decoration, const std::string &caption,
                            const std::string &sampleText, uint32_t flags) override;
    void bannerWizard(HvRoduzCore *, BannerActor &) override { wizardsOpened.push_back("banner"); }
    void menuWizard(HvRoduzCore *, MenuActor &) override { wizardsOpened.push_back("menu"); }
    void buttonWizard(HvRoduzCore *, MenuActor &) override { wizardsOpened.push_back("button"); }

    // A number the user types; a value outside the prompt's range is refused by the dialog,
    // which then takes the next one.
    std::deque<int32_t> numbers;
    std::deque<std::pair<int32_t, int32_t>> pairs;
    std::deque<std::string> strings;
    struct CornerEntry {
        std::optional<int32_t> width;
        std::optional<int32_t> height;
        bool circular = false;
    };
    std::deque<CornerEntry> corners;
    // The outline entry chosen (-1: none).
    std::deque<int32_t> outlines;
    std::vector<std::string> boxes;
    std::vector<Shown> shown;
    int refused = 0;
    // The fonts the font dialog is shown with and whether its height was shown; the font the
    // user picks next (none: cancel).
    std::vector<LogFont> fontsShown;
    std::vector<bool> fontHeightsShown;
    std::deque<LogFont> fonts;
    // The multi-line text dialog: the texts it was shown, and the text entered next (none:
    // cancel).
    std::vector<std::string> multiLineTextsShown;
    std::deque<std::string> multiLineTexts;
    // The text wizard: what it was shown with, and the colour the user picks (none: cancel).
    struct Wizard {
        std::string caption;
        std::string sampleText;
        uint32_t flags = 0;
    };
    std::vector<Wizard> wizards;
    std::deque<uint32_t> wizardColors;
    // The wizards of containers opened, by kind: "banner", "menu", "button".
    std::vector<std::string> wizardsOpened;
};

// Expects the actor's design position and size.
void expectDesignRect(const Actor *actor, int16_t x, int16_t y, int16_t w, int16_t h);
// How many steps the undo history holds.
size_t undoCount();

struct StageFixture {
    explicit StageFixture(int16_t width = 200, int16_t height = 150,
                          uint32_t background = 0xFFFFFF);
    ~StageFixture();
    StageFixture(const StageFixture &) = delete;
    StageFixture &operator=(const StageFixture &) = delete;

    RectangleActor *addRectangle(uint32_t color, int16_t x, int16_t y, int16_t w, int16_t h);
    EllipseActor *addEllipse(uint32_t color, int16_t x, int16_t y, int16_t w, int16_t h);
    TextActor *addText(const std::string &text, uint32_t color, int16_t x, int16_t y, int16_t w,
                       int16_t h);
    // Rebuilds the stage's icons, runs the replay that building the design marked, and fits the
    // window's client area to the extent.
    void rebuild();
    // Paints the whole client area; the window's device mapping follows the view origin.
    platform::Canvas paint();
    // Plays the scene from 0 as the playing studio does, in 40 ms steps, and paints the stage at
    // each of the times (ascending); leaves the production manager stopped.
    std::vector<platform::Canvas> paintPlayedAt(const std::vector<int32_t> &times);
    // The pixel of a stage (logical) point in a canvas painted by paint().
    uint32_t pixel(const platform::Canvas &canvas, int32_t x, int32_t y) const;
    // Device point of a stage point (after paint or rebuild).
    platform::Point device(int32_t x, int32_t y) const;

    void press(int32_t x, int32_t y, uint32_t flags = 0);
    void drag(platform::Point from, platform::Point to, uint32_t flags = 0);
    void click(int32_t x, int32_t y, uint32_t flags = 0);

    RecordingWindowServices window;
    ScriptedPrompts prompts;
    RecordingStageManager manager;
    StageRoduzCore *core = nullptr;
    Scene *scene = nullptr;
};

// The bounding box of the pixels of a colour inside an area of the stage, in stage coordinates;
// {10000, 10000, -10000, -10000} when there are none.
platform::Rect inkOf(const StageFixture &stage, const platform::Canvas &canvas, uint32_t color,
                     platform::Rect area = {0, 0, 500, 150});

// Opens a design file (a path ending in ".kvd") as File > Open does after a blank design: the
// page takes the design's size and the stage shows the first scene at 0, its icons made anew.
void openDesign(StageFixture &stage, const std::string &path);

// Where two paintings of the stage differ: the count of differing pixels and the first one;
// empty when they are the same.
std::string differences(const platform::Canvas &a, const platform::Canvas &b);

// The stage rectangles of every waypoint marker on the stage, in order of place, as text.
std::string waypointMarkersOn(StageFixture &stage);
// The stage positions of the waypoints of every path step that moves the actor, wherever its
// script is filed, in order of place, as text.
std::string waypointsOnStage(Actor *actor);

// Checks an actor's design position and size.
void expectPosition(const Actor *actor, int16_t x, int16_t y);
void expectSize(const Actor *actor, int16_t w, int16_t h);

// A path step of the actor from start to end (ms) to (x, y) at w x h, filed under the event.
WaypointScript *addStep(Actor *actor, int16_t x, int16_t y, int16_t w, int16_t h, int32_t start,
                        int32_t end, TriggerEvent event = TriggerEvent::StartOfScene);

// kivo_random_input: the studio on a design, driven by a seeded random user until the time is up.
// It clicks, double-clicks, right-clicks and drags over every widget of every shown window and,
// a good share of the time, over the icons of the stage, the sequencer and the scene rows
// (actors, path points, script bars, rows), walks the menu bar and the pop-up menus, presses keys
// (Delete, undo and redo, cut, copy and paste, Tab, arrows, Escape, Enter, F1, letters and digits),
// answers every modal window the same way, and now and then saves the design into its scratch
// folder and checks in a child process that the saved file opens again. A closed studio is started
// again on the design.
//
//   kivo_random_input --design FILE [--seed N] [--seconds S] [--events N] [--log FILE]
//                     [--exporter FILE] [--help-folder DIR] [--hang-seconds S]
//   kivo_random_input --design FILE --replay LOG     sends the events of a log again
//   kivo_random_input --reopen FILE                  exit 0 when the design opens
//
// Every event is written to the log (and kept in memory) before it is sent, so the log of a
// failed run names the event that failed it. A run fails (exit 1) on a sanitizer report, a
// crash (in the studio or in the exporter it runs), a failed toolkit check, a save that cannot be
// written or opened again, a modal window that no input closes, and a hang: no timer tick for
// `--hang-seconds` (the event loop stuck).

#include "didavude/HvRoduzCore.h"
#include "didavude/Icon.h"
#include "didavude/IconGroup.h"
#include "didavude/window/HvOwlRoduz.h"
#include "document/files/FileKinds.h"
#include "document/production/ProductionManager.h"
#include "document/production/StudioProductInfo.h"
#include "model/SubjectChangedFlag.h"
#include "platform/gui/Application.h"
#include "platform/gui/DesktopLauncher.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PopupMenu.h"
#include "platform/gui/SyntheticInput.h"
#include "platform/gui/Timer.h"
#include "sequencer/window/ScriptView.h"
#include "sequencer/window/SequencerPane.h"
#include "studio/SceneManagerPane.h"
#include "studio/StudioProductionManager.h"
#include "studio/StudioSettings.h"
#include "studio/StudioWindows.h"
#include "studio/kivoApp.h"
#include "studio/kivoWindow.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

namespace fs = std::filesystem;
using platform::Key;
using platform::Point;
using platform::QueuedInput;
using platform::Rect;
using Clock = std::chrono::steady_clock;

StudioProductInfo productInfo;

// The file, in the scratch folder, in which the exporter stand-in reports a crash or a sanitizer
// fault of the exporter.
const char kExporterFault[] = "exporter-fault";

// One input of the random user, as the log writes it: "<index> <kind> <x> <y> <x2> <y2> <text>".
struct Event {
    std::string kind;
    int32_t x = 0;
    int32_t y = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    std::string text;
    // What the event aimed at (a window and widget); for the reader of the log only.
    std::string aim;
};

std::string format(int64_t index, const Event &e) {
    std::ostringstream line;
    line << index << ' ' << e.kind << ' ' << e.x << ' ' << e.y << ' ' << e.x2 << ' ' << e.y2 << ' '
         << (e.text.empty() ? "-" : e.text);
    if (!e.aim.empty())
        line << "  # " << e.aim;
    return line.str();
}

bool parse(const std::string &line, Event &e) {
    if (line.empty() || line[0] == '#')
        return false;
    std::istringstream in(line.substr(0, line.find("  #")));
    int64_t index = 0;
    if (!(in >> index >> e.kind >> e.x >> e.y >> e.x2 >> e.y2 >> e.text))
        return false;
    if (e.text == "-")
        e.text.clear();
    return true;
}

// The log on disk and the last events in memory, shared with the watchdog and the sanitizer's
// death callback.
struct Journal {
    std::mutex lock;
    std::FILE *file = nullptr;
    std::deque<std::string> last;

    void write(const std::string &line) {
        std::lock_guard<std::mutex> hold(lock);
        if (file) {
            std::fprintf(file, "%s\n", line.c_str());
            std::fflush(file);
        }
        last.push_back(line);
        if (last.size() > 25)
            last.pop_front();
    }
    // Without the lock: called when the process is about to die, perhaps holding it.
    void printLast() {
        std::fprintf(stderr, "kivo_random_input: the last events (index kind x y x2 y2 text):\n");
        for (const std::string &line : last)
            std::fprintf(stderr, "  %s\n", line.c_str());
        std::fflush(stderr);
    }
};

Journal journal;
std::atomic<int64_t> lastTickMs{0};

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void fail(const std::string &why) {
    journal.write("# FAILED: " + why);
    std::fprintf(stderr, "kivo_random_input: FAILED: %s\n", why.c_str());
    journal.printLast();
    std::_Exit(1);
}

void onSanitizerDeath() { journal.printLast(); }

// Keeps what the studio would hand to the desktop (help pages, web pages) instead of opening it.
class NoDesktop : public platform::DesktopLauncher {
public:
    bool launch(const std::string &) override { return true; }
};

struct Options {
    std::string design;
    uint32_t seed = 1;
    double seconds = 30;
    int64_t maxEvents = -1;
    std::string logFile;
    std::string replayLog;
    std::string exporter;
    std::string helpFolder;
    int32_t hangSeconds = 20;
    std::string self;
};

bool contains(const std::string &text, const char *part) {
    return text.find(part) != std::string::npos;
}

Point centre(const Rect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class RandomUser {
public:
    RandomUser(const Options &options, const std::string &scratch)
        : options(options), scratch(scratch), random(options.seed) {
        if (!options.replayLog.empty()) {
            std::ifstream in(options.replayLog);
            std::string line;
            Event e;
            while (std::getline(in, line))
                if (parse(line, e))
                    replay.push_back(e);
        }
        deadline = Clock::now() + std::chrono::milliseconds(int64_t(options.seconds * 1000));
    }

    // One tick of the timer. The timer fires inside every running loop (modal dialogs, menus,
    // message boxes), so the same user answers them. The input is queued on the display from
    // the tick itself, which lets no loop run (a timer never fires again while its handler
    // runs, so a dialog opened inside the tick would stop the user); only the save, which may
    // show a box, is left to the loop.
    void tick() {
        lastTickMs = nowMs();
        checkExporter();
        if (done()) {
            if (closing++ > 300)
                fail("the studio could not be closed at the end of the run (" +
                     std::to_string(performed) + " of " + std::to_string(events) +
                     " events sent; open: " + openWindows() +
                     (platform::PopupMenu::isOpen() ? "a pop-up menu; " : "") +
                     std::to_string(platform::shownMenuEntries().size()) + " menu entries; " +
                     (platform::Dialog::running() ? "a dialog running" : "no dialog") + ")");
            closeStudio();
            return;
        }
        Event e = replay.empty() && options.replayLog.empty() ? nextEvent() : replayed();
        if (e.kind.empty())
            return;
        const int64_t index = events++;
        journal.write(format(index, e));
        if (e.kind == "save")
            platform::Application::callAfter([this, e] { perform(e); });
        else
            perform(e);
    }

    bool done() const {
        if (!options.replayLog.empty())
            return replayNext >= replay.size();
        return Clock::now() >= deadline || (options.maxEvents >= 0 && events >= options.maxEvents);
    }

    int64_t eventCount() const { return events; }
    int64_t saves = 0;
    int64_t reopens = 0;

private:
    Event replayed() {
        if (replayNext >= replay.size())
            return Event{};
        return replay[replayNext++];
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }
    Point pointIn(const Rect &r) {
        return {r.left + pick(std::max(1, r.width())), r.top + pick(std::max(1, r.height()))};
    }
    std::string someText() {
        static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string text;
        const int length = 1 + pick(6);
        for (int i = 0; i < length; ++i)
            text += kChars[pick(int(sizeof kChars) - 1)];
        return text;
    }
    Event key(const char *name) {
        Event e;
        e.kind = "key";
        e.text = name;
        return e;
    }
    Event at(const char *kind, const platform::ShownArea &area) {
        Event e;
        e.kind = kind;
        const Point p = pointIn(area.screenRect);
        e.x = p.x;
        e.y = p.y;
        e.aim = area.window + " / " + area.kind;
        return e;
    }

    // The next event, chosen by what is on the screen: an open menu, a modal window or the
    // studio's own windows.
    Event nextEvent() {
        const std::vector<platform::ShownMenuEntry> entries = platform::shownMenuEntries();
        if (!entries.empty()) {
            modalAge = 0;
            return menuEvent(entries);
        }
        const std::vector<platform::ShownArea> areas = platform::shownAreas();
        std::vector<platform::ShownArea> modal;
        for (const platform::ShownArea &area : areas)
            if (area.modal)
                modal.push_back(area);
        if (!modal.empty())
            return modalEvent(modal);
        modalAge = 0;
        if (areas.empty())
            return Event{};
        // A save at least every 100 events, and now and then at random (see studioEvent).
        if (events - lastSave >= 100) {
            lastSave = events;
            Event e;
            e.kind = "save";
            return e;
        }
        return studioEvent(areas);
    }

    Event menuEvent(const std::vector<platform::ShownMenuEntry> &entries) {
        std::vector<const platform::ShownMenuEntry *> enabled;
        for (const platform::ShownMenuEntry &entry : entries)
            if (entry.enabled && !entry.screenRect.isEmpty())
                enabled.push_back(&entry);
        const int roll = pick(100);
        if (roll < 55 && !enabled.empty()) {
            const platform::ShownMenuEntry &entry = *enabled[pick(int(enabled.size()))];
            Event e;
            e.kind = "click";
            const Point p = centre(entry.screenRect);
            e.x = p.x;
            e.y = p.y;
            e.aim = "menu entry " + entry.text;
            return e;
        }
        static const char *const kKeys[] = {"Up", "Down", "Down", "Left", "Right", "Right"};
        if (roll < 88)
            return key(kKeys[pick(6)]);
        if (roll < 96)
            return key("Escape");
        return key("Enter");
    }

    Event modalEvent(const std::vector<platform::ShownArea> &modal) {
        ++modalAge;
        // A modal window still up after many events is closed by stronger means; one that
        // none of them closes is a fault (the user could not get out either).
        if (modalAge > 150)
            fail("a modal window stayed open through 150 events: " + openWindows());
        if (modalAge > 80)
            return key("EndDialog");
        if (modalAge > 50)
            return key(modalAge % 2 ? "Escape" : "Enter");
        bool fileChooser = false;
        for (const platform::ShownArea &area : modal)
            fileChooser = fileChooser || area.fileChooser;
        // The desktop's file chooser gets only its answers: a random walk in it could reach
        // (and write into) any folder of the machine. It starts in the design's folder.
        if (fileChooser)
            return key(chance(70) ? "Escape" : "Enter");
        const int roll = pick(100);
        if (roll < 40)
            return at(chance(90) ? "click" : "double-click", modal[pick(int(modal.size()))]);
        if (roll < 44)
            return drag(modal);
        if (roll < 62) {
            Event e;
            e.kind = "type";
            e.text = someText();
            return e;
        }
        static const char *const kKeys[] = {"Tab",   "Tab",   "Up",        "Down",    "Left",
                                            "Right", "Space", "Backspace", "Delete",  "Home",
                                            "End",   "Enter", "Escape",    "PageDown"};
        if (roll < 96)
            return key(kKeys[pick(int(sizeof kKeys / sizeof *kKeys))]);
        return key("F1");
    }

    Event drag(const std::vector<platform::ShownArea> &areas) {
        const platform::ShownArea &from = areas[pick(int(areas.size()))];
        Event e = at("drag", from);
        const Rect &to = chance(70) ? from.screenRect : areas[pick(int(areas.size()))].screenRect;
        const Point p = pointIn(to);
        e.x2 = p.x;
        e.y2 = p.y;
        return e;
    }

    Event studioEvent(const std::vector<platform::ShownArea> &areas) {
        // Four events in ten aim at an icon: an actor, a path point, a script bar, a row.
        if (chance(40)) {
            const std::vector<platform::ShownArea> icons = iconAreas();
            if (!icons.empty())
                return iconEvent(icons);
        }
        // The panes (stage, sequencer, scene manager, tool bar, menu bar, status bar) are
        // chosen as often as every small widget together.
        std::vector<platform::ShownArea> panes;
        std::vector<platform::ShownArea> tools;
        for (const platform::ShownArea &area : areas) {
            if (area.screenRect.width() >= 100 && area.screenRect.height() >= 60)
                panes.push_back(area);
            if (contains(area.kind, "Tool"))
                tools.push_back(area);
        }
        const std::vector<platform::ShownArea> &targets =
            chance(50) && !panes.empty() ? panes : areas;
        const int roll = pick(1000);
        if (roll < 250)
            return at("click", targets[pick(int(targets.size()))]);
        if (roll < 320)
            return at("double-click", targets[pick(int(targets.size()))]);
        if (roll < 400)
            return at("right-click", targets[pick(int(targets.size()))]);
        if (roll < 520)
            return drag(targets);
        if (roll < 600)
            return key("F10");
        if (roll < 680 && !tools.empty())
            return at("click", tools[pick(int(tools.size()))]);
        if (roll < 720)
            return key("Delete");
        if (roll < 830) {
            static const char kLetters[] = "zzyxcvva";
            Event e;
            e.kind = "control";
            e.text = std::string(1, kLetters[pick(8)]);
            return e;
        }
        static const char *const kKeys[] = {"Up",  "Down",   "Left",  "Right", "Tab",
                                            "Tab", "Escape", "Enter", "Space", "Backspace"};
        if (roll < 950)
            return key(kKeys[pick(int(sizeof kKeys / sizeof *kKeys))]);
        if (roll < 960)
            return key("F1");
        if (roll < 975) {
            Event e;
            e.kind = "type";
            e.text = someText();
            return e;
        }
        Event e;
        e.kind = "save";
        return e;
    }

    Event iconEvent(const std::vector<platform::ShownArea> &icons) {
        const platform::ShownArea &icon = icons[pick(int(icons.size()))];
        const int roll = pick(100);
        if (roll < 45)
            return at("click", icon);
        if (roll < 60)
            return at("double-click", icon);
        if (roll < 75)
            return at("right-click", icon);
        // A drag from the icon, mostly a short way (a move, a resize at a handle, a bar
        // stretched), now and then onto another icon.
        Event e = at("drag", icon);
        if (chance(80)) {
            e.x2 = e.x + pick(81) - 40;
            e.y2 = e.y + pick(61) - 30;
        } else {
            const Point p = pointIn(icons[pick(int(icons.size()))].screenRect);
            e.x2 = p.x;
            e.y2 = p.y;
        }
        return e;
    }

    // The icons of the studio's roduz windows that lie in view, in desktop pixels; each named
    // by its pane and its place in the icon list.
    std::vector<platform::ShownArea> iconAreas() {
        std::vector<platform::ShownArea> icons;
        if (!windows)
            return icons;
        addIcons(windows->stage(), "stage", icons);
        addIcons(windows->sequencer().scriptView(), "sequencer", icons);
        addIcons(windows->sceneManager().rowsWindow(), "scene rows", icons);
        return icons;
    }

    static void addIcons(HvOwlRoduz &pane, const char *name,
                         std::vector<platform::ShownArea> &icons) {
        platform::DrawingWindow &window = pane.window();
        HvRoduzCore *core = pane.getCore();
        if (!core || !core->getIcons() || !window.isShown())
            return;
        addIcons(pane, name, *core->getIcons(), "", icons);
    }

    // The icons of a list and, inside groups (layers, menus, groups), of their members: a
    // member's rectangle lies in its group's space.
    static void addIcons(HvOwlRoduz &pane, const char *name, const HvVector<Icon *> &list,
                         const std::string &path, std::vector<platform::ShownArea> &icons) {
        const platform::Size size = pane.window().clientSize();
        for (size_t i = 0; i < list.size(); ++i) {
            Icon *icon = list[i];
            if (!icon)
                continue;
            const std::string place = path + std::to_string(i);
            if (auto *group = dynamic_cast<IconGroup *>(icon))
                if (group->getChildIcons())
                    addIcons(pane, name, *group->getChildIcons(), place + ".", icons);
            Rect r = icon->getRect();
            const Point origin = icon->parentOrigin();
            r = pane.mapping().toDevice(
                Rect{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y});
            r.left = std::max(r.left, 0);
            r.top = std::max(r.top, 0);
            r.right = std::min(r.right, size.cx);
            r.bottom = std::min(r.bottom, size.cy);
            if (r.right <= r.left || r.bottom <= r.top)
                continue;
            platform::ShownArea area;
            area.window = name;
            area.kind = std::string(icon->className()) + " " + place;
            const Point topLeft = pane.window().clientToScreen({r.left, r.top});
            area.screenRect = {topLeft.x, topLeft.y, topLeft.x + r.width(), topLeft.y + r.height()};
            icons.push_back(area);
        }
    }

    // The exporter stand-in (see main) leaves a file when the exporter it ran crashed or
    // reported a sanitizer fault; the studio only shows a box for it, so the run fails here.
    void checkExporter() {
        std::ifstream in(scratch + "/" + kExporterFault);
        if (!in)
            return;
        std::stringstream report;
        report << in.rdbuf();
        fail("the exporter failed under the studio:\n" + report.str());
    }

    // The titles and kinds of the shown top-level windows, for a failure's message.
    static std::string openWindows() {
        std::string list;
        std::string last;
        for (const platform::ShownArea &area : platform::shownAreas())
            if (area.window != last) {
                last = area.window;
                list += "[" + area.window + ": " + area.kind + (area.modal ? ", modal" : "") + "] ";
            }
        return list;
    }

    void perform(const Event &e) {
        ++performed;
        if (e.kind == "click") {
            QueuedInput::click({e.x, e.y}, 1, 1);
        } else if (e.kind == "double-click") {
            QueuedInput::click({e.x, e.y}, 1, 2);
        } else if (e.kind == "right-click") {
            QueuedInput::click({e.x, e.y}, 3, 1);
        } else if (e.kind == "drag") {
            QueuedInput::drag({e.x, e.y}, {e.x2, e.y2}, 6);
        } else if (e.kind == "type") {
            QueuedInput::type(e.text);
        } else if (e.kind == "control") {
            QueuedInput::pressWithControl(e.text.empty() ? 'z' : e.text[0]);
        } else if (e.kind == "save") {
            saveAndReopen();
        } else if (e.kind == "key") {
            pressNamed(e.text);
        }
    }

    void pressNamed(const std::string &name) {
        if (name == "EndDialog") {
            closeOne();
            return;
        }
        static const std::pair<const char *, Key> kKeys[] = {
            {"Enter", Key::Enter},      {"Escape", Key::Escape}, {"Tab", Key::Tab},
            {"Space", Key::Space},      {"Up", Key::Up},         {"Down", Key::Down},
            {"Left", Key::Left},        {"Right", Key::Right},   {"F1", Key::F1},
            {"F10", Key::F10},          {"Delete", Key::Delete}, {"Backspace", Key::Backspace},
            {"Home", Key::Home},        {"End", Key::End},       {"PageUp", Key::PageUp},
            {"PageDown", Key::PageDown}};
        for (const auto &[text, key] : kKeys)
            if (name == text) {
                QueuedInput::press(key);
                return;
            }
    }

    // Writes the design as it stands into the scratch folder (the modified flag as it was) and
    // opens the file again in a child process.
    void saveAndReopen() {
        if (!application)
            return;
        ProductionManager &manager = application->productionManager();
        if (!manager.getProduction())
            return;
        const std::string base = scratch + "/saved-" + std::to_string(saves++);
        const bool modified = getSubjectChangedFlag();
        const bool written = manager.writeFile(base, kDesignFileId);
        setSubjectChangedFlag(modified);
        if (!written)
            fail("the design could not be saved to " + base);
        const std::string file = base + "." + productInfo.designExtension();
        const pid_t child = fork();
        if (child == 0) {
            execl(options.self.c_str(), options.self.c_str(), "--reopen", file.c_str(),
                  static_cast<char *>(nullptr));
            std::_Exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            fail("the saved design " + file + " does not open again (kept in the scratch folder)");
        ++reopens;
        std::remove(file.c_str());
    }

    // Closes the innermost menu, message box or dialog, the strongest answer a modal window
    // gets; false when none is open.
    bool closeOne() {
        if (platform::PopupMenu::isOpen() || !platform::shownMenuEntries().empty()) {
            QueuedInput::press(Key::Escape);
            return true;
        }
        // A message box runs above the dialog that opened it: one of its buttons is clicked
        // (the keyboard may be elsewhere: without a window manager it follows the pointer).
        const std::vector<platform::ShownArea> areas = platform::shownAreas();
        for (const platform::ShownArea &box : areas) {
            if (!box.modal || box.kind != "GtkMessageDialog")
                continue;
            std::vector<Rect> buttons;
            for (const platform::ShownArea &area : areas)
                if (area.window == box.window && area.kind == "GtkButton")
                    buttons.push_back(area.screenRect);
            if (!buttons.empty()) {
                // Each answer takes the next button: a box that comes back after one answer gets
                // another.
                QueuedInput::click(centre(buttons[size_t(answers++) % buttons.size()]), 1, 1);
                return true;
            }
            escapeIn(box);
            return true;
        }
        // The desktop's own dialogs (files, colours, fonts) run above the dialog that opened
        // them too.
        for (const platform::ShownArea &area : areas)
            if (area.modal && (area.fileChooser ||
                               (area.kind.rfind("Gtk", 0) == 0 && contains(area.kind, "Dialog")))) {
                escapeIn(area);
                return true;
            }
        if (platform::Dialog *dialog = platform::Dialog::running()) {
            dialog->end(platform::kIdCancel);
            return true;
        }
        for (const platform::ShownArea &area : areas)
            if (area.modal) {
                escapeIn(area);
                return true;
            }
        return false;
    }

    // Escape to a window, with the pointer over it.
    void escapeIn(const platform::ShownArea &window) {
        // Without a window manager the keyboard follows the pointer.
        QueuedInput::click(centre(window.screenRect), 0, 0);
        QueuedInput::press(Key::Escape);
    }

    // Time is up: every menu and dialog is closed, then the studio's loop ends.
    void closeStudio() {
        if (!closeOne())
            if (platform::Application *gui = platform::Application::current())
                gui->exitLoop();
    }

public:
    kivoApp *application = nullptr;
    StudioWindows *windows = nullptr;

private:
    const Options &options;
    std::string scratch;
    std::mt19937 random;
    std::vector<Event> replay;
    size_t replayNext = 0;
    Clock::time_point deadline;
    int64_t events = 0;
    int64_t performed = 0;
    int64_t answers = 0;
    int modalAge = 0;
    // The first save comes after 20 events.
    int64_t lastSave = -80;
    int closing = 0;
};

int reopen(const std::string &file) {
    ProductionManager manager;
    const std::string extension = "." + productInfo.designExtension();
    if (file.size() <= extension.size() ||
        file.compare(file.size() - extension.size(), extension.size(), extension) != 0) {
        std::fprintf(stderr, "kivo_random_input: not a design file: %s\n", file.c_str());
        return 1;
    }
    const std::string base = file.substr(0, file.size() - extension.size());
    if (!manager.readFile(base, kDesignFileId, false)) {
        std::fprintf(stderr, "kivo_random_input: %s does not open\n", file.c_str());
        return 1;
    }
    return 0;
}

bool parseOptions(int argc, char **argv, Options &options, std::string &reopenFile) {
    options.self = fs::canonical("/proc/self/exe").string();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (arg == "--design")
            options.design = value;
        else if (arg == "--seed")
            options.seed = uint32_t(std::stoul(value));
        else if (arg == "--seconds")
            options.seconds = std::stod(value);
        else if (arg == "--events")
            options.maxEvents = std::stoll(value);
        else if (arg == "--log")
            options.logFile = value;
        else if (arg == "--replay")
            options.replayLog = value;
        else if (arg == "--exporter")
            options.exporter = value;
        else if (arg == "--help-folder")
            options.helpFolder = value;
        else if (arg == "--hang-seconds")
            options.hangSeconds = std::stoi(value);
        else if (arg == "--reopen")
            reopenFile = value;
        else
            return false;
    }
    return !options.design.empty() || !reopenFile.empty();
}

// Copies the design and the folders beside it (its pictures and sounds) into the scratch folder.
std::string copyDesign(const std::string &design, const std::string &scratch) {
    const fs::path source = fs::absolute(design);
    const fs::path folder = fs::path(scratch) / "design";
    fs::create_directories(folder);
    fs::copy_file(source, folder / source.filename());
    for (const fs::directory_entry &entry : fs::directory_iterator(source.parent_path()))
        if (entry.is_directory())
            fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive);
    return (folder / source.filename()).string();
}

// True when the exporter's output holds a sanitizer's report.
bool holdsSanitizerReport(const std::string &output) {
    for (const char *mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "UndefinedBehaviorSanitizer"})
        if (contains(output, mark))
            return true;
    return false;
}

// Runs the real exporter for the studio (the arguments it was given), without a display, so that
// it reports in its output instead of opening a window of its own (which the random user, in
// another process, could not answer). Its output goes on to the studio; a crash or a sanitizer
// report is also written to the scratch folder's fault file, which fails the run.
int standInForExporter(char **argv) {
    const char *exporter = std::getenv("KIVO_RANDOM_EXPORTER");
    const char *scratch = std::getenv("KIVO_RANDOM_SCRATCH");
    if (!exporter || !scratch)
        return 127;
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The exporter opens no window: its leaks are its own and are reported.
    setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
    const std::string output = std::string(scratch) + "/exporter-output";
    const pid_t child = fork();
    if (child == 0) {
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0)
            std::_Exit(127);
        dup2(file, STDERR_FILENO);
        close(file);
        argv[0] = const_cast<char *>(exporter);
        execv(exporter, argv);
        std::_Exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return 127;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    std::fputs(report.c_str(), stderr);
    std::string fault;
    if (WIFSIGNALED(status))
        fault = "the exporter ended on signal " + std::to_string(WTERMSIG(status));
    else if (holdsSanitizerReport(report))
        fault = "the exporter reported a sanitizer fault";
    if (!fault.empty()) {
        std::string command = exporter;
        for (char **arg = argv + 1; *arg; ++arg)
            command += std::string(" ") + *arg;
        std::ofstream(std::string(scratch) + "/" + kExporterFault)
            << fault << " (" << command << "):\n"
            << report;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

int main(int argc, char **argv) {
    // The studio runs its exporter as "<exporter> -e design target": this program stands in.
    if (argc > 1 && std::strcmp(argv[1], "-e") == 0)
        return standInForExporter(argv);
    Options options;
    std::string reopenFile;
    try {
        if (!parseOptions(argc, argv, options, reopenFile)) {
            std::fprintf(stderr, "usage: kivo_random_input --design FILE [--seed N] [--seconds S] "
                                 "[--events N] [--log FILE] [--replay LOG] [--exporter FILE] "
                                 "[--help-folder DIR] [--hang-seconds S] | --reopen FILE\n");
            return 2;
        }
    } catch (const std::exception &) {
        std::fprintf(stderr, "kivo_random_input: a number was expected\n");
        return 2;
    }
    if (!reopenFile.empty())
        return reopen(reopenFile);
    // The run works in its scratch folder: the paths given are taken from here.
    for (std::string *path :
         {&options.exporter, &options.helpFolder, &options.logFile, &options.replayLog})
        if (!path->empty())
            *path = fs::absolute(*path).string();

    char pattern[] = "/tmp/kivo-random-XXXXXX";
    const char *made = mkdtemp(pattern);
    if (!made) {
        std::perror("kivo_random_input: scratch folder");
        return 1;
    }
    const std::string scratch = made;
    // Whatever the studio or the toolkit keeps for the user (the copy file, recent files,
    // caches) goes into the scratch folder too.
    setenv("HOME", scratch.c_str(), 1);
    setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    const std::string design = copyDesign(options.design, scratch);
    if (chdir(scratch.c_str()) != 0)
        return 1;

    if (options.logFile.empty())
        options.logFile = scratch + "/events.log";
    journal.file = std::fopen(options.logFile.c_str(), "w");
    if (!journal.file) {
        std::fprintf(stderr, "kivo_random_input: cannot write %s\n", options.logFile.c_str());
        return 1;
    }
    journal.write("# kivo_random_input seed " + std::to_string(options.seed) + " design " +
                  options.design +
                  (options.replayLog.empty() ? "" : " replay " + options.replayLog));
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerDeath);

    platform::Application *gui = platform::Application::start(productInfo.productName());
    if (!gui) {
        std::fprintf(stderr, "kivo_random_input: no display\n");
        return 1;
    }
    if (!QueuedInput::available()) {
        std::fprintf(stderr, "kivo_random_input: the display takes no synthetic input\n");
        return 1;
    }
    platform::Application::onToolkitCheckFailed(
        [](const std::string &what) { fail("toolkit check failed: " + what); });
    NoDesktop desktop;
    platform::setDesktopLauncher(&desktop);

    // The watchdog: the timer ticks every 100 ms in whichever loop runs; no tick for the
    // hang time means the event loop is stuck.
    std::atomic<bool> finished{false};
    const pthread_t mainThread = pthread_self();
    lastTickMs = nowMs();
    std::thread watchdog([&] {
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (nowMs() - lastTickMs > int64_t(options.hangSeconds) * 1000) {
                std::fprintf(stderr,
                             "kivo_random_input: FAILED: the event loop made no progress "
                             "for %d s (a hang)\n",
                             options.hangSeconds);
                journal.printLast();
                // The user-interface thread's stack, as the sanitizer reports a fault there
                // (without one the process just ends). The report names a SEGV at whatever
                // the thread was doing, often inside the allocator: the signal is this one.
                std::fprintf(stderr,
                             "kivo_random_input: the report below is the stack of the stuck "
                             "user-interface thread; its SEGV is the watchdog's signal to it "
                             "(from process %d), not a fault of memory\n",
                             int(getpid()));
                pthread_kill(mainThread, SIGSEGV);
                std::this_thread::sleep_for(std::chrono::seconds(10));
                std::abort();
            }
        }
    });

    RandomUser user(options, scratch);
    int64_t starts = 0;
    const auto began = Clock::now();
    MemorySettings settings;
    while (!user.done()) {
        auto application = std::make_unique<kivoApp>(settings);
        if (!options.exporter.empty()) {
            setenv("KIVO_RANDOM_EXPORTER", options.exporter.c_str(), 1);
            setenv("KIVO_RANDOM_SCRATCH", scratch.c_str(), 1);
            application->setExporterPath(options.self);
        }
        if (!options.helpFolder.empty())
            application->setHelpFolder(options.helpFolder);
        platform::Dialog::setHelpHandler([&application](int32_t context) {
            application->showHelp(kivoApp::kHelpContext, context);
        });
        user.application = application.get();
        auto windows = std::make_unique<StudioWindows>(*application);
        user.windows = windows.get();
        journal.write("# start " + std::to_string(++starts) + " on " + design);
        windows->start(design);
        platform::Timer timer;
        timer.start(100, [&user] { user.tick(); });
        lastTickMs = nowMs();
        gui->run();
        timer.stop();
        lastTickMs = nowMs();
        user.application = nullptr;
        user.windows = nullptr;
        windows.reset();
        application.reset();
        platform::Dialog::setHelpHandler(nullptr);
        setSubjectChangedFlag(false);
    }
    finished = true;
    watchdog.join();
    platform::setDesktopLauncher(nullptr);
    const double seconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count() /
        1000.0;
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "# passed: seed %u, %lld events, %lld studio starts, %lld saves, %lld reopened, "
                  "%.1f s",
                  options.seed, static_cast<long long>(user.eventCount()),
                  static_cast<long long>(starts), static_cast<long long>(user.saves),
                  static_cast<long long>(user.reopens), seconds);
    journal.write(summary);
    std::fprintf(stderr, "kivo_random_input: %s (%s)\n", summary + 2, options.design.c_str());
    std::fclose(journal.file);
    journal.file = nullptr;
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return 0;
}

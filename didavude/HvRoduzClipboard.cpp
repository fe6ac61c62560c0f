// HvRoduzCore: cut, copy, delete and paste through the clipboard.
#include "didavude/HvRoduzCore.h"

#include "didavude/ClipboardPayload.h"
#include "didavude/Icon.h"
#include "didavude/RoduzHelpers.h"
#include "didavude/WindowServices.h"
#include "model/Subject.h"
#include "trov/MemoryInputStream.h"
#include "trov/MemoryOutputStream.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using roduzhelpers::inSelection;

// ----- clipboard -----

namespace {

// Keeps the selection locked for a scope, also when reading the clipboard throws.
class SelectionLock {
public:
    explicit SelectionLock(IconManager &selection) : selection(selection) {
        selection.lockSelection();
    }
    ~SelectionLock() { selection.unlockSelection(); }
    SelectionLock(const SelectionLock &) = delete;
    SelectionLock &operator=(const SelectionLock &) = delete;

private:
    IconManager &selection;
};

} // namespace

void HvRoduzCore::copyOrCut(int32_t mode) {
    if (mode == kClipboardCut || mode == kClipboardCopy) {
        std::vector<uint8_t> stream;
        try {
            auto *memory = new MemoryOutputStream();
            ObjOutputStream out(memory, ClipboardPayload::kFileId, ClipboardPayload::kVersion);
            out << static_cast<uint16_t>(selection.size());
            std::vector<Icon *> selected(selection.begin(), selection.end());
            for (Icon *icon : selected) {
                Subject *subject = icon->getSubject();
                out.writeObject(subject ? static_cast<Pobject *>(subject) : icon);
            }
            stream = memory->takeBytes();
        } catch (const TrovException &e) {
            // Nothing reached the clipboard, so a cut keeps its icons.
            messageBox(e.what(), "", 0);
            return;
        }
        const std::vector<uint8_t> block = ClipboardPayload::wrap(stream);
        if (!windowServices ||
            !windowServices->putClipboard(ClipboardPayload::kFormatName, block)) {
            messageBox("Could not open clipboard", "", 0);
            return;
        }
        if (mode == kClipboardCopy)
            return;
    }
    while (!selection.empty()) {
        const size_t before = selection.size();
        Icon *icon = selection.front();
        currentIcon = icon;
        selection.setSelection(icon, false);
        // An icon the view may not delete (an effect bar) only leaves the selection; the
        // others are still removed.
        if (icon->canDeleteFromView()) {
            icon->removingFromView();
            detachIcon(icon);
        }
        currentIcon = nullptr;
        invalidateAll();
        if (selection.size() >= before)
            break;
    }
}

bool HvRoduzCore::enablePaste() const {
    return windowServices && windowServices->clipboardHolds(ClipboardPayload::kFormatName);
}

void HvRoduzCore::paste() {
    std::vector<uint8_t> block;
    if (!windowServices || !windowServices->getClipboard(ClipboardPayload::kFormatName, block))
        return;
    selection.deselectAll();
    std::vector<uint8_t> stream;
    if (!ClipboardPayload::unwrap(block, stream)) {
        messageBox("input stream fail", "", 0);
        return;
    }
    ObjInputStream in(new MemoryInputStream(std::move(stream)), ClipboardPayload::kFileId);
    if (!in.isOk()) {
        messageBox("input stream fail", "", 0);
        return;
    }
    // Objects that are neither icons nor subjects: bad data, deleted once at the end (a
    // stream may refer to one twice).
    std::set<Pobject *> strays;
    // Subjects offered to addPastedSubject in order, and those it took.
    std::vector<Subject *> offered;
    std::set<Subject *> taken;
    std::vector<Icon *> added;
    {
        SelectionLock lock(selection);
        try {
            uint16_t count = 0;
            in >> count;
            for (uint16_t i = 0; i < count && in.getStream()->isOk(); ++i) {
                Pobject *object = in.readObject();
                if (!object)
                    continue;
                if (auto *icon = dynamic_cast<Icon *>(object)) {
                    if (holdsIcon(icon) || inSelection(selection, icon))
                        continue; // a second reference to an icon already added
                    icon->setRoduz(this);
                    icons->push_back(icon);
                    icon->postLoad();
                    selection.setSelection(icon, true);
                    added.push_back(icon);
                } else if (auto *subject = dynamic_cast<Subject *>(object)) {
                    offered.push_back(subject);
                    if (addPastedSubject(subject))
                        taken.insert(subject);
                } else {
                    strays.insert(object);
                }
            }
        } catch (const TrovException &e) {
            messageBox(std::string("input stream fail: ") + e.what(), "", 0);
        }
    }
    for (Pobject *object : strays)
        delete object;
    // Nobody owns the subjects the roduz did not take, unless a pasted icon shows them.
    std::set<Subject *> ended;
    for (Subject *subject : offered) {
        if (taken.count(subject) || !ended.insert(subject).second)
            continue;
        const bool shown = std::any_of(added.begin(), added.end(), [&](Icon *icon) {
            return holdsIcon(icon) && icon->getSubject() == subject;
        });
        if (!shown)
            subject->destroy();
    }
    if (!strays.empty())
        messageBox("input stream fail", "", 0);
    invalidateAll();
}

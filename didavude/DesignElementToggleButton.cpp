/*
 * Keeps one eye or padlock button in step with its design element. The button attaches to the
 * element's subject at construction and takes its picture from the element's state. A click flips
 * that state and re-reads it. Updates repaint the button, and on going-away they detach from the
 * subject and drop both pointers.
 */
#include "didavude/DesignElementToggleButton.h"

#include "didavude/ProgramIcons.h"
#include "document/elements/IDesignElement.h"
#include "model/Subject.h"
#include "model/UpdateData.h"

DesignElementToggleButton::DesignElementToggleButton(HvRoduzCore *roduz, IDesignElement *element,
                                                     int32_t kind, const platform::Rect &rect,
                                                     IconGroup *parent, uint8_t frameStyle)
    : ResourceImageIcon(roduz, rect, -1, parent, frameStyle), buttonKind(kind), element(element),
      subject(element ? element->getSubject() : nullptr) {
    // Attaching makes the subject call update on every change to the element.
    if (subject)
        subject->attach(this);
    refreshIcon();
}

DesignElementToggleButton::~DesignElementToggleButton() {
    // After a going-away update both pointers are already null, so the subject is not detached
    // twice.
    if (element && subject)
        subject->detach(this);
}

void DesignElementToggleButton::refreshIcon() {
    // With no element, the button shows no picture.
    if (!element) {
        setIconId(-1);
        return;
    }
    if (buttonKind == kVisibility)
        setIconId(element->isVisible() ? ProgramIcons::kEye : -1);
    else if (buttonKind == kLock)
        setIconId(element->isLocked() ? ProgramIcons::kPadlock : -1);
}

void DesignElementToggleButton::clicked() {
    if (!element)
        return;
    if (buttonKind == kVisibility)
        element->setVisible(!element->isVisible());
    else if (buttonKind == kLock)
        element->setLocked(!element->isLocked());
    // The element may refuse (an element that cannot be hidden), so the picture follows what
    // it answers now.
    refreshIcon();
}

void DesignElementToggleButton::update(UpdateData *data) {
    // The pointers are dropped here, so clicked does nothing and getSubject returns null from now
    // on.
    if (data && data->getKind() == UpdateData::kGoingAway && element) {
        if (subject)
            subject->detach(this);
        subject = nullptr;
        element = nullptr;
    }
    refreshIcon();
    invalidate();
}

// Returns null once the element is gone, even if a subject pointer were still held.
Subject *DesignElementToggleButton::getSubject() const { return element ? subject : nullptr; }

#pragma once
// One of the two buttons of a design-element row: kind 1 shows and hides the element (an eye
// while it is visible), kind 0 locks and unlocks it (a padlock while it is locked). It follows
// the element, so a change made anywhere shows on the button.

#include "didavude/ResourceImageIcon.h"
#include "model/IObserver.h"

class IDesignElement;

class DesignElementToggleButton : public ResourceImageIcon, public IObserver {
public:
    static constexpr int32_t kLock = 0;
    static constexpr int32_t kVisibility = 1;

    // Attaches to the element's subject and takes the picture of the element's state.
    DesignElementToggleButton(HvRoduzCore *roduz, IDesignElement *element, int32_t kind,
                              const platform::Rect &rect, IconGroup *parent, uint8_t frameStyle);
    // Detaches from the element's subject while the element is still known.
    ~DesignElementToggleButton() override;

    const char *className() const override { return "DesignElementToggleButton"; }
    // Turns the element's state over and shows the new state.
    void clicked() override;
    // The eye (visibility) or the padlock (lock) while the state is on; no picture otherwise.
    virtual void refreshIcon();
    // Repaints with the element's state; when the element goes away, lets go of it.
    void update(UpdateData *data) override;
    Subject *getSubject() const override;

    int32_t getKind() const { return buttonKind; }
    IDesignElement *getElement() const { return element; }

private:
    int32_t buttonKind;
    IDesignElement *element;
    // The element's subject, kept from the start: it announces its going away from its own
    // destructor, when the element can no longer be asked for it.
    Subject *subject = nullptr;
};

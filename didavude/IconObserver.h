#pragma once
// A plain icon that follows one subject: it repaints when the subject changes, removes itself
// when the subject goes away and loses the selection when the subject is locked.
//
// Record (class 30131): the icon record, then the subject (object reference).

#include "didavude/Icon.h"
#include "model/IObserver.h"

class UpdateData;

class IconObserver : public Icon, public virtual IObserver {
public:
    static constexpr int16_t classId = 30131;

    // Attaches to the subject when there is one.
    IconObserver(HvRoduzCore *roduz, Subject *subject, const platform::Rect &rect,
                 IconGroup *parent);
    explicit IconObserver(ObjInputStream &in);
    // Detaches from the subject when there is one.
    ~IconObserver() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    // Fills the subject without attaching to it.
    void read(ObjInputStream &in) override;
    const char *className() const override { return "IconObserver"; }

    Subject *getSubject() const override { return subject; }
    // Kind 1 removes the icon through its parent or its roduz; kind 5 repaints and deselects
    // it; every other kind repaints it.
    void update(UpdateData *data) override;
    // Replaces the pointer without detaching or attaching.
    virtual void setSubject(Subject *newSubject) { subject = newSubject; }

protected:
    Subject *subject = nullptr;
};

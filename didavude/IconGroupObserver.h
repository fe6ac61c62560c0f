#pragma once
// An icon group that follows one subject: as IconObserver, and when a member leaves the subject
// (kind 4) the children that observe that member are removed.
//
// Record (class 30144): the group record, then the subject (object reference).

#include "didavude/IconGroup.h"
#include "model/IObserver.h"

class UpdateData;

class IconGroupObserver : public IconGroup, public virtual IObserver {
public:
    static constexpr int16_t classId = 30144;

    IconGroupObserver(HvRoduzCore *roduz, Subject *subject, const platform::Rect &rect,
                      IconGroup *parent);
    explicit IconGroupObserver(ObjInputStream &in);
    ~IconGroupObserver() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;
    const char *className() const override { return "IconGroupObserver"; }

    Subject *getSubject() const override { return subject; }
    void update(UpdateData *data) override;
    virtual void setSubject(Subject *newSubject) { subject = newSubject; }
    // Rows of a design-element roduz keep their selection when their element is locked.
    virtual bool keepsSelectionWhenLocked() const { return false; }

protected:
    Subject *subject = nullptr;
};

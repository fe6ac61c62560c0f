#pragma once
// A notification: its kind and the subject it is about. Usually a local object handed to
// Subject::notify.

#include <cstdint>

class Subject;

class UpdateData {
public:
    static constexpr int8_t kGoingAway = 1;      // the subject itself
    static constexpr int8_t kChanged = 2;        // the subject itself
    static constexpr int8_t kMemberAdded = 3;    // the added member
    static constexpr int8_t kMemberRemoving = 4; // the member, still in place
    static constexpr int8_t kLocked = 5;         // the design element
    static constexpr int8_t kUnlocked = 6;       // the design element

    UpdateData(Subject *subject, int8_t kind) : subject(subject), kind(kind) {}
    virtual ~UpdateData();

    virtual int8_t getKind() const { return kind; }
    virtual Subject *getSubject() const { return subject; }

private:
    Subject *subject;
    int8_t kind;
};

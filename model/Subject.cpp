#include "model/Subject.h"

#include "model/IObserver.h"
#include "model/ObserverVisitor.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"
#include "platform/Assert.h"

#include <algorithm>

// Marks a walk over the observer list for its whole duration, also when an update throws; the
// last walk to end drops the holes that detaching left.
class Subject::Walk {
public:
    explicit Walk(Subject &subject) : subject(subject) { ++subject.walkDepth; }
    ~Walk() {
        if (--subject.walkDepth == 0)
            subject.compactObservers();
    }
    Walk(const Walk &) = delete;
    Walk &operator=(const Walk &) = delete;

private:
    Subject &subject;
};

Subject::Subject(const Subject &other) : Pobject(other) {}

Subject &Subject::operator=(const Subject &other) {
    // The observers watch this object, not the one it takes its values from.
    Pobject::operator=(other);
    return *this;
}

Subject::Subject(ObjInputStream &in) : Pobject(in) {}

Subject::~Subject() {
    UpdateData data(this, UpdateData::kGoingAway);
    notify(&data);
}

// A subject writes and reads nothing of its own. Reading keeps the observer list as it is:
// an object being read has none, and one read into again keeps its observers.
void Subject::write(ObjOutputStream &out) const { Pobject::write(out); }

void Subject::read(ObjInputStream &in) { Pobject::read(in); }

void Subject::destroy() {
    UpdateData data(this, UpdateData::kGoingAway);
    notify(&data);
    HV_ASSERT(getObserverCount() == 0, "observers->size() == 0", "model\\subject");
    delete this;
}

void Subject::notify(UpdateData *data) {
    {
        Walk walk(*this);
        // Entries keep their places during the walk (detaching leaves a hole), so the index
        // stays valid; observers attached meanwhile sit beyond the starting size.
        for (size_t i = observers.size(); i-- > 0;) {
            if (i < observers.size() && observers[i])
                observers[i]->update(data);
        }
    }
    setSubjectChangedFlag(true);
}

void Subject::changed() {
    UpdateData data(this, UpdateData::kChanged);
    notify(&data);
}

void Subject::visitObservers(ObserverVisitor &visitor) {
    Walk walk(*this);
    for (size_t i = observers.size(); i-- > 0;) {
        if (i >= observers.size() || !observers[i])
            continue;
        visitor.visit(observers[i]);
        if (visitor.isDone())
            break;
    }
}

void Subject::attach(IObserver *observer) { observers.push_back(observer); }

void Subject::detach(IObserver *observer) {
    if (!observer)
        return;
    auto it = std::find(observers.begin(), observers.end(), observer);
    if (it == observers.end())
        return;
    if (walkDepth > 0) {
        *it = nullptr;
        hasHoles = true;
    } else {
        observers.erase(it);
    }
}

std::string Subject::getDescription() const { return "No Desc"; }

size_t Subject::getObserverCount() const {
    if (!hasHoles)
        return observers.size();
    return static_cast<size_t>(
        std::count_if(observers.begin(), observers.end(), [](IObserver *o) { return o; }));
}

void Subject::compactObservers() {
    if (!hasHoles)
        return;
    observers.erase(std::remove(observers.begin(), observers.end(), nullptr), observers.end());
    hasHoles = false;
}

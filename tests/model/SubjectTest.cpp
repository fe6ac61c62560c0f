/*
 * Checks Subject's observer list and notification rules. Observers are called from the last
 * attached to the first, and the walk survives detaching, attaching and nested notifications made
 * from inside an update. destroy and the destructor both send the going-away notice.
 * LoggingObserver writes its name to a shared log and may run an action inside update, which is
 * how the tests change the list mid-walk; WatchingObserver, built on ObserverRef, detaches itself
 * when told its subject is going away. Tests that raise the global changed flag clear it at the
 * end so it does not carry into other tests.
 */
#include "model/Subject.h"
#include "model/IObserver.h"
#include "model/ObserverRef.h"
#include "model/ObserverVisitor.h"
#include "model/SubjectChangedFlag.h"
#include "model/UpdateData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Records each update in a shared log under its name and runs an optional action.
class LoggingObserver : public IObserver {
public:
    LoggingObserver(std::string name, std::vector<std::string> &log)
        : name(std::move(name)), log(log) {}

    void update(UpdateData *data) override {
        log.push_back(name);
        lastKind = data->getKind();
        if (action)
            action(data);
    }
    // Returns no subject, so nothing detaches this observer for it; each test detaches it by hand.
    Subject *getSubject() const override { return nullptr; }

    std::string name;
    std::vector<std::string> &log;
    std::function<void(UpdateData *)> action;
    int lastKind = 0;
};

// Watches one subject and lets go of it when the subject goes away.
class WatchingObserver : public ObserverRef {
public:
    using ObserverRef::ObserverRef;
    void update(UpdateData *data) override {
        kinds.push_back(data->getKind());
        // Dropping the subject here detaches the watcher, which destroy needs: the death test
        // below shows destroy stops while any observer is still attached.
        if (data->getKind() == UpdateData::kGoingAway)
            setSubject(nullptr);
    }
    std::vector<int> kinds;
};

class SubjectTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
};

TEST_F(SubjectTest, ObserversAreCalledFromTheLastAttachedToTheFirst) {
    Subject subject;
    LoggingObserver a("A", log), b("B", log), c("C", log);
    subject.attach(&a);
    subject.attach(&b);
    subject.attach(&c);
    subject.changed();
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(c.lastKind, UpdateData::kChanged);
    subject.detach(&a);
    subject.detach(&b);
    subject.detach(&c);
}

// Detaching during an update: whoever is detached is not called any more, everyone else
// exactly once, and the walk never leaves the list.
TEST_F(SubjectTest, DetachingDuringAnUpdateSkipsNobodyAndRepeatsNobody) {
    struct Case {
        const char *name;
        const char *actor;                  // the observer whose update detaches
        std::vector<const char *> detached; // whom it detaches
        std::vector<std::string> expected;  // the calls of the walk
    };
    // The observers are attached A, B, C, D, so the walk goes D, C, B, A. In the second case C
    // removes itself and both later ones, so the walk ends after C. In the third, B removes
    // observers already called, and A is still reached.
    const Case cases[] = {
        {"itself", "C", {"C"}, {"D", "C", "B", "A"}},
        {"itself and everyone after it", "C", {"C", "B", "A"}, {"D", "C"}},
        {"everyone before it", "B", {"C", "D"}, {"D", "C", "B", "A"}},
        {"the first two while third", "B", {"A", "B"}, {"D", "C", "B"}},
        {"everyone including itself", "D", {"A", "B", "C", "D"}, {"D"}},
        {"a neighbour not yet called", "C", {"A"}, {"D", "C", "B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Subject subject;
        LoggingObserver a("A", log), b("B", log), cc("C", log), d("D", log);
        LoggingObserver *all[] = {&a, &b, &cc, &d};
        for (LoggingObserver *o : all)
            subject.attach(o);
        for (LoggingObserver *o : all) {
            if (o->name == c.actor) {
                // Captures the current case, the subject and all by reference; they live until the
                // end of this loop pass, past the changed call.
                o->action = [&](UpdateData *) {
                    for (const char *name : c.detached)
                        for (LoggingObserver *victim : all)
                            if (victim->name == name)
                                subject.detach(victim);
                };
            }
        }
        subject.changed();
        EXPECT_EQ(log, c.expected);
        // A detach made inside an update lasts: exactly the detached ones are gone afterwards.
        EXPECT_EQ(subject.getObserverCount(), 4 - c.detached.size());
        for (LoggingObserver *o : all)
            subject.detach(o);
        EXPECT_EQ(subject.getObserverCount(), 0u);
    }
}

TEST_F(SubjectTest, ObserverAttachedDuringAWalkIsNotCalledByIt) {
    Subject subject;
    LoggingObserver a("A", log), late("late", log);
    // late is attached during A's update; the walk in progress does not reach it, and the next
    // walk calls it first.
    a.action = [&](UpdateData *) { subject.attach(&late); };
    subject.attach(&a);
    subject.changed();
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    a.action = nullptr;
    log.clear();
    subject.changed();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "A"}));
    subject.detach(&a);
    subject.detach(&late);
}

TEST_F(SubjectTest, NestedNotificationKeepsTheOuterWalkIntact) {
    Subject subject;
    LoggingObserver a("A", log), b("B", log), c("C", log);
    int depth = 0;
    b.action = [&](UpdateData *) {
        // The depth guard lets only B's first call start a nested walk; without it each inner walk
        // would start another.
        if (depth++ == 0) {
            subject.detach(&c);
            subject.changed();
        }
    };
    subject.attach(&a);
    subject.attach(&b);
    subject.attach(&c);
    subject.changed();
    // The outer walk calls C, then B, which removes C and notifies again. The inner walk calls B
    // and A, and then the outer walk resumes with A.
    EXPECT_EQ(log, (std::vector<std::string>{"C", "B", "B", "A", "A"}));
    EXPECT_EQ(subject.getObserverCount(), 2u);
    subject.detach(&a);
    subject.detach(&b);
}

TEST_F(SubjectTest, ObserverAttachedTwiceIsCalledTwiceAndDetachedOnceAtATime) {
    Subject subject;
    LoggingObserver a("A", log), b("B", log);
    subject.attach(&a);
    subject.attach(&b);
    subject.attach(&a);
    subject.changed();
    // The entries run A, B, A, and the walk starts at the second A. Detaching A removes the first
    // entry, which leaves B, A, walked as A, B.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));
    subject.detach(&a); // removes the first entry only
    log.clear();
    subject.changed();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    subject.detach(&a);
    subject.detach(&a); // not attached any more: ignored
    subject.detach(&b);
    EXPECT_EQ(subject.getObserverCount(), 0u);
}

TEST_F(SubjectTest, EveryKindOfNotificationRaisesTheChangedFlag) {
    Subject subject;
    // Kinds 1 to 6 are sent through notify directly, and the flag is cleared before each one, so
    // each kind must raise it itself.
    for (int8_t kind = 1; kind <= 6; ++kind) {
        SCOPED_TRACE(kind);
        setSubjectChangedFlag(false);
        UpdateData data(&subject, kind);
        subject.notify(&data);
        EXPECT_TRUE(getSubjectChangedFlag());
    }
    setSubjectChangedFlag(false);
}

TEST_F(SubjectTest, CopyStartsWithoutObservers) {
    Subject original;
    LoggingObserver a("A", log);
    original.attach(&a);
    // Both the copy constructor and assignment leave the new subject without observers, while the
    // original keeps its own.
    Subject copy(original);
    EXPECT_EQ(copy.getObserverCount(), 0u);
    Subject assigned;
    assigned = original;
    EXPECT_EQ(assigned.getObserverCount(), 0u);
    EXPECT_EQ(original.getObserverCount(), 1u);
    original.detach(&a);
}

TEST_F(SubjectTest, DestroyTellsObserversAndDeletesTheSubject) {
    auto *subject = new Subject;
    // Both watchers attach on construction and detach on the going-away notice, so destroy finds
    // no observers left.
    WatchingObserver first(subject), second(subject);
    setSubjectChangedFlag(false);
    subject->destroy(); // AddressSanitizer checks the delete
    EXPECT_EQ(first.kinds, (std::vector<int>{UpdateData::kGoingAway}));
    EXPECT_EQ(second.kinds, (std::vector<int>{UpdateData::kGoingAway}));
    EXPECT_EQ(first.getSubject(), nullptr);
    EXPECT_TRUE(getSubjectChangedFlag());
    setSubjectChangedFlag(false);
}

TEST_F(SubjectTest, DestructorTellsObserversItIsGoingAway) {
    // Built without a subject and attached by setSubject; the subject's destructor must send
    // going-away so that the watcher lets go of it.
    WatchingObserver watcher;
    {
        Subject subject;
        watcher.setSubject(&subject);
    }
    EXPECT_EQ(watcher.kinds, (std::vector<int>{UpdateData::kGoingAway}));
    EXPECT_EQ(watcher.getSubject(), nullptr);
    setSubjectChangedFlag(false);
}

TEST(SubjectDeathTest, DestroyWithAnObserverStillAttachedStops) {
    // The threadsafe style runs the death statement in a fresh process of the test program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // stubborn never detaches, so destroy's check that no observers remain fails and the process
    // stops; the expected message names the failed size check.
    EXPECT_DEATH(
        {
            auto *subject = new Subject;
            std::vector<std::string> log;
            static LoggingObserver *stubborn = new LoggingObserver("S", log);
            subject->attach(stubborn);
            subject->destroy();
        },
        "observers->size\\(\\) == 0.*model\\\\subject");
}

TEST_F(SubjectTest, VisitObserversStopsWhenTheVisitorIsDone) {
    struct FirstFinder : ObserverVisitor {
        void visit(IObserver *observer) override {
            visited.push_back(observer);
            // Sets done after the first visit; the walk starts at b, the last attached, so only b
            // is seen.
            setDone(true);
        }
        std::vector<IObserver *> visited;
    };
    struct AllFinder : ObserverVisitor {
        void visit(IObserver *observer) override { visited.push_back(observer); }
        std::vector<IObserver *> visited;
    };
    Subject subject;
    LoggingObserver a("A", log), b("B", log);
    subject.attach(&a);
    subject.attach(&b);
    FirstFinder first;
    subject.visitObservers(first);
    EXPECT_EQ(first.visited, (std::vector<IObserver *>{&b}));
    AllFinder all;
    subject.visitObservers(all);
    EXPECT_EQ(all.visited, (std::vector<IObserver *>{&b, &a}));
    // Visiting calls no update, so nothing is logged.
    EXPECT_TRUE(log.empty());
    subject.detach(&a);
    subject.detach(&b);
}

TEST_F(SubjectTest, DescriptionAndClassId) {
    Subject subject;
    EXPECT_EQ(subject.getDescription(), "No Desc");
    EXPECT_EQ(subject.getClassId(), 30132);
    // An untouched Subject has no oid yet.
    EXPECT_EQ(subject.getOid(), Pobject::invalidOid);
}

TEST(ObserverRef, AttachesWhenGivenASubjectAndDetachesWhenLeaving) {
    Subject first, second;
    {
        ObserverRef ref(&first);
        EXPECT_EQ(ref.getSubject(), &first);
        EXPECT_EQ(first.getObserverCount(), 1u);
        ref.setSubject(&second);
        EXPECT_EQ(first.getObserverCount(), 0u);
        EXPECT_EQ(second.getObserverCount(), 1u);
        // The copy attaches itself to the same subject, so second now has two observers, yet
        // isSame still tells the copy from the original.
        ObserverRef copy(ref);
        EXPECT_EQ(second.getObserverCount(), 2u);
        EXPECT_TRUE(copy.isSame(&copy));
        EXPECT_FALSE(copy.isSame(&ref));
    }
    // Both refs detached when they left the scope.
    EXPECT_EQ(second.getObserverCount(), 0u);
    ObserverRef none;
    EXPECT_EQ(none.getSubject(), nullptr);
    // Setting no subject on a ref that has none is allowed.
    none.setSubject(nullptr);
    setSubjectChangedFlag(false);
}

} // namespace

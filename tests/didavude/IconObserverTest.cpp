/*
 * Checks how icons that observe a Subject react to its notices: destruction removes the observing
 * icons wherever they sit, a member-removal notice drops only the children observing that member,
 * a lock deselects unless the icon keeps its selection, and a change only repaints. notifyKind
 * sends a hand-built UpdateData, while TestSubject's destroy and changed send their own. Tests
 * whose subjects live on the stack end with removeAllIcons, so the icons detach while those
 * subjects still exist.
 */
#include "RoduzTestSupport.h"

#include "didavude/HvRoduzCore.h"
#include "didavude/IconGroupObserver.h"
#include "didavude/IconManager.h"
#include "didavude/IconObserver.h"
#include "didavude/RoduzObserverRef.h"
#include "model/UpdateData.h"

#include <gtest/gtest.h>

using platform::Rect;

namespace {

// A row that keeps its selection when its element is locked.
class TestRow : public TestGroup {
public:
    using TestGroup::TestGroup;
    // Returning true is what lets this row stay selected when its element is locked.
    bool keepsSelectionWhenLocked() const override { return true; }
};

// about names the subject the notice concerns and defaults to the sender, so a member-removal
// notice can name the member that leaves.
void notifyKind(Subject &subject, int8_t kind, Subject *about = nullptr) {
    UpdateData data(about ? about : &subject, kind);
    subject.notify(&data);
}

} // namespace

// actor has two observers, one top-level and selected, one a group child; destroying it removes
// both, leaving only the group in the core and nothing selected.
TEST(IconObserverTest, DestroyingTheSubjectRemovesTopLevelAndChildIcons) {
    HostedRoduz host;
    auto *actor = new TestSubject;
    auto *top = new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, actor);
    host.core->addIcon(top, true);
    auto *group = new TestGroup(host.core, Rect{50, 50, 90, 90});
    host.core->addIcon(group, false);
    group->addChild(new TestIcon(host.core, Rect{0, 0, 5, 5}, Icon::kDefaultFlags, actor));
    ASSERT_EQ(2u, actor->getObserverCount());
    actor->destroy(); // checks that every observer has gone
    EXPECT_EQ(1u, host.core->getIcons()->size());
    EXPECT_EQ(0u, group->childCount());
    EXPECT_TRUE(host.core->selection.empty());
}

// A row and its two buttons observe the same element, attached in either order; whoever goes
// first takes others with it, and the walk over the observers survives.
TEST(IconObserverTest, RowAndButtonsOfOneSubjectSurviveItsDestruction) {
    for (bool rowFirst : {true, false}) {
        SCOPED_TRACE(rowFirst ? "row attached first" : "buttons attached first");
        HostedRoduz host;
        auto *element = new TestSubject;
        auto *row = new TestGroup(host.core, Rect{0, 0, 200, 26}, Icon::kDefaultFlags,
                                  rowFirst ? element : nullptr);
        host.core->addIcon(row, false);
        row->addChild(new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, element));
        row->addChild(new TestIcon(host.core, Rect{20, 0, 30, 10}, Icon::kDefaultFlags, element));
        // Attaching the row here, after its buttons, covers the order in which a button rather
        // than the row is attached first.
        if (!rowFirst) {
            row->setSubject(element);
            element->attach(row);
        }
        element->destroy();
        EXPECT_FALSE(host.core->hasIcons());
    }
}

TEST(IconObserverTest, RemovingAMemberRemovesOnlyTheChildrenThatObserveIt) {
    HostedRoduz host;
    TestSubject container, leaving, staying;
    auto *group = new TestGroup(host.core, Rect{0, 0, 100, 100}, Icon::kDefaultFlags, &container);
    host.core->addIcon(group, false);
    group->addChild(new TestIcon(host.core, Rect{0, 0, 5, 5}, Icon::kDefaultFlags, &leaving));
    group->addChild(new TestIcon(host.core, Rect{5, 0, 9, 5}, Icon::kDefaultFlags, &staying));
    group->addChild(new TestIcon(host.core, Rect{9, 0, 15, 5}, Icon::kDefaultFlags, &leaving));
    // Cleared so the check below sees only the repaint caused by the notice.
    host.window.resetInvalid();
    // Two of the three children observe leaving; after the notice only the one observing staying
    // remains.
    notifyKind(container, UpdateData::kMemberRemoving, &leaving);
    ASSERT_EQ(1u, group->childCount());
    EXPECT_EQ(&staying, (*group->getChildIcons())[0]->getSubject());
    EXPECT_EQ(0u, leaving.getObserverCount());
    EXPECT_FALSE(host.window.invalidated.empty()) << "the container's icon is repainted";
    host.core->removeAllIcons();
}

TEST(IconObserverTest, LockingDeselectsAStageIconButNotARow) {
    HostedRoduz host;
    TestSubject element;
    auto *icon = new TestGroup(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &element);
    auto *row = new TestRow(host.core, Rect{0, 20, 10, 30}, Icon::kDefaultFlags, &element);
    host.core->addIcon(icon, false);
    host.core->addIcon(row, false);
    host.core->selection.setSelection(icon, true);
    host.core->selection.setSelection(row, true);
    // Both icons observe element; the lock deselects the plain group while the TestRow stays
    // selected.
    notifyKind(element, UpdateData::kLocked);
    EXPECT_FALSE(icon->getSelect());
    EXPECT_TRUE(row->getSelect());
    host.core->removeAllIcons();
}

TEST(IconObserverTest, ChangeRepaintsAndChangesNothingElse) {
    HostedRoduz host;
    TestSubject element;
    auto *icon = new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, &element);
    host.core->addIcon(icon, true);
    host.window.resetInvalid();
    element.changed();
    EXPECT_FALSE(host.window.invalidated.empty());
    EXPECT_TRUE(icon->getSelect());
    EXPECT_EQ((Rect{0, 0, 10, 10}), icon->getRect());
    host.core->removeAllIcons();
}

TEST(IconObserverTest, NullSubjectAttachesToNothing) {
    HostedRoduz host;
    auto *icon = new TestIcon(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, nullptr);
    host.core->addIcon(icon, false);
    EXPECT_EQ(nullptr, icon->getSubject());
    host.core->removeAllIcons();
    EXPECT_FALSE(host.core->hasIcons());
}

// loose is never added to the core, yet destroying its subject still clears its subject pointer.
TEST(IconObserverTest, AnIconNoListHoldsLetsGoOfADyingSubject) {
    HostedRoduz host;
    auto *element = new TestSubject;
    TestIcon loose(host.core, Rect{0, 0, 10, 10}, Icon::kDefaultFlags, element);
    element->destroy();
    EXPECT_EQ(nullptr, loose.getSubject());
}

// CountingCore records the kind of each notice; only the change made while ref exists is counted,
// so leaving the scope detaches ref from subject.
TEST(IconObserverTest, RoduzObserverRefPassesNoticesToItsCore) {
    struct CountingCore : HvRoduzCore {
        void subjectUpdate(UpdateData *data) override { kinds.push_back(data->getKind()); }
        std::vector<int> kinds;
    };
    CountingCore core;
    TestSubject subject;
    {
        RoduzObserverRef ref(&core, &subject);
        subject.changed();
    }
    subject.changed();
    ASSERT_EQ(1u, core.kinds.size());
    EXPECT_EQ(UpdateData::kChanged, core.kinds[0]);
}

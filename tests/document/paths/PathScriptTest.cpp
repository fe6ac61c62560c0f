/*
 * Tests how waypoint scripts play: moving and resizing an actor from place to place, following
 * separate horizontal and vertical profiles, and starting from an actor's steady place. Other
 * tests cover the profile fields PathScript keeps, waypoint edits that undo and redo through
 * ChangeManager, numbering steps by start time, and waypoints kept in place when a container
 * refits. NoticeCounter counts the notices of one subject, and makeStep builds heap steps; the
 * tests do not delete steps given to addScript, but wrap the others in unique_ptr.
 */
#include "document/paths/PathScript.h"

#include "didavude/undo/ChangeManager.h"
#include "document/elements/Actor.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/PositionChange.h"
#include "document/elements/RandomSource.h"
#include "document/elements/SizeChange.h"
#include "document/paths/WaypointScript.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ProfileCurve.h"
#include "document/scripts/ScriptProfile.h"
#include "document/scripts/TriggerEvent.h"
#include "model/IObserver.h"
#include "model/UpdateData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the notices of one subject.
class NoticeCounter : public IObserver {
public:
    // Attaches at once, so notices sent during the test are counted.
    explicit NoticeCounter(Subject *subject) : subject(subject) { subject->attach(this); }
    // Detaches only if the subject has not already announced it is going away.
    ~NoticeCounter() override {
        if (subject)
            subject->detach(this);
    }
    // A going-away notice detaches and clears the subject, so the destructor never touches it;
    // that notice is not counted.
    void update(UpdateData *data) override {
        if (data->getKind() == UpdateData::kGoingAway) {
            subject->detach(this);
            subject = nullptr;
            return;
        }
        ++count;
    }
    Subject *getSubject() const override { return subject; }

    Subject *subject;
    int count = 0;
};

// Returns a raw pointer: the caller either hands it to an actor through addScript or wraps it.
WaypointScript *makeStep(Actor *target, int32_t start, int32_t end, int16_t x, int16_t y,
                         int16_t width, int16_t height) {
    auto *step = new WaypointScript(x, y, width, height);
    step->setTarget(target);
    step->setStartTime(start);
    step->setEndTime(end);
    return step;
}

struct Place {
    float x, y, width, height;
};

// Reads the played position and size as floats, which is where running steps leave their results.
Place placeOf(const Actor &actor) {
    Place place{};
    actor.getCurrentPosition(place.x, place.y);
    actor.getCurrentSize(place.width, place.height);
    return place;
}

TEST(WaypointScript, PlaysAPathFromWaypointToWaypoint) {
    Actor actor(0, 0, 10, 10);
    ASSERT_TRUE(
        actor.addScript(TriggerEvent::StartOfScene, makeStep(&actor, 0, 1000, 100, 0, 20, 10)));
    ASSERT_TRUE(actor.addScript(TriggerEvent::StartOfScene,
                                makeStep(&actor, 1001, 2001, 100, 100, 20, 30)));
    // Play state is reset before the trigger is fired, so both steps start from the beginning.
    actor.resetPlayState();
    actor.activateTrigger(TriggerEvent::StartOfScene);
    struct Row {
        int32_t t;
        Place expected;
    };
    // The second step takes the place the first one left as its start.
    const Row rows[] = {{0, {0, 0, 10, 10}},       {250, {25, 0, 12.5f, 10}},
                        {1000, {100, 0, 20, 10}},  {1001, {100, 0, 20, 10}},
                        {1501, {100, 50, 20, 20}}, {2001, {100, 100, 20, 30}},
                        {5000, {100, 100, 20, 30}}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.t);
        actor.advanceTo(row.t);
        const Place place = placeOf(actor);
        EXPECT_FLOAT_EQ(row.expected.x, place.x);
        EXPECT_FLOAT_EQ(row.expected.y, place.y);
        EXPECT_FLOAT_EQ(row.expected.width, place.width);
        EXPECT_FLOAT_EQ(row.expected.height, place.height);
    }
}

TEST(WaypointScript, FollowsTheHorizontalAndVerticalProfilesSeparately) {
    Actor actor(0, 0, 0, 0);
    std::unique_ptr<WaypointScript> step(makeStep(&actor, 0, 1000, 1000, 1000, 1000, 1000));
    step->setProfileBytes(uint8_t(ProfileCurve::Linear), uint8_t(ProfileCurve::HalfSine));
    struct Row {
        int32_t t;
        float xAndWidth;
        float yAndHeight;
    };
    // Half Sine truncates: at the start sin(-pi) is a hair below 0, giving 4999 of 10000; at
    // a quarter trunc((sin(-3pi/4) + 1) * 5000) = 1464.
    const Row rows[] = {{0, 0, 499.9f}, {250, 250, 146.4f}, {500, 500, 0}, {1000, 1000, 500}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.t);
        step->advanceTo(row.t);
        const Place place = placeOf(actor);
        EXPECT_NEAR(row.xAndWidth, place.x, 1e-3);
        EXPECT_NEAR(row.xAndWidth, place.width, 1e-3);
        EXPECT_NEAR(row.yAndHeight, place.y, 1e-3);
        EXPECT_NEAR(row.yAndHeight, place.height, 1e-3);
    }
}

TEST(WaypointScript, StartsFromTheSteadyPositionOfAJitteringActor) {
    ProductionManager manager;
    // The production is set playing and the random source seeded, so the loop below sees a
    // repeatable wobble in up to 20 draws.
    manager.setPlaying(true);
    RandomSource::seed(7);
    Actor actor(40, 40, 100, 100);
    actor.setCurrentAttribute(5, 50); // jitter of 50 % of the height
    bool jitters = false;
    for (int i = 0; i < 20 && !jitters; ++i) {
        int32_t drawnX = 0, drawnY = 0;
        actor.getCurrentPositionInt(drawnX, drawnY);
        jitters = drawnX != 40 || drawnY != 40;
    }
    ASSERT_TRUE(jitters) << "the drawn position wobbles";
    std::unique_ptr<WaypointScript> step(makeStep(&actor, 0, 1000, 40, 40, 100, 100));
    step->advanceTo(0);
    int16_t x = 0, y = 0;
    // The start taken is the steady (40, 40), not the wobbling drawn position.
    step->getStartPosition(x, y);
    EXPECT_EQ(40, x);
    EXPECT_EQ(40, y);
}

TEST(PathScript, KeepsTheBaseStepAndItsVerticalProfile) {
    PathScript path(1, 2, 3, 4);
    EXPECT_EQ("?", path.getDescription());
    EXPECT_EQ(0, path.getDirection());
    EXPECT_EQ(1, path.getKind());
    // A bare PathScript describes itself as "?", has kind 1 and a vertical cycle word of 1000.
    EXPECT_EQ(1000, path.getYCycleWord());

    ScriptProfile profile;
    profile.curve = 11;
    profile.repeating = true;
    profile.cycleLength = 2500;
    profile.diminish = true;
    profile.offsetQuarters = 1;
    path.setYProfile(profile);
    // The profile byte combines 0x80, 0x20 and the curve 11, while diminish appears as the top bit
    // 0x8000 of the cycle word.
    EXPECT_EQ(0x80 | 0x20 | 11, path.getYProfileByte());
    EXPECT_EQ(11, path.getYCurve());
    // The cycle length has 15 bits: 0x1FFFF comes back as 0x7FFF, and the top bit stays set.
    path.setYCycleLength(0x1FFFF);
    EXPECT_EQ(0x7FFF, path.getYCycleLength());
    EXPECT_EQ(0x8000 | 0x7FFF, path.getYCycleWord()) << "diminish bit kept";
    // Clearing the repeating flag leaves the curve and diminish in place, as read back through
    // getYProfile.
    path.setYRepeating(false);
    EXPECT_FALSE(path.isYRepeating());
    ScriptProfile back;
    path.getYProfile(back);
    EXPECT_EQ(11, back.curve);
    EXPECT_TRUE(back.diminish);
    EXPECT_EQ(0, path.getProfileByte()) << "the horizontal profile is separate";
}

class WaypointEditTest : public ::testing::Test {
protected:
    // Undo history is dropped before and after each test, so canUndo and the undo text show only
    // this test's edits.
    void SetUp() override { ChangeManager::dropHistory(); }
    void TearDown() override { ChangeManager::dropHistory(); }

    static void expectWaypoint(const PathScript &path, int16_t x, int16_t y, int16_t width,
                               int16_t height) {
        int16_t gotX = 0, gotY = 0, gotWidth = 0, gotHeight = 0;
        path.getWaypoint(gotX, gotY);
        path.getWaypointSize(gotWidth, gotHeight);
        EXPECT_EQ(x, gotX);
        EXPECT_EQ(y, gotY);
        EXPECT_EQ(width, gotWidth);
        EXPECT_EQ(height, gotHeight);
    }
};

TEST_F(WaypointEditTest, RecordedMovesAndResizesUndoAndRedo) {
    Actor owner(0, 0, 10, 10);
    WaypointScript *step = makeStep(&owner, 0, 1000, 10, 20, 30, 40);
    ASSERT_TRUE(owner.addScript(TriggerEvent::StartOfScene, step));
    NoticeCounter ownerNotices(&owner);
    NoticeCounter stepNotices(step);
    ChangeManager *changes = ChangeManager::instance();

    // A recorded edit tells both the owner and the step once.
    step->setWaypoint(15, 18, PathScript::kRecordChange);
    expectWaypoint(*step, 15, 18, 30, 40);
    EXPECT_EQ(1, ownerNotices.count);
    EXPECT_EQ(1, stepNotices.count);
    step->setWaypointSize(35, 38, PathScript::kRecordChange);
    expectWaypoint(*step, 15, 18, 35, 38);
    EXPECT_NE(std::string::npos, changes->getUndoText().find("size"));

    ASSERT_EQ(0, changes->undo());
    expectWaypoint(*step, 15, 18, 30, 40);
    EXPECT_NE(std::string::npos, changes->getUndoText().find("position"));
    ASSERT_EQ(0, changes->undo());
    expectWaypoint(*step, 10, 20, 30, 40);
    EXPECT_FALSE(changes->canUndo());
    ASSERT_EQ(0, changes->redo());
    ASSERT_EQ(0, changes->redo());
    expectWaypoint(*step, 15, 18, 35, 38);
    // Two edits, two undos and two redos give the step six notices.
    EXPECT_EQ(6, stepNotices.count) << "every edit, undo and redo notifies";
}

TEST_F(WaypointEditTest, QuietAndUnknownModesRecordNothing) {
    Actor owner(0, 0, 10, 10);
    WaypointScript *step = makeStep(&owner, 0, 1000, 10, 20, 30, 40);
    ASSERT_TRUE(owner.addScript(TriggerEvent::StartOfScene, step));
    step->setWaypoint(-5, 7, PathScript::kSetQuietly);
    step->setWaypointSize(1, 2, PathScript::kSetQuietly);
    expectWaypoint(*step, -5, 7, 1, 2);
    // The modes 4 and -1 are neither recording nor quiet, so these calls change nothing and leave
    // no undo entry.
    step->setWaypoint(99, 99, 4);
    step->setWaypointSize(99, 99, -1);
    expectWaypoint(*step, -5, 7, 1, 2);
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
}

TEST_F(WaypointEditTest, ChangeRecordsMovePathStepsBothWays) {
    PathScript path(10, 20, 30, 40); // no owner: only the script itself is told
    PositionChange move(&path, 5, -3);
    SizeChange resize(&path, 2, 4);
    // The records hold changes already made: undo takes away the deltas, (10 - 5, 20 + 3) = (5,
    // 23) and (30 - 2, 40 - 4) = (28, 36), and redo adds them back.
    EXPECT_EQ(0, move.undo());
    EXPECT_EQ(0, resize.undo());
    expectWaypoint(path, 5, 23, 28, 36);
    EXPECT_EQ(0, move.redo());
    EXPECT_EQ(0, resize.redo());
    expectWaypoint(path, 10, 20, 30, 40);
}

TEST(PathScript, TracksNumberAndFindThePathOfAnActor) {
    Actor actor(0, 0, 10, 10);
    EXPECT_EQ(nullptr, actor.findPathScript(TriggerEvent::StartOfScene));
    WaypointScript *second = makeStep(&actor, 2000, 3000, 50, 60, 10, 10);
    WaypointScript *first = makeStep(&actor, 0, 1000, -20, 5, 30, 10);
    ASSERT_TRUE(actor.addScript(TriggerEvent::StartOfScene, second));
    ASSERT_TRUE(actor.addScript(TriggerEvent::StartOfScene, first));
    // Numbers follow start time, not the order added: second was added first but starts at 2000,
    // so it is number 2.
    EXPECT_EQ(1, first->getWaypointNumber());
    EXPECT_EQ(2, second->getWaypointNumber());
    EXPECT_EQ(first, actor.findPathScript(TriggerEvent::StartOfScene));
    EXPECT_EQ(nullptr, actor.findPathScript(TriggerEvent::MouseClicked));
    // The extent joins the waypoint rectangles only, not the actor's own rectangle: left -20, top
    // 5, right max(-20 + 30, 50 + 10) = 60, bottom max(5 + 10, 60 + 10) = 70.
    const ModelRect extent = actor.pathExtent(TriggerEvent::StartOfScene);
    EXPECT_EQ(-20, extent.left);
    EXPECT_EQ(5, extent.top);
    EXPECT_EQ(60, extent.right);
    EXPECT_EQ(70, extent.bottom);
}

TEST(PathScript, WaypointsFollowTheirActorWhenTheContainerRefits) {
    ActorGroup group(100, 100, 10, 10);
    auto *child = new Actor(10, 10, 20, 20);
    group.insertChild(child, 0);
    WaypointScript *step = makeStep(child, 0, 1000, 50, 40, 20, 20);
    ASSERT_TRUE(child->addScript(TriggerEvent::StartOfScene, step));
    // A step of another element that moves the child follows as well.
    WaypointScript *foreign = makeStep(child, 0, 1000, 0, 0, 20, 20);
    ASSERT_TRUE(group.addScript(TriggerEvent::MouseClicked, foreign));
    int16_t absoluteX = 0, absoluteY = 0;
    group.getAbsolutePosition(absoluteX, absoluteY);
    // The waypoint's stage position, taken before the refit, must stay the same afterwards.
    const int16_t stageX = static_cast<int16_t>(absoluteX + 50);
    const int16_t stageY = static_cast<int16_t>(absoluteY + 40);

    // A new child above and left of the first moves the group's origin.
    group.insertChild(new Actor(-30, -5, 5, 5), 0);
    group.getAbsolutePosition(absoluteX, absoluteY);
    int16_t x = 0, y = 0;
    step->getWaypoint(x, y);
    EXPECT_EQ(stageX, absoluteX + x);
    EXPECT_EQ(stageY, absoluteY + y);
    int16_t childX = 0, childY = 0;
    child->getPosition(childX, childY);
    EXPECT_EQ(30, childX);
    EXPECT_EQ(5, childY);
    // The waypoint (50, 40) becomes (80, 45), an offset of (30, 5) that matches the origin's move
    // the other way; the foreign step's (0, 0) moves by the same amount to (30, 5), the child's
    // new position.
    EXPECT_EQ(80, x);
    EXPECT_EQ(45, y);
    foreign->getWaypoint(x, y);
    EXPECT_EQ(30, x);
    EXPECT_EQ(5, y);
}

} // namespace

// The bars of an effect actor's phases without windows: the label, the menu (none for the view
// phase), the roduz's Delete refused, and drags: a grip moves the boundary with the neighbour
// (which keeps its other end), a moved bar moves the whole chain, never before 0.

#include "../didavude/RecordingWindowServices.h"
#include "../studio/StudioTestSupport.h"

#include "document/effects/Effect.h"
#include "document/effects/EffectActor.h"
#include "document/effects/EffectScript.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Scene.h"
#include "menu/PlatformMenu.h"
#include "platform/Cursor.h"
#include "platform/MouseEvent.h"
#include "sequencer/EffectScriptIcon.h"
#include "sequencer/ScriptViewRoduzCore.h"
#include "stage/EffectCommands.h"
#include "studio/StudioProductionManager.h"

#include <memory>
#include <utility>
#include <vector>

namespace studio_test {
namespace {

using Phases = std::vector<std::pair<int32_t, int32_t>>;

// Fixture: a 9000 ms scene holding one rectangle wrapped as an effect actor, whose three phase
// scripts each get a bar icon on row 0, kept in icons in phase order 0, 1, 2.
class EffectScriptIconTest : public StudioFixture {
protected:
    EffectScriptIconTest() {
        scene = app->productionManager().getCurrentScene();
        scene->setDuration(9000); // phases of 3000 ms, 240 pixels
        auto *box = new RectangleActor(0xFF0000, 12, 34, 56, 78);
        scene->addActor(box, scene->getMainLayer());
        // Wrapping gives the rectangle the arrival, view and departure phase scripts that
        // getPhaseScript(0..2) reads back; at 3000 ms per 240 pixels a pixel is 12.5 ms, so the
        // whole scene spans 720 pixels.
        wrapper = EffectActor::wrap(box);
        core.setWindowServices(&services);
        services.client = {800, 100};
        for (int phase = 0; phase < 3; ++phase)
            icons.emplace_back(static_cast<EffectScriptIcon *>(
                makeEffectScriptIcon(&core, wrapper->getPhaseScript(phase), 0)));
    }
    // moveSizeId is cleared first so no grip outlives the test; the fixture's icons go before the
    // core drops the icons it holds, such as the one the mouse test adds, and the window services
    // are unhooked last.
    ~EffectScriptIconTest() override {
        moveSizeId = 0;
        icons.clear();
        core.removeAllIcons();
        core.setWindowServices(nullptr);
    }
    // Reads each phase's (start, end) in phase order, the shape every expectation below compares
    // against.
    Phases phases() const {
        Phases result;
        for (int phase = 0; phase < 3; ++phase) {
            EffectScript *script = wrapper->getPhaseScript(phase);
            result.emplace_back(script->getStartTime(), script->getEndTime());
        }
        return result;
    }
    // Commits a drag of dx pixels on one bar with moveSizeId set to grip, which picks what the
    // drag changes (0 moves the bar, 8 its right end in these tests), then clears it so later
    // calls see no grip.
    void drag(int phase, int32_t grip, int32_t dx) {
        moveSizeId = grip;
        icons[phase]->commitDrag(dx, 0);
        moveSizeId = 0;
    }

    Scene *scene = nullptr;
    EffectActor *wrapper = nullptr;
    RecordingWindowServices services;
    ScriptViewRoduzCore core;
    std::vector<std::unique_ptr<EffectScriptIcon>> icons;
};

TEST_F(EffectScriptIconTest, ABarIsAnEffectPhaseThatTheRoduzCannotDelete) {
    ASSERT_EQ(phases(), (Phases{{0, 3000}, {3000, 6000}, {6000, 9000}}));
    ASSERT_EQ(wrapper->getPhaseScript(1)->getPrevious(), wrapper->getPhaseScript(0));
    ASSERT_EQ(wrapper->getPhaseScript(1)->getNext(), wrapper->getPhaseScript(2));
    EXPECT_EQ(icons[1]->getClassId(), 20832);
    EXPECT_EQ(icons[1]->getFlags(), ValueScriptIcon::kFlags);
    // Phase 1 spans 3000..6000 ms, which at 12.5 ms per pixel is x 240..480; bars on row 0 are 20
    // pixels tall.
    EXPECT_EQ(icons[1]->getRect(), (platform::Rect{240, 0, 480, 20}));
    EXPECT_FALSE(icons[0]->canDeleteFromView());
    EXPECT_EQ(wrapper->getPhaseScript(0)->getDescription(), "No effect");
}

TEST_F(EffectScriptIconTest, TheViewPhaseExplainsInsteadOfAMenu) {
    PlatformMenu view;
    // The view phase adds no items and shows one information box instead; the arrival and
    // departure menus below add none, so the count stays 1.
    EXPECT_EQ(icons[1]->addMenuItems(view), 0);
    EXPECT_TRUE(view.empty());
    ASSERT_EQ(messages->shown().size(), 1u);
    const platform::MessageRequest &box = messages->shown()[0];
    EXPECT_EQ(box.caption, "View phase effects");
    EXPECT_EQ(box.icon, platform::MessageIcon::Information);
    EXPECT_EQ(box.text,
              "The time in between the arrival and departure effects is when the actor remains "
              "stationary so that it can be easily viewed by someone playing your movie. This "
              "phase is also known as the 'view phase'.\n\nNo effects can be applied to the view "
              "phase.");

    // Arrival and departure offer the effect menu; its commands act on their own phase.
    for (int phase : {0, 2}) {
        SCOPED_TRACE(phase);
        PlatformMenu menu;
        EXPECT_EQ(icons[phase]->addMenuItems(menu), 1);
        EXPECT_FALSE(menu.empty());
    }
    EXPECT_EQ(messages->shown().size(), 1u);
    using namespace effectcommand;
    // An icon acts only on its own phase's command ids: the departure id is ignored with 0, while
    // the arrival id slides phase 0 alone and answers kCommandIconGone.
    EXPECT_EQ(icons[0]->doCommand(&core, kDepartureFirst + kSlide), 0) << "another phase's id";
    EXPECT_EQ(icons[0]->doCommand(&core, kArrivalFirst + kSlide), Icon::kCommandIconGone);
    EXPECT_NE(wrapper->getPhaseScript(0)->getDescription(), "No effect");
    EXPECT_EQ(wrapper->getPhaseScript(2)->getDescription(), "No effect");
}

TEST_F(EffectScriptIconTest, AGripMovesTheBoundaryAndTheNeighbourKeepsItsOtherEnd) {
    struct Case {
        const char *what;
        int phase;
        int32_t grip;
        int32_t dx;
        Phases after;
    } cases[] = {
        {"arrival's right grip", 0, 8, 40, {{0, 3500}, {3500, 6000}, {6000, 9000}}},
        {"arrival's right grip stops at the view's end",
         0,
         8,
         400,
         {{0, 6000}, {6000, 6000}, {6000, 9000}}},
        {"view's right grip", 1, 8, -40, {{0, 3000}, {3000, 5500}, {5500, 9000}}},
        {"departure's right grip stops at the scene's end",
         2,
         8,
         200,
         {{0, 3000}, {3000, 6000}, {6000, 9000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A phase that reaches past the scene's end lengthens the scene.
        scene->setDuration(9000);
        // Worked: 40 px is 500 ms, so arrival's end goes 3000 to 3500 and the view's start
        // follows; 400 px would reach 8000 but stops at the view's end 6000, leaving the view
        // empty; departure's +200 px (2500 ms) stays at 9000.
        drag(c.phase, c.grip, c.dx);
        EXPECT_EQ(phases(), c.after);
        // Back to thirds.
        wrapper->getPhaseScript(0)->setStartTime(0);
        wrapper->getPhaseScript(0)->setEndTime(3000);
        wrapper->getPhaseScript(1)->setEndTime(6000);
        wrapper->getPhaseScript(2)->setEndTime(9000);
        for (int phase = 0; phase < 3; ++phase)
            wrapper->getPhaseScript(phase)->changed();
        ASSERT_EQ(phases(), (Phases{{0, 3000}, {3000, 6000}, {6000, 9000}}));
    }
}

TEST_F(EffectScriptIconTest, MovingABarMovesTheWholeChainNeverBeforeZero) {
    // Grip 0 on phase 2 shifts all three phases by 500 ms, and phase 0's bar follows to x 40..280.
    drag(2, 0, 40);
    EXPECT_EQ(phases(), (Phases{{500, 3500}, {3500, 6500}, {6500, 9500}}));
    EXPECT_EQ(icons[0]->getRect(), (platform::Rect{40, 0, 280, 20})) << "the bars follow";
    // -200 px is -2500 ms, which would put phase 0 at -2000; the chain stops with phase 0 at 0, so
    // the net shift is only -500.
    drag(2, 0, -200);
    EXPECT_EQ(phases(), (Phases{{0, 3000}, {3000, 6000}, {6000, 9000}}));
    // With the chain already at 0, a leftward move changes nothing.
    drag(1, 0, -10);
    EXPECT_EQ(phases(), (Phases{{0, 3000}, {3000, 6000}, {6000, 9000}}));
    // +80 px is +1000 ms; departure's end reaches 10000, past the 9000 ms duration.
    drag(0, 0, 80);
    EXPECT_EQ(phases(), (Phases{{1000, 4000}, {4000, 7000}, {7000, 10000}}));
}

TEST_F(EffectScriptIconTest, TheMoveLimitsFollowTheGrip) {
    struct Case {
        int phase;
        int32_t grip;
        platform::Rect limits;
    } cases[] = {
        {0, 0, {0, 0, 48000, 20}}, {2, 0, {480, 0, 48000, 20}}, {1, 7, {0, 0, 480, 20}},
        {0, 7, {0, 0, 240, 20}},   {0, 8, {0, 0, 480, 20}},     {2, 8, {480, 0, 720, 20}},
        {1, 3, {0, 0, 720, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + "/" + std::to_string(c.grip));
        moveSizeId = c.grip;
        // Limits are in pixels and depend on the grip: grip 0 gives a right bound of 48000 for any
        // phase, grip 8 on phase 0 reaches the view's end at 480, and on phase 2 it spans
        // 480..720.
        EXPECT_EQ(icons[c.phase]->getMoveLimits(), c.limits);
        moveSizeId = 0;
    }
}

TEST_F(EffectScriptIconTest, TheMouseResizesThroughAGripUnderTheSizeCursor) {
    ScriptIcon *arrival = makeEffectScriptIcon(&core, wrapper->getPhaseScript(0), 0);
    core.addIcon(arrival, false);
    // At x 120 the pointer is mid-bar; at 239, one pixel inside the bar's right end at 240, the
    // grip shows the west-east size cursor.
    arrival->setCursorAt({120, 10});
    EXPECT_NE(services.cursor, platform::CursorSpec::of(platform::StockCursor::SizeWE));
    arrival->setCursorAt({239, 10});
    EXPECT_EQ(services.cursor, platform::CursorSpec::of(platform::StockCursor::SizeWE));

    platform::MouseEvent event;
    event.point = {239, 10};
    // Pressing on the grip and moving through 259 to 279 commits 40 pixels, the same 500 ms as the
    // grip drag above, but through the core's mouse handling instead of commitDrag.
    core.leftButtonDown(event);
    event.point = {259, 12};
    core.mouseMove(event);
    event.point = {279, 10};
    core.mouseMove(event);
    core.leftButtonUp(event);
    EXPECT_EQ(phases(), (Phases{{0, 3500}, {3500, 6000}, {6000, 9000}}));
    // The arrival bar now ends at 280, where the view's bar starts.
    EXPECT_EQ(arrival->getRect(), (platform::Rect{0, 0, 280, 20}));
    EXPECT_EQ(icons[1]->getRect(), (platform::Rect{280, 0, 480, 20})) << "the view's bar follows";
}

} // namespace
} // namespace studio_test

// The movie action for the model's pending navigation request.

#include "DriverTestSupport.h"

#include "document/elements/RectangleActor.h"
#include "exporter/driver/SwfProductionManager.h"
#include "exporter/swf/SwfDoAction.h"

#include <gtest/gtest.h>

namespace driver_test {
namespace {

class NavigationActionTest : public ::testing::Test {
protected:
    SwfProductionManager manager;
    // Two rectangles with the same geometry, so a request made for one can only be told apart from
    // the other by which object it names.
    RectangleActor *element = new RectangleActor(0, 0, 0, 10, 10);
    RectangleActor *other = new RectangleActor(0, 0, 0, 10, 10);

    // The rectangles are released through destroy() rather than delete, after the manager member
    // has been destroyed.
    ~NavigationActionTest() override {
        element->destroy();
        other->destroy();
    }
};

TEST_F(NavigationActionTest, NoRequestGivesNoAction) {
    EXPECT_EQ(manager.makeNavigationAction(element), nullptr);
}

TEST_F(NavigationActionTest, ARequestForAnotherElementStaysForIt) {
    // Kind 2 is requested for the other rectangle: asking on behalf of element gives no action and
    // leaves the request pending for its target.
    manager.requestNavigation(2, 0, other);
    EXPECT_EQ(manager.makeNavigationAction(element), nullptr);
    EXPECT_EQ(manager.getNavigationTarget(), other);
    auto action = manager.makeNavigationAction(other);
    ASSERT_NE(action, nullptr);
    // Entry 3 is the value pushed for the state variable; kind 2 pushes "n" where kind 1 pushes
    // "g", as in the next test.
    EXPECT_EQ(describe(action->actions())[3], "push:n");
    EXPECT_EQ(manager.getNavigationTarget(), nullptr);
}

TEST_F(NavigationActionTest, GoToSceneNamesTheSceneAndClearsTheRequest) {
    // Kind 1 with scene 3 for element itself.
    manager.requestNavigation(1, 3, element);
    auto action = manager.makeNavigationAction(element);
    ASSERT_NE(action, nullptr);
    // The action targets _level0, sets state to "g" and scene to 3, then goes to the "mainplay"
    // frame and plays, and finally resets the target to empty.
    const std::vector<std::string> expected = {
        "push:_level0", "setTarget2",  "push:state",    "push:g",    "setVariable", "push:scene",
        "push:3",       "setVariable", "push:mainplay", "goto:play", "setTarget:"};
    EXPECT_EQ(describe(action->actions()), expected);
    // The kind returns to 0, so a second call for the same element finds nothing: each request
    // yields one action.
    EXPECT_EQ(manager.getNavigationKind(), 0);
    EXPECT_EQ(manager.makeNavigationAction(element), nullptr);
}

TEST_F(NavigationActionTest, AUrlOpensThePageInItsWindow) {
    manager.requestUrl("http://example.com/next.html", "_blank", element);
    auto action = manager.makeNavigationAction(element);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(describe(action->actions()),
              std::vector<std::string>{"getUrl:http://example.com/next.html|_blank"});
    // Making the action consumes the stored URL as well.
    EXPECT_TRUE(manager.getNavigationUrl().empty());
}

TEST_F(NavigationActionTest, AnUnknownKindGivesAnEmptyActionAndClearsTheRequest) {
    // Kind 9 matches no known kind: the action is still made, with no steps, and the request is
    // dropped anyway.
    manager.requestNavigation(9, 0, element);
    auto action = manager.makeNavigationAction(element);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->actions().empty());
    EXPECT_EQ(manager.getNavigationTarget(), nullptr);
}

} // namespace
} // namespace driver_test

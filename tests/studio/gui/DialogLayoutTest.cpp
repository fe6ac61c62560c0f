// Every dialog of the studio, built from its template in the desktop's font on an X server of
// its own: each control holds its text drawn in its font inside the toolkit's frame, no two
// controls overlap unless the template stacks them, and the toolkit says nothing about sizes
// while the dialog is built and shown.

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/ToolkitLog.h"
#include "platform/gui/WindowImage.h"

#include "../../TestNames.h"

#include "../../gui/ToolkitChecks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::Application;
using platform::DialogTemplate;

struct Case {
    const DialogTemplate *layout = nullptr;
    std::string name;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

std::vector<Case> everyTemplate() {
    std::vector<Case> cases;
    for (const DialogTemplate *layout : platform::registeredTemplates()) {
        const std::string caption = layout->caption ? layout->caption : "";
        cases.push_back({layout, std::to_string(layout->resource) + " " + caption});
    }
    return cases;
}

std::string describe(const DialogTemplate &layout) {
    return "dialog " + std::to_string(layout.resource) + " \"" +
           std::string(layout.caption ? layout.caption : "") + "\"";
}

class DialogLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(DialogLayoutTest, EveryControlHoldsItsTextAndOverlapsNoOther) {
    const DialogTemplate &layout = *GetParam().layout;
    platform::ToolkitLog::clear();
    platform::Dialog dialog(layout);
    dialog.show();
    ASSERT_TRUE(Application::pumpUntil([&] { return dialog.isShown(); }, 5000));
    Application::pumpUntil([] { return false; }, 100);
    // Each dialog's picture is kept for a person to look at.
    const std::filesystem::path pictures = std::filesystem::path(KIVO_GUI_ARTEFACTS) / "dialogs";
    std::filesystem::create_directories(pictures);
    dialog.grab().savePng((pictures / (test_names::readable(GetParam().name) + ".png")).string());
    for (const platform::LayoutProblem &problem : dialog.layoutProblems())
        ADD_FAILURE() << describe(layout) << ": " << problem.message;
    for (const std::string &line : platform::ToolkitLog::lines())
        ADD_FAILURE() << describe(layout) << " made the toolkit say " << line;
    dialog.hide();
}

INSTANTIATE_TEST_SUITE_P(Studio, DialogLayoutTest, ::testing::ValuesIn(everyTemplate()),
                         test_names::ByName());

// The walk covers the studio's dialogs, not a handful of them.
TEST(DialogLayoutRegistryTest, EveryDialogOfTheStudioIsWalked) {
    std::vector<int32_t> resources;
    for (const DialogTemplate *layout : platform::registeredTemplates())
        resources.push_back(layout->resource);
    // Scene Properties, Action Triggering, Stage Manager, Link To:, Text Effects Wizard, Image
    // Properties, Production Properties, Getting Started.
    for (int32_t resource : {2, 23, 12, 19, 17, 1002, 26, 10008})
        EXPECT_NE(std::find(resources.begin(), resources.end(), resource), resources.end())
            << "dialog " << resource << " is not walked";
    EXPECT_GE(resources.size(), 30u);
}

} // namespace

int main(int argc, char **argv) {
    // Line by line: a run ended by the time limit still shows the dialog it was in.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    platform::ToolkitLog::listen();
    ::testing::InitGoogleTest(&argc, argv);
    if (!Application::start("Kivo checks")) {
        std::fprintf(stderr, "no display could be opened\n");
        return 1;
    }
    std::printf("the toolkit is up on %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    gui_test::failOnToolkitChecks();
    return RUN_ALL_TESTS();
}

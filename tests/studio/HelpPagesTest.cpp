// The help pages shipped beside the program: every help context a dialog or window asks for has
// its page, and the contents page holds an anchor for every command of the menus (help for a
// command without a page of its own opens the contents there).

#include "studio/BannerWizardDialog.h"
#include "studio/CommandTable.h"
#include "studio/ImageCyclerForm.h"
#include "studio/ImageDetailsForm.h"
#include "studio/InteractiveWizardDialog.h"
#include "studio/MenuItemDialog.h"
#include "studio/MenuPropertiesDialog.h"
#include "studio/ProductionPropertiesForm.h"
#include "studio/SceneDetailsForm.h"
#include "studio/SceneManager.h"
#include "studio/TextPropertiesDialog.h"
#include "studio/TransitionDialog.h"
#include "studio/WizardDialog.h"
#include "studio/kivoApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kHelpFolder = KIVO_HELP_SOURCE_DIR;

std::string readText(const std::string &file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void collectCommands(const std::vector<MenuEntry> &entries, std::set<int32_t> &ids) {
    for (const MenuEntry &entry : entries) {
        if (entry.kind == MenuEntry::Kind::Command)
            ids.insert(entry.id);
        else if (entry.kind == MenuEntry::Kind::SubMenu)
            collectCommands(entry.entries, ids);
    }
}

std::set<int32_t> menuCommands() {
    std::set<int32_t> ids;
    for (const MenuSpec &menu : CommandTable::menus())
        collectCommands(menu.entries, ids);
    return ids;
}

// The commands whose anchor ("id=\"c<id>\"") the contents page lacks.
std::vector<int32_t> missingAnchors(const std::string &contents, const std::set<int32_t> &ids) {
    std::vector<int32_t> missing;
    for (int32_t id : ids)
        if (contents.find("id=\"c" + std::to_string(id) + "\"") == std::string::npos)
            missing.push_back(id);
    return missing;
}

} // namespace

TEST(HelpPagesTest, EveryHelpContextOfTheDialogsHasAShippedPage) {
    const struct {
        const char *name;
        int32_t context;
    } rows[] = {
        {"getting started", kivoApp::kHelpContextQuickStart},
        {"sequencer", kivoApp::kHelpContextSequencer},
        {"audio properties", ImageDetailsForm::kHelpAudio},
        {"image properties", ImageDetailsForm::kHelpImage},
        {"transitions", TransitionDialog::kHelpContext},
        {"image cycler", ImageCyclerForm::kHelpContext},
        {"scene properties", SceneDetailsForm::kHelpContext},
        {"scene manager", SceneManager::kHelpContext},
        {"text effects wizard", BannerWizardDialog::kHelpContext},
        {"menu and button wizards", InteractiveWizardDialog::kHelpContext},
        {"menu item", MenuItemDialog::kHelpContext},
        {"menu appearance", MenuPropertiesDialog::kHelpContext},
        {"wizards", WizardDialog::kHelpContext},
        {"text properties", TextPropertiesDialog::kHelpContext},
        {"production properties", ProductionPropertiesForm::kHelpContext},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string page = kHelpFolder + "/" + std::to_string(row.context) + ".html";
        EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
        EXPECT_NE(readText(page).find("help.css"), std::string::npos) << page;
    }
    for (const char *name :
         {kivoApp::kContentsPageName, "tutorial.html", "help.css", kivoApp::kFeaturesPageName})
        EXPECT_TRUE(std::filesystem::is_regular_file(kHelpFolder + "/" + name)) << name;
}

TEST(HelpPagesTest, TheContentsHoldAnAnchorForEveryMenuCommand) {
    const std::set<int32_t> ids = menuCommands();
    ASSERT_GT(ids.size(), 50u);
    const std::string contents = readText(kHelpFolder + "/" + kivoApp::kContentsPageName);
    EXPECT_EQ(missingAnchors(contents, ids), std::vector<int32_t>{});

    // The check notices a contents page that lost one anchor.
    std::string broken = contents;
    const std::string anchor = "id=\"c" + std::to_string(*ids.begin()) + "\"";
    const size_t at = broken.find(anchor);
    ASSERT_NE(at, std::string::npos);
    broken.erase(at, anchor.size());
    EXPECT_EQ(missingAnchors(broken, ids), std::vector<int32_t>{*ids.begin()});
}

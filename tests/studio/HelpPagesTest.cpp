// The help pages shipped beside the program, checked against what the program asks for: the help
// context of every dialog template that the programs' libraries register, every other help
// context the windows register where they ask for it, every command of the Help menu run in the
// studio's logic, and the page that help on each menu command opens (the command's own page, or
// the contents at the command's anchor). Nothing here lists the contexts by hand.

#include "StudioTestSupport.h"

#include "platform/gui/DialogTemplate.h"
#include "studio/CommandIds.h"
#include "studio/CommandTable.h"
#include "studio/DesktopTargetPolicy.h"
#include "studio/kivoApp.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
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

std::set<int32_t> menuCommands(const std::string &caption = std::string()) {
    std::set<int32_t> ids;
    for (const MenuSpec &menu : CommandTable::menus())
        if (caption.empty() || menu.caption == caption)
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

// Every help context the program's windows ask for, with where it is asked for.
std::map<int32_t, std::string> helpContextsOfTheWindows() {
    std::map<int32_t, std::string> contexts;
    for (const platform::DialogTemplate *layout : platform::registeredTemplates())
        if (layout->helpContext != 0)
            contexts.emplace(layout->helpContext, "dialog " + std::to_string(layout->resource) +
                                                      " \"" + layout->caption + "\"");
    for (const platform::HelpContextUse &use : platform::registeredHelpContexts())
        contexts.emplace(use.context, use.where);
    return contexts;
}

// What is wrong with a help page: missing, or not a page of the help's own style.
std::string pageProblem(const std::string &page) {
    if (!std::filesystem::is_regular_file(page))
        return "missing";
    const std::string text = readText(page);
    if (text.find("help.css") == std::string::npos)
        return "without the help's style sheet";
    if (text.find("<h1>") == std::string::npos)
        return "without a title";
    return std::string();
}

// The file and the anchor of what the studio handed to the desktop: a path, or a "file:"
// address with an anchor.
void splitTarget(const std::string &target, std::string &file, std::string &anchor) {
    file = target;
    anchor.clear();
    const std::string scheme = "file://";
    if (file.compare(0, scheme.size(), scheme) == 0)
        file.erase(0, scheme.size());
    const size_t mark = file.find('#', file.rfind('/') == std::string::npos ? 0 : file.rfind('/'));
    if (mark != std::string::npos) {
        anchor = file.substr(mark + 1);
        file.erase(mark);
    }
}

// The text of the page's first <h1>, the title a reader sees; empty when it has none.
std::string pageTitle(const std::string &page) {
    const size_t open = page.find("<h1>");
    const size_t close = page.find("</h1>", open);
    if (open == std::string::npos || close == std::string::npos)
        return std::string();
    return page.substr(open + 4, close - open - 4);
}

std::string lowered(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Whether a page's title names the window: the window's caption (or the words naming it, for a
// pane's button) without its closing punctuation, in any case.
bool titleNames(const std::string &title, std::string name) {
    while (!name.empty() && (name.back() == ':' || name.back() == '.' || name.back() == ' '))
        name.pop_back();
    return !name.empty() && lowered(title).find(lowered(name)) != std::string::npos;
}

bool hasHelpButton(const platform::DialogTemplate &layout) {
    for (size_t i = 0; i < layout.controlCount; ++i) {
        const platform::DialogControl &row = layout.controls[i];
        const std::string text = row.text ? row.text : "";
        // A Help button the template hides is never shown.
        if ((row.id == platform::kIdHelp || text == "Help" || text == "&Help") &&
            !(row.style & platform::DialogStyle::Hidden))
            return true;
    }
    return false;
}

bool isWebAddress(const std::string &target) {
    return target.compare(0, 7, "http://") == 0 || target.compare(0, 8, "https://") == 0 ||
           target.compare(0, 7, "mailto:") == 0;
}

} // namespace

TEST(HelpPagesTest, EveryHelpContextThatAWindowAsksForHasAShippedPage) {
    const std::map<int32_t, std::string> contexts = helpContextsOfTheWindows();
    // The walk reaches the libraries' dialogs and the registered buttons, not a handful.
    ASSERT_GE(contexts.size(), 15u);
    for (const auto &[context, where] : contexts) {
        SCOPED_TRACE(where);
        const std::string page = kHelpFolder + "/" + std::to_string(context) + ".html";
        EXPECT_EQ(pageProblem(page), "") << page;
    }
    for (const char *name :
         {kivoApp::kContentsPageName, "tutorial.html", "help.css", kivoApp::kFeaturesPageName})
        EXPECT_TRUE(std::filesystem::is_regular_file(kHelpFolder + "/" + name)) << name;

    // The check notices a page that is not there.
    EXPECT_EQ(pageProblem(kHelpFolder + "/99999.html"), "missing");
}

class HelpCommandsTest : public studio_test::StudioFixture {};

// Each command of the Help menu, run as the menu runs it: what it hands to the desktop is a web
// address or a shipped file (at an anchor the file holds), and no box reports a missing file.
TEST_F(HelpCommandsTest, EveryCommandOfTheHelpMenuOpensAShippedFileOrAWebPage) {
    app->setHelpFolder(kHelpFolder);
    app->setProgramFolder(KIVO_PROGRAM_FOLDER);
    const std::set<int32_t> ids = menuCommands("&Help");
    ASSERT_GE(ids.size(), 8u);
    for (int32_t id : ids) {
        SCOPED_TRACE(CommandTable::find(id) ? CommandTable::find(id)->menuText
                                            : std::to_string(id));
#if !KIVO_TUTORIAL_SHIPS
        // A build without the examples makes no tutorial design (the sanitizer build): the
        // tutorial's "could not find" box is then the right answer.
        if (id == cm::kTutorial)
            continue;
#endif
        messages->clear();
        frame.documents.clear();
        app->doCommand(id);
        for (const platform::MessageRequest &box : messages->shown())
            ADD_FAILURE() << box.caption << ": " << box.text;
        for (const std::string &target : frame.documents) {
            if (isWebAddress(target))
                continue;
            std::string file, anchor;
            splitTarget(target, file, anchor);
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << target;
            if (!anchor.empty())
                EXPECT_NE(readText(file).find("id=\"" + anchor + "\""), std::string::npos)
                    << target;
        }
    }
#if KIVO_TUTORIAL_SHIPS
    // The tutorial opened its design beside the program.
    app->doCommand(cm::kTutorial);
    EXPECT_EQ(app->designPath(), std::string(KIVO_PROGRAM_FOLDER) + "/kivotimes.kvd");
#endif
}

// Help on any command of the menus (F1 on a highlighted entry, or Shift+F1 and the entry) opens
// a shipped page: the command's own, or the contents at the command's anchor.
TEST_F(HelpCommandsTest, HelpOnEveryMenuCommandOpensAShippedPage) {
    app->setHelpFolder(kHelpFolder);
    const std::set<int32_t> ids = menuCommands();
    ASSERT_GT(ids.size(), 50u);
    for (int32_t id : ids) {
        SCOPED_TRACE(id);
        std::string file, anchor;
        splitTarget(app->helpPageFor(kivoApp::kHelpContext, id), file, anchor);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        if (!anchor.empty())
            EXPECT_NE(readText(file).find("id=\"" + anchor + "\""), std::string::npos) << anchor;
    }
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

// The Help of each dialog that has one opens, through the studio's help, the page of that dialog:
// the page's title names the dialog. So does the Help of a pane that registers its context,
// named by the words that say where it is asked for.
TEST_F(HelpCommandsTest, EachDialogsHelpOpensThePageThatNamesIt) {
    app->setHelpFolder(kHelpFolder);
    auto titleOf = [&](int32_t context) {
        std::string file, anchor;
        splitTarget(app->helpPageFor(kivoApp::kHelpContext, context), file, anchor);
        return pageTitle(readText(file));
    };
    size_t dialogs = 0;
    for (const platform::DialogTemplate *layout : platform::registeredTemplates()) {
        if (!hasHelpButton(*layout))
            continue;
        const std::string caption = layout->caption ? layout->caption : "";
        SCOPED_TRACE("dialog " + std::to_string(layout->resource) + " \"" + caption + "\"");
        // A box of the studio's whose caption its caller gives has no page of its own.
        if (caption.empty() && layout->helpContext == 0)
            continue;
        ASSERT_NE(layout->helpContext, 0) << "a Help button without a page";
        const std::string title = titleOf(layout->helpContext);
        EXPECT_TRUE(titleNames(title, caption))
            << "help context " << layout->helpContext << " opens the page \"" << title << "\"";
        ++dialogs;
    }
    // The walk reaches the dialogs of every library, not a handful.
    EXPECT_GE(dialogs, 15u);
    for (const platform::HelpContextUse &use : platform::registeredHelpContexts()) {
        SCOPED_TRACE(use.where);
        const std::string title = titleOf(use.context);
        EXPECT_TRUE(titleNames(use.where, title))
            << "help context " << use.context << " opens the page \"" << title << "\"";
    }

    // The check tells one dialog's page from another's, even where their captions share words.
    EXPECT_FALSE(titleNames("Menu Item Properties", "Menu Item Appearance"));
    EXPECT_FALSE(titleNames("Action Triggering", "Action Properties"));
    EXPECT_TRUE(titleNames("Menu Wizard and Button Wizard", "Button Wizard"));
}

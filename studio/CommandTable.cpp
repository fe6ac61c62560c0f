/*
 * Keeps every command's description in one static table and builds the menu bar, the accelerator
 * list and the two tool bars from the same ids, each on first request and kept for the program's
 * life. Menus and bars refer to commands by id only; the one exception is an entry given its own
 * text. That keeps menu text and hints in the table alone. Lookups by id scan the table, and
 * toolTip derives a button's tip from the menu text instead of storing a separate one.
 */
#include "studio/CommandTable.h"

#include "studio/CommandIds.h"

namespace {

// Short names for the placement flags keep the rows below compact; each row passes T, S or 0 as
// its fourth value.
constexpr uint8_t T = kOnToolbar;
constexpr uint8_t S = kOnSequencer;

// Each row holds the id, the menu text (a tab, then the accelerator text; '&' before the
// mnemonic), the status hint, the placement flags and one further flag, and a row that stops early
// takes the struct's defaults for the rest. T marks exactly the ids on the "Toolbar" bar built in
// toolBars, and S exactly those on the "Sequencer" bar.
const std::vector<CommandInfo> kCommands = {
    // File
    {cm::kNew, "&New\tCtrl+N", "Creates a new production", T, true},
    {cm::kOpen, "&Open...\tCtrl+O", "Opens a production", T, true},
    {cm::kSave, "&Save\tCtrl+S", "Saves the Kivo design file (.kvd) ", T, true},
    {cm::kSaveAs, "Save &As...", "Saves Kivo Design file (.kvd) under a new filename", 0, true},
    {cm::kExportSwf, "Export to Macromedia &Flash (*.swf)",
     "Export to Macromedia Flash format (.swf) file format", T},
    {cm::kExportPlayer, "Export to Kivo &Java Player file (.kvp)",
     "Export to Kivo Java Player file (.kvp) format", T},
    {cm::kPreviewSwf, "&Preview Macromedia Flash (.swf) in previewer",
     "Preview Flash movie (.swf) in previewer", T},
    {cm::kPreviewSwfInBrowser, "Preview Macromedia Flash (*.swf) in &browser",
     "Play the Flash movie (.swf) in your web browser", T},
    {cm::kPreviewPlayerInBrowser, "Preview Kivo Java Player file (.kvp) in browser...",
     "Play the Kivo Java player file in your web browser", T},
    {cm::kMediaSummary, "Show &media files used in this design...",
     "Displays a comprehensive list of all the image and audio files that have been added to "
     "this design."},
    {cm::kExit, "E&xit\tAlt+F4", "Quits Kivo and prompts to save the production", 0, true},
    // Edit
    {cm::kUndo, "&Undo\tCtrl+Z", "Undo the last change", T, true},
    {cm::kRedo, "&Redo\tCtrl+Y", "Redo the last undone change", T, true},
    {cm::kCut, "Cu&t\tCtrl+X", "Cuts the selection and puts it on the Clipboard", T, true},
    {cm::kCopy, "&Copy\tCtrl+C", "Copies the selection and puts it on the Clipboard", T, true},
    {cm::kPaste, "&Paste\tCtrl+V", "Inserts the clipboard contents at the insertion point", T,
     true},
    {cm::kDelete, "&Delete\tDel", "Deletes the selection", 0, true},
    {cm::kSelectActor, "Select &Actor...",
     "Select the current actor and/or change actor visibility."},
    {cm::kProductionProperties, "Pr&oduction Properties...",
     "Edit the properties of this production.", S},
    {cm::kSceneProperties, "&Scene Properties...\tCtrl+D", "Set scene length, name, etc.,", S},
    {cm::kActorProperties, "Actor P&roperties...",
     "Right click on an actor to change its properties."},
    // View
    {20000, "&Start of a scene",
     "Show actions that are triggered a specified time after the scene has started."},
    {20001, "Mouse &click",
     "Shows actions triggered when the user clicks (depresses and releases the mouse button) on "
     "the current actor."},
    {20002, "Mouse &down",
     "Shows actions triggered when a mouse down event occurs on the "
     "current actor."},
    {20003, "Mouse &up",
     "Shows actions triggered when a mouse up event occurs on the current "
     "actor."},
    {20004, "Mouse &enter", "Shows actions triggered when the mouse enters the current actor."},
    {20005, "Mouse e&xit", "Shows actions triggered when the mouse exits the current actor."},
    {cm::kRewindToStart, "&Rewind to start", "Rewind to the start of the scene", S},
    {cm::kRewindOneSecond, "Re&wind 1 second", "Rewind back 1 second", S},
    {cm::kPlay, "&Play", "Play the current design in the simulator", S},
    {cm::kStop, "&Stop", "Stop the simulator", S},
    {cm::kForwardOneSecond, "Fast Forward &1 second", "Fast forward 1 second", S},
    {cm::kForwardToEnd, "&Fast Forward to end", "Fast forward to the end of the scene", S},
    {cm::kOutlinesVisible, "&Visible", ""},
    {cm::kOutlinesInvisible, "&Invisible", ""},
    {cm::kOutlinesHiddenWhenPlaying, "&Hidden when playing", ""},
    {cm::kGridOptions, "&Grid Options...",
     "Configure the grid size, visibility and snap to grid mode", T},
    // Actor
    {cm::kNewText, "New &Text", "Add a new single line text frame", T},
    {cm::kNewMultiLineText, "New &Multiline Text", "Add a new multiple line text frame.", T},
    {cm::kNewImage, "New &Image", "Add a new bitmap image", T},
    {cm::kNewRectangle, "New &Rectangle", "Add a new rectangle", T},
    {cm::kNewEllipse, "New &Ellipse, Arc or Pie", "Add a new ellipse, arc or pie shape", T},
    {cm::kNewHorizontalLine, "New &Horizontal Line", "Add a horizontal line", T},
    {cm::kNewVerticalLine, "New &Vertical Line", "Add a vertical line", T},
    {cm::kNewFilledShape, "New User Created &Filled Shape", "Adds a user created filled shape", T},
    {cm::kNewOutlineShape, "New User Created &Outline Shape", "Adds a user created outline shape",
     T},
    {cm::kNewImageCycler, "New Image &Cycler",
     "Add a new sequence of images to be played in a repearing pattern.", T},
    {cm::kNewAudio, "New &Audio", "Add a new audio object", T},
    // Action
    {cm::kNewAction, "New &action...", "Create a new action", S},
    {cm::kEditAction, "&Edit action...", "Edit an action", S},
    {cm::kDeleteAction, "&Delete action...", "Delete an action", S},
    {cm::kSelectTargetActor, "&Select target actor...",
     "Select the actor which is to be affected by the current action", S},
    // Wizard
    {cm::kTextEffectsWizard, "&Text Effects Wizard...",
     "Opens the Text Effects Wizard to create a new text effect.", T},
    {cm::kMenuWizard, "&Menu Wizard...", "Invokes the  Menu Designer Wizard", T},
    {cm::kButtonWizard, "&Button Wizard...",
     "Invokes the Button Wizard to set up a button with mouse enter/exit and clicked "
     "behaviour",
     T},
    // Arrange
    {cm::kBringToFront, "Bring to &Front", "Places the actor on top of all other objects"},
    {cm::kSendToBack, "Send to &Back", "Places the actor behind all other objects"},
    {cm::kBringForward, "Bring &up one level", "Bring actor up one level"},
    {cm::kSendBackward, "Send &down one level", "Send actor down one level"},
    {cm::kGroup, "&Group", "Group the selected actors into a group."},
    {cm::kUngroup, "U&ngroup...", ""},
    // Help
    {cm::kHelpContents, "&Contents", "Help table of contents", S},
    {cm::kHelpIntroduction, "&Introduction", "View the Kivo Quick Start Introduction"},
    {cm::kTutorial, "&Tutorial", "View the Kivo tutorials on the Kivo web site"},
    {cm::kHelpSequencer, "&Actions and the Sequencer", "Help covering actions and the sequencer",
     S},
    {cm::kFeaturesPage, "Design &Features supported by .swf and .kvp exporters",
     "Web page showing which features are available to which export format."},
    {cm::kForumPage, "Kivo Community foru&ms: talk with the developers and other users",
     "Check out the Kivo community forums: submit a feature request or report a bug. See what "
     "other users are doing with Kivo."},
    {cm::kSupportPage, "Technical Support / Kivo &Live Support",
     "Ask a question to Kivo Live Support", S},
    {cm::kHomePage, "Halvorn Software &Home Page: Gallery, Examples, Downloads",
     "See the gallery, download examples"},
    {cm::kFaqPage, "Frequently Asked &Questions",
     "Go to the Halvorn Software frequently asked questions page."},
    {cm::kAbout, "&About...", "About Kivo"},
    // Buttons without a menu item
    {cm::kJustifyLeft, "", "Left justify text", S},
    {cm::kJustifyCentre, "", "Centre justify text", S},
    {cm::kJustifyRight, "", "Right justify text", S},
};

// A plain menu item for a command: only the id is set, and every other field keeps MenuEntry's
// default.
MenuEntry item(int32_t id) {
    MenuEntry entry;
    entry.id = id;
    return entry;
}

// A checkable item, used for the six trigger events and the three waypoint outline modes.
MenuEntry check(int32_t id) {
    MenuEntry entry = item(id);
    entry.check = true;
    return entry;
}

// An item that carries its own text; buildMenus uses it where kSelectActor shows up a second time,
// under View, as the actor visibility entry.
MenuEntry named(int32_t id, const std::string &text) {
    MenuEntry entry = item(id);
    entry.text = text;
    return entry;
}

// A separator carries no command id; its id keeps the default.
MenuEntry separator() {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::Separator;
    return entry;
}

// Marks where the recent files go among the File menu's items, after the last separator and before
// Exit; the files themselves are commands kRecentFile + n.
MenuEntry recentFiles() {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::RecentFiles;
    return entry;
}

// A nested menu made of a caption and child entries; the child list is moved in, not copied.
MenuEntry subMenu(const std::string &caption, std::vector<MenuEntry> entries) {
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::SubMenu;
    entry.caption = caption;
    entry.entries = std::move(entries);
    return entry;
}

// The menus are listed left to right as they stand on the bar, and their entries top to bottom.
// The literals 20000 to 20005 are cm::kTriggerFirst to cm::kTriggerLast, one for each trigger
// event, matching the rows in kCommands.
std::vector<MenuSpec> buildMenus() {
    using namespace cm;
    return {
        {"&File",
         {item(kNew), item(kOpen), item(kSave), item(kSaveAs), separator(), item(kExportSwf),
          item(kExportPlayer), separator(), item(kPreviewSwf), item(kPreviewSwfInBrowser),
          item(kPreviewPlayerInBrowser), separator(), item(kMediaSummary), separator(),
          recentFiles(), item(kExit)}},
        {"&Edit",
         {item(kUndo), item(kRedo), separator(), item(kCut), item(kCopy), item(kPaste),
          item(kDelete), separator(), item(kSelectActor), separator(), item(kProductionProperties),
          item(kSceneProperties), item(kActorProperties)}},
        {"&View",
         {subMenu("Actions triggered for event", {check(20000), check(20001), check(20002),
                                                  check(20003), check(20004), check(20005)}),
          subMenu("Si&mulator", {item(kRewindToStart), item(kRewindOneSecond), item(kPlay),
                                 item(kStop), item(kForwardOneSecond), item(kForwardToEnd)}),
          separator(), named(kSelectActor, "&Actor visibility..."),
          subMenu("&Waypoint outlines", {check(kOutlinesVisible), check(kOutlinesInvisible),
                                         check(kOutlinesHiddenWhenPlaying)}),
          separator(), item(kGridOptions)}},
        {"&Actor",
         {item(kNewText), item(kNewMultiLineText), item(kNewImage), separator(),
          item(kNewRectangle), item(kNewEllipse), item(kNewHorizontalLine), item(kNewVerticalLine),
          separator(), item(kNewFilledShape), item(kNewOutlineShape), separator(),
          item(kNewImageCycler), item(kNewAudio)}},
        {"A&ction",
         {item(kNewAction), item(kEditAction), item(kDeleteAction), separator(),
          item(kSelectTargetActor)}},
        {"&Wizard", {item(kTextEffectsWizard), item(kMenuWizard), item(kButtonWizard)}},
        {"A&rrange",
         {item(kBringToFront), item(kSendToBack), item(kBringForward), item(kSendBackward),
          separator(), item(kGroup), item(kUngroup)}},
        {"&Help",
         {item(kHelpContents), item(kHelpIntroduction), item(kTutorial), item(kHelpSequencer),
          separator(), item(kFeaturesPage), item(kForumPage), item(kSupportPage), item(kHomePage),
          item(kFaqPage), separator(), item(kAbout)}},
    };
}

// Sets only the first of the three flags before the key; the key is a character code such as 'N'
// or one of the kAccel constants.
AcceleratorEntry ctrl(int32_t key, int32_t id) { return {true, false, false, key, id}; }

} // namespace

// The table has static storage and is never changed, so references and pointers into it stay valid
// for the whole run.
const std::vector<CommandInfo> &CommandTable::commands() { return kCommands; }

// A linear scan in table order in which the first matching row wins; ids without a row, such as
// kCtrlDelete, kFindNext or any kRecentFile + n, give nullptr.
const CommandInfo *CommandTable::find(int32_t id) {
    for (const CommandInfo &info : kCommands) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

const std::vector<MenuSpec> &CommandTable::menus() {
    // The menus are built on the first call and kept; because this is a function-local static,
    // that first build happens only once even when several threads call.
    static const std::vector<MenuSpec> menus = buildMenus();
    return menus;
}

const std::vector<AcceleratorEntry> &CommandTable::accelerators() {
    using namespace cm;
    // Each row is three flags, the key and the command. Several keys can lead to one command: kCut
    // is reached both from ctrl('X') and from the Delete key with the third flag set. kCtrlDelete
    // and kFindNext are listed here even though kCommands has no row for them.
    static const std::vector<AcceleratorEntry> table = {
        ctrl('A', kSelectActor),
        ctrl('D', kSceneProperties),
        ctrl('N', kNew),
        ctrl('O', kOpen),
        ctrl('S', kSave),
        {false, false, false, kAccelDelete, kDelete},
        {false, false, true, kAccelDelete, kCut},
        ctrl('X', kCut),
        ctrl(kAccelInsert, kCopy),
        ctrl('C', kCopy),
        {false, false, true, kAccelInsert, kPaste},
        ctrl('V', kPaste),
        ctrl('Z', kUndo),
        ctrl('Z', kUndo),
        ctrl('Y', kRedo),
        ctrl(kAccelDelete, kCtrlDelete),
        {false, true, false, kAccelBackspace, kUndo},
        {false, false, false, kAccelF3, kFindNext},
        {true, true, false, kAccelBackspace, kRedo},
        {true, true, false, 'Z', kRedo},
    };
    return table;
}

const std::vector<ToolBarSpec> &CommandTable::toolBars() {
    using namespace cm;
    // Each bar is a name followed by its ids in button order, split by the inner braces into
    // groups.
    static const std::vector<ToolBarSpec> bars = {
        {"Toolbar",
         {{kNew, kOpen, kSave},
          {kCut, kCopy, kPaste, kUndo, kRedo},
          {kExportSwf, kPreviewSwf, kPreviewSwfInBrowser, kExportPlayer, kPreviewPlayerInBrowser},
          {kGridOptions},
          {kTextEffectsWizard, kMenuWizard, kButtonWizard},
          {kNewText, kNewMultiLineText, kNewImage},
          {kNewRectangle, kNewEllipse, kNewHorizontalLine, kNewVerticalLine},
          {kNewFilledShape, kNewOutlineShape, kNewImageCycler},
          {kNewAudio}}},
        {"Sequencer",
         {{kNewAction, kEditAction, kDeleteAction, kSelectTargetActor},
          {kRewindToStart, kRewindOneSecond, kPlay, kStop, kForwardOneSecond, kForwardToEnd},
          {kHelpSequencer},
          {kProductionProperties, kSceneProperties},
          {kJustifyLeft, kJustifyCentre, kJustifyRight},
          {kHelpContents, kSupportPage}}},
    };
    return bars;
}

// Builds a button's tip from the command's menu text so that the two always match: for
// "&Open...\tCtrl+O" the steps below give "&Open...", then "&Open", then "Open". An unknown id, or
// a row with empty menu text, gives an empty tip.
std::string CommandTable::toolTip(int32_t id) {
    const CommandInfo *info = find(id);
    if (!info)
        return std::string();
    // Cuts at the first tab to drop the accelerator text; when there is no tab, find gives npos
    // and substr keeps the whole text.
    std::string text = info->menuText.substr(0, info->menuText.find('\t'));
    // Every trailing dot is dropped, so "Save &As..." becomes "Save &As".
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // "&&" stands for one ampersand; a single one marks the mnemonic.
        if (text[i] == '&') {
            // A lone '&', whether at the end or before any other character, is skipped. With "&&"
            // the index steps over the second '&', so it is copied once and not read again as a
            // marker: "A&&B" gives "A&B".
            if (i + 1 < text.size() && text[i + 1] == '&')
                plain += text[++i];
            continue;
        }
        plain += text[i];
    }
    return plain;
}

// An unknown id gives an empty hint, and so do rows whose hint is empty, such as the outline modes
// and Ungroup.
std::string CommandTable::hint(int32_t id) {
    const CommandInfo *info = find(id);
    return info ? info->hint : std::string();
}

/*
 * Gives each command the one id that CommandTable uses as the key for its menu text and hint, its
 * accelerators, its menu entries and its tool-bar buttons. find takes the first row with a
 * matching id, so every value here is distinct. The ids are grouped by menu below, but within a
 * group they are not in numeric order.
 */
#pragma once
// The studio's command ids: menu items, accelerators and tool-bar buttons share them.

#include <cstdint>

namespace cm {
// File
constexpr int32_t kNew = 24331;
constexpr int32_t kOpen = 24332;
constexpr int32_t kSave = 24333;
constexpr int32_t kSaveAs = 24334;
constexpr int32_t kExportSwf = 11869;
constexpr int32_t kExportPlayer = 11875;
constexpr int32_t kPreviewSwf = 11906;
constexpr int32_t kPreviewSwfInBrowser = 11876;
constexpr int32_t kPreviewPlayerInBrowser = 11860;
constexpr int32_t kMediaSummary = 11868;
constexpr int32_t kExit = 24310;
// The recent files: entry n is command kRecentFile + n.
constexpr int32_t kRecentFile = 31990;
// Edit
constexpr int32_t kUndo = 24321;
constexpr int32_t kRedo = 24329;
constexpr int32_t kCut = 24322;
constexpr int32_t kCopy = 24323;
constexpr int32_t kPaste = 24324;
constexpr int32_t kDelete = 24325;
// This command appears in two menus, under Edit and again under View with its own text, and it is
// also reached by the ctrl('A') accelerator.
constexpr int32_t kSelectActor = 11850;
constexpr int32_t kProductionProperties = 11862;
constexpr int32_t kSceneProperties = 11849;
constexpr int32_t kActorProperties = 11851;
// View
constexpr int32_t kTriggerFirst = 20000; // 20000 to 20005, one per trigger event
// CommandTable writes these six ids as the literals 20000 to 20005, both in its rows and in the
// View menu, so their values have to stay as they are.
constexpr int32_t kTriggerLast = 20005;
constexpr int32_t kPlay = 3330;
constexpr int32_t kStop = 3331;
constexpr int32_t kRewindToStart = 3332;
constexpr int32_t kRewindOneSecond = 3333;
constexpr int32_t kForwardOneSecond = 3334;
constexpr int32_t kForwardToEnd = 3335;
// The three outline modes are the check items of a single submenu under View.
constexpr int32_t kOutlinesVisible = 11842;
constexpr int32_t kOutlinesInvisible = 11843;
constexpr int32_t kOutlinesHiddenWhenPlaying = 11844;
constexpr int32_t kGridOptions = 25600;
// Actor
constexpr int32_t kNewText = 25000;
constexpr int32_t kNewMultiLineText = 25001;
constexpr int32_t kNewImage = 25002;
constexpr int32_t kNewImageCycler = 25003;
constexpr int32_t kNewRectangle = 25005;
constexpr int32_t kNewEllipse = 25006;
constexpr int32_t kNewHorizontalLine = 25007;
constexpr int32_t kNewVerticalLine = 25008;
constexpr int32_t kNewFilledShape = 11866;
constexpr int32_t kNewOutlineShape = 11867;
constexpr int32_t kNewAudio = 11861;
// Action
constexpr int32_t kNewAction = 11855;
constexpr int32_t kEditAction = 11857;
constexpr int32_t kDeleteAction = 11856;
constexpr int32_t kSelectTargetActor = 11859;
// Wizard
constexpr int32_t kTextEffectsWizard = 11872;
constexpr int32_t kMenuWizard = 11871;
constexpr int32_t kButtonWizard = 11873;
// Arrange
constexpr int32_t kBringToFront = 25501;
constexpr int32_t kSendToBack = 25500;
constexpr int32_t kBringForward = 11865;
constexpr int32_t kSendBackward = 11864;
constexpr int32_t kGroup = 11852;
constexpr int32_t kUngroup = 11858;
// Help
constexpr int32_t kHelpContents = 2001;
constexpr int32_t kHelpIntroduction = 11874;
constexpr int32_t kTutorial = 11847;
constexpr int32_t kHelpSequencer = 9;
constexpr int32_t kFeaturesPage = 11877;
constexpr int32_t kForumPage = 12304;
constexpr int32_t kSupportPage = 12309;
constexpr int32_t kHomePage = 12313;
constexpr int32_t kFaqPage = 11854;
constexpr int32_t kAbout = 2009;
// Buttons without a menu item
constexpr int32_t kJustifyLeft = 25070;
constexpr int32_t kJustifyCentre = 25071;
constexpr int32_t kJustifyRight = 25072;
// Accelerators without a handler
constexpr int32_t kCtrlDelete = 24326;
constexpr int32_t kFindNext = 24353;
} // namespace cm

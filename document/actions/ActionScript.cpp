/*
 * Holds one instant action of a script: a kind byte plus the arguments that kind uses. These are a
 * byte, a short, text, a frame name, a destination scene, or lines kept in a private
 * MultiLineTextActor. After loading, resolveReferences binds the stored scene index to a scene of
 * the current production. perform carries the action out on its target or through the production
 * manager, and advanceTo runs it once play time reaches its start time. read accepts every record
 * form back to the oldest and converts it, while write always emits the newest.
 */
#include "document/actions/ActionScript.h"

#include "document/elements/Actor.h"
#include "document/files/FileKinds.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/scripts/DependencyLister.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/MessageService.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"

#include <algorithm>
#include <limits>

namespace {

// Format versions that changed the action's record.
constexpr uint16_t kVersionWithKind = 40;         // before: a scene index byte, always a link
// Records from before this version carry only the base script part; read sets start time 0 and
// clears target and owner.
constexpr uint16_t kVersionWithTargetedPart = 50; // before: no start time, target or owner
// This shares its number with kVersionWithTargetedPart: from version 50 on, the kind byte is
// stored as it is.
constexpr uint16_t kVersionWithExactKind = 50;    // 40 to 49 store the kind minus one
// Below this version, kind 62 becomes 63 playing once, and a kind 63 with any nonzero state
// becomes looping.
constexpr uint16_t kVersionWithAudioStates = 86;  // before: kind 62, and any state but 0 loops

// The attribute that the show and hide actions set (1 shown, 0 hidden).
constexpr int kShownAttribute = 9;

// State bytes written by the audio conversion in read.
constexpr int8_t kStatePlayOnce = 2;
constexpr int8_t kStateLoop = 1;

constexpr const char *kWarningCaption = "Warning";

// Compares the raw kind byte, so it also works for bytes outside ActionKind.
bool is(uint8_t kind, ActionKind value) { return kind == static_cast<uint8_t>(value); }

// Null when there is no production manager or it holds no production; the scene-index methods
// treat both cases as having no scenes.
Production *currentProduction() {
    ProductionManager *manager = getProductionManager();
    return manager ? manager->getProduction() : nullptr;
}

const char *onOff(bool on) { return on ? "on" : "off"; }

// Reads one string and throws a TrovException naming the field when the stream cannot supply it.
std::string readText(ObjInputStream &in, const char *field) {
    std::string value;
    if (!in.readString(value))
        throw TrovException((std::string("ActionScript: ") + field + ": bad string").c_str());
    return value;
}

} // namespace

// Only a multiline-text action gets a line holder at construction; other kinds get one on the
// first setLines.
ActionScript::ActionScript(uint8_t kind) : kind(kind) {
    if (is(kind, ActionKind::SetMultilineText))
        makeLineHolder();
}

// A copy builds its own line holder from the other's lines instead of taking the other's pointer.
ActionScript::ActionScript(const ActionScript &other)
    : TargetedScript(other), IMediaDependency(other), kind(other.kind),
      byteArgument(other.byteArgument), shortArgument(other.shortArgument), text(other.text),
      frameName(other.frameName), destinationScene(other.destinationScene) {
    if (other.lineHolder)
        setLines(other.getLines());
}

ActionScript::~ActionScript() { destroyLineHolder(); }

// Creates the holder lazily; an existing holder is kept along with its lines.
void ActionScript::makeLineHolder() {
    if (!lineHolder)
        lineHolder = new MultiLineTextActor(0, 0, 0, 0, 0);
}

// The holder is released through its destroy method and the pointer cleared, so a second call does
// nothing.
void ActionScript::destroyLineHolder() {
    if (lineHolder)
        lineHolder->destroy();
    lineHolder = nullptr;
}

// Returns an empty list when no holder exists.
std::vector<std::string> ActionScript::getLines() const {
    if (lineHolder)
        return lineHolder->getLines();
    return {};
}

void ActionScript::setLines(const std::vector<std::string> &lines) {
    makeLineHolder();
    lineHolder->setLines(lines);
}

// Switching to multiline text creates a holder; switching away keeps any holder and its lines.
void ActionScript::setActionKind(uint8_t value) {
    kind = value;
    if (is(kind, ActionKind::SetMultilineText))
        makeLineHolder();
}

// Stored in 10 ms units, truncated toward zero and clamped to the int16 range. For example, 12345
// ms is stored as 1234, and 400000 ms clamps to 32767.
void ActionScript::setRewindTime(int32_t ms) {
    const int32_t units = ms / 10;
    shortArgument = static_cast<int16_t>(
        std::min<int32_t>(std::max<int32_t>(units, std::numeric_limits<int16_t>::min()),
                          std::numeric_limits<int16_t>::max()));
}

// Bytes outside ActionKind fall out of the switch and describe themselves as "?"; OldAudioState
// gives an empty description.
std::string ActionScript::getDescription() const {
    switch (static_cast<ActionKind>(kind)) {
    case ActionKind::GoToScene:
        return "Go to scene: " +
               (destinationScene ? destinationScene->getSceneName() : std::string("(none)"));
    case ActionKind::NextScene:
        return "Go to next scene";
    case ActionKind::PreviousScene:
        return "Go to previous scene";
    case ActionKind::Rewind:
        return "Rewind to " + std::to_string(getRewindTime()) + " ms";
    case ActionKind::GoBack:
        return "Go back";
    case ActionKind::GoToUrl:
        return "Go to " + text;
    case ActionKind::GoToUrlInFrame:
        return "Go to " + text + "(frame: " + frameName + ")";
    case ActionKind::SetText:
        return "Set text: " + text;
    case ActionKind::SetMultilineText:
        return "Set multiline text";
    case ActionKind::SetFont:
        return "Set font to " + text;
    case ActionKind::SetFontStyle:
        return "Set font style";
    case ActionKind::SetImageName:
        return "Set image name " + text;
    case ActionKind::ScaleImageToFit:
        return std::string("Scale image to fit: ") + onOff(getSwitch());
    case ActionKind::SetImagePrefix:
        return "Set image prefix " + text;
    case ActionKind::GoToFrame:
        return "Go to frame: " + std::to_string(byteArgument);
    case ActionKind::ImageCyclerState:
        return playStateName(byteArgument) + " image cycler";
    case ActionKind::StepFrames:
        // Zero counts as backward: a byteArgument of 0 reads "Go backward 0 image".
        if (byteArgument < 1)
            return "Go backward " + std::to_string(-byteArgument) + " image";
        return "Go forward " + std::to_string(byteArgument) + " image";
    case ActionKind::SetAudioName:
        return "Set audio name: " + text;
    case ActionKind::OldAudioState:
        return std::string();
    case ActionKind::AudioState:
        return playStateName(byteArgument) + " audio";
    case ActionKind::Reset:
        return "Reset";
    case ActionKind::Trails:
        return std::string("Trails ") + onOff(getSwitch());
    case ActionKind::Show:
        return "Show";
    case ActionKind::Hide:
        return "Hide";
    }
    return "?";
}

// Besides the target, a go-to-scene action uses its destination scene, compared as an actor
// pointer.
bool ActionScript::usesActor(const Actor *actor, bool excludeOwner) const {
    if (TargetedScript::usesActor(actor, excludeOwner))
        return true;
    return is(kind, ActionKind::GoToScene) && actor == static_cast<const Actor *>(destinationScene);
}

// Runs after loading, while shortArgument still holds the stored scene index. An index outside the
// production's scenes draws a warning naming the owner and is reset to 0, the first scene.
void ActionScript::resolveReferences() {
    if (is(kind, ActionKind::GoToScene)) {
        const Production *production = currentProduction();
        // With no scene to go to there is nothing to bind or to redirect to.
        if (!production || production->getSceneCount() == 0) {
            destinationScene = nullptr;
            return;
        }
        if (shortArgument < 0 || shortArgument >= production->getSceneCount()) {
            DesignElement *holder = getOwner();
            const std::string ownerKind = dynamic_cast<Scene *>(holder) ? "scene" : "actor";
            const std::string ownerText = holder ? holder->getDescription() : "Null actor";
            platform::showMessage("The " + ownerKind + ":\n\n" + ownerText +
                                      "\n\ncontains a scene link action with an invalid "
                                      "destination. This action will be automatically "
                                      "redirected to the first scene in the production.",
                                  kWarningCaption, platform::MessageIcon::Warning);
            shortArgument = 0;
        }
        setDestinationSceneIndex(shortArgument);
    } else if (is(kind, ActionKind::Trails) && !target) {
        // A trails action targets the scene that encloses its owner.
        DesignElement *element = getOwner();
        // Walks up through actor containers until it finds a scene; if the chain ends without one,
        // target stays null.
        while (element) {
            if (auto *scene = dynamic_cast<Scene *>(element)) {
                target = scene;
                break;
            }
            auto *actor = dynamic_cast<Actor *>(element);
            element = actor ? actor->getContainer() : nullptr;
        }
    }
}

// Returns -1 without a destination or a production; otherwise it returns the production's index
// for the scene.
int32_t ActionScript::getDestinationSceneIndex() const {
    if (!destinationScene)
        return -1;
    const Production *production = currentProduction();
    return production ? production->indexOfScene(destinationScene) : -1;
}

// An out-of-range index draws a warning and falls back to scene 0; with no production or no
// scenes, the destination is cleared instead.
void ActionScript::setDestinationSceneIndex(int32_t index) {
    const Production *production = currentProduction();
    if (!production || production->getSceneCount() == 0) {
        destinationScene = nullptr;
        return;
    }
    if (index < 0 || index >= production->getSceneCount()) {
        const auto *actor = dynamic_cast<const Actor *>(getOwner());
        const std::string ownerText = actor ? actor->getDescription() : "?";
        platform::showMessage("A 'go to scene' action belonging to actor: (" + ownerText +
                                  ")\nrefers to a scene that no longer exists.\nIt has been "
                                  "adjusted so that it will now go to first scene",
                              kWarningCaption, platform::MessageIcon::Warning);
        index = 0;
    }
    destinationScene = production->sceneAt(index);
}

// Rebinds the destination through its current index; a negative index from the production leaves
// the pointer as it is.
void ActionScript::refreshDestinationScene() {
    const Production *production = currentProduction();
    if (!production || !destinationScene)
        return;
    const int32_t index = production->indexOfScene(destinationScene);
    if (index >= 0)
        setDestinationSceneIndex(index);
}

// Returns true while the action waits for its start time. It performs on the first call with t at
// or past startTime and then returns false; it also returns false at once when there is no target.
bool ActionScript::advanceTo(int32_t t) {
    if (!target)
        return false;
    if (t < startTime)
        return true;
    perform();
    return false;
}

// Writes only into a target of the kind the action is made for: a target of another kind
// (possible in any file) is left alone.
void ActionScript::perform() {
    // The navigation and URL kinds are requests to the production manager and are dropped without
    // one; kind bytes outside ActionKind match no case and do nothing.
    ProductionManager *manager = getProductionManager();
    switch (static_cast<ActionKind>(kind)) {
    case ActionKind::GoToScene:
        if (manager)
            manager->requestNavigation(kind, getDestinationSceneIndex(), target);
        break;
    case ActionKind::NextScene:
    case ActionKind::PreviousScene:
    case ActionKind::Rewind:
    case ActionKind::GoBack:
        if (manager)
            manager->requestNavigation(kind, 0, target);
        break;
    case ActionKind::GoToUrl:
        if (manager)
            manager->requestUrl(text, std::string(), target);
        break;
    case ActionKind::GoToUrlInFrame:
        if (manager)
            manager->requestUrl(text, frameName, target);
        break;
    case ActionKind::SetText:
        if (auto *textActor = dynamic_cast<TextActor *>(target))
            textActor->setCurrentText(text);
        break;
    case ActionKind::SetMultilineText:
        if (auto *multiLine = dynamic_cast<MultiLineTextActor *>(target))
            multiLine->setCurrentLines(getLines());
        break;
    case ActionKind::SetFontStyle:
        // Font style, reset, show and hide call the target's own methods, so they apply to a
        // target of any kind.
        target->setFontStyle(static_cast<uint8_t>(byteArgument));
        break;
    case ActionKind::SetImageName:
        if (auto *image = dynamic_cast<ImageActor *>(target))
            image->setCurrentFileName(text);
        break;
    case ActionKind::SetImagePrefix:
    case ActionKind::SetAudioName:
        if (auto *media = dynamic_cast<MediaActor *>(target))
            media->setCurrentMediaName(text);
        break;
    case ActionKind::GoToFrame:
        if (auto *media = dynamic_cast<MediaActor *>(target))
            media->setFrame(byteArgument);
        break;
    case ActionKind::ImageCyclerState:
    case ActionKind::AudioState:
        if (auto *media = dynamic_cast<MediaActor *>(target))
            media->setPlayState(byteArgument);
        break;
    case ActionKind::StepFrames:
        if (auto *media = dynamic_cast<MediaActor *>(target))
            media->stepFrame(byteArgument);
        break;
    case ActionKind::Reset:
        target->resetPlayState();
        break;
    case ActionKind::Show:
        target->setCurrentAttribute(kShownAttribute, 1);
        break;
    case ActionKind::Hide:
        target->setCurrentAttribute(kShownAttribute, 0);
        break;
    // These kinds are stored and described but perform nothing here.
    case ActionKind::SetFont:
    case ActionKind::ScaleImageToFit:
    case ActionKind::OldAudioState:
    case ActionKind::Trails:
        break;
    }
}

// Reports the kind byte together with the text field, whatever the kind.
void ActionScript::listMedia(DependencyLister &lister) const { lister.addAction(kind, text); }

// ActionScript record (after the object-record header):
//   TargetedScript part   start time, target                 since 50 (before: start 0, no
//                                                             target, no owner)
//   scene index           uint8, the kind is 1               before 40 only
//   kind                  uint8                              since 40; 40 to 49 store kind - 1
//   kind part             by kind (writeActionPart)          since 40
// Files of version 85 and below are converted after the kind part: kind 62 becomes 63 in
// single play; a 63 in any state but stop loops.
// Writing always gives the newest form.
void ActionScript::write(ObjOutputStream &out) const {
    // Writes the base part first, then the kind byte and the kind part, which is the newest form
    // read accepts.
    TargetedScript::write(out);
    out << kind;
    writeActionPart(out);
}

void ActionScript::read(ObjInputStream &in) {
    const uint16_t version = in.getVersion();
    if (version >= kVersionWithTargetedPart) {
        TargetedScript::read(in);
    } else {
        // Older records have no targeted part, so only the base script is read and the targeting
        // fields are reset.
        AbstractScript::read(in);
        startTime = 0;
        target = nullptr;
        owner = nullptr;
    }
    // The destination stays null until resolveReferences binds it from shortArgument. The old line
    // holder is dropped so that a multiline part builds a fresh one.
    destinationScene = nullptr;
    destroyLineHolder();
    if (version >= kVersionWithKind) {
        uint8_t stored = 0;
        in >> stored;
        // Versions 40 to 49 store the kind minus one: a stored 0 is read as kind 1, go to scene.
        kind = version >= kVersionWithExactKind ? stored : static_cast<uint8_t>(stored + 1);
        readActionPart(in);
    } else {
        // Records from before version 40 hold only a scene index byte and are always go-to-scene
        // actions.
        uint8_t sceneIndex = 0;
        in >> sceneIndex;
        shortArgument = sceneIndex;
        kind = static_cast<uint8_t>(ActionKind::GoToScene);
    }
    // This conversion runs after the kind part because it depends on the state byte that part
    // supplies.
    if (version < kVersionWithAudioStates) {
        if (is(kind, ActionKind::OldAudioState)) {
            kind = static_cast<uint8_t>(ActionKind::AudioState);
            byteArgument = kStatePlayOnce;
        } else if (is(kind, ActionKind::AudioState) && byteArgument != 0) {
            byteArgument = kStateLoop;
        }
    }
}

// Kind part:
//   1, 4                    int16: kind 1 the destination's scene index (-1 without one),
//                           kind 4 the rewind time in 10 ms
//   21, 31, 41, 51, 61      string: text
//   22                      string: URL, string: frame name
//   32                      uint16 line count, that many strings (player files leave out each
//                           line's paragraph end)
//   34                      uint8: font style bits
//   52, 53, 54, 62, 63, 102 int8: frame, state, step or switch
//   others                  nothing
void ActionScript::writeActionPart(ObjOutputStream &out) const {
    switch (static_cast<ActionKind>(kind)) {
    case ActionKind::GoToScene:
        // Writes the scene's index as it is now in the production, not the value read from the
        // file, and -1 without a destination.
        out << static_cast<int16_t>(getDestinationSceneIndex());
        break;
    case ActionKind::Rewind:
        out << shortArgument;
        break;
    case ActionKind::GoToUrl:
    case ActionKind::SetText:
    case ActionKind::SetImageName:
    case ActionKind::SetImagePrefix:
    case ActionKind::SetAudioName:
        out.writeString(text);
        break;
    case ActionKind::GoToUrlInFrame:
        out.writeString(text);
        out.writeString(frameName);
        break;
    case ActionKind::SetMultilineText: {
        const std::vector<std::string> lines = getLines();
        // The count is stored as uint16, so more than 65535 lines throw before any of this part is
        // written.
        if (lines.size() > std::numeric_limits<uint16_t>::max())
            throw TrovException("ActionScript: lines: more than 65535 lines");
        // Lines pass through playerLine only for files whose id is kPlayerFileId.
        const bool player = out.getFileId() == kPlayerFileId;
        out << static_cast<uint16_t>(lines.size());
        for (const std::string &line : lines)
            out.writeString(player ? MultiLineTextActor::playerLine(line) : line);
        break;
    }
    case ActionKind::SetFontStyle:
        out << static_cast<uint8_t>(byteArgument);
        break;
    case ActionKind::GoToFrame:
    case ActionKind::ImageCyclerState:
    case ActionKind::StepFrames:
    case ActionKind::OldAudioState:
    case ActionKind::AudioState:
    case ActionKind::Trails:
        out << byteArgument;
        break;
    default:
        break;
    }
}

// Reads the part that write emits for the same kind; kinds without a part leave every argument
// unchanged.
void ActionScript::readActionPart(ObjInputStream &in) {
    switch (static_cast<ActionKind>(kind)) {
    case ActionKind::GoToScene:
    case ActionKind::Rewind:
        in >> shortArgument;
        break;
    case ActionKind::GoToUrl:
    case ActionKind::SetText:
    case ActionKind::SetImageName:
    case ActionKind::SetImagePrefix:
    case ActionKind::SetAudioName:
        text = readText(in, "text");
        break;
    case ActionKind::GoToUrlInFrame:
        text = readText(in, "URL");
        frameName = readText(in, "frame name");
        break;
    case ActionKind::SetMultilineText: {
        uint16_t count = 0;
        in >> count;
        std::vector<std::string> lines;
        for (uint16_t i = 0; i < count; ++i) {
            // Checked before each line, so a count larger than the data throws instead of reading
            // on past the end.
            if (!in.isOk())
                throw TrovException("ActionScript: lines: count beyond the end of the data");
            lines.push_back(readText(in, "lines"));
        }
        // read destroyed the old holder first, so this creates a new one holding the lines just
        // read.
        setLines(lines);
        break;
    }
    case ActionKind::SetFontStyle: {
        uint8_t bits = 0;
        in >> bits;
        // The style bits are read unsigned and kept bit for bit in the signed byte.
        byteArgument = static_cast<int8_t>(bits);
        break;
    }
    case ActionKind::GoToFrame:
    case ActionKind::ImageCyclerState:
    case ActionKind::StepFrames:
    case ActionKind::OldAudioState:
    case ActionKind::AudioState:
    case ActionKind::Trails:
        in >> byteArgument;
        break;
    default:
        break;
    }
}

#pragma once
// Instant actions on the time line: an action performed once at its start time is a 16 x 16
// marker whose stem stands at that time (x = ms * 80 / 1000). The marker's picture tells the
// play state of an image-cycler or sound action (stop, play, loop); every other action shows the
// plain action picture. Its properties are edited by a parameter editor chosen by the action's
// kind, the same editor the scene properties use for a scene's end action.

#include "sequencer/ScriptIcon.h"

#include "platform/MessageService.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class ActionScript;

// The marker pictures: the first id of each set is the plain picture, +1 the selected one (the
// glyph white), +2 the shadow (the same shape, pale purple).
namespace actionmarker {
constexpr int32_t kAction = 1030;
constexpr int32_t kStop = 1035;
constexpr int32_t kPlay = 1040;
constexpr int32_t kLoop = 1045;
constexpr int32_t kSelected = 1;
constexpr int32_t kShadow = 2;
// The pictures fill this square from their top-left corner; the shadow falls this far right of
// and below the marker, pixels.
constexpr int32_t kSize = 16;
constexpr int32_t kShadowOffset = 3;
} // namespace actionmarker

// The first id of the marker set for an action: image-cycler (53) and sound (63) actions by play
// state (0 stop, 1 loop, 2 play); every other action, and an unknown state, the plain set.
int32_t instantActionMarker(uint8_t actionKind, int8_t playState);

class InstantActionIcon : public ScriptIcon {
public:
    static constexpr int16_t classId = 20828;
    // Selectable, with a context menu, movable both ways, with a double-click action, clickable;
    // not sizable: an instant action has no length.
    static constexpr uint32_t kFlags = 0x0F28;

    // The marker on the row at y: from y + 2 to y + 18, its left edge at the action's time.
    InstantActionIcon(HvRoduzCore *roduz, AbstractScript *script, int32_t y);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "InstantActionIcon"; }
    uint32_t getFlags() const override { return kFlags; }
    // The shadow first, then the plain or selected picture.
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void adjustInvalidRect(platform::Rect &r) override;
    // A change of the action puts the marker back at its time.
    void update(UpdateData *data) override;
    // Left edge at the start time, 16 pixels wide.
    void updateFromScript() override;
    // The target check, then the action's parameter editor.
    bool editProperties(platform::Control *parent, bool isNew) override;
};

// The marker of an instant action, as the sequencer's icon maker (null for a script that is not
// an action).
ScriptIcon *makeInstantActionIcon(HvRoduzCore *core, AbstractScript *script, int32_t y);

// ----- editing an action's parameter -----

// Which editor an action kind gets.
enum class InstantActionEditor {
    SelectScene,   // 1-5: destination scene, rewind time
    UrlLink,       // 21, 22: address and frame
    SetText,       // 31
    MultiLineText, // 32
    FontStyle,     // 34
    ImageName,     // 41
    ImagePrefix,   // 51
    FrameNumber,   // 52
    AudioName,     // 61
    ResetInfo,     // 101: what Reset does
    Description,   // the rest: the action's description, only for an existing action
};
InstantActionEditor instantActionEditorFor(uint8_t actionKind);

// The one-line text boxes: caption and prompt of a text editor kind (empty for other editors).
struct InstantActionTextBox {
    const char *caption;
    const char *prompt;
};
InstantActionTextBox instantActionTextBox(InstantActionEditor editor);

// The text boxes hold this many bytes with the end mark (so 99 characters); the frame number box
// 10, its number 0 to 255.
constexpr size_t kActionTextBuffer = 100;
constexpr size_t kFrameNumberBuffer = 10;
constexpr int32_t kMaxFrameNumber = 255;

extern const char kResetExplanation[];

// The range check of the number boxes: nothing for a whole number from minimum to maximum, else
// the message the box shows (and stays open).
std::optional<platform::MessageRequest> numberRangeProblem(const std::string &typed,
                                                           int32_t minimum, int32_t maximum,
                                                           const std::string &caption);
// The frame number box's check: 0 to 255.
std::optional<platform::MessageRequest> frameNumberProblem(const std::string &typed);

// The dialogs the editor runs, modal over `parent`. The sequencer's windows install theirs;
// without them every dialog is cancelled and nothing changes.
class InstantActionDialogs {
public:
    virtual ~InstantActionDialogs();
    virtual bool selectScene(platform::Control *parent, ActionScript &action);
    virtual bool editUrlLink(platform::Control *parent, ActionScript &action);
    // A line of text in a box of `bufferSize` bytes; OK replaces `text`.
    virtual bool inputText(platform::Control *parent, const std::string &caption,
                           const std::string &prompt, std::string &text, size_t bufferSize);
    // The same for a file name or prefix, which keeps the file system's bytes; by default the
    // box of `inputText`.
    virtual bool inputPath(platform::Control *parent, const std::string &caption,
                           const std::string &prompt, std::string &path, size_t bufferSize);
    // A whole number from `minimum` to `maximum`; the box refuses others and stays open.
    virtual bool inputNumber(platform::Control *parent, const std::string &caption,
                             const std::string &prompt, size_t bufferSize, int32_t minimum,
                             int32_t maximum, int32_t &value);
    // Text of several lines; OK replaces `text`.
    virtual bool editMultiLineText(platform::Control *parent, std::string &text);
    // The four style bits of a font style action; OK writes them.
    virtual bool editFontStyle(platform::Control *parent, uint8_t &style);
};

InstantActionDialogs &instantActionDialogs();
// Installs dialogs (not owned); null restores the ones that cancel.
void setInstantActionDialogs(InstantActionDialogs *dialogs);

// Edits the action's parameter with the editor of its kind. True when it was changed (the editor
// ended with OK); the action has then sent its change notice. A new action of a kind without an
// editor is left without a word.
bool editInstantAction(platform::Control *parent, ActionScript &action, bool isNew);

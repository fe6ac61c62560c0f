#include "document/texts/MultiLineTextActor.h"

#include "didavude/undo/ChangeManager.h"
#include "document/files/FileKinds.h"
#include "document/production/JavaFont.h"
#include "document/production/ProductionManager.h"
#include "document/scripts/ScriptGroup.h"
#include "document/scripts/ScriptTrigger.h"
#include "document/scripts/TargetedScript.h"
#include "document/texts/TextActor.h"
#include "model/property/ChoiceProperty.h"
#include "model/property/FontProperty.h"
#include "model/property/StringProperty.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"
#include "trov/TrovException.h"
#include "util/HvVector.h"
#include "util/TextMeasure.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// Below it the scripts of a multi-line text are stored on its inner text.
constexpr uint16_t kVersionWithOwnTriggers = 48;

constexpr int kFontHeightKind = 6;
constexpr int kRotationKind = 7;
// Instant kinds: "Set multiline text", "Set font to", "Set font style".
constexpr int kSetMultilineTextKind = 32;
constexpr int kSetFontKind = 33;
constexpr int kSetFontStyleKind = 34;

// The usable width is this percentage of the design width; the needed height this percentage
// of the lines' height.
constexpr int32_t kUsableWidthPercent = 97;
constexpr int32_t kLineSpacingPercent = 105;
constexpr int32_t kMaxLineCount = 65535;

const char *const kParagraphMark = "\r\n";

struct AlignmentChoice {
    int8_t value;
    const char *label;
};

constexpr AlignmentChoice kAlignmentChoices[] = {
    {TextActor::kLeftAlign, "Left align"},
    {TextActor::kCenterAlign, "Center align"},
    {TextActor::kRightAlign, "Right align"},
};

bool holdsParagraphMark(const std::string &line) {
    return line.find(kParagraphMark) != std::string::npos;
}

int32_t measuredWidth(const LogFont &font, const std::string &text) {
    return measureTextExact(&font, text.data(), static_cast<int>(text.size()), nullptr).cx;
}

// Scripts of an old record were filed on the inner text and act on it; the inner text is never
// advanced, so they are made to act on the multi-line text actor that now holds them.
void retarget(ScriptTrigger &trigger, const Actor *from, Actor *to) {
    for (ScriptGroup *group : trigger.getGroups()) {
        if (group->getTarget() == from)
            group->setTarget(to);
        for (AbstractScript *script : group->getScripts()) {
            auto *targeted = dynamic_cast<TargetedScript *>(script);
            if (targeted && targeted->getTarget() == from)
                targeted->setTarget(to);
        }
    }
}

} // namespace

const char *const MultiLineTextActor::kDefaultText =
    "Kivo is cool. No Kivo is really cool. I don't have to know about 'key frames' or "
    "'tweening'.\r\nI can just deal directly with time. No need to program animations in terms "
    "of frames.";

std::string MultiLineTextActor::playerLine(const std::string &line) {
    std::string shown = line;
    const size_t mark = shown.find(kParagraphMark);
    if (mark != std::string::npos)
        shown.erase(mark, 2);
    else if (!shown.empty() && shown.back() == '\r')
        shown.pop_back();
    return shown;
}

std::string joinLines(const std::vector<std::string> &lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (!holdsParagraphMark(lines[i]) && i + 1 < lines.size())
            text += ' ';
    }
    return text;
}

MultiLineTextActor::MultiLineTextActor(uint32_t color, int16_t x, int16_t y, int16_t width,
                                       int16_t height)
    : ColoredActor(color, x, y, width, height),
      innerText(new TextActor(std::string(), color, x, y, width, height)), lines{kDefaultText} {
    innerText->alignment = TextActor::kLeftAlign;
    innerText->innerOwner = this;
    MultiLineTextActor::resetPlayState();
}

MultiLineTextActor::MultiLineTextActor(ObjInputStream &in) : ColoredActor(in) {}

MultiLineTextActor::~MultiLineTextActor() {
    if (innerText)
        innerText->destroy();
    innerText = nullptr;
}

// Record of a multi-line text actor (after the actor's part; no colour of its own):
//   inner text                 TextActor reference
//   line count                 uint16
//   lines                      string each; player files hold playerLine of each
// Below version 48 the inner text holds the actor's scripts: its first trigger moves here.
// In every version the initial jitter is the inner text's.
void MultiLineTextActor::write(ObjOutputStream &out) const {
    if (lines.size() > static_cast<size_t>(kMaxLineCount))
        throw TrovException("MultiLineTextActor: too many lines to store");
    Actor::write(out);
    writeTextActorRef(out, innerText);
    out << static_cast<uint16_t>(lines.size());
    const bool player = out.getFileId() == kPlayerFileId;
    for (const std::string &line : lines)
        out.writeString(player ? playerLine(line) : line);
}

void MultiLineTextActor::read(ObjInputStream &in) {
    Actor::read(in);
    TextActor *inner = readTextActorRef(in);
    if (!inner)
        throw TrovException("MultiLineTextActor: missing inner text");
    // One inner text owned twice would be ended twice.
    if (inner == innerText || inner->innerOwner || inner->getContainer())
        throw TrovException("MultiLineTextActor: shared inner text");
    if (innerText)
        innerText->destroy();
    innerText = inner;
    innerText->innerOwner = this;

    if (in.getVersion() < kVersionWithOwnTriggers && !innerText->getTriggers().empty()) {
        ScriptTrigger *first = innerText->getTriggers().front();
        // An element keeps one trigger per event: with one of its own already, the old
        // trigger stays where it was read.
        if (!findTrigger(first->getEvent())) {
            innerText->takeFirstTrigger();
            adoptTrigger(first);
            retarget(*first, innerText, this);
        }
    }

    uint16_t count = 0;
    in >> count;
    lines.clear();
    for (uint16_t i = 0; i < count; ++i) {
        std::string line;
        if (!in.readString(line))
            throw TrovException("MultiLineTextActor: bad line");
        lines.push_back(line);
    }
    initialJitter = innerText->getInitialJitter();
}

std::string MultiLineTextActor::getDescription() const {
    return "Multi-Line Text  " + Actor::getDescription();
}

void MultiLineTextActor::resetPlayState() {
    Actor::resetPlayState();
    currentLines = lines;
    if (innerText)
        innerText->resetPlayState();
}

bool MultiLineTextActor::acceptsScript(bool continuous, int kind) {
    if (continuous && kind == kFontHeightKind)
        return true;
    if (continuous && kind == kRotationKind)
        return false;
    if (!continuous &&
        (kind == kSetMultilineTextKind || kind == kSetFontKind || kind == kSetFontStyleKind))
        return true;
    return ColoredActor::acceptsScript(continuous, kind);
}

void MultiLineTextActor::getProperties(HvVector<AbstractProperty *> *list, int unused) {
    // The colour property shows the coloured actor's own field, which this actor does not
    // store: it must show the inner text's colour, or applying the sheet would overwrite it.
    color = getColor();
    ColoredActor::getProperties(list, unused);
    list->push_back(new StringProperty("Text", "Contents of the text actor", classId, kTextProperty,
                                       getText(), 1));
    auto *choice = new ChoiceProperty("Alignment", "Determine alignment or stretching of the text",
                                      classId, kAlignmentProperty);
    for (const AlignmentChoice &entry : kAlignmentChoices)
        choice->addChoice(new Choice(entry.value, entry.label), getAlignment());
    list->push_back(choice);
    list->push_back(new FontProperty("Font", "Multiline Text Actor font typeface, height and style",
                                     classId, kFontProperty,
                                     innerText ? innerText->getFont() : LogFont(), 1));
}

void MultiLineTextActor::applyProperty(AbstractProperty *property) {
    auto *keyed = dynamic_cast<Property *>(property);
    if (!keyed || keyed->classId != classId) {
        ColoredActor::applyProperty(property);
        return;
    }
    switch (keyed->number) {
    case kTextProperty:
        if (auto *string = dynamic_cast<StringProperty *>(property)) {
            wrapText(string->value, lines);
            changed();
        }
        break;
    case kAlignmentProperty:
        if (auto *choice = dynamic_cast<ChoiceProperty *>(property)) {
            if (const std::optional<int> value = choice->selectedValue())
                setAlignment(static_cast<int8_t>(*value));
        }
        break;
    case kFontProperty:
        if (auto *fontProperty = dynamic_cast<FontProperty *>(property)) {
            if (innerText)
                innerText->setFont(fontProperty->value);
            wrapText(getText(), lines);
            changed();
        }
        break;
    default:
        break;
    }
}

void MultiLineTextActor::setColor(uint32_t newColor) {
    if (innerText)
        innerText->setColor(newColor);
    resetPlayState();
    ProductionManager *manager = getProductionManager();
    advanceTo(manager ? manager->getCurrentTime() : 0);
    changed();
}

void MultiLineTextActor::setCurrentAttribute(int kind, int16_t value) {
    if (kind == kFontHeightKind) {
        if (innerText)
            innerText->currentFont.lfHeight = value;
        return;
    }
    Actor::setCurrentAttribute(kind, value);
    if (kind == kRotationKind) {
        if (innerText)
            innerText->setCurrentAttribute(kind, value);
        Actor::setCurrentAttribute(kind, value);
    }
}

int16_t MultiLineTextActor::getCurrentAttribute(int kind) const {
    if (kind == kFontHeightKind)
        return innerText ? static_cast<int16_t>(innerText->getCurrentFont().lfHeight) : 0;
    return Actor::getCurrentAttribute(kind);
}

void MultiLineTextActor::setInitialRotation(int16_t value) {
    Actor::setInitialRotation(value);
    if (innerText)
        innerText->setInitialRotation(value);
    changed();
}

void MultiLineTextActor::setFontStyle(uint8_t styleBits) {
    if (innerText)
        innerText->setFontStyle(styleBits);
}

uint32_t MultiLineTextActor::displayColor(const uint32_t *) const {
    return toRgb(getCurrentColor());
}

uint32_t MultiLineTextActor::getColor() const { return innerText ? innerText->getColor() : 0; }

void MultiLineTextActor::setCurrentColor(uint32_t value) {
    if (innerText)
        innerText->setCurrentColor(value);
}

uint32_t MultiLineTextActor::getCurrentColor() const {
    return innerText ? innerText->getCurrentColor() : 0;
}

std::string MultiLineTextActor::getText() const { return joinLines(lines); }

void MultiLineTextActor::setAlignment(int8_t value) {
    if (innerText)
        innerText->setAlignment(value);
    changed();
}

int8_t MultiLineTextActor::getAlignment() const {
    return innerText ? innerText->getAlignment() : TextActor::kLeftAlign;
}

bool MultiLineTextActor::wrapText(const std::string &text, std::vector<std::string> &out) {
    out.clear();
    int16_t designWidth = 0;
    int16_t designHeight = 0;
    getSize(designWidth, designHeight);
    const int32_t usable = designWidth * kUsableWidthPercent / 100;

    // The design height is in points; measuring wants the character height in pixels.
    LogFont measuring = innerText ? innerText->getFont() : LogFont();
    measuring.lfHeight = -mulDiv(measuring.lfHeight, 96, 72);

    size_t pos = 0;
    while (pos < text.size()) {
        const size_t mark = text.find(kParagraphMark, pos);
        const size_t end = mark == std::string::npos ? text.size() : mark + 2;
        size_t start = pos;
        while (start < end && text[start] == ' ')
            ++start;
        if (start == end) // a piece of blanks only keeps its blanks
            start = pos;
        std::string piece = text.substr(start, end - start);
        while (measuredWidth(measuring, piece) > usable) {
            const size_t blank = piece.rfind(' ');
            // A cut must leave something on the line, or the text would never get shorter.
            if (blank == std::string::npos || blank == 0)
                break;
            piece.erase(blank);
        }
        pos = start + piece.size();
        out.push_back(piece);
    }

    const int64_t lineHeight = measureTextExact(&measuring, "a", 1, nullptr).cy;
    const int64_t needed =
        static_cast<int64_t>(out.size()) * lineHeight * kLineSpacingPercent / 100;
    // During an undo or redo the height is the step's to restore: a growth here would be
    // discarded from the history and leave the height off by it after the step.
    if (needed > designHeight && !ChangeManager::isReplaying())
        setSize(designWidth, static_cast<int32_t>(std::min<int64_t>(needed, INT16_MAX)),
                kRecordChange);
    return true;
}

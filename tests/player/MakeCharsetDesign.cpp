// make_charset_design <folder> [--drop]: writes <folder>/charset.kvd and <folder>/showcase.kvd
// and prints their layout as JSON.
//
// charset.kvd shows each of the 27 characters Windows-1252 assigns to 0x80-0x9F and a few of
// 0xA0-0xFF in a multi-line text of its own ("stored": the text the field starts with), and
// again in a multi-line text that starts blank and gets the character from a "set multi-line
// text" action during play ("set"). Two blank fields (one of each kind) show nothing. The
// layout names each field's rectangle (stage pixels) and its byte.
//
// showcase.kvd holds the 27 characters, each followed by two blanks, in the other places text
// shows: the letters of a text with a typewriter arrival, a typewriter banner, the captions of a
// two-item menu and its items' description lines (the menu's description box shows them while
// the mouse points at the item), and multi-line texts stored and set by an action. Below them,
// each of those lines is drawn again as a plain single-line text ("...Line"), black, in the
// place's font and size: the reference the place is compared with. With --drop the places leave
// out three of their characters and the references keep them. The layout names the rectangles
// (stage pixels).

#include "document/actions/ActionKind.h"
#include "document/actions/ActionScript.h"
#include "document/banners/BannerActor.h"
#include "document/effects/EffectActor.h"
#include "document/effects/TypewriterEffect.h"
#include "document/elements/ActorContainer.h"
#include "document/elements/ActorGroup.h"
#include "document/elements/Layer.h"
#include "document/files/ModelClassFactory.h"
#include "document/menus/MenuActor.h"
#include "document/menus/MenuItem.h"
#include "document/menus/TextDecoration.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"
#include "platform/Color.h"

#include "examples/ExampleMaking.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int16_t kStageWidth = 640;
constexpr int16_t kCell = 36;
constexpr int16_t kStep = 38;
constexpr int16_t kLeft = 10;
constexpr int kPerRow = 16;
constexpr int32_t kPoints = 16;
// The set fields get their character this long after the scene starts (milliseconds).
constexpr int32_t kSetTime = 400;

// 0x80-0x9F without the five unassigned bytes, then some of 0xA0-0xFF, then a blank.
std::vector<uint8_t> bytesShown() {
    std::vector<uint8_t> bytes;
    for (int code = 0x80; code < 0xA0; ++code)
        if (code != 0x81 && code != 0x8D && code != 0x8F && code != 0x90 && code != 0x9D)
            bytes.push_back(static_cast<uint8_t>(code));
    for (const uint8_t code : {0xA9, 0xC4, 0xDF, 0xE9})
        bytes.push_back(code);
    bytes.push_back(' ');
    return bytes;
}

LogFont arial(const LogFont &from) {
    LogFont font = from;
    font.setFaceName("Arial");
    font.lfHeight = kPoints;
    font.lfWeight = 400;
    font.lfItalic = 0;
    return font;
}

MultiLineTextActor *field(Layer *layer, uint32_t colour, int16_t x, int16_t y, int16_t width,
                          int16_t height, const std::vector<std::string> &lines) {
    auto *box = new MultiLineTextActor(colour, x, y, width, height);
    TextActor *inner = box->getInnerText();
    inner->setFont(arial(inner->getFont()));
    inner->setAlignment(TextActor::kLeftAlign);
    box->setLines(lines);
    layer->appendChild(box);
    box->resetPlayState();
    return box;
}

// At kSetTime the field shows the lines instead.
void setLater(MultiLineTextActor *box, const std::vector<std::string> &lines) {
    auto *set = new ActionScript(ActionKind::SetMultilineText);
    set->setLines(lines);
    set->setStartTime(kSetTime);
    set->setTarget(box);
    box->addScript(TriggerEvent::StartOfScene, set);
}

// The main layer of a new production's only scene, white, resting on its last frame.
Layer *freshProduction(ProductionManager &manager, const char *name, int16_t height) {
    Scene *scene = examples::newProduction(manager, kStageWidth, height, name);
    scene->setBackgroundColor(platform::rgb(255, 255, 255));
    scene->setDuration(TimedContainer::kNeverEnds);
    return scene->getMainLayer();
}

bool save(ProductionManager &manager, const std::string &path) {
    return examples::saveDesign(manager, path, "make_charset_design");
}

std::string rectJson(int x, int y, int w, int h) {
    return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) + ", " +
           std::to_string(h) + "]";
}

std::string rectOf(const Actor *actor) {
    int16_t x = 0, y = 0, w = 0, h = 0;
    actor->getAbsolutePosition(x, y);
    actor->getSize(w, h);
    return rectJson(x, y, w, h);
}

// The characters the showcase's places leave out with --drop: three of each menu item's half,
// and the first three of those in the letters and the banner. Their reference lines keep them.
bool dropping = false;
bool dropped(int code, bool wholeRange) {
    const bool firstHalf = code == 0x84 || code == 0x85 || code == 0x86;
    const bool secondHalf = code == 0x93 || code == 0x94 || code == 0x95;
    return dropping && (firstHalf || (!wholeRange && secondHalf));
}

// The characters of 0x80-0x9F from `from` to `to` (bytes), each followed by two blanks. A
// place's text (`place`) leaves out what --drop drops.
std::string spaced(int from, int to, bool place = false) {
    std::string text;
    for (int code = from; code <= to; ++code) {
        if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D)
            continue;
        if (place && dropped(code, from == 0x80 && to == 0x9F))
            continue;
        if (!text.empty())
            text += "  ";
        text += static_cast<char>(code);
    }
    return text;
}

// The text actor that draws a place's line: the actor itself or its first text inside.
const TextActor *textOf(const Actor *actor) {
    if (const auto *text = dynamic_cast<const TextActor *>(actor))
        return text;
    if (const auto *container = dynamic_cast<const ActorContainer *>(actor))
        for (const Actor *child : container->getChildren())
            if (const TextActor *text = textOf(child))
                return text;
    return nullptr;
}

// The line a place shows, drawn again as a plain single-line text black on white, in the font
// and at the height of the place's text actor, its top at y: the picture the place must match,
// character for character. Returns the line's rectangle, two pixels around the text.
std::string reference(Layer *layer, const std::string &text, const TextActor &place, int16_t y) {
    int16_t width = 0, height = 0;
    place.getSize(width, height);
    auto *line = new TextActor(text, platform::rgb(0, 0, 0), 10, y, 620, height);
    line->setFont(place.getFont());
    line->setAlignment(TextActor::kLeftAlign);
    layer->appendChild(line);
    line->resetPlayState();
    return rectJson(4, y - 2, 632, height + 4);
}

// The same for a multi-line text's line: a multi-line text of its own holding just that line.
std::string reference(Layer *layer, const std::string &text, const MultiLineTextActor &place,
                      int16_t y, int16_t &height) {
    auto *line = new MultiLineTextActor(platform::rgb(0, 0, 0), 10, y, 620, 24);
    TextActor *inner = line->getInnerText();
    inner->setFont(place.getInnerText()->getFont());
    inner->setAlignment(TextActor::kLeftAlign);
    line->setLines({text});
    layer->appendChild(line);
    line->resetPlayState();
    int16_t width = 0;
    line->getSize(width, height);
    return rectJson(4, y - 2, 632, height + 4);
}

bool makeShowcase(ProductionManager &manager, const std::string &folder, std::string &layout) {
    constexpr int16_t kHeight = 420;
    // The reference lines, one under the other below the places.
    constexpr int16_t kReferenceTop = 240;
    constexpr int16_t kReferenceStep = 30;
    Layer *layer = freshProduction(manager, "Showcase", kHeight);
    const std::string every = spaced(0x80, 0x9F);
    const std::string everyShown = spaced(0x80, 0x9F, true);

    auto *letters = new TextActor(everyShown, platform::rgb(0, 110, 0), 10, 12, 620, 20);
    letters->setName("Letters");
    letters->setFont(arial(letters->getFont()));
    letters->setAlignment(TextActor::kLeftAlign);
    layer->appendChild(letters);
    letters->resetPlayState();
    examples::giveEffect(letters, 0, new TypewriterEffect, "Letters effect");
    layout += "\"showcase\": {\"letters\": " + rectJson(4, 6, 632, 32);

    // The banner's waypoints are relative to it: moving it moves the whole animation.
    auto *banner = new BannerActor(everyShown);
    banner->setName("Banner");
    banner->setStyle(static_cast<uint8_t>(BannerStyle::Typewriter));
    banner->getTextDecoration()->font = arial(banner->getTextDecoration()->font);
    banner->getTextDecoration()->normalColor = platform::rgb(160, 0, 0);
    layer->appendChild(banner);
    banner->rebuild();
    banner->setPosition(10, 50, Actor::kSetQuietly);
    banner->resetPlayState();
    layout += ", \"banner\": " + rectJson(0, 46, kStageWidth, 36);

    const std::vector<std::string> stored = {"Gr\xF6\xDF"
                                             "e 20 \x80\r\n",
                                             "na\xEFve \x96 \x93quoted\x94"};
    field(layer, platform::rgb(0, 0, 0), 10, 90, 300, 56, stored);
    MultiLineTextActor *later = field(layer, platform::rgb(0, 0, 160), 330, 90, 300, 56, {" "});
    setLater(later, stored);
    layout +=
        ", \"stored\": " + rectJson(10, 90, 300, 56) + ", \"set\": " + rectJson(330, 90, 300, 56);

    auto *menu = new MenuActor(false);
    menu->setBulletDecoration(nullptr);
    menu->textDecoration->font = arial(menu->textDecoration->font);
    const std::string halves[2] = {spaced(0x80, 0x8E), spaced(0x8F, 0x9F)};
    const std::string halvesShown[2] = {spaced(0x80, 0x8E, true), spaced(0x8F, 0x9F, true)};
    examples::setItems(menu, {halvesShown[0], halvesShown[1]});
    for (int i = 0; i < 2; ++i)
        menu->items[i]->setDescriptionLines({halvesShown[i]});
    examples::placeMenu(layer, menu, "Menu", 10, 160);
    const MultiLineTextActor *description = menu->getDescriptionText();
    const TextActor *bannerText = textOf(banner);
    if (!description || !bannerText || menu->items.size() != 2)
        return false;

    int16_t y = kReferenceTop;
    const auto next = [&y] { return std::exchange(y, y + kReferenceStep); };
    layout += ", \"lettersLine\": " + reference(layer, every, *letters, next());
    layout += ", \"bannerLine\": " + reference(layer, every, *bannerText, next());
    int16_t lineHeight = 0;
    layout += ", \"items\": [";
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const ActorGroup *group = menu->items[i]->getGroup();
        const TextActor *captionText = textOf(group);
        if (!captionText)
            return false;
        const std::string caption = reference(layer, halves[i], *captionText, next());
        const std::string descriptionLine =
            reference(layer, halves[i], *description, next(), lineHeight);
        layout += std::string(i ? ", " : "") + "{\"box\": " + rectOf(group) +
                  ", \"caption\": " + rectOf(captionText) + ", \"captionLine\": " + caption +
                  ", \"descriptionLine\": " + descriptionLine + "}";
    }
    // The description's first line, where the item's description shows.
    int16_t x = 0, top = 0;
    description->getAbsolutePosition(x, top);
    layout += "], \"description\": " + rectJson(x - 6, top - 2, 632, lineHeight + 4) + "}";
    return save(manager, folder + "/showcase.kvd");
}

} // namespace

int main(int argc, char **argv) {
    dropping = argc == 3 && std::string(argv[2]) == "--drop";
    if (argc != 2 && !dropping) {
        std::fprintf(stderr, "usage: make_charset_design <folder> [--drop]\n");
        return 2;
    }
    const std::string folder = argv[1];
    ModelClassFactory::install();
    ProductionManager manager;
    const std::vector<uint8_t> bytes = bytesShown();
    const int rows = static_cast<int>((bytes.size() + kPerRow - 1) / kPerRow);
    Layer *layer =
        freshProduction(manager, "Characters", static_cast<int16_t>(2 * rows * kStep + 3 * kLeft));

    std::string layout = "{\"fields\": [";
    for (size_t i = 0; i < bytes.size(); ++i) {
        const std::string text(1, static_cast<char>(bytes[i]));
        const auto x = static_cast<int16_t>(kLeft + int(i % kPerRow) * kStep);
        const auto row = static_cast<int>(i / kPerRow);
        const auto storedY = static_cast<int16_t>(kLeft + row * kStep);
        const auto setY = static_cast<int16_t>(kLeft + (rows + row) * kStep + kLeft);
        field(layer, platform::rgb(0, 0, 0), x, storedY, kCell, kCell, {text});
        setLater(field(layer, platform::rgb(0, 0, 160), x, setY, kCell, kCell, {" "}), {text});
        layout += std::string(i ? ", " : "") + "{\"byte\": " + std::to_string(bytes[i]) +
                  ", \"stored\": " + rectJson(x, storedY, kCell, kCell) +
                  ", \"set\": " + rectJson(x, setY, kCell, kCell) + "}";
    }
    layout += "], ";
    if (!save(manager, folder + "/charset.kvd") || !makeShowcase(manager, folder, layout))
        return 1;
    layout += "}";
    std::printf("%s\n", layout.c_str());
    return 0;
}

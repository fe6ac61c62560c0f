#pragma once
// The stage icon of a single-line text actor: the current text in the current font, fitted to
// the actor's height and placed by its alignment; a stretched or turned text is filled as a
// glyph path by the icon's renderer. Its commands: contents, font, the stretchable switch,
// natural width and the mouse-over text wizard.
//
// The icon keeps the actor's current font at the reference height (TextActor::referenceHeight)
// until the actor changes, its font is edited, or a play-time action gives the actor a
// different current font.
//
// Record (class 20032): as ColoredActorIcon; reading leaves the cached font empty.

#include "stage/ColoredActorIcon.h"

#include <memory>

class TextActor;
class TextActorIconRenderer;

namespace platform {
class Font;
}

class TextActorIcon : public ColoredActorIcon {
public:
    static constexpr int16_t classId = 20032;
    static constexpr int32_t kContentsId = 23001;
    static constexpr int32_t kFontId = 23002;
    static constexpr int32_t kTextWizardId = 23013;
    static constexpr int32_t kStretchableId = 23015;
    static constexpr int32_t kNaturalWidthId = 23016;
    // The texts the contents prompt takes (at least; a longer text keeps its length).
    static constexpr size_t kContentsLength = 198;
    // The text wizard's options: font button, mouse-over group, bold, font height and Help.
    static constexpr uint32_t kWizardFlags = 31;
    // Below this much stretch (and unturned) a text is drawn as plain text.
    static constexpr double kStretchThreshold = 0.01;

    TextActorIcon(StageRoduzCore *core, TextActor *actor);
    ~TextActorIcon() override;

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "TextActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void update(UpdateData *data) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // Sets the design width to the natural width times ratio at the design height (an undoable
    // size change; the text's width rule still applies).
    virtual void fitWidth(double ratio);
    // The design text's width at `height` times ratio, rounded half up; 2 when that is 0.
    // The height is left as it is.
    virtual void naturalWidth(int32_t &width, int32_t &height, double ratio);
    // The contents prompt: 1 when the text changed, 2 when cancelled. The width keeps its ratio
    // to the text's natural width.
    virtual int editContents(HvRoduzCore *core);
    // The font dialog without its height: 1 when the font changed, 2 when cancelled.
    virtual int editFont(HvRoduzCore *core);

    TextActor *getTextActor() const;
    TextActorIconRenderer *getRenderer() const { return renderer.get(); }
    // The cached reference-height font, or null.
    const platform::Font *getCachedFont() const { return font.get(); }
    void setCachedFont(std::unique_ptr<platform::Font> value);

private:
    // Forgets the cached font and the renderer's path.
    void forgetFont();
    // The stretch of the present design width: 1.0 without a cached font.
    double presentRatio();

    std::unique_ptr<platform::Font> font;
    std::unique_ptr<TextActorIconRenderer> renderer;
};

#pragma once
// The stage icon of a multi-line text actor: the current lines one below the other in the inner
// text's current font, aligned within the actor's width and not clipped to its rectangle. Every
// change notice of the actor wraps its design text again to the present width (which may grow
// the height once). Its commands: contents, font, and the inner text's colour, jitter and
// shadow.
//
// The icon caches the inner text's current font with its height (points) turned into pixels;
// the cache is made again when a play-time action has given the inner text another font.
//
// Record (class 20033): as ColoredActorIcon; reading leaves the cached font empty.

#include "stage/ColoredActorIcon.h"

#include <memory>
#include <string>
#include <vector>

class MultiLineTextActor;

namespace platform {
class Font;
}

class MultiLineTextActorIcon : public ColoredActorIcon {
public:
    static constexpr int16_t classId = 20033;
    static constexpr int32_t kContentsId = 23001;
    static constexpr int32_t kFontId = 23002;
    // The grey of the drop shadow, never mixed toward the background.
    static constexpr uint32_t kPlainShadowGrey = 0x808080;

    MultiLineTextActorIcon(StageRoduzCore *core, MultiLineTextActor *actor);
    ~MultiLineTextActorIcon() override;

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "MultiLineTextActorIcon"; }

    int addMenuItems(PlatformMenu &menu) override;
    // Contents, then the actor's change notice unless cancelled.
    void doubleClick(HvRoduzCore *core) override;
    // Any result but "not handled" (2) and "cancelled" (-1) sends the actor a change notice.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void update(UpdateData *data) override;
    // Also the lines that run below the rectangle, and the inner text's drop shadow.
    void adjustInvalidRect(platform::Rect &r) override;
    // The first design line in the inner text's current font, one cell as high as r.
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // The font dialog with its height (points): 1 when the font changed, 2 when cancelled.
    virtual int editFont(HvRoduzCore *core);
    // The multi-line text dialog on the joined design lines: 1 when the text was taken (and
    // wrapped into the design lines), 2 when cancelled.
    virtual int editContents(HvRoduzCore *core);
    // The cached font, made when there is none or the inner text's current font differs.
    virtual const platform::Font *ensureFont();
    // Wraps a text into a line list at the actor's width; true.
    virtual bool relayoutText(const std::string &text, std::vector<std::string> &lines);

    MultiLineTextActor *getMultiLineTextActor() const;
    const platform::Font *getCachedFont() const { return font.get(); }

private:
    std::unique_ptr<platform::Font> font;
};

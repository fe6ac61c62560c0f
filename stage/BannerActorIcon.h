#pragma once
// The stage icon of a text effect: its generated letters are drawn and moved with it but cannot
// be selected one by one. Its menu starts with "Properties...", which opens the text effects
// wizard, then offers "Ungroup..." and the actor's menu.
//
// Record (class 20302): as ActorIcon.

#include "stage/CompositeActorIcon.h"

class BannerActor;

class BannerActorIcon : public CompositeActorIcon {
public:
    static constexpr int16_t classId = 20302;
    static constexpr int32_t kPropertiesId = 23001;

    BannerActorIcon(StageRoduzCore *core, BannerActor *banner);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "BannerActorIcon"; }

    // "Properties...", then the composite's entries.
    int addMenuItems(PlatformMenu &menu) override;
    // Properties: the wizard, after which this icon may be gone (-1). Other commands as the
    // composite's, then one more change notice of the banner when it changed.
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    // The banner's text in its letters' colour and face, one character as high as the
    // rectangle, vertically centred.
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;
};

#pragma once
// The top-level icon of the stage for one layer of the scene: its members are the ordinary,
// selectable actor icons, in the layer's order. It is never selected, has no menu, cannot be
// moved, and is sorted among the stage's icons by the layer's index in its scene.
//
// Record (class 20306): as ActorIcon.

#include "stage/CompositeActorIcon.h"

class LayerIcon : public CompositeActorIcon {
public:
    static constexpr int16_t classId = 20306;
    static constexpr int32_t kSize = 32000;

    LayerIcon(StageRoduzCore *core, Actor *layer);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "LayerIcon"; }

    int addMenuItems(PlatformMenu &menu) override { return 0; }
    // The union of the children's rectangles; (0, 0, 0, 0) without children.
    platform::Rect getRect() const override;
    // The layer's index in its scene.
    int32_t getSortKey() const override;
    // The members, unclipped, without displacement and without path lines.
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    uint32_t getFlags() const override { return 0; }
    bool fitsChildren() const override { return false; }
    bool recalcBounds() override { return false; }
    bool childrenActive() const override { return true; }
    // The layer's actors lie in the layer's own coordinates.
    platform::Point memberOffset() const override { return platform::Point{0, 0}; }
    // The program's sheet picture, moved 9 right and 3 up from the rectangle's corner.
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;
};

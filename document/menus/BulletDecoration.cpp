/*
 * Writes and reads the bullet's record, reports the room the bullet needs, and builds it. build
 * draws a clone of a stock shape from the production manager. When the stored index names no
 * shape, it falls back to the circle. Records older than version 83 read with shape 0.
 */
#include "document/menus/BulletDecoration.h"

#include "document/elements/Actor.h"
#include "document/elements/ColoredActor.h"
#include "document/production/ProductionManager.h"
#include "document/shapes/StockShapeLibrary.h"
#include "trov/ObjInputStream.h"
#include "trov/ObjOutputStream.h"

namespace {

// The format version that added the shape index.
constexpr uint16_t kVersionWithShapeIndex = 83;

} // namespace

// The default delegates to the two-argument constructor with white and the left side.
BulletDecoration::BulletDecoration() : BulletDecoration(0xFFFFFF, kLeft) {}

BulletDecoration::BulletDecoration(uint32_t color, uint8_t side) : side(side), color(color) {}

BulletDecoration::BulletDecoration(ObjInputStream &in) : ItemDecoration(in) {}

// Record: side uint8; color uint32 (RGB); shapeIndex int16 (since 83; below: 0).
void BulletDecoration::write(ObjOutputStream &out) const {
    out << side;
    out << ColoredActor::toRgb(color);
    out << shapeIndex;
}

void BulletDecoration::read(ObjInputStream &in) {
    in >> side;
    in >> color;
    // Records from before version 83 carry no index and read as shape 0.
    shapeIndex = 0;
    if (in.getVersion() >= kVersionWithShapeIndex)
        in >> shapeIndex;
}

int32_t BulletDecoration::bulletSize(const LogFont &captionFont) {
    // The result is truncated: a 12-point caption is 16 pixels, and 16 × 0.35 = 5.6 gives a bullet
    // of 5.
    return static_cast<int32_t>(pointsToPixels(captionFont.lfHeight) * 0.35);
}

int32_t BulletDecoration::space(const ItemLayout &item, int sideAsked) const {
    const uint8_t drawn = drawnSide();
    // Only the drawn side asks for room; a 12-point caption needs 5 + 10 = 15 pixels there.
    if ((drawn == kLeft && sideAsked == kLeftSide) || (drawn == kRight && sideAsked == kRightSide))
        return bulletSize(item.captionFont) + menuMargin;
    return 0;
}

Actor *BulletDecoration::build(const ItemLayout &item) {
    ProductionManager *manager = getProductionManager();
    StockShapeLibrary *library = manager ? manager->getStockShapes() : nullptr;
    // A shape index outside the stock shapes (another program's file) draws the circle.
    Actor *stock = library ? library->getShape(shapeIndex) : nullptr;
    // The circle fallback is tried only when a library exists; with no library, build returns
    // null.
    if (!stock && library)
        stock = library->getShape(StockShapeLibrary::kCircle);
    Actor *bullet = stock ? stock->clone() : nullptr;
    if (!bullet)
        return nullptr;
    const int32_t size = bulletSize(item.captionFont);
    // Centres the bullet in the item height: by=0, itemHeight=18 and size=5 give 9 − 2 = 7.
    const int32_t top = item.by + item.itemHeight / 2 - size / 2;
    // A left bullet sits menuMargin in from the box; a right bullet starts at textRight.
    const int32_t left = drawnSide() == kLeft ? item.bx + menuMargin : item.textRight;
    bullet->setPosition(left, top, Actor::kSetQuietly);
    bullet->setSize(size, size, Actor::kSetQuietly);
    bullet->setColor(color);
    return bullet;
}

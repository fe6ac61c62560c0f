#pragma once
// The exporter of an image actor: a rectangle of the actor's design size filled with its
// picture. A JPEG file goes into the movie unchanged (DefineBitsJPEG2); a single-image GIF
// becomes a colour-mapped bitmap (DefineBitsLossless, or DefineBitsLossless2 when a colour it
// uses is transparent). A file that cannot be used is reported in the warnings and drawn as a
// half-transparent red rectangle. The placement (matrix, intensity, visibility) is the base's.

#include "exporter/run/ElementExporter.h"

#include <cstdint>
#include <string>
#include <vector>

class SwfDefineShape3;

class ImageExporter : public ElementExporter {
public:
    explicit ImageExporter(Actor *element);
    ~ImageExporter() override;

    // The shape, with the fill the designed file name's extension chooses (".jpg", ".gif" or
    // ".png" found anywhere in it, ignoring case, in that order; with none the shape stays
    // empty), installed at the depth.
    void define(int32_t depth) override;

    // Each adds the shape's one fill style and its rectangle records, and answers whether the
    // picture was used (false: the red fill, with a warning).
    virtual bool addJpegFill(const std::string &fileName, SwfDefineShape3 &shape);
    virtual bool addPngFill(const std::string &fileName, SwfDefineShape3 &shape);
    virtual bool addGifFill(const std::string &fileName, SwfDefineShape3 &shape);

    // The bytes of the JPEG file the movie embeds.
    const std::vector<uint8_t> &getJpegData() const { return jpegData; }

    // The bitmap fill's 16.16 scale for a side of sizeTwips showing bitmapPixels pixels (a
    // bitmap pixel is one twip before scaling), truncated toward zero and clamped to the field.
    static int32_t bitmapScale(int32_t sizeTwips, int32_t bitmapPixels);

private:
    // The design size in twips.
    int32_t widthTwips() const;
    int32_t heightTwips() const;
    void addBitmapFill(SwfDefineShape3 &shape, uint16_t bitmapId, int32_t bitmapWidth,
                       int32_t bitmapHeight);
    bool addRedFill(SwfDefineShape3 &shape);
    void addRectangleRecords(SwfDefineShape3 &shape, uint32_t fillIndex);

    std::vector<uint8_t> jpegData;
};

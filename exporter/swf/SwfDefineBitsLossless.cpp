/*
 * Each constructor writes its colour table into a scratch writer, as RGB or RGBA, and passes those
 * bytes to build. build checks the size, the colour count and every pixel index, then joins the
 * table and the padded rows into one buffer and compresses it once. writeBody writes only the
 * stored header fields and the compressed block, so the raw pixels are not kept after
 * construction.
 */
#include "exporter/swf/SwfDefineBitsLossless.h"

#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfException.h"
#include "exporter/swf/SwfRange.h"
#include "platform/Compress.h"

SwfDefineBitsLossless::SwfDefineBitsLossless(int32_t width, int32_t height,
                                             const std::vector<SwfRgb> &colors,
                                             const std::vector<uint8_t> &pixels)
    : alpha(false) {
    SwfBitWriter table;
    for (const SwfRgb &color : colors)
        color.write(table);
    build(width, height, colors.size(), table.bytes(), pixels);
}

SwfDefineBitsLossless::SwfDefineBitsLossless(int32_t width, int32_t height,
                                             const std::vector<SwfRgba> &colors,
                                             const std::vector<uint8_t> &pixels)
    : alpha(true) {
    SwfBitWriter table;
    for (const SwfRgba &color : colors)
        color.write(table);
    build(width, height, colors.size(), table.bytes(), pixels);
}

void SwfDefineBitsLossless::build(int32_t width, int32_t height, size_t colorCount,
                                  const std::vector<uint8_t> &table,
                                  const std::vector<uint8_t> &pixels) {
    widthValue = SwfRange::requireU16(width, "bitmap width");
    heightValue = SwfRange::requireU16(height, "bitmap height");
    // The count is stored minus one so that 256 colours fit the byte: 256 becomes 255 and 1
    // becomes 0.
    tableSizeMinusOne = static_cast<uint8_t>(
        SwfRange::require(static_cast<int64_t>(colorCount), 1, 256, "bitmap colour count") - 1);
    // The pixel count is checked before the loop, so the indexing below cannot read past the end
    // of pixels.
    if (pixels.size() != size_t{widthValue} * heightValue)
        throw SwfException("A bitmap's pixels do not match its size.");
    // Rows are rounded up to 4 bytes. A width of 5 gives a stride of 8, so 3 zero bytes follow
    // each row; a width of 8 needs no padding.
    const size_t stride = (size_t{widthValue} + 3) / 4 * 4;
    // The buffer starts as a copy of the table, so the table comes before the rows inside the same
    // compressed stream.
    std::vector<uint8_t> data(table);
    data.reserve(table.size() + stride * heightValue);
    for (size_t row = 0; row < heightValue; ++row) {
        for (size_t column = 0; column < widthValue; ++column) {
            uint8_t index = pixels[row * widthValue + column];
            // The index is a byte, so with 256 colours this check never fires; with fewer colours
            // any index at or above the count is refused.
            if (index >= colorCount)
                throw SwfException("A bitmap pixel names a colour outside its table.");
            data.push_back(index);
        }
        data.insert(data.end(), stride - widthValue, uint8_t{0});
    }
    compressed = platform::compressZlib(data.data(), data.size());
}

void SwfDefineBitsLossless::writeBody(SwfBitWriter &out) const {
    out.writeU16(characterId());
    out.writeU8(kColorMapped8);
    out.writeU16(widthValue);
    out.writeU16(heightValue);
    out.writeU8(tableSizeMinusOne);
    out.writeBytes(compressed);
}

/*
 * Reads an image file whole, recognises GIF by its "GIF" signature and JPEG by the bytes FF D8,
 * and decodes either into one colour value per pixel, row by row from the top. GIF palette indices
 * become colours here, and interlaced rows are put back in picture order. An opacity array, made
 * only when needed, marks the pixels of the GIF's transparent index. Failures from a missing name,
 * an unreadable file, an unknown signature or the decoders are thrown as ImageReadFailure, with
 * the reason kept apart from the fixed message.
 */
#include "stage/TExtendedDib.h"

#include "document/media/MediaPath.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "platform/JpegFile.h"

#include <fstream>
#include <utility>

namespace {

// The what() text shared by every ImageReadFailure, whatever the reason.
const char *const kReadFailureText = "GDI file read failure";

// The size is measured by seeking to the end. A size the stream cannot report, or one above
// kMaxFileBytes, throws before any buffer is allocated. An empty file gives an empty vector
// without a read, which the constructor then refuses as neither GIF nor JPEG.
std::vector<uint8_t> readWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ImageReadFailure("cannot open " + path);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0)
        throw ImageReadFailure("cannot read " + path);
    if (size > TExtendedDib::kMaxFileBytes)
        throw ImageReadFailure("file too large: " + path);
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char *>(bytes.data()), size))
        throw ImageReadFailure("cannot read " + path);
    return bytes;
}

// The file row that holds picture row `row` of an interlaced GIF of `height` rows: the file
// stores rows 0, 8, 16, ... then 4, 12, ... then 2, 6, ... then the odd rows.
int32_t interlacedFileRow(int32_t row, int32_t height) {
    // Row counts of the first three passes. For height 10: pass1 = 2 (rows 0, 8), pass2 = 1 (row
    // 4) and pass3 = 2 (rows 2, 6). Picture row 6 is then file row 2 + 1 + 6/4 = 4, and row 5 is
    // file row 2 + 1 + 2 + 5/2 = 7.
    const int32_t pass1 = (height + 7) / 8;
    const int32_t pass2 = (height + 3) / 8;
    const int32_t pass3 = (height + 1) / 4;
    if (row % 8 == 0)
        return row / 8;
    if (row % 8 == 4)
        return pass1 + row / 8;
    if (row % 4 == 2)
        return pass1 + pass2 + row / 4;
    return pass1 + pass2 + pass3 + row / 2;
}

} // namespace

// The default constructor leaves reason() empty.
ImageReadFailure::ImageReadFailure() : std::runtime_error(kReadFailureText) {}

ImageReadFailure::ImageReadFailure(std::string reason)
    : std::runtime_error(kReadFailureText), why(std::move(reason)) {}

TExtendedDib::TExtendedDib(const std::string &designFolder, const std::string &fileName) {
    const std::string path = findMediaFile(designFolder, fileName);
    // An empty path from findMediaFile means no file answers to the name.
    if (path.empty())
        throw ImageReadFailure("no file for \"" + fileName + "\"");
    const std::vector<uint8_t> bytes = readWholeFile(path);
    // Only the leading signature bytes choose the decoder; the file name's extension is never
    // consulted.
    if (bytes.size() >= 4 && bytes[0] == 'G' && bytes[1] == 'I' && bytes[2] == 'F')
        decodeGif(bytes);
    else if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
        decodeJpeg(bytes);
    else
        throw ImageReadFailure("neither GIF nor JPEG: " + path);
}

TExtendedDib::~TExtendedDib() = default;

void TExtendedDib::decodeGif(const std::vector<uint8_t> &bytes) {
    platform::GifImage gif;
    std::string error;
    if (!platform::readGif(bytes.data(), bytes.size(), gif, error))
        throw ImageReadFailure(error);
    imageWidth = gif.width;
    imageHeight = gif.height;
    bits.resize(size_t(imageWidth) * size_t(imageHeight));
    for (int32_t y = 0; y < imageHeight; ++y) {
        // Interlaced or not, each output row is copied from the file row that holds it.
        const int32_t fileRow = gif.interlaced ? interlacedFileRow(y, imageHeight) : y;
        const uint8_t *source = gif.pixels.data() + size_t(fileRow) * size_t(imageWidth);
        uint32_t *target = bits.data() + size_t(y) * size_t(imageWidth);
        for (int32_t x = 0; x < imageWidth; ++x) {
            const uint8_t *entry = gif.colorMap.data() + size_t(source[x]) * 3;
            target[x] = platform::rgb(entry[0], entry[1], entry[2]);
            // The palette colour is stored even for a transparent pixel. The opacity array is
            // made, all 1, only at the first transparent pixel, so a GIF without one keeps it
            // empty.
            if (source[x] == gif.transparentIndex) {
                if (opacity.empty())
                    opacity.assign(bits.size(), 1);
                opacity[size_t(y) * size_t(imageWidth) + size_t(x)] = 0;
            }
        }
    }
}

void TExtendedDib::decodeJpeg(const std::vector<uint8_t> &bytes) {
    platform::JpegImage jpeg;
    std::string error;
    if (!platform::readJpeg(bytes.data(), bytes.size(), jpeg, error))
        throw ImageReadFailure(error);
    imageWidth = jpeg.width;
    imageHeight = jpeg.height;
    bits.resize(size_t(imageWidth) * size_t(imageHeight));
    // The decoder gives three bytes a pixel (red, green, blue) in the same row order. A JPEG never
    // gets an opacity array.
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = platform::rgb(jpeg.rgb[i * 3], jpeg.rgb[i * 3 + 1], jpeg.rgb[i * 3 + 2]);
}

uint32_t TExtendedDib::pixelAt(int32_t x, int32_t y) const {
    // Outside the picture the answer is 0 rather than any stored colour.
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight)
        return 0;
    return bits[size_t(y) * size_t(imageWidth) + size_t(x)];
}

bool TExtendedDib::isOpaqueAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= imageWidth || y >= imageHeight)
        return false;
    return opacity.empty() || opacity[size_t(y) * size_t(imageWidth) + size_t(x)] != 0;
}

void TExtendedDib::draw(platform::Canvas &canvas, const platform::Rect &target) const {
    // With no transparent pixel, the canvas gets null in place of the opacity array.
    canvas.drawImage(target, imageWidth, imageHeight, bits.data(), bits.size(),
                     opacity.empty() ? nullptr : opacity.data());
}

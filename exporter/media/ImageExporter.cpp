/*
 * Exports an image actor as a shape of its design size, centred on its origin and filled with its
 * designed image file. A JPEG's bytes become a DefineBitsJpeg2, and a single-image GIF becomes a
 * colour-mapped DefineBitsLossless. An unreadable file, a progressive JPEG or a PNG gets a
 * half-transparent red fill with a warning. Each bitmap tag is added to the movie before define
 * installs the shape that is filled with it.
 */
#include "exporter/media/ImageExporter.h"

#include "document/media/ImageActor.h"
#include "exporter/media/GifLossless.h"
#include "exporter/media/JpegHeaderScan.h"
#include "exporter/media/MediaFileReader.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfDefineBitsJpeg2.h"
#include "exporter/swf/SwfDefineBitsLossless.h"
#include "exporter/swf/SwfDefineShape3.h"
#include "exporter/swf/SwfRange.h"

#include <algorithm>
#include <cctype>

namespace {

const SwfRgba kUnusableRed{255, 0, 0, 128};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string couldNotOpen(const std::string &fileName) {
    return "The image file: '" + fileName + "' could not be opened.\n";
}

} // namespace

ImageExporter::ImageExporter(Actor *element) : ElementExporter(element) {}

ImageExporter::~ImageExporter() = default;

int32_t ImageExporter::widthTwips() const {
    // The design size is cut to whole pixels before the twips conversion, so a width of 100.7 is
    // taken as 100 pixels.
    return static_cast<int32_t>(designSize().width) * SwfTwips::kPerPixel;
}

int32_t ImageExporter::heightTwips() const {
    return static_cast<int32_t>(designSize().height) * SwfTwips::kPerPixel;
}

// Gives the fixed-point scale that stretches a bitmap of that many pixels over sizeTwips: 2000
// twips over 100 pixels gives 20 times kOne. A bitmap of zero or fewer pixels gets a scale of one.
int32_t ImageExporter::bitmapScale(int32_t sizeTwips, int32_t bitmapPixels) {
    if (bitmapPixels <= 0)
        return SwfFixed16::kOne;
    const int64_t scale = static_cast<int64_t>(sizeTwips) * SwfFixed16::kOne / bitmapPixels;
    return SwfRange::clampS32(scale, "bitmap fill scale");
}

void ImageExporter::define(int32_t depth) {
    const int32_t w = widthTwips();
    const int32_t h = heightTwips();
    // The bounds are centred on the origin; an odd size loses a twip, so 2001 twips span -1000 to
    // 1000.
    auto shape = std::make_unique<SwfDefineShape3>(
        SwfRect{SwfTwips(-(w / 2)), SwfTwips(w / 2), SwfTwips(-(h / 2)), SwfTwips(h / 2)});
    // The designed file: set-image actions change only what the studio shows at play time.
    const std::string &fileName = static_cast<ImageActor *>(element)->getFileName();
    const std::string lower = lowerCase(fileName);
    // The extension is found anywhere in the lowercased name and is tested in the order jpg, gif,
    // png. A name that matches none of them leaves the shape without fill or edges.
    if (lower.find(".jpg") != std::string::npos)
        addJpegFill(fileName, *shape);
    else if (lower.find(".gif") != std::string::npos)
        addGifFill(fileName, *shape);
    else if (lower.find(".png") != std::string::npos)
        addPngFill(fileName, *shape);
    install(std::move(shape), depth);
}

bool ImageExporter::addJpegFill(const std::string &fileName, SwfDefineShape3 &shape) {
    SwfExportHost &host = session().getHost();
    std::vector<uint8_t> bytes;
    if (!MediaFileReader::read(fileName, bytes)) {
        host.addWarning(couldNotOpen(fileName));
        return addRedFill(shape);
    }
    int32_t width = 0;
    int32_t height = 0;
    std::string problem;
    const int scan = scanJpegHeader(bytes, false, width, height, &problem);
    // Progressive files and files without a positive size are refused with a red fill and a
    // warning, and their bytes never reach the movie.
    if (scan == kJpegProgressive) {
        host.addWarning("The JPEG image '" + fileName +
                        "' uses progressive encoding which is not supported by Flash. Use an "
                        "image editing tool to resave the image with standard encoding.");
        return addRedFill(shape);
    }
    if (scan == kJpegMalformed || width <= 0 || height <= 0) {
        // When the scan leaves problem empty, the warning gives this default reason instead.
        if (problem.empty())
            problem = "It has no frame header with the picture's size";
        host.addWarning("The JPEG image '" + fileName + "' could not be read (" + problem +
                        "). Use an image editing tool to resave the image.\n");
        return addRedFill(shape);
    }
    // A copy is kept in jpegData before the bytes are moved into the bitmap tag.
    jpegData = bytes;
    auto bitmap = std::make_unique<SwfDefineBitsJpeg2>(std::move(bytes));
    // The id is read before the move hands the tag over to the movie.
    const uint16_t id = bitmap->characterId();
    session().getMovie().add(std::move(bitmap));
    addBitmapFill(shape, id, width, height);
    return true;
}

bool ImageExporter::addGifFill(const std::string &fileName, SwfDefineShape3 &shape) {
    SwfExportHost &host = session().getHost();
    std::vector<uint8_t> bytes;
    if (!MediaFileReader::read(fileName, bytes)) {
        host.addWarning(couldNotOpen(fileName));
        return addRedFill(shape);
    }
    std::optional<GifLossless> gif = readGifForLossless(bytes);
    if (!gif) {
        host.addWarning("The image file: '" + fileName +
                        "' could not be procesed. It is most likely an animated GIF with "
                        "multiple frames. Please use an image editor to resave as a single "
                        "frame GIF.");
        return addRedFill(shape);
    }
    // The row padding is dropped, leaving width bytes per row for the bitmap.
    std::vector<uint8_t> pixels;
    pixels.reserve(static_cast<size_t>(gif->width) * gif->height);
    for (int32_t row = 0; row < gif->height; ++row) {
        auto from = gif->rows.begin() + static_cast<std::ptrdiff_t>(row) * gif->stride;
        pixels.insert(pixels.end(), from, from + gif->width);
    }
    std::unique_ptr<SwfDefineBitsLossless> bitmap;
    if (gif->hasAlpha) {
        std::vector<SwfRgba> table;
        for (int32_t i = 0; i < gif->tableSize; ++i) {
            // Entries are 4 bytes apart with alpha and 3 bytes apart without, as
            // readGifForLossless laid them out.
            const uint8_t *entry = gif->table.data() + static_cast<size_t>(i) * 4;
            table.push_back(SwfRgba{entry[0], entry[1], entry[2], entry[3]});
        }
        bitmap = std::make_unique<SwfDefineBitsLossless>(gif->width, gif->height, table, pixels);
    } else {
        std::vector<SwfRgb> table;
        for (int32_t i = 0; i < gif->tableSize; ++i) {
            const uint8_t *entry = gif->table.data() + static_cast<size_t>(i) * 3;
            table.push_back(SwfRgb{entry[0], entry[1], entry[2]});
        }
        bitmap = std::make_unique<SwfDefineBitsLossless>(gif->width, gif->height, table, pixels);
    }
    const uint16_t id = bitmap->characterId();
    session().getMovie().add(std::move(bitmap));
    addBitmapFill(shape, id, gif->width, gif->height);
    return true;
}

bool ImageExporter::addPngFill(const std::string &fileName, SwfDefineShape3 &shape) {
    session().getHost().addWarning("The image file '" + fileName +
                                   "' is a PNG file.\nPNG format images are not yet supported.");
    return addRedFill(shape);
}

void ImageExporter::addBitmapFill(SwfDefineShape3 &shape, uint16_t bitmapId, int32_t bitmapWidth,
                                  int32_t bitmapHeight) {
    const int32_t w = widthTwips();
    const int32_t h = heightTwips();
    // The fill matrix moves the bitmap's corner to the shape's top-left corner and scales it to
    // fill the full w by h twips.
    SwfMatrix matrix = SwfMatrix::translation(SwfTwips(-(w / 2)), SwfTwips(-(h / 2)));
    matrix.setScale(SwfFixed16::fromRaw(bitmapScale(w, bitmapWidth)),
                    SwfFixed16::fromRaw(bitmapScale(h, bitmapHeight)));
    addRectangleRecords(
        shape, shape.addBitmapFill(SwfDefineShape3::BitmapFill::Clipped, bitmapId, matrix));
}

bool ImageExporter::addRedFill(SwfDefineShape3 &shape) {
    // Returns false so that the caller can tell the image was not used.
    addRectangleRecords(shape, shape.addSolidFill(kUnusableRed));
    return false;
}

// Traces the rectangle from the top-right corner: left, down, right, then up back to the start, so
// the path closes around the given fill.
void ImageExporter::addRectangleRecords(SwfDefineShape3 &shape, uint32_t fillIndex) {
    const int32_t w = widthTwips();
    const int32_t h = heightTwips();
    SwfShape::StyleChange start;
    start.moves = true;
    start.moveX = SwfTwips(w / 2);
    start.moveY = SwfTwips(-h / 2);
    start.fillStyle0 = fillIndex;
    SwfShape &records = shape.shape();
    records.styleChange(start);
    records.straightEdge(SwfTwips(-w), SwfTwips(0));
    records.straightEdge(SwfTwips(0), SwfTwips(h));
    records.straightEdge(SwfTwips(w), SwfTwips(0));
    records.straightEdge(SwfTwips(0), SwfTwips(-h));
    records.end();
}

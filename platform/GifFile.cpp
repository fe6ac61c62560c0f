/*
 * Decodes and encodes GIF images held in memory through giflib's callback interface.
 * readFromMemory feeds the decoder from a MemoryInput cursor, and writeToMemory appends the
 * encoder's output to a byte vector. readGif walks the records up to the terminator and keeps a
 * control block's transparent index for the image that follows. It decodes only the first image
 * and skips the data of later ones while counting them. writeGif checks the image, builds a
 * power-of-two colour map and writes the screen descriptor once, then an optional control block
 * and all rows for each copy.
 */
#include "platform/GifFile.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

struct MemoryInput {
    const uint8_t *data;
    size_t size;
    size_t position;
};

int readFromMemory(GifFileType *gif, GifByteType *buffer, int length) {
    auto *input = static_cast<MemoryInput *>(gif->UserData);
    const size_t left = input->size - input->position;
    // A negative length counts as zero, and count is capped by what remains: with 10 bytes left
    // and 16 asked, 10 are copied and the next call returns 0. Position therefore never passes
    // size.
    const size_t count = std::min(left, static_cast<size_t>(std::max(length, 0)));
    // Nothing left (an empty input may have no bytes at all, only a null pointer).
    if (count == 0)
        return 0;
    std::memcpy(buffer, input->data + input->position, count);
    input->position += count;
    return static_cast<int>(count);
}

int writeToMemory(GifFileType *gif, const GifByteType *buffer, int length) {
    auto *output = static_cast<std::vector<uint8_t> *>(gif->UserData);
    // Every byte giflib hands over is appended and reported as written, so the encoder never sees
    // a short write.
    output->insert(output->end(), buffer, buffer + length);
    return length;
}

// Closes the decoder whatever way reading ends.
struct DecoderCloser {
    GifFileType *gif;
    ~DecoderCloser() {
        // The close error is discarded, because the result of reading is already settled when the
        // closer runs.
        int error = 0;
        if (gif)
            DGifCloseFile(gif, &error);
    }
};

std::string gifError(int code) {
    const char *text = GifErrorString(code);
    return text ? text : "unknown GIF error";
}

// The rows of an interlaced image in file order: every 8th from 0, every 8th from 4, every 4th
// from 2, every 2nd from 1.
std::vector<int32_t> interlaceOrder(int32_t height) {
    std::vector<int32_t> rows;
    const int32_t starts[] = {0, 4, 2, 1};
    const int32_t steps[] = {8, 8, 4, 2};
    // For a height of 10 the passes give 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. Each row
    // appears exactly once, since the passes take rows that are 0 or 4 modulo 8, 2 modulo 4, and
    // odd.
    for (int pass = 0; pass < 4; ++pass)
        for (int32_t row = starts[pass]; row < height; row += steps[pass])
            rows.push_back(row);
    return rows;
}

} // namespace

bool readGif(const uint8_t *data, size_t size, GifImage &image, std::string &error) {
    // The output is reset first, so nothing from an earlier image survives into this call.
    image = GifImage();
    if (!data || size == 0) {
        error = "the file is empty";
        return false;
    }
    MemoryInput input{data, size, 0};
    int code = 0;
    GifFileType *gif = DGifOpen(&input, readFromMemory, &code);
    if (!gif) {
        error = gifError(code);
        return false;
    }
    DecoderCloser closer{gif};

    // A control block applies to the image after it. The index waits here and is reset to -1 after
    // each image, so it never carries over to a later one.
    int pendingTransparent = -1;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    do {
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) {
            error = gifError(gif->Error);
            return false;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int extensionCode = 0;
            GifByteType *block = nullptr;
            if (DGifGetExtension(gif, &extensionCode, &block) == GIF_ERROR) {
                error = gifError(gif->Error);
                return false;
            }
            bool first = true;
            while (block) {
                // Only the first sub-block of a graphics control extension is parsed, and only
                // when its length byte block[0] is at least 4, the bytes DGifExtensionToGCB reads
                // from block + 1. Later sub-blocks are stepped through until giflib returns a null
                // block.
                if (first && extensionCode == GRAPHICS_EXT_FUNC_CODE && block[0] >= 4) {
                    GraphicsControlBlock control;
                    if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                        pendingTransparent = control.TransparentColor;
                }
                first = false;
                if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
                    error = gifError(gif->Error);
                    return false;
                }
            }
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) == GIF_ERROR) {
                error = gifError(gif->Error);
                return false;
            }
            const GifImageDesc &desc = gif->Image;
            ++image.imageCount;
            if (image.imageCount == 1) {
                if (desc.Width <= 0 || desc.Height <= 0) {
                    error = "the image is empty";
                    return false;
                }
                // The product is taken in 64 bits, so it cannot overflow before the comparison;
                // 4096 x 4096 equals the limit and still passes.
                if (static_cast<int64_t>(desc.Width) * desc.Height > kMaxGifPixels) {
                    error = "the image is too large";
                    return false;
                }
                image.width = desc.Width;
                image.height = desc.Height;
                image.interlaced = desc.Interlace;
                image.transparentIndex = pendingTransparent;
                // The image's own map wins over the screen map. Without either, or without
                // colours, the whole map stays black; a map with more than 256 entries is cut to
                // 256.
                const ColorMapObject *map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
                image.colorMap.assign(GifImage::kMapEntries * 3, 0);
                if (map && map->Colors) {
                    const int count = std::min(map->ColorCount, GifImage::kMapEntries);
                    for (int i = 0; i < count; ++i) {
                        image.colorMap[i * 3] = map->Colors[i].Red;
                        image.colorMap[i * 3 + 1] = map->Colors[i].Green;
                        image.colorMap[i * 3 + 2] = map->Colors[i].Blue;
                    }
                }
                image.pixels.assign(static_cast<size_t>(desc.Width) * desc.Height, 0);
                for (int32_t row = 0; row < desc.Height; ++row) {
                    // Rows are read straight into place in the order giflib delivers them, so an
                    // interlaced image is stored in interlace order, not top to bottom.
                    if (DGifGetLine(gif,
                                    image.pixels.data() + static_cast<size_t>(row) * desc.Width,
                                    desc.Width) == GIF_ERROR) {
                        error = gifError(gif->Error);
                        return false;
                    }
                }
            } else {
                // Later images are only counted: their data is skipped block by block.
                int codeSize = 0;
                GifByteType *block = nullptr;
                if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) {
                    error = gifError(gif->Error);
                    return false;
                }
                while (block) {
                    if (DGifGetCodeNext(gif, &block) == GIF_ERROR) {
                        error = gifError(gif->Error);
                        return false;
                    }
                }
            }
            pendingTransparent = -1;
        }
    } while (type != TERMINATE_RECORD_TYPE);

    if (image.imageCount == 0) {
        error = "the file holds no image";
        return false;
    }
    return true;
}

std::vector<uint8_t> writeGif(const GifImage &image, int colourCount, int copies) {
    // The map must hold at least colourCount RGB triples, and pixels must be exactly width x
    // height. Anything else throws before giflib is touched.
    if (colourCount < 2 || colourCount > GifImage::kMapEntries ||
        image.colorMap.size() < static_cast<size_t>(colourCount) * 3 || image.width <= 0 ||
        image.height <= 0 || image.pixels.size() != static_cast<size_t>(image.width) * image.height)
        throw std::runtime_error("writeGif: bad image");
    int mapSize = 2;
    // The map size is the smallest power of two not below colourCount: 5 colours give 8, 2 give 2,
    // and 256 stay 256.
    while (mapSize < colourCount)
        mapSize *= 2;
    std::vector<GifColorType> colours(mapSize, GifColorType{0, 0, 0});
    for (int i = 0; i < colourCount; ++i)
        colours[i] = GifColorType{image.colorMap[i * 3], image.colorMap[i * 3 + 1],
                                  image.colorMap[i * 3 + 2]};

    std::vector<uint8_t> out;
    int code = 0;
    GifFileType *gif = EGifOpen(&out, writeToMemory, &code);
    if (!gif)
        throw std::runtime_error("writeGif: " + gifError(code));
    // The encoder is closed before throwing, and its own close error is ignored because the
    // message already names the failing step.
    auto fail = [&](const char *what) {
        int ignored = 0;
        EGifCloseFile(gif, &ignored);
        throw std::runtime_error(std::string("writeGif: ") + what);
    };
    ColorMapObject *map = GifMakeMapObject(mapSize, colours.data());
    if (!map)
        fail("no colour map");
    const bool withControl = image.transparentIndex >= 0;
    // Only GIF89a carries the control extension that holds a transparent index, so the version
    // follows withControl.
    EGifSetGifVersion(gif, withControl);
    const int put = EGifPutScreenDesc(gif, image.width, image.height, 8, 0, map);
    // The map is freed right after the call whatever its result, so the failure path below does
    // not free it again.
    GifFreeMapObject(map);
    if (put == GIF_ERROR)
        fail("screen descriptor");
    // With copies of 0 or less, no image is written: only the screen descriptor and the trailer
    // written by the close.
    for (int copy = 0; copy < copies; ++copy) {
        if (withControl) {
            GraphicsControlBlock control;
            control.DisposalMode = DISPOSAL_UNSPECIFIED;
            control.UserInputFlag = false;
            control.DelayTime = 0;
            control.TransparentColor = image.transparentIndex;
            GifByteType block[4];
            const size_t length = EGifGCBToExtension(&control, block);
            if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) ==
                GIF_ERROR)
                fail("graphics control block");
        }
        if (EGifPutImageDesc(gif, 0, 0, image.width, image.height, image.interlaced, nullptr) ==
            GIF_ERROR)
            fail("image descriptor");
        std::vector<int32_t> rows;
        // Pixels are held top to bottom, while an interlaced image's lines go out pass by pass, so
        // their rows are taken in interlaceOrder; otherwise rows go plainly from the top.
        if (image.interlaced) {
            rows = interlaceOrder(image.height);
        } else {
            for (int32_t row = 0; row < image.height; ++row)
                rows.push_back(row);
        }
        std::vector<GifPixelType> line(image.width);
        for (int32_t row : rows) {
            std::copy_n(image.pixels.begin() + static_cast<size_t>(row) * image.width, image.width,
                        line.begin());
            if (EGifPutLine(gif, line.data(), image.width) == GIF_ERROR)
                fail("pixels");
        }
    }
    // Closing writes the trailer into out, so out is complete only once this succeeds.
    if (EGifCloseFile(gif, &code) == GIF_ERROR)
        throw std::runtime_error("writeGif: " + gifError(code));
    return out;
}

} // namespace platform

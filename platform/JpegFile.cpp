/*
 * Encodes and decodes JPEG images in memory with libjpeg, and turns its fatal errors into a
 * longjmp back to the calling function. ErrorExit bundles libjpeg's error manager with a jump
 * buffer, so onError can reach the buffer through info->err. Both functions install it and set the
 * jump point before creating the codec. After a jump they destroy the codec and report the
 * failure, as an exception when writing or as false with a message when reading.
 */
#include "platform/JpegFile.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <csetjmp>
#include <stdexcept>

namespace platform {

namespace {

struct ErrorExit {
    // This must stay the first member, because onError casts the error manager pointer back to the
    // whole ErrorExit.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto *exit = reinterpret_cast<ErrorExit *>(info->err);
    std::longjmp(exit->jump, 1);
}

// Warnings (a truncated file among them) end the decoding too: a damaged file shows no image
// rather than a half-grey one.
void onMessage(j_common_ptr info, int level) {
    // libjpeg reports warnings with level -1 and traces with 0 and up, so only warnings end the
    // work.
    if (level < 0)
        onError(info);
}

} // namespace

std::vector<uint8_t> writeJpeg(int width, int height, const std::vector<uint8_t> &rgb, int quality,
                               bool progressive) {
    if (width <= 0 || height <= 0 || quality < 1 || quality > 100 ||
        rgb.size() != static_cast<size_t>(width) * height * 3)
        throw std::runtime_error("writeJpeg: bad image");
    jpeg_compress_struct info{};
    ErrorExit error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = onError;
    // jpeg_mem_dest allocates this buffer and sets size. It is freed with std::free both after a
    // jump and after its bytes are copied out.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error("writeJpeg: libjpeg failed");
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    // Each row is width x 3 bytes at offset next_scanline times that; row 2 of a 100-wide image
    // starts at byte 600.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + static_cast<size_t>(info.next_scanline) *
                                                             static_cast<size_t>(width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

bool readJpeg(const uint8_t *data, size_t size, JpegImage &image, std::string &error) {
    image = JpegImage{};
    // Data shorter than four bytes, or not starting with the JPEG start-of-image marker, is
    // refused before libjpeg is set up.
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) {
        error = "not a JPEG file";
        return false;
    }
    jpeg_decompress_struct info{};
    ErrorExit failure{};
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = onError;
    failure.manager.emit_message = onMessage;
    // Everything set after setjmp and read after a jump lives in `image` or `error` (not locals).
    if (setjmp(failure.jump)) {
        // The message is formatted from the last error before the decoder is destroyed.
        char text[JMSG_LENGTH_MAX] = {};
        (*info.err->format_message)(reinterpret_cast<j_common_ptr>(&info), text);
        jpeg_destroy_decompress(&info);
        image = JpegImage{};
        error = std::string("damaged JPEG file: ") + text;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    // The size is checked from the header alone, before any decoding starts or pixel memory is
    // allocated.
    if (info.image_width == 0 || info.image_height == 0 ||
        int64_t(info.image_width) * int64_t(info.image_height) > kMaxJpegPixels) {
        jpeg_destroy_decompress(&info);
        error = "JPEG image empty or too large";
        return false;
    }
    // libjpeg converts greyscale or YCbCr data to three bytes per pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int32_t>(info.output_width);
    image.height = static_cast<int32_t>(info.output_height);
    const size_t rowBytes = size_t(image.width) * 3;
    image.rgb.resize(rowBytes * size_t(image.height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.rgb.data() + size_t(info.output_scanline) * rowBytes;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace platform

#include "platform/JpegFile.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <csetjmp>
#include <stdexcept>

namespace platform {

namespace {

struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onError(j_common_ptr info) {
    auto *exit = reinterpret_cast<ErrorExit *>(info->err);
    std::longjmp(exit->jump, 1);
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

} // namespace platform

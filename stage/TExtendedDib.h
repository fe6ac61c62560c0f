#pragma once
// A picture of an image actor: a GIF or JPEG file decoded into colour values that a Canvas
// stretches onto the stage. GIF colour tables are expanded when the file is read; the pixels of
// a GIF's transparent index are left out when the picture is drawn, as the exported movie and
// every viewer leave them.

#include "platform/Geometry.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Canvas;
}

// Thrown when an image file cannot be read or decoded; its text is "GDI file read failure".
// Callers show the actor without a picture and tell the user nothing.
class ImageReadFailure : public std::runtime_error {
public:
    ImageReadFailure();
    // Why the file was refused (for logs and tests; never shown).
    const std::string &reason() const { return why; }
    explicit ImageReadFailure(std::string reason);

private:
    std::string why;
};

class TExtendedDib {
public:
    // Files above this size are refused unread: no GIF or JPEG picture within the pixel caps
    // of the decoders needs more.
    static constexpr int64_t kMaxFileBytes = 64 * 1024 * 1024;

    // Decodes the file a design names, relative to the design's folder ("\" or "/"; found
    // ignoring case when the exact name is missing). A name leaving the folder (absolute, or
    // with "..") names no file. Throws ImageReadFailure when the file is missing, unreadable,
    // neither GIF nor JPEG, damaged, or too large.
    TExtendedDib(const std::string &designFolder, const std::string &fileName);
    virtual ~TExtendedDib();
    TExtendedDib(const TExtendedDib &) = delete;
    TExtendedDib &operator=(const TExtendedDib &) = delete;

    int32_t width() const { return imageWidth; }
    int32_t height() const { return imageHeight; }
    // width x height colour values (platform/Color.h), row by row from the top.
    const std::vector<uint32_t> &pixels() const { return bits; }
    // The stored colour, also of a transparent pixel (its palette colour).
    uint32_t pixelAt(int32_t x, int32_t y) const;
    // False for a pixel of a GIF's transparent index (and outside the picture).
    bool isOpaqueAt(int32_t x, int32_t y) const;

    // The whole picture stretched onto the rectangle (nearest pixel, replacing what is there
    // except under transparent pixels).
    void draw(platform::Canvas &canvas, const platform::Rect &target) const;

private:
    void decodeGif(const std::vector<uint8_t> &bytes);
    void decodeJpeg(const std::vector<uint8_t> &bytes);

    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    std::vector<uint32_t> bits;
    // One byte a pixel, 0 where transparent; empty when every pixel is opaque.
    std::vector<uint8_t> opacity;
};

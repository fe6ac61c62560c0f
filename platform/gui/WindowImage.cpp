/*
 * Holds screen pixels as packed colour words and writes them out as PNG files. grabScreen fills a
 * WindowImage from the root window of the default display, at reads single pixels with bounds
 * checks, and savePng copies every pixel into a wxImage and saves it through wxWidgets' PNG
 * handler.
 */
#include "platform/gui/WindowImage.h"

#include "platform/Color.h"

#include <wx/image.h>

#include <gtk/gtk.h>

namespace platform {

uint32_t WindowImage::at(int32_t x, int32_t y) const {
    // Out-of-range coordinates give 0, so callers may probe past an image's edges without checks.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return pixels[size_t(y) * size_t(width) + size_t(x)];
}

bool WindowImage::savePng(const std::string &path) const {
    if (empty())
        return false;
    wxImage image(width, height, false);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t c = at(x, y);
            image.SetRGB(x, y, redOf(c), greenOf(c), blueOf(c));
        }
    // The PNG handler is registered on the first save, and only if nothing has registered one yet.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

WindowImage grabScreen() {
    WindowImage image;
    GdkWindow *root = gdk_get_default_root_window();
    if (!root)
        return image;
    GdkPixbuf *pixbuf = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root),
                                                   gdk_window_get_height(root));
    if (!pixbuf)
        return image;
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar *data = gdk_pixbuf_read_pixels(pixbuf);
    image.width = gdk_pixbuf_get_width(pixbuf);
    image.height = gdk_pixbuf_get_height(pixbuf);
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Rows may be padded, so each row starts at a multiple of the row stride rather than
            // width times channels; any fourth (alpha) channel is skipped.
            const guchar *p = data + size_t(y) * size_t(stride) + size_t(x) * size_t(channels);
            // Red fills the low byte, green the next and blue the third.
            image.pixels[size_t(y) * size_t(image.width) + size_t(x)] =
                uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        }
    g_object_unref(pixbuf);
    return image;
}

} // namespace platform

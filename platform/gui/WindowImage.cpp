#include "platform/gui/WindowImage.h"

#include "platform/Color.h"

#include <wx/image.h>

namespace platform {

uint32_t WindowImage::at(int32_t x, int32_t y) const {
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
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

} // namespace platform

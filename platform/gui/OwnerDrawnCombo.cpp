/*
 * PaintedCombo is a read-only owner-drawn combo box whose entries are only the labels "1" to n.
 * Each time the toolkit draws an entry, the owner's painter fills a Canvas of the entry's size,
 * and that canvas is copied into a bitmap and drawn. OwnerDrawnCombo's methods reach the same
 * toolkit window through comboOf.
 */
#include "platform/gui/OwnerDrawnCombo.h"

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/gui/ControlImpl.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/odcombo.h>

namespace platform {

namespace {

class PaintedCombo : public wxOwnerDrawnComboBox {
public:
    PaintedCombo(wxWindow *parent, const Rect &bounds, int count, int32_t itemHeight,
                 int32_t dropHeight, OwnerDrawnCombo::ItemPainter painter)
        : itemHeight(itemHeight), painter(std::move(painter)) {
        // The labels only fix how many entries there are; what each entry shows comes from the
        // painter.
        wxArrayString entries;
        for (int i = 0; i < count; ++i)
            entries.Add(wxString::Format("%d", i + 1));
        Create(parent, wxID_ANY, wxEmptyString, wxPoint(bounds.left, bounds.top),
               wxSize(bounds.width(), -1), entries, wxCB_READONLY);
        SetPopupMaxHeight(dropHeight);
        // The toolkit sends this event only for the user's choice and not for SetSelection, so
        // setSelection never calls `changed`.
        Bind(wxEVT_COMBOBOX, [this](wxCommandEvent &) {
            if (changed)
                changed();
        });
    }

    std::function<void()> changed;

protected:
    void OnDrawItem(wxDC &dc, const wxRect &rect, int item, int flags) const override {
        // An item of wxNOT_FOUND, as in the closed control with nothing selected, is not drawn. An
        // empty rectangle is skipped, so neither the canvas nor the image is ever made with a zero
        // size.
        if (item == wxNOT_FOUND || rect.width <= 0 || rect.height <= 0)
            return;
        const bool selected = (flags & wxODCB_PAINTING_SELECTED) != 0;
        Canvas canvas(rect.width, rect.height);
        canvas.setTextRendering(TextRendering::Smooth);
        // The highlighted entry is passed both as selected and as focused.
        if (painter)
            painter(canvas, Rect{0, 0, rect.width, rect.height}, item, selected, selected);
        wxImage image(rect.width, rect.height);
        unsigned char *data = image.GetData();
        // wxImage stores 3 bytes per pixel (red, green, blue) row by row, top first; any alpha in
        // the canvas pixel is dropped.
        for (int32_t y = 0; y < rect.height; ++y) {
            for (int32_t x = 0; x < rect.width; ++x) {
                const uint32_t pixel = canvas.pixelAt(x, y);
                *data++ = redOf(pixel);
                *data++ = greenOf(pixel);
                *data++ = blueOf(pixel);
            }
        }
        dc.DrawBitmap(wxBitmap(image), rect.x, rect.y);
    }
    // Every entry has the same height. A width of -1 leaves the width to the toolkit.
    wxCoord OnMeasureItem(size_t) const override { return itemHeight; }
    wxCoord OnMeasureItemWidth(size_t) const override { return -1; }
    // No background is drawn, because the bitmap covers the whole item rectangle.
    void OnDrawBackground(wxDC &, const wxRect &, int, int) const override {}

private:
    int32_t itemHeight;
    OwnerDrawnCombo::ItemPainter painter;
};

PaintedCombo *comboOf(const Control &control) {
    return static_cast<PaintedCombo *>(windowOf(control));
}

} // namespace

OwnerDrawnCombo::OwnerDrawnCombo(Control &parent, const Rect &bounds, int itemCount,
                                 int32_t itemHeight, int32_t dropHeight, ItemPainter painter) {
    impl->window = new PaintedCombo(windowOf(parent), bounds, itemCount, itemHeight, dropHeight,
                                    std::move(painter));
}

void OwnerDrawnCombo::setSelection(int index) {
    if (PaintedCombo *combo = comboOf(*this)) {
        // Any index outside 0 to count-1, -1 among them, clears the selection.
        if (index < 0 || index >= static_cast<int>(combo->GetCount()))
            combo->SetSelection(wxNOT_FOUND);
        else
            combo->SetSelection(index);
        // Repaints so that the closed control shows the new entry at once.
        combo->Refresh();
    }
}

int OwnerDrawnCombo::selection() const {
    PaintedCombo *combo = comboOf(*this);
    // With no window this is -1; the toolkit also gives wxNOT_FOUND (-1) when nothing is selected.
    return combo ? combo->GetSelection() : -1;
}

int OwnerDrawnCombo::itemCount() const {
    PaintedCombo *combo = comboOf(*this);
    return combo ? static_cast<int>(combo->GetCount()) : 0;
}

void OwnerDrawnCombo::onSelectionChanged(std::function<void()> handler) {
    if (PaintedCombo *combo = comboOf(*this))
        combo->changed = std::move(handler);
}

} // namespace platform

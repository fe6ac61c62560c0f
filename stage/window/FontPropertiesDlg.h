#pragma once
// The Font Properties dialog: typeface, bold, italic and, when asked, the text height of a font.
// The typefaces are the TrueType families installed, each as a JavaFont entry, sorted by name.
// On OK the caller's record holds the chosen height, face name, weight (700 or 400) and italic
// flag; everything else of its LogFont stays.

#include "platform/gui/Dialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class FontChoice;
class JavaFont;

class FontPropertiesDlg : public platform::Dialog {
public:
    static constexpr int32_t kResource = 7;
    static constexpr int32_t kIdTypefaceGroup = 101;
    static constexpr int32_t kIdTypeface = 102;
    static constexpr int32_t kIdStyleGroup = 103;
    static constexpr int32_t kIdBold = 104;
    static constexpr int32_t kIdItalic = 105;
    static constexpr int32_t kIdHeightLabel = 106;
    static constexpr int32_t kIdHeight = 107;
    static constexpr int32_t kIdPointLabel = 108;
    static constexpr int32_t kIdFontTips = 109;

    // The record is not owned; it is written only when the dialog ends with OK.
    FontPropertiesDlg(platform::Control *parent, FontChoice &record, bool showHeight);
    ~FontPropertiesDlg() override;

    const std::vector<std::unique_ptr<JavaFont>> &typefaces() const { return fonts; }

protected:
    void setupWindow() override;
    void toControls() override;
    std::optional<platform::MessageRequest> fromControls() override;

private:
    FontChoice &record;
    uint8_t showHeight;
    std::vector<std::unique_ptr<JavaFont>> fonts;
};

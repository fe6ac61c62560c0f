/*
 * Carries out the text effects wizard with static functions over the document's style table and a
 * banner; nothing is kept between calls. Entries map to style codes by position in
 * BannerActor::styleChoices, and both time fields go through readMilliseconds. apply writes into
 * the banner in a fixed order and then rebuilds it.
 */
#include "studio/BannerWizardForm.h"

#include "didavude/undo/ChangeManager.h"
#include "document/banners/BannerActor.h"
#include "platform/MessageService.h"

#include <limits>

// The entry count and the style table must agree, or the lookups below would read past or short of
// styleChoices; a change to either one stops the build here.
static_assert(BannerWizardForm::kEntryCount == BannerActor::kStyleCount, "one entry per style");

const char *BannerWizardForm::entryName(int32_t entry) {
    return entry >= 0 && entry < kEntryCount ? BannerActor::styleChoices[entry].name : "";
}

// Returns the first entry whose code matches; an unknown code gives entry 0 rather than an
// out-of-range index, so callers can select the result directly.
int32_t BannerWizardForm::entryOfStyle(int32_t style) {
    for (int32_t entry = 0; entry < kEntryCount; ++entry)
        if (BannerActor::styleChoices[entry].value == style)
            return entry;
    return 0;
}

uint8_t BannerWizardForm::styleOfEntry(int32_t entry) {
    if (entry < 0 || entry >= kEntryCount)
        entry = 0;
    return static_cast<uint8_t>(BannerActor::styleChoices[entry].value);
}

uint32_t BannerWizardForm::textPropertiesFlags(int32_t entry) {
    // The flags are 9 | 2 = 11 for the Flying style and 9 for every other style.
    const bool secondColour = styleOfEntry(entry) == static_cast<uint8_t>(BannerStyle::Flying);
    return kTextFlags | (secondColour ? kSecondColourFlag : 0);
}

std::optional<int32_t> BannerWizardForm::readMilliseconds(const std::string &text) {
    size_t at = 0;
    const auto blank = [&](size_t i) { return text[i] == ' ' || text[i] == '\t'; };
    while (at < text.size() && blank(at))
        ++at;
    size_t end = text.size();
    while (end > at && blank(end - 1))
        --end;
    if (at == end)
        return std::nullopt;
    // The value is added up in 64 bits so the check sees the true value: ' 250 ' gives 250, while
    // '-3', '1.5' and '2147483648' give nothing.
    int64_t value = 0;
    for (size_t i = at; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Larger values would turn negative in the banner's stored field.
        if (value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

std::string BannerWizardForm::clipText(const std::string &text) {
    return text.size() > kTextLimit ? text.substr(0, kTextLimit) : text;
}

bool BannerWizardForm::apply(BannerActor &banner, const std::string &text, int32_t entry,
                             const std::string &startTime, const std::string &duration) {
    banner.setText(clipText(text));
    banner.setStyle(styleOfEntry(entry));

    std::optional<int32_t> start = readMilliseconds(startTime);
    if (!start) {
        platform::showMessage(kBadStartText, kBadStartCaption, platform::MessageIcon::Warning);
        start = 0;
    }
    banner.setStartTime(*start);

    std::optional<int32_t> length = readMilliseconds(duration);
    // A duration of 999 and an empty field take the same path: one message, then 1000.
    if (!length || *length < kMinDuration) {
        platform::showMessage(kBadDurationText, kBadDurationCaption,
                              platform::MessageIcon::Warning);
        length = kMinDuration;
    }
    banner.setDuration(*length);

    // rebuild comes after all four setters, so the letters are built from the final values.
    banner.rebuild();
    ChangeManager::dropHistory();
    return true;
}

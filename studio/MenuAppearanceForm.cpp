/*
 * Fills a menu's appearance entries from its decorations and writes them back on take(). The
 * constructor points each shown decoration at the menu's own one, or at a default made and owned
 * here, so the dialog always has one of each to show. take() writes the entries into the shown
 * decorations; a checked one the menu lacked is released to the menu, and an unchecked one is set
 * to null on the menu. number() parses both the item height and the border width entries.
 */
#include "studio/MenuAppearanceForm.h"

#include "document/menus/BorderDecoration.h"
#include "document/menus/BulletDecoration.h"
#include "document/menus/HighlightDecoration.h"
#include "document/menus/MenuActor.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

const std::vector<std::string> &MenuAppearanceForm::heightChoices() {
    static const std::vector<std::string> choices = {"8",  "10", "12", "14", "16", "18", "20",
                                                     "22", "24", "26", "28", "36", "48", "72"};
    return choices;
}

const std::vector<std::string> &MenuAppearanceForm::borderWidthChoices() {
    static const std::vector<std::string> choices = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    return choices;
}

// The three decorations follow one pattern: the has-flag records whether the menu had it, and the
// shown pointer is the menu's own or a fresh one.
MenuAppearanceForm::MenuAppearanceForm(MenuActor &menu) : edited(menu) {
    hasHighlight = menu.highlightDecoration != nullptr;
    if (hasHighlight) {
        highlightShown = menu.highlightDecoration;
    } else {
        ownHighlight = std::make_unique<HighlightDecoration>();
        highlightShown = ownHighlight.get();
    }
    hasBullets = menu.bulletDecoration != nullptr;
    if (hasBullets) {
        bulletShown = menu.bulletDecoration;
    } else {
        // A new bullet takes the menu's colour and sits on the left.
        ownBullet = std::make_unique<BulletDecoration>(menu.menuColor, BulletDecoration::kLeft);
        bulletShown = ownBullet.get();
    }
    hasBorder = menu.borderDecoration != nullptr;
    if (hasBorder) {
        borderShown = menu.borderDecoration;
    } else {
        ownBorder = std::make_unique<BorderDecoration>();
        borderShown = ownBorder.get();
    }
    // The entries are read from whichever decoration is shown, so an absent decoration shows its
    // defaults.
    highlightNormal = highlightShown->normalColor;
    highlightHover = highlightShown->hoverColor;
    bulletColor = bulletShown->color;
    // Any side other than kRight counts as left.
    bulletsLeft = bulletShown->side != BulletDecoration::kRight;
    bulletShape = bulletShown->shapeIndex;
    borderColor = borderShown->color;
    borderWidthText = std::to_string(borderShown->width);
    borderSides = borderShown->sides;
    itemHeightText = std::to_string(menu.itemHeight);
    showDescriptions = menu.showDescription;
}

MenuAppearanceForm::~MenuAppearanceForm() = default;

// strtol skips leading blanks; trailing blanks and tabs are skipped below, and anything else after
// the digits rejects the text. " 12 " gives 12, "12px" and "" give nothing, and values beyond
// int32 give nothing.
std::optional<int32_t> MenuAppearanceForm::number(const std::string &text) {
    const char *start = text.c_str();
    char *end = nullptr;
    // strtol sets errno only on overflow, so a stale ERANGE must be cleared first.
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return static_cast<int32_t>(value);
}

void MenuAppearanceForm::take() {
    // Text that is no number counts as 0 and so takes the default: "abc" gives 10, while "-5" is
    // kept as -5.
    const int32_t height = number(itemHeightText).value_or(0);
    edited.itemHeight = height == 0 ? kDefaultItemHeight : height;

    if (hasHighlight) {
        highlightShown->normalColor = highlightNormal;
        highlightShown->hoverColor = highlightHover;
        // ownHighlight is set only when the menu had none; release() empties it, so the form no
        // longer deletes what the menu now holds.
        if (ownHighlight)
            edited.setHighlightDecoration(ownHighlight.release());
    } else {
        // Unchecked: the menu's decoration is set to null, and a default made here stays owned and
        // dies with the form.
        edited.setHighlightDecoration(nullptr);
    }
    if (hasBullets) {
        bulletShown->color = bulletColor;
        bulletShown->side = bulletsLeft ? BulletDecoration::kLeft : BulletDecoration::kRight;
        bulletShown->shapeIndex = static_cast<int16_t>(bulletShape);
        if (ownBullet)
            edited.setBulletDecoration(ownBullet.release());
    } else {
        edited.setBulletDecoration(nullptr);
    }
    if (hasBorder) {
        borderShown->color = borderColor;
        borderShown->width = number(borderWidthText).value_or(0);
        // Only the four side bits are the user's; others a stored byte kept are cleared too.
        borderShown->sides = borderSides & BorderDecoration::kAllSides;
        if (ownBorder)
            edited.setBorderDecoration(ownBorder.release());
    } else {
        edited.setBorderDecoration(nullptr);
    }
    edited.showDescription = showDescriptions;
    // Runs last, once every decoration and flag has its final value.
    edited.collectDecorations();
}

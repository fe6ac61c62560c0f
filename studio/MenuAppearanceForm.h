#pragma once
// The appearance of a menu's items as a form: the item height, the three optional decorations
// (background highlight, bullets, border) and the description flag. Each decoration the menu
// has is edited in place; for each it lacks the form makes a default one, which it owns until
// take() hands it to the menu. Whatever the menu was not given dies with the form, so Cancel
// leaves the menu as it was and nothing is lost or leaked.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BorderDecoration;
class BulletDecoration;
class HighlightDecoration;
class MenuActor;

class MenuAppearanceForm {
public:
    // Offered by the height list (the user may type another).
    static const std::vector<std::string> &heightChoices();
    // Offered by the border width list.
    static const std::vector<std::string> &borderWidthChoices();
    // The item height taken when the entry is empty, 0 or no number.
    static constexpr int32_t kDefaultItemHeight = 10;

    explicit MenuAppearanceForm(MenuActor &menu);
    ~MenuAppearanceForm();
    MenuAppearanceForm(const MenuAppearanceForm &) = delete;
    MenuAppearanceForm &operator=(const MenuAppearanceForm &) = delete;

    MenuActor &menu() const { return edited; }
    HighlightDecoration &highlight() const { return *highlightShown; }
    BulletDecoration &bullet() const { return *bulletShown; }
    BorderDecoration &border() const { return *borderShown; }

    // The entries as the dialog shows them.
    bool hasHighlight = false;
    bool hasBullets = false;
    bool hasBorder = false;
    bool bulletsLeft = true;
    int32_t bulletShape = 0;
    std::string itemHeightText;
    std::string borderWidthText;
    uint8_t borderSides = 0;
    bool showDescriptions = false;
    // The working colours.
    uint32_t highlightNormal = 0;
    uint32_t highlightHover = 0;
    uint32_t bulletColor = 0;
    uint32_t borderColor = 0;

    // OK: writes the entries into the menu, which takes the checked decorations and loses the
    // unchecked ones. The item height is kDefaultItemHeight when the entry is 0 or no number;
    // the border width 0 when it is no number.
    void take();

    // The number in an entry (blanks around it allowed), or nothing.
    static std::optional<int32_t> number(const std::string &text);

private:
    MenuActor &edited;
    HighlightDecoration *highlightShown = nullptr;
    BulletDecoration *bulletShown = nullptr;
    BorderDecoration *borderShown = nullptr;
    // Those made here, until the menu takes them.
    std::unique_ptr<HighlightDecoration> ownHighlight;
    std::unique_ptr<BulletDecoration> ownBullet;
    std::unique_ptr<BorderDecoration> ownBorder;
};

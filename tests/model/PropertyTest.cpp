/*
 * Checks the property classes. For ChoiceProperty it covers the selection made as choices are
 * added and selectedValue for indexes in and out of range. It also checks that an owning
 * PropertyList deletes its properties and their choices, and that each constructor stores its
 * arguments. CountedChoice keeps a live count of choices, so the tests can show that deleting a
 * property deletes each choice it holds.
 */
#include "model/property/ChoiceProperty.h"
#include "model/property/ColorProperty.h"
#include "model/property/FontProperty.h"
#include "model/property/IPropertyProvider.h"
#include "model/property/IntProperty.h"
#include "model/property/StringProperty.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class CountedChoice : public Choice {
public:
    static inline int alive = 0;
    CountedChoice(int value, const std::string &label) : Choice(value, label) { ++alive; }
    ~CountedChoice() override { --alive; }
};

// Every choice is added with the same current value, so addChoice compares each new choice against
// it; the label is the value as text.
ChoiceProperty *choicesOf(std::initializer_list<int> values, int current) {
    auto *property = new ChoiceProperty("Alignment", "How the text is aligned", 1131, 3);
    for (int value : values)
        property->addChoice(new CountedChoice(value, std::to_string(value)), current);
    return property;
}

} // namespace

TEST(Property, ChoiceSelectsTheLastChoiceMatchingTheCurrentValue) {
    struct Row {
        std::initializer_list<int> values;
        int current;
        int selected;
        std::optional<int> selectedValue;
    };
    // {5, 6, 5, 7} with current 5 selects index 2, the later of the two fives. When nothing
    // matches, selected stays 0, so the first choice's value, -1, is reported. With no choices at
    // all there is no value.
    const Row rows[] = {
        {{-1, 0, 1}, 1, 2, 1},   {{-1, 0, 1}, 7, 0, -1},   {{-1, 0, 1}, -1, 0, -1},
        {{5, 6, 5, 7}, 5, 2, 5}, {{}, 3, 0, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.current);
        ChoiceProperty *property = choicesOf(row.values, row.current);
        EXPECT_EQ(property->selected, row.selected);
        EXPECT_EQ(property->selectedValue(), row.selectedValue);
        EXPECT_EQ(property->choices.size(), row.values.size());
        delete property;
    }
    // Zero here shows that each delete took its choices with it.
    EXPECT_EQ(CountedChoice::alive, 0);
}

TEST(Property, ChoiceIndexOutOfRangeHasNoSelectedValue) {
    for (int index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        ChoiceProperty *property = choicesOf({10, 20, 30}, 20);
        // With three choices, -1, 3 and 1000 all fall outside 0..2.
        property->selected = index;
        EXPECT_EQ(property->selectedValue(), std::nullopt);
        delete property;
    }
}

TEST(Property, OwningListDeletesPropertiesAndTheirChoices) {
    {
        PropertyList list(true);
        list.push_back(choicesOf({1, 2, 3}, 2));
        list.push_back(new IntProperty("Width", "", 1130, 2, 5, 0, 100));
        EXPECT_EQ(CountedChoice::alive, 3);
    }
    EXPECT_EQ(CountedChoice::alive, 0);
    ChoiceProperty property("p", "", 1, 1);
    // A null choice is not stored.
    property.addChoice(nullptr, 0);
    EXPECT_TRUE(property.choices.empty());
}

TEST(Property, ConstructorsPutEveryValueInItsField) {
    // Arguments run name, description, classId, number and value, then the kind-specific ones,
    // here minimum and maximum.
    IntProperty bounded("Intensity", "0 to 10000", 1133, 4, 250, -5, 10000);
    EXPECT_EQ(bounded.name, "Intensity");
    EXPECT_EQ(bounded.description, "0 to 10000");
    EXPECT_EQ(bounded.classId, 1133);
    EXPECT_EQ(bounded.number, 4);
    EXPECT_EQ(bounded.value, 250);
    EXPECT_EQ(bounded.minimum, -5);
    EXPECT_EQ(bounded.maximum, 10000);

    StringProperty text("Name", "", 1130, 1, "Actor 1", 1);
    EXPECT_EQ(text.value, "Actor 1");
    EXPECT_EQ(text.flag, 1);

    LogFont font;
    font.lfHeight = -20;
    font.setFaceName("Arial");
    FontProperty fontProperty("Font", "", 1140, 2, font, 1);
    font.lfHeight = -8; // the property holds its own copy
    EXPECT_EQ(fontProperty.value.lfHeight, -20);
    EXPECT_EQ(fontProperty.value.faceName(), "Arial");
    EXPECT_EQ(fontProperty.flag, 1);

    ColorProperty colour("Colour", "", 1132, 1, 0x80000005u);
    EXPECT_EQ(colour.value, 0x80000005u);

    ChoiceProperty choice("Kind", "", 1134, 7);
    EXPECT_EQ(choice.selected, 0);
    // A new ChoiceProperty owns its choices from the start and selects index 0.
    EXPECT_TRUE(choice.choices.getOwns());
}

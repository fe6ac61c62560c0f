// The rules of the shape dialogs without a window: what the outline list offers and selects,
// which corner entries pass, which boxes refuse the others, and what reaches the actor.

#include "document/elements/EllipseActor.h"
#include "document/elements/RectangleActor.h"
#include "stage/OutlinePropertiesForm.h"
#include "stage/RoundCornerForm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The problem texts are both the message text and the key that picks the caption in the loop
// below.
const char *const kWidth = RoundCornerForm::kWidthProblem;
const char *const kHeight = RoundCornerForm::kHeightProblem;

} // namespace

// An empty optional stands for a field whose text is not a number. Each field passes only from 0
// to 127. Any refusal leaves the actor's stored rounding at the preset 10, 20. When the box is
// ticked circular, the height is not checked at all and is stored as -1, but the width still is.
// Both fields bad yields two boxes, width first.
TEST(RoundCornerFormTest, TakesZeroToOneTwentySevenAndRefusesEachBadFieldWithItsOwnBox) {
    const std::optional<int32_t> none;
    const struct {
        const char *name;
        std::optional<int32_t> width;
        std::optional<int32_t> height;
        bool circular;
        std::vector<std::string> boxes;
        int8_t a; // stored afterwards (the actor starts at 10, 20)
        int8_t b;
    } rows[] = {
        {"square corners", 0, 0, false, {}, 0, 0},
        {"127 passes although the labels say 50", 127, 127, false, {}, 127, 127},
        {"width 128 is not a number", 128, 5, false, {kWidth}, 10, 20},
        {"negative width", -1, 5, false, {kWidth}, 10, 20},
        {"width not a number", none, 5, false, {kWidth}, 10, 20},
        {"height 128", 5, 128, false, {kHeight}, 10, 20},
        {"negative height", 5, -3, false, {kHeight}, 10, 20},
        {"both wrong: the width's box first", none, none, false, {kWidth, kHeight}, 10, 20},
        {"circular ignores a junk height", 25, none, true, {}, 25, -1},
        {"circular ignores a wrong height", 25, 500, true, {}, 25, -1},
        {"circular still checks the width", 200, none, true, {kWidth}, 10, 20},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh actor per row, with rounding preset to 10, 20, so a refused entry shows as
        // unchanged values rather than as zero.
        RectangleActor box(0xFF, 0, 0, 100, 50);
        box.setCornerRounding(10, 20);
        const std::vector<platform::MessageRequest> shown =
            RoundCornerForm::apply(row.width, row.height, row.circular, box);
        std::vector<std::string> texts;
        for (const platform::MessageRequest &request : shown) {
            texts.push_back(request.text);
            EXPECT_EQ(request.icon, platform::MessageIcon::Warning);
            // Each box is a warning whose caption names the field its text is about.
            EXPECT_EQ(request.caption, request.text == kWidth ? "Invalid width" : "Invalid height");
        }
        EXPECT_EQ(texts, row.boxes);
        EXPECT_EQ(box.getCornerRoundingA(), row.a);
        EXPECT_EQ(box.getCornerRoundingB(), row.b);
    }
}

// fieldsFor turns stored values into dialog fields: any negative height (-1 or -128) shows as
// ticked circular with a height of 0, while a stored 0 height stays an unticked 0.
TEST(RoundCornerFormTest, CircularCornersShowTickedWithAZeroHeight) {
    const struct {
        int8_t a;
        int8_t b;
        RoundCornerForm::Fields shown;
    } rows[] = {
        {10, 20, {10, 20, false}},
        {25, -1, {25, 0, true}},
        {0, -128, {0, 0, true}},
        {127, 0, {127, 0, false}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.a) + ", " + std::to_string(row.b));
        RectangleActor box(0xFF, 0, 0, 100, 50);
        box.setCornerRounding(row.a, row.b);
        const RoundCornerForm::Fields fields = RoundCornerForm::fieldsFor(box);
        EXPECT_EQ(fields.width, row.shown.width);
        EXPECT_EQ(fields.height, row.shown.height);
        EXPECT_EQ(fields.circular, row.shown.circular);
    }
}

// Sixteen entries: index 0 means fill with no outline, and index i for 1..15 reads as the number
// i. The list index is the outline width itself, both for selectionFor and for apply.
TEST(OutlinePropertiesFormTest, ListsNoOutlineThenOneToFifteenAndSelectsTheStoredWidth) {
    const std::vector<std::string> entries = OutlinePropertiesForm::entries();
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries[0], "No outline, fill actor instead");
    for (size_t i = 1; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], std::to_string(i));

    EllipseActor filled(0xFF, 0, 0, 40, 40);
    filled.setOutlineWidth(0);
    EXPECT_EQ(OutlinePropertiesForm::selectionFor(filled), 0) << "a filled ellipse: No outline";
    RectangleActor ringed(0xFF, 0, 0, 40, 40);
    ringed.setOutlineWidth(15);
    EXPECT_EQ(OutlinePropertiesForm::selectionFor(ringed), 15);

    // apply stores the chosen index as the width; index 0 turns the ring back into a fill.
    OutlinePropertiesForm::apply(3, ringed);
    EXPECT_EQ(ringed.getOutlineWidth(), 3);
    OutlinePropertiesForm::apply(0, ringed);
    EXPECT_EQ(ringed.getOutlineWidth(), 0);
}

TEST(OutlinePropertiesFormTest, AWidthBeyondTheListIsKeptWhenNothingIsChosen) {
    // A file may hold any byte; the list then selects nothing, and OK must not store the
    // list's "no selection" (which would be 255 rings).
    RectangleActor box(0xFF, 0, 0, 40, 40);
    box.setOutlineWidth(40);
    // Any width past 15 has no entry, so selectionFor reports -1, and apply with -1 leaves the
    // stored width untouched.
    EXPECT_EQ(OutlinePropertiesForm::selectionFor(box), -1);
    OutlinePropertiesForm::apply(-1, box);
    EXPECT_EQ(box.getOutlineWidth(), 40);
    OutlinePropertiesForm::apply(2, box);
    EXPECT_EQ(box.getOutlineWidth(), 2);
}

// The image cycler dialog without a window: the checks of its entries in their order, and what
// the cycler takes on OK.

#include "studio/ImageCyclerForm.h"
#include "document/media/MediaActor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Each row gives the count and interval as typed, the scene's frame interval and the problem text
// expected, or null when the entries must pass. In the row "the count is checked first" both
// entries are bad, so only the order of the checks decides which problem is reported.
TEST(ImageCyclerFormTest, EntriesAreCheckedInOrderAgainstTheScenesFrameInterval) {
    struct Case {
        const char *name;
        const char *count;
        const char *interval;
        int32_t frameInterval;
        const char *problem;
    } cases[] = {
        {"sound entries", "4", "100", 40, nullptr},
        {"the frame interval itself", "4", "40", 40, nullptr},
        {"blanks around numbers", " 4 ", " 40", 40, nullptr},
        {"shorter than a frame", "4", "30", 40, ImageCyclerForm::kBelowFrameProblem},
        {"no images", "0", "100", 40, ImageCyclerForm::kCountProblem},
        {"a negative count", "-2", "100", 40, ImageCyclerForm::kCountProblem},
        {"a count that is no number", "four", "100", 40, ImageCyclerForm::kCountProblem},
        {"an empty count", "", "100", 40, ImageCyclerForm::kCountProblem},
        {"more images than a design stores", "100001", "100", 40, ImageCyclerForm::kCountProblem},
        {"the count is checked first", "0", "0", 40, ImageCyclerForm::kCountProblem},
        {"no interval", "4", "0", 40, ImageCyclerForm::kIntervalProblem},
        {"an interval that is no number", "4", "1O0", 40, ImageCyclerForm::kIntervalProblem},
        {"an interval beyond 32 bits", "4", "9999999999", 40, ImageCyclerForm::kIntervalProblem},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE adds the row's name to any failure reported inside this pass of the loop.
        SCOPED_TRACE(c.name);
        ImageCyclerForm::Fields fields;
        fields.count = c.count;
        fields.interval = c.interval;
        const std::optional<std::string> problem =
            ImageCyclerForm::problem(fields, c.frameInterval);
        // value_or("none") lets a missing problem show up as a readable mismatch instead of
        // throwing bad_optional_access.
        if (c.problem)
            EXPECT_EQ(problem.value_or("none"), c.problem);
        else
            EXPECT_FALSE(problem.has_value()) << *problem;
    }
}

TEST(ImageCyclerFormTest, TheCyclerShowsAndTakesItsEntries) {
    MediaActor cycler("images/spin", "gif", 4, 100, false, 0, 0, 32, 32, false);
    cycler.setInitialState(MediaActor::kLoop);
    // fieldsOf must give the count and interval back as text and the state and scale flag as they
    // were set.
    ImageCyclerForm::Fields fields = ImageCyclerForm::fieldsOf(cycler);
    EXPECT_EQ(fields.prefix, "images/spin");
    EXPECT_EQ(fields.extension, "gif");
    EXPECT_EQ(fields.count, "4");
    EXPECT_EQ(fields.interval, "100");
    EXPECT_EQ(fields.state, MediaActor::kLoop);
    EXPECT_FALSE(fields.scale);

    // The count and the interval each carry a blank on one side. apply must trim them, as problem
    // accepts them, and store the numbers 7 and 250.
    fields = {"images/electricity", "jpg", " 7", "250 ", MediaActor::kStop, true};
    ImageCyclerForm::apply(fields, cycler);
    EXPECT_EQ(cycler.getMediaName(), "images/electricity");
    EXPECT_EQ(cycler.getExtension(), "jpg");
    EXPECT_EQ(cycler.getFrameCount(), 7);
    EXPECT_EQ(cycler.getFrameDuration(), 250);
    EXPECT_EQ(cycler.getInitialState(), MediaActor::kStop);
    EXPECT_TRUE(cycler.isScaledToFit());
}

} // namespace

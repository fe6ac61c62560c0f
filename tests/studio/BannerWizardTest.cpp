// The text effects wizard without windows: the style list, the option flags of its caption
// style dialog, and the apply that checks the times and generates the letters.

#include "StudioTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/banners/BannerActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "studio/BannerWizardForm.h"
#include "studio/StudioProductionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using studio_test::StudioFixture;

// Each test gets a new production with its first scene current and an empty banner actor in that
// scene's main layer.
class BannerWizardTest : public StudioFixture {
protected:
    BannerWizardTest() {
        StudioProductionManager &manager = app->productionManager();
        Production *production = manager.newProduction();
        manager.setProduction(production);
        scene = production->sceneAt(0);
        manager.setCurrentScene(scene, nullptr);
        banner = new BannerActor("banner");
        scene->addActor(banner, scene->getMainLayer());
    }

    // The captions of the recorded messages in the order they were shown, so a case can compare
    // which warnings appeared.
    std::vector<std::string> captionsShown() {
        std::vector<std::string> captions;
        for (const platform::MessageRequest &request : messages->shown())
            captions.push_back(request.caption);
        return captions;
    }

    Scene *scene = nullptr;
    BannerActor *banner = nullptr;
};

TEST_F(BannerWizardTest, TheStyleListFindsTheBannersEntryAndFallsBackToTheFirst) {
    const std::vector<std::string> names = {
        "Scale down",       "Rotate and Scale down (Flash only)",
        "Ticker tape",      "Waving text",
        "Flying Text",      "Compress to right",
        "Compress to left", "Compress to centre",
        "Typewriter text",  "Exploding text",
        "Imploding text"};
    // codes[i] is the style stored for the entry named names[i]; the entries do not follow code
    // order, so entry 0 stores 9 and entry 2 stores 0.
    const std::vector<int> codes = {9, 10, 0, 1, 2, 3, 4, 8, 7, 5, 6};
    for (int32_t entry = 0; entry < BannerWizardForm::kEntryCount; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(BannerWizardForm::entryName(entry), names[size_t(entry)]);
        EXPECT_EQ(BannerWizardForm::styleOfEntry(entry), codes[size_t(entry)]);
        // Checking both ways requires entryOfStyle to undo styleOfEntry for every listed code.
        EXPECT_EQ(BannerWizardForm::entryOfStyle(codes[size_t(entry)]), entry);
    }
    // A style no entry shows (a damaged file) opens on the first entry.
    EXPECT_EQ(BannerWizardForm::entryOfStyle(11), 0);
    EXPECT_EQ(BannerWizardForm::entryOfStyle(-1), 0);
    EXPECT_EQ(BannerWizardForm::styleOfEntry(-1), 9) << "no selection takes the first entry";
    // One past the last entry has an empty name.
    EXPECT_STREQ(BannerWizardForm::entryName(BannerWizardForm::kEntryCount), "");
}

TEST_F(BannerWizardTest, OnlyFlyingTextOffersTheSecondColour) {
    for (int32_t entry = 0; entry < BannerWizardForm::kEntryCount; ++entry) {
        SCOPED_TRACE(BannerWizardForm::entryName(entry));
        const bool flying = std::string(BannerWizardForm::entryName(entry)) == "Flying Text";
        // 11 differs from 9 only in the bit of value 2, which only the Flying Text entry gets.
        EXPECT_EQ(BannerWizardForm::textPropertiesFlags(entry), flying ? 11u : 9u);
    }
}

TEST_F(BannerWizardTest, BadTimesAreCorrectedWithAMessageEach) {
    struct Case {
        const char *start;
        const char *duration;
        int32_t startTaken;
        int32_t durationTaken;
        std::vector<std::string> captions;
    };
    const std::string start = BannerWizardForm::kBadStartCaption;
    const std::string length = BannerWizardForm::kBadDurationCaption;
    // A start that is negative or not a plain number becomes 0, and a duration below 1000 or not a
    // number becomes 1000, with one warning for each field corrected; spaces around a number are
    // accepted, as " 42 " shows. 4294968296 is 2^32 + 1000, so a reading cut to 32 bits would give
    // a valid 1000 with no warning, while this case expects the warning.
    const Case cases[] = {
        {"250", "1000", 250, 1000, {}},
        {" 42 ", "2500", 42, 2500, {}},
        {"0", "999", 0, 1000, {length}},
        {"", "1000", 0, 1000, {start}},
        {"-5", "", 0, 1000, {start, length}},
        {"12ms", "1e4", 0, 1000, {start, length}},
        // Beyond what the banner stores: taken as unreadable, not as a negative time.
        {"2147483648", "4294968296", 0, 1000, {start, length}},
        {"2147483647", "2147483647", 2147483647, 2147483647, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " / " + c.duration);
        messages->clear();
        // Values unlike any expected result are set before each apply, so the checks show that
        // apply wrote both fields.
        banner->setStartTime(77);
        banner->setDuration(7777);
        // Apply returns true even when it corrects both times.
        EXPECT_TRUE(BannerWizardForm::apply(*banner, "Hi", 3, c.start, c.duration));
        EXPECT_EQ(banner->getStartTime(), c.startTaken);
        EXPECT_EQ(banner->getDuration(), c.durationTaken);
        EXPECT_EQ(captionsShown(), c.captions);
    }
    messages->clear();
    // With both fields bad, the start's warning comes before the duration's.
    BannerWizardForm::apply(*banner, "Hi", 3, "", "999");
    ASSERT_EQ(messages->shown().size(), 2u);
    EXPECT_EQ(messages->shown()[0].text,
              "The start time was not valid. It is being set to 0 milliseconds.");
    EXPECT_EQ(messages->shown()[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(messages->shown()[1].text, "The duration must be a number (minimum 1000). It is "
                                         "being set to 1000 milliseconds.");
    EXPECT_EQ(messages->shown()[1].icon, platform::MessageIcon::Warning);
}

TEST_F(BannerWizardTest, ApplyTakesTextAndStyleGeneratesTheLettersAndDropsUndo) {
    // The undoable move shows that apply clears the undo history, and that the empty history is
    // not just where the test began.
    banner->setPosition(40, 40, 0); // an undoable move
    ASSERT_TRUE(ChangeManager::instance()->canUndo());
    ASSERT_EQ(banner->getChildCount(), 0u);

    // Waving text: one actor per letter.
    BannerWizardForm::apply(*banner, "Wave", 3, "100", "1500");
    EXPECT_EQ(banner->getText(), "Wave");
    EXPECT_EQ(banner->getStyle(), static_cast<uint8_t>(BannerStyle::Waving));
    // Four letters give four child actors.
    EXPECT_EQ(banner->getChildCount(), 4u);
    EXPECT_FALSE(ChangeManager::instance()->canUndo());
    EXPECT_FALSE(ChangeManager::instance()->canRedo());

    // A text longer than the edit takes is cut; the letters follow the new text.
    const std::string longText(600, 'x');
    BannerWizardForm::apply(*banner, longText, 3, "0", "1000");
    EXPECT_EQ(banner->getText(), longText.substr(0, BannerWizardForm::kTextLimit));
    // The child count follows the cut text, not the 600 letters given.
    EXPECT_EQ(banner->getChildCount(), BannerWizardForm::kTextLimit);
}

} // namespace

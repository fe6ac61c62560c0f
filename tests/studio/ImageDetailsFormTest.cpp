// The image and audio properties dialog without a window: what each mode shows, Browse from
// the design's folder (not the current one), and what OK takes back.

#include "../document/DocumentTestSupport.h"
#include "ScriptedChooser.h"

#include "platform/MessageService.h"
#include "studio/ImageDetailsForm.h"
#include "studio/MediaFileChooser.h"
#include "studio/MediaImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using document_test::TempFolder;

// The audio flag alone picks the mode. The image mode has two scaling choices and six fadings; the
// audio mode has three states and no fading list at all.
TEST(ImageDetailsFormTest, EachModeShowsItsOwnTextsAndLists) {
    struct Case {
        bool audio;
        const char *caption;
        const char *pathTitle;
        const char *choiceLabel;
        int32_t help;
        const char *filter;
        std::vector<std::string> choices;
        size_t fadings;
    } cases[] = {
        {false,
         "Image Properties",
         "Image file path & name",
         "Scaling",
         106,
         "Images (*.gif, *.jpg)|*.gif; *.jpg|",
         {"Maintain actual image size", "Scale image to fit actor size"},
         6},
        {true,
         "Audio Properties",
         "Audio file path & name",
         "Initial state",
         101,
         "Audio: SWF (*.wav), Java (*.au)|*.wav; *.au|",
         {"stop", "loop", "single play"},
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        uint8_t fading = 0;
        uint8_t choice = 0;
        std::string name;
        // The form works on the caller's variables: later tests see apply and browse write
        // straight into them, so they must outlive the form.
        ImageDetailsForm form(fading, name, choice, c.audio);
        EXPECT_STREQ(form.caption(), c.caption);
        EXPECT_STREQ(form.pathTitle(), c.pathTitle);
        EXPECT_STREQ(form.choiceLabel(), c.choiceLabel);
        EXPECT_EQ(form.helpContext(), c.help);
        EXPECT_STREQ(form.filter(), c.filter);
        EXPECT_EQ(form.choiceTexts(), c.choices);
        EXPECT_EQ(form.fadingTexts().size(), c.fadings);
    }
    // A second image form, made only to check the two ends of the fading list.
    uint8_t fading = 5;
    uint8_t choice = 1;
    std::string name;
    ImageDetailsForm image(fading, name, choice, false);
    const std::vector<std::string> fadings = image.fadingTexts();
    EXPECT_EQ(fadings.front(), "Full intensity or invisible (saves memory)");
    EXPECT_EQ(fadings.back(), "Horizontal blinds fade");
}

TEST(ImageDetailsFormTest, SelectionsShowTheStoredBytesAndOkTakesTheLines) {
    struct Case {
        const char *name;
        bool audio;
        uint8_t choice;
        uint8_t fading;
        int32_t shownChoice;
        int32_t shownFading;
        int32_t choiceLine;
        int32_t fadingLine;
        uint8_t takenChoice;
        uint8_t takenFading;
    } cases[] = {
        {"image", false, 1, 3, 1, 3, 0, 5, 0, 5},
        {"image bytes out of range select nothing and stay", false, 2, 6, -1, -1, -1, -1, 2, 6},
        {"audio leaves the fading byte alone", true, 2, 9, 2, -1, 1, 4, 1, 9},
        {"audio state out of range", true, 3, 0, -1, -1, -1, -1, 3, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t choice = c.choice;
        uint8_t fading = c.fading;
        std::string name;
        ImageDetailsForm form(fading, name, choice, c.audio);
        EXPECT_EQ(form.choiceSelection(), c.shownChoice);
        EXPECT_EQ(form.fadingSelection(), c.shownFading);
        // The arguments are the list lines picked in the dialog; -1 means no line is selected.
        form.apply(c.choiceLine, c.fadingLine);
        EXPECT_EQ(choice, c.takenChoice);
        EXPECT_EQ(fading, c.takenFading);
    }
}

// An empty design path stands for a design never saved. Browse then returns false without opening
// the chooser and without touching the name, and shows exactly one warning.
TEST(ImageDetailsFormTest, BrowseBeforeTheFirstSaveOnlyAsksToSave) {
    platform::ScopedRecordingMessages messages;
    for (bool audio : {false, true}) {
        SCOPED_TRACE(audio ? "audio" : "image");
        messages->clear();
        uint8_t fading = 0;
        uint8_t choice = 0;
        std::string name = "ball1.jpg";
        ImageDetailsForm form(fading, name, choice, audio);
        ScriptedChooser chooser("/somewhere/else.gif");
        EXPECT_FALSE(form.browse(chooser, "", "images"));
        EXPECT_EQ(chooser.calls, 0);
        EXPECT_EQ(name, "ball1.jpg");
        ASSERT_EQ(messages->shown().size(), 1u);
        const platform::MessageRequest &box = messages->shown()[0];
        EXPECT_EQ(box.caption, "Save Design First");
        EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
        const std::string word = audio ? "sound" : "image";
        // No "%s" may be left in the text: the word for the mode must have been filled in.
        EXPECT_EQ(box.text.find("%s"), std::string::npos);
        // rfind with position 0 is a starts-with check; it yields 0 only when the text begins with
        // that sentence.
        EXPECT_EQ(box.text.rfind("The location of " + word + " files is very important.", 0), 0u);
        EXPECT_NE(box.text.find("upload all your " + word + "s to the directory"),
                  std::string::npos);
    }
}

// Changing to "/" first makes sure browse resolves everything against the folder of the design
// file show.kvd. A path taken from the current folder would miss the files.
TEST(ImageDetailsFormTest, BrowseWorksFromTheDesignsFolderWhateverTheCurrentFolder) {
    platform::ScopedRecordingMessages messages;
    TempFolder root;
    const std::string design = root.file("show");
    fs::create_directories(design + "/sounds");
    std::ofstream(design + "/sounds/beep.wav") << "RIFF";
    std::ofstream(root.file("boom.wav")) << "RIFF";
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir("/"), 0);

    uint8_t fading = 7;
    uint8_t state = 1;
    // The stored name uses a backslash; after a pick it must come back relative to the design's
    // folder and with forward slashes.
    std::string name = "sounds\\old.wav";
    ImageDetailsForm form(fading, name, state, true);
    ScriptedChooser inside(design + "/sounds/beep.wav");
    EXPECT_TRUE(form.browse(inside, design + "/show.kvd", "sounds"));
    EXPECT_EQ(inside.shownFilter, "Audio: SWF (*.wav), Java (*.au)|*.wav; *.au|");
    EXPECT_EQ(name, "sounds/beep.wav");
    EXPECT_EQ(form.shownFileName(), "sounds/beep.wav");

    // boom.wav lies outside the design's folder, so browse offers to import it; the scripted Yes
    // accepts, and the file must be copied into the sounds folder.
    messages->scriptAnswer(platform::MessageResult::Yes);
    ScriptedChooser elsewhere(root.file("boom.wav"));
    EXPECT_TRUE(form.browse(elsewhere, design + "/show.kvd", "sounds"));
    EXPECT_EQ(name, "sounds/boom.wav");
    EXPECT_TRUE(fs::exists(design + "/sounds/boom.wav"));

    // An empty answer stands for a cancelled chooser: browse returns false and leaves the name and
    // both bytes alone.
    ScriptedChooser cancelled("");
    EXPECT_FALSE(form.browse(cancelled, design + "/show.kvd", "sounds"));
    EXPECT_EQ(name, "sounds/boom.wav");
    EXPECT_EQ(fading, 7);
    EXPECT_EQ(state, 1);
    ASSERT_EQ(chdir(previous), 0);
}

TEST(ImageDetailsFormTest, TheLabelShowsForwardSlashesAndAtMostItsLimit) {
    uint8_t fading = 0;
    uint8_t choice = 0;
    // The backslashes must turn into slashes, and the 300 letters push the name past the label's
    // limit.
    std::string name = "images\\sub\\" + std::string(300, 'a') + ".gif";
    ImageDetailsForm form(fading, name, choice, false);
    const std::string shown = form.shownFileName();
    // The label is cut to exactly kShownNameLimit bytes.
    EXPECT_EQ(shown.size(), ImageDetailsForm::kShownNameLimit);
    EXPECT_EQ(shown.rfind("images/sub/aaa", 0), 0u);
}

// A name whose character of three or four bytes straddles the limit loses that whole character:
// half of one would make the label show the whole name as Windows-1252 letters.
TEST(ImageDetailsFormTest, TheLabelsCutKeepsWholeCharacters) {
    const size_t limit = ImageDetailsForm::kShownNameLimit;
    const struct {
        const char *name;
        const char *character;
        size_t bytesBefore;
    } rows[] = {
        {"3-byte, one byte in", "\xE7\x94\xBB", 1},
        {"3-byte, two bytes in", "\xE7\x94\xBB", 2},
        {"4-byte, one byte in", "\xF0\x9F\x98\x80", 1},
        {"4-byte, two bytes in", "\xF0\x9F\x98\x80", 2},
        {"4-byte, three bytes in", "\xF0\x9F\x98\x80", 3},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        uint8_t fading = 0;
        uint8_t choice = 0;
        // "images/" is 7 bytes, so before is limit - bytesBefore bytes long. The character
        // therefore starts bytesBefore bytes short of the limit and overruns it. For example, a
        // 3-byte character with bytesBefore 1 has only its first byte inside the limit, so the
        // label must end just before it.
        const std::string before = "images/" + std::string(limit - 7 - row.bytesBefore, 'a');
        std::string name = before + row.character + "b.gif";
        ImageDetailsForm form(fading, name, choice, false);
        EXPECT_EQ(form.shownFileName(), before);
    }
}

} // namespace

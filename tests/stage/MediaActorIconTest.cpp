// The stage icons of image and media actors: pictures loaded once per shown name and fitted to
// the actor, grey boxes with their labels, the audio clip hidden while playing, menus and the
// properties dialogs, thumbnails.

#include "StageTestSupport.h"

#include "didavude/undo/ChangeManager.h"
#include "document/media/ImageActor.h"
#include "document/media/MediaActor.h"
#include "document/production/Scene.h"
#include "document/scripts/AttributeKind.h"
#include "menu/PlatformMenu.h"
#include "model/SubjectChangedFlag.h"
#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/GifFile.h"
#include "stage/ActorIcon.h"
#include "stage/CommandPictures.h"
#include "stage/ImageActorIcon.h"
#include "stage/MediaActorIcon.h"
#include "stage/MediaBox.h"
#include "stage/TExtendedDib.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using platform::Rect;
using platform::rgb;

namespace {

// Colours the expectations compare against: white for the box's raised top-left edge, this grey
// for its face, and red and green to fill the written pictures.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGrey = rgb(192, 192, 192);
constexpr uint32_t kRed = rgb(255, 0, 0);
constexpr uint32_t kGreen = rgb(0, 255, 0);
// The stage's background: neither the box's grey nor its white edge.
constexpr uint32_t kBack = rgb(100, 150, 200);

// A stage whose design lies in a private folder that the test can fill with pictures.
class MediaIconTest : public ::testing::Test {
protected:
    // mkdtemp fills in the XXXXXX in place and returns null on failure, which stops SetUp. The
    // design path is set inside the new folder, so the tests can name the pictures written there
    // by their bare file names.
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kivo-media-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        stage.manager.setFilePath(folder + "/design.kvd");
    }
    // Removes the folder together with every picture and byte file the test wrote into it.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A w x h picture of one colour.
    void writePicture(const std::string &name, int w, int h, uint32_t color) {
        // Only colour map entry 0 is set, and every pixel holds index 0, so the whole picture is
        // that one colour. The map holds three bytes per entry.
        platform::GifImage gif;
        gif.width = w;
        gif.height = h;
        gif.colorMap.assign(platform::GifImage::kMapEntries * 3, 0);
        gif.colorMap[0] = platform::redOf(color);
        gif.colorMap[1] = platform::greenOf(color);
        gif.colorMap[2] = platform::blueOf(color);
        gif.pixels.assign(size_t(w) * size_t(h), 0);
        writeBytes(name, platform::writeGif(gif, 2));
    }
    // Writes the bytes unchanged, which lets a test lay down a file that is not a complete
    // picture.
    void writeBytes(const std::string &name, const std::vector<uint8_t> &bytes) {
        std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The actor is added to the fixture's scene and its play state is reset right away. The stage
    // must be rebuilt before its icon exists.
    ImageActor *addImage(const std::string &file, bool scaleToFit, int16_t x, int16_t y, int16_t w,
                         int16_t h) {
        auto *actor = new ImageActor(file, scaleToFit, x, y, w, h);
        stage.scene->addActor(actor, nullptr);
        actor->resetPlayState();
        return actor;
    }
    // The audio flag picks between two fixed sets of constructor arguments. The last argument
    // passed matches that flag.
    MediaActor *addMedia(const std::string &name, bool audio, int16_t x, int16_t y, int16_t w,
                         int16_t h) {
        auto *actor = audio ? new MediaActor(name, "", 0, 0, false, x, y, w, h, true)
                            : new MediaActor(name, "gif", 5, 100, false, x, y, w, h, false);
        stage.scene->addActor(actor, nullptr);
        actor->resetPlayState();
        return actor;
    }
    // dynamic_cast yields null when the icon found for the actor is of another class, so a wrong
    // kind of icon fails the non-null checks.
    ImageActorIcon *iconOf(ImageActor *actor) {
        return dynamic_cast<ImageActorIcon *>(findActorIconGroup(actor));
    }
    MediaActorIcon *iconOf(MediaActor *actor) {
        return dynamic_cast<MediaActorIcon *>(findActorIconGroup(actor));
    }
    // Reads the designed size through getSize, not the play-time size that getCurrentSize reports.
    static int16_t widthOf(Actor *actor) {
        int16_t w = 0, h = 0;
        actor->getSize(w, h);
        return w;
    }
    static int16_t heightOf(Actor *actor) {
        int16_t w = 0, h = 0;
        actor->getSize(w, h);
        return h;
    }
    // Whether the stage rectangle (in a painted stage) holds a black pixel.
    bool hasInk(const platform::Canvas &canvas, const Rect &r) const {
        for (int32_t y = r.top; y < r.bottom; ++y)
            for (int32_t x = r.left; x < r.right; ++x)
                if (stage.pixel(canvas, x, y) == 0)
                    return true;
        return false;
    }
    // The box as it must look: grey, raised edge, the text 2 pixels in.
    static platform::Canvas expectedBox(int32_t w, int32_t h, const std::string &text,
                                        MediaTextAlign align = MediaTextAlign::Left) {
        platform::Canvas canvas(w, h, kWhite);
        const Rect inside = drawMediaBox(canvas, Rect{0, 0, w, h});
        drawMediaText(canvas, inside, text, align);
        return canvas;
    }
    // Compares the stage's w x h area at (x, y) with the expected picture.
    void expectArea(const platform::Canvas &canvas, int32_t x, int32_t y,
                    const platform::Canvas &expected) {
        int wrong = 0;
        for (int32_t j = 0; j < expected.height(); ++j)
            for (int32_t i = 0; i < expected.width(); ++i)
                if (stage.pixel(canvas, x + i, y + j) != expected.pixelAt(i, j))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels differing from the expected box";
    }

    // A 200 x 150 stage cleared to kBack, so any pixel an icon does not paint reads as kBack.
    StageFixture stage{200, 150, kBack};
    std::string folder;
};

// Checks only that each actor gets an icon of its own class. The class ids are compared as fixed
// numbers.
TEST_F(MediaIconTest, IconsAreMadeForImageAndMediaActors) {
    ImageActor *image = addImage("", true, 10, 10, 40, 20);
    MediaActor *audio = addMedia("a.wav", true, 10, 40, 40, 20);
    MediaActor *cycler = addMedia("spin", false, 10, 70, 40, 20);
    stage.rebuild();
    EXPECT_NE(iconOf(image), nullptr);
    EXPECT_NE(iconOf(audio), nullptr);
    EXPECT_NE(iconOf(cycler), nullptr);
    EXPECT_EQ(iconOf(image)->getClassId(), 20034);
    EXPECT_EQ(iconOf(audio)->getClassId(), 20035);
}

// The actor stands at (20, 30) with size 100 x 25, and the picture is 12 x 8. Unscaled, the red
// covers x 20..31 and y 30..37, so (32, 38) is background. Scaled, it fills up to (119, 54) = (20
// + 100 - 1, 30 + 25 - 1). The history is dropped each pass so the undo count covers that pass
// alone.
TEST_F(MediaIconTest, PictureIsDrawnStretchedToTheActorOrAtItsOwnSize) {
    writePicture("red.gif", 12, 8, kRed);
    for (bool scaled : {true, false}) {
        SCOPED_TRACE(scaled ? "scaled to fit" : "own size");
        ChangeManager::dropHistory();
        ImageActor *actor = addImage("red.gif", scaled, 20, 30, 100, 25);
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        ASSERT_NE(iconOf(actor)->getImage(), nullptr);
        EXPECT_EQ(stage.pixel(canvas, 20, 30), kRed);
        EXPECT_EQ(stage.pixel(canvas, 31, 37), kRed);
        EXPECT_EQ(stage.pixel(canvas, 19, 30), kBack);
        EXPECT_EQ(stage.pixel(canvas, 20, 29), kBack);
        EXPECT_EQ(stage.pixel(canvas, 119, 54), scaled ? kRed : kBack);
        EXPECT_EQ(stage.pixel(canvas, 32, 38), scaled ? kRed : kBack);
        // One undoable change makes an unscaled actor the picture's size; a scaled one keeps
        // its own.
        EXPECT_EQ(widthOf(actor), scaled ? 100 : 12);
        EXPECT_EQ(heightOf(actor), scaled ? 25 : 8);
        EXPECT_EQ(ChangeManager::instance()->getUndoCount(), scaled ? 0u : 1u);
        // Deleting the actor leaves the next pass with only its own actor on the stage.
        stage.scene->deleteChild(actor);
    }
}

// After the first paint the picture has been read once and the unscaled actor's fit recorded once.
// Four resets and paints must not read it again, add a change or mark the design as changed.
TEST_F(MediaIconTest, RepaintsAndResetsReadThePictureOnceAndRecordNothingMore) {
    writePicture("red.gif", 12, 8, kRed);
    ImageActor *actor = addImage("red.gif", false, 20, 30, 100, 25);
    stage.rebuild();
    stage.paint();
    ImageActorIcon *icon = iconOf(actor);
    ASSERT_NE(icon->getImage(), nullptr);
    EXPECT_EQ(icon->getLoadCount(), 1);
    ASSERT_EQ(ChangeManager::instance()->getUndoCount(), 1u);
    setSubjectChangedFlag(false);
    for (int i = 0; i < 4; ++i) {
        actor->resetPlayState(); // as every replay of the scripts does
        stage.paint();
    }
    EXPECT_EQ(icon->getLoadCount(), 1);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 1u);
    EXPECT_FALSE(getSubjectChangedFlag()) << "the design is not modified by painting";
    EXPECT_FALSE(actor->isImageChanged());

    // Undoing the fit sticks: the picture is not loaded again to redo it.
    ASSERT_GE(ChangeManager::instance()->undo(), 0);
    actor->resetPlayState();
    stage.paint();
    EXPECT_EQ(widthOf(actor), 100);
    EXPECT_EQ(icon->getLoadCount(), 1);
    EXPECT_TRUE(ChangeManager::instance()->canRedo());
}

// Three loads happen in turn: red at first, green once the shown name changes, and red again after
// the reset. Returning to an earlier name does not reuse its loaded picture.
TEST_F(MediaIconTest, ANewShownNameShowsItsPictureAndAResetTheDesignedOne) {
    writePicture("red.gif", 10, 10, kRed);
    writePicture("green.gif", 10, 10, kGreen);
    ImageActor *actor = addImage("red.gif", true, 20, 30, 40, 40);
    stage.rebuild();
    EXPECT_EQ(stage.pixel(stage.paint(), 40, 50), kRed);
    actor->setCurrentFileName("green.gif"); // what a set-image action does while playing
    EXPECT_EQ(stage.pixel(stage.paint(), 40, 50), kGreen);
    actor->resetPlayState();
    EXPECT_EQ(stage.pixel(stage.paint(), 40, 50), kRed);
    EXPECT_EQ(iconOf(actor)->getLoadCount(), 3);
}

// A set-image action played on an unscaled actor: the shown picture's size is play state only.
TEST_F(MediaIconTest, APictureShownAtPlayTimeLeavesTheDesignedSizeHistoryAndFlagAlone) {
    // The played picture, 30 x 20, is larger than the designed 12 x 8 at (20, 30). (45, 45) lies
    // outside the designed area (x 20..31), so green there shows the picture drawn at its own
    // size.
    writePicture("red.gif", 12, 8, kRed);
    writePicture("wide.gif", 30, 20, kGreen);
    ImageActor *actor = addImage("red.gif", false, 20, 30, 12, 8);
    stage.rebuild();
    stage.paint();
    ChangeManager::dropHistory();
    // A step that can be redone: the play must not take it away.
    actor->setPosition(25, 30, Actor::kRecordChange);
    ASSERT_GE(ChangeManager::instance()->undo(), 0);
    ASSERT_TRUE(ChangeManager::instance()->canRedo());
    setSubjectChangedFlag(false);

    actor->setCurrentFileName("wide.gif"); // what a set-image action does while playing
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 45, 45), kGreen) << "shown at its own size";
    float w = 0, h = 0;
    actor->getCurrentSize(w, h);
    EXPECT_EQ(w, 30.0f);
    EXPECT_EQ(h, 20.0f);
    EXPECT_EQ(widthOf(actor), 12) << "the designed size stays";
    EXPECT_EQ(heightOf(actor), 8);
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 0u);
    EXPECT_TRUE(ChangeManager::instance()->canRedo());
    EXPECT_FALSE(getSubjectChangedFlag());

    // The reset returns the current size to the designed 12 x 8 and still records nothing.
    actor->resetPlayState();
    stage.paint();
    actor->getCurrentSize(w, h);
    EXPECT_EQ(w, 12.0f) << "the designed size back at reset";
    EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 0u);
    EXPECT_TRUE(ChangeManager::instance()->canRedo());
    EXPECT_FALSE(getSubjectChangedFlag());
    stage.scene->deleteChild(actor);
}

TEST_F(MediaIconTest, WithoutAPictureTheActorIsAGreyBoxWithItsName) {
    // Eight bytes: a picture header cut off after its first size byte, too short to decode.
    writeBytes("broken.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0});
    writePicture("outside.gif", 4, 4, kRed);
    const struct {
        const char *file;
        const char *shown;
    } rows[] = {
        {"", "No Filename"},
        {"missing.gif", "missing.gif"},
        {"broken.gif", "broken.gif"},
        {"../outside.gif", "../outside.gif"},
        {"images/a very long name that does not fit in the box at all.gif",
         "images/a very long name that does not fit in the box at all.gif"},
    };
    // Each row is an actor at (30, 40) with size 90 x 30, so the box spans x 30..119. The name is
    // looked for 2 pixels inside, at x 32..117, and no ink may fall at x 120 or beyond. A failed
    // load must leave the size and the history unchanged.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.file);
        ChangeManager::dropHistory();
        ImageActor *actor = addImage(row.file, false, 30, 40, 90, 30);
        stage.rebuild();
        platform::Canvas canvas = stage.paint();
        EXPECT_EQ(iconOf(actor)->getImage(), nullptr);
        expectArea(canvas, 30, 40, expectedBox(90, 30, row.shown));
        EXPECT_EQ(stage.pixel(canvas, 30, 40), kWhite) << "raised edge";
        EXPECT_EQ(stage.pixel(canvas, 35, 60), kGrey);
        EXPECT_TRUE(hasInk(canvas, Rect{32, 42, 118, 68})) << "the name is written";
        EXPECT_FALSE(hasInk(canvas, Rect{120, 40, 200, 70})) << "and clipped to the box";
        EXPECT_EQ(widthOf(actor), 90) << "no picture, no new size";
        EXPECT_EQ(ChangeManager::instance()->getUndoCount(), 0u);
        stage.scene->deleteChild(actor);
    }
}

// The edges come from flooring the sums: 40.9 + 20.5 = 61.4 gives 61, and 30.9 + 10.5 = 41.4 gives
// 41. Flooring each part first, 40 + 20 = 60, would leave column 60 as background instead of
// shadow.
TEST_F(MediaIconTest, PlaytimePlaceIsRoundedDown) {
    ImageActor *actor = addImage("", true, 10, 10, 20, 20);
    stage.rebuild();
    actor->setCurrentPosition(40.9f, 30.9f);
    actor->setCurrentSize(20.5f, 10.5f);
    platform::Canvas canvas = stage.paint();
    const uint32_t shadow = rgb(128, 128, 128);
    EXPECT_EQ(stage.pixel(canvas, 40, 30), kWhite) << "edge at floor(40.9), floor(30.9)";
    EXPECT_EQ(stage.pixel(canvas, 39, 35), kBack);
    EXPECT_EQ(stage.pixel(canvas, 42, 38), kGrey);
    EXPECT_EQ(stage.pixel(canvas, 60, 35), shadow) << "right edge floor(61.4) = 61, exclusive";
    EXPECT_EQ(stage.pixel(canvas, 61, 35), kBack);
    EXPECT_EQ(stage.pixel(canvas, 50, 40), shadow) << "bottom edge floor(41.4) = 41, exclusive";
    EXPECT_EQ(stage.pixel(canvas, 50, 41), kBack);
}

// Four actors 30 pixels wide start at x 10, 50, 90 and 130, so x 25, 65, 105 and 145 are their
// centres. Shown 0 and intensity 0 must each blank all of them. Resetting after each kind restores
// the designed state for the next kind and the final check.
TEST_F(MediaIconTest, HiddenOrTransparentActorsDrawNothing) {
    writePicture("red.gif", 10, 10, kRed);
    ImageActor *picture = addImage("red.gif", true, 10, 10, 30, 30);
    ImageActor *placeholder = addImage("", true, 50, 10, 30, 30);
    MediaActor *cycler = addMedia("ball", false, 90, 10, 30, 30);
    MediaActor *audio = addMedia("a.wav", true, 130, 10, 30, 30);
    stage.rebuild();
    for (int kind : {AttributeKind::Shown, AttributeKind::Intensity}) {
        SCOPED_TRACE(kind == AttributeKind::Shown ? "hidden" : "intensity 0");
        for (Actor *actor : std::vector<Actor *>{picture, placeholder, cycler, audio})
            actor->setCurrentAttribute(kind, 0);
        platform::Canvas canvas = stage.paint();
        for (int x : {25, 65, 105, 145})
            EXPECT_EQ(stage.pixel(canvas, x, 25), kBack) << x;
        for (Actor *actor : std::vector<Actor *>{picture, placeholder, cycler, audio})
            actor->resetPlayState();
    }
    // Back at the designed state the picture shows red. The three grey boxes are sampled at y 37,
    // low in each box.
    platform::Canvas canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 25, 25), kRed);
    for (int x : {65, 105, 145})
        EXPECT_EQ(stage.pixel(canvas, x, 37), kGrey) << x;
}

// The label is the prefix, then the frame in brackets, with a trailing space. An empty prefix
// becomes "noname", and the frame set earlier stays 3 after the name changes.
TEST_F(MediaIconTest, CyclerShowsItsPrefixAndFrame) {
    EXPECT_EQ(MediaActorIcon::cyclerLabel("ball", 3), "ball [3] ");
    EXPECT_EQ(MediaActorIcon::cyclerLabel("", 0), "noname [0] ");
    MediaActor *cycler = addMedia("ball", false, 20, 20, 120, 24);
    stage.rebuild();
    cycler->setFrame(3);
    expectArea(stage.paint(), 20, 20, expectedBox(120, 24, "ball [3] "));
    cycler->setCurrentMediaName("");
    expectArea(stage.paint(), 20, 20, expectedBox(120, 24, "noname [3] "));
}

// Returns a 16 x 16 red picture whose top-left pixel holds the key colour, and records every
// command id it is asked for.
class RedNote : public CommandPictures {
public:
    bool pictureOf(int32_t commandId, CommandPicture &picture) override {
        asked.push_back(commandId);
        picture.width = 16;
        picture.height = 16;
        picture.key = 0xFF00FF;
        picture.pixels.assign(16 * 16, kRed);
        picture.pixels[0] = picture.key;
        return true;
    }
    std::vector<int32_t> asked;
};

// The box is at (20, 20), and the picture is drawn from its inset corner (22, 22). That corner
// pixel is the key, so the grey shows through, and the last red pixel is (37, 37) = 22 + 15. The
// name starts at x 38. The provider is removed after the first paint, so the later paints have no
// picture.
TEST_F(MediaIconTest, AudioClipShowsTheNewAudioPictureAndItsNameAndHidesWhilePlaying) {
    RedNote note;
    setCommandPictures(&note);
    stage.manager.audioCommand = 11861;
    addMedia("audio/boing.wav", true, 20, 20, 150, 24);
    stage.rebuild();
    platform::Canvas canvas = stage.paint();
    setCommandPictures(nullptr);
    ASSERT_FALSE(note.asked.empty());
    EXPECT_EQ(note.asked.back(), 11861);
    EXPECT_EQ(stage.pixel(canvas, 22, 22), kGrey) << "the key colour is left out";
    EXPECT_EQ(stage.pixel(canvas, 23, 22), kRed) << "at the box's inset corner";
    EXPECT_EQ(stage.pixel(canvas, 37, 37), kRed) << "at its own 16 x 16 size";
    EXPECT_EQ(stage.pixel(canvas, 38, 39), kGrey);
    EXPECT_FALSE(hasInk(canvas, Rect{22, 22, 38, 42})) << "the name starts right of it";
    EXPECT_TRUE(hasInk(canvas, Rect{38, 22, 168, 42}));

    // While playing the whole clip is hidden, box and name together, and it returns once playing
    // stops.
    stage.manager.setPlaying(true);
    canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 100, 30), kBack);
    stage.manager.setPlaying(false);
    canvas = stage.paint();
    EXPECT_EQ(stage.pixel(canvas, 100, 30), kGrey);
    EXPECT_TRUE(hasInk(canvas, Rect{22, 22, 168, 42})) << "without a picture the name is shown";
}

// Records a separator as 0, so an expected list can mark where the separators fall.
std::vector<int32_t> menuIds(const PlatformMenu &menu) {
    std::vector<int32_t> ids;
    for (const PlatformMenu::Entry &entry : menu.entries())
        ids.push_back(entry.kind == PlatformMenu::Kind::Separator ? 0 : entry.id);
    return ids;
}

// Image and cycler menus hold the properties entry, a separator, then exactly the base visual
// actor's entries. The qualified call bypasses the override to collect those base entries. The
// audio clip's menu holds only the properties entry.
TEST_F(MediaIconTest, MenusPutPropertiesFirstAndAudioHasNothingElse) {
    ImageActor *image = addImage("", true, 10, 10, 40, 20);
    MediaActor *cycler = addMedia("spin", false, 10, 40, 40, 20);
    MediaActor *audio = addMedia("a.wav", true, 10, 70, 40, 20);
    stage.rebuild();
    for (VisualActorIcon *icon : std::vector<VisualActorIcon *>{iconOf(image), iconOf(cycler)}) {
        SCOPED_TRACE(icon->className());
        PlatformMenu menu, visual;
        EXPECT_EQ(icon->addMenuItems(menu), 1);
        icon->VisualActorIcon::addMenuItems(visual);
        std::vector<int32_t> expected{23001, 0};
        for (int32_t id : menuIds(visual))
            expected.push_back(id);
        EXPECT_EQ(menuIds(menu), expected);
        EXPECT_EQ(menu.entries()[0].text, "Properties...");
    }
    PlatformMenu menu;
    iconOf(audio)->addMenuItems(menu);
    EXPECT_EQ(menuIds(menu), std::vector<int32_t>{23001});
}

// Each way in, the command or a double click, must open the dialog once for that actor. The
// command returns the dialog's answer, and only answer 1 marks the design as changed.
TEST_F(MediaIconTest, PropertiesOpenTheDialogsAndOnlyOkChangesTheActor) {
    writePicture("red.gif", 10, 10, kRed);
    writePicture("green.gif", 10, 10, kGreen);
    ImageActor *image = addImage("red.gif", true, 20, 20, 40, 40);
    MediaActor *audio = addMedia("a.wav", true, 80, 20, 40, 20);
    stage.rebuild();
    EXPECT_EQ(stage.pixel(stage.paint(), 40, 40), kRed);
    const struct {
        const char *name;
        Actor *actor;
        bool doubleClick;
    } rows[] = {{"image command", image, false},
                {"image double click", image, true},
                {"audio command", audio, false},
                {"audio double click", audio, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ActorIcon *icon = findActorIconGroup(row.actor);
        for (int answer : {2, 1}) {
            stage.manager.mediaDialogsShown.clear();
            stage.manager.mediaDialog = [answer](Actor *) { return answer; };
            setSubjectChangedFlag(false);
            if (row.doubleClick)
                icon->doubleClick(stage.core);
            else
                EXPECT_EQ(icon->doCommand(stage.core, 23001), answer);
            EXPECT_EQ(stage.manager.mediaDialogsShown, std::vector<Actor *>{row.actor});
            EXPECT_EQ(getSubjectChangedFlag(), answer == 1) << "answer " << answer;
        }
    }
    // Confirmed with another file: the stage shows it.
    stage.manager.mediaDialog = [](Actor *actor) {
        auto *picture = static_cast<ImageActor *>(actor);
        picture->setFileName("green.gif");
        picture->resetPlayState();
        return 1;
    };
    iconOf(image)->doCommand(stage.core, 23001);
    EXPECT_EQ(stage.pixel(stage.paint(), 40, 40), kGreen);
    // Other commands still reach the visual actor's entries.
    stage.prompts.numbers.push_back(50);
    iconOf(image)->doCommand(stage.core, ActorIcon::kInitialIntensityId);
    EXPECT_EQ(image->getInitialIntensity(), 5000);
}

// In a 60 x 20 thumbnail the picture is stretched into the box inset by 2 pixels: red from (2, 2)
// to (57, 17), with grey at (58, 17).
TEST_F(MediaIconTest, ThumbnailsShowThePictureOrTheName) {
    writePicture("red.gif", 4, 4, kRed);
    ImageActor *picture = addImage("red.gif", true, 10, 10, 40, 20);
    ImageActor *unnamed = addImage("", true, 10, 40, 40, 20);
    ImageActor *missing = addImage("gone.gif", true, 10, 70, 40, 20);
    MediaActor *cycler = addMedia("spin", false, 10, 100, 40, 20);
    stage.rebuild();

    platform::Canvas canvas(60, 20, kBack);
    iconOf(picture)->drawThumbnail(canvas, Rect{0, 0, 60, 20});
    EXPECT_EQ(canvas.pixelAt(0, 0), kWhite) << "raised edge";
    EXPECT_EQ(canvas.pixelAt(1, 1), kGrey);
    EXPECT_EQ(canvas.pixelAt(2, 2), kRed) << "stretched into the inset box";
    EXPECT_EQ(canvas.pixelAt(57, 17), kRed);
    EXPECT_EQ(canvas.pixelAt(58, 17), kGrey);

    const struct {
        ActorIcon *icon;
        const char *text;
        MediaTextAlign align;
    } rows[] = {{iconOf(unnamed), "No Filename", MediaTextAlign::Right},
                {iconOf(missing), "gone.gif", MediaTextAlign::Right},
                {iconOf(cycler), "spin", MediaTextAlign::Left}};
    // Image actors without a picture write their name right-aligned, while the cycler writes its
    // prefix left-aligned. Each thumbnail must match the expected box pixel for pixel.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        platform::Canvas thumb(90, 20, kBack);
        row.icon->drawThumbnail(thumb, Rect{0, 0, 90, 20});
        platform::Canvas expected = expectedBox(90, 20, row.text, row.align);
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 90; ++x)
                wrong += thumb.pixelAt(x, y) != expected.pixelAt(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace

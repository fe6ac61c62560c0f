/*
 * Implements the helpers shared by the driver tests: naming action records as short text tokens,
 * reading written files, picking tags out of a read-back movie, a scratch folder for each test,
 * and saving a design through the global production manager. describe on an SwfActionList writes
 * the list as a DoAction tag and decodes the bytes again before naming each action, so the tests
 * compare what was actually written. saveDesign installs a fresh production, lets the caller fill
 * it, saves it to the given path and then clears the manager's production again.
 */
#include "DriverTestSupport.h"

#include "SwfBitReader.h"

#include "document/elements/EllipseActor.h"
#include "document/elements/Layer.h"
#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/ProductionManager.h"
#include "document/production/Scene.h"
#include "exporter/swf/SwfActionList.h"
#include "exporter/swf/SwfBitWriter.h"
#include "exporter/swf/SwfDoAction.h"
#include "platform/Color.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace driver_test {

// Names each action for comparison. Pushes, targets, URLs and branch offsets carry their argument,
// and an unknown code becomes code:N in decimal, so a mismatch still shows which action it was.
std::vector<std::string> describe(const std::vector<swfread::Action> &actions) {
    std::vector<std::string> tokens;
    for (const swfread::Action &action : actions) {
        switch (action.code) {
        case 0x96:
            tokens.push_back("push:" + action.text);
            break;
        case 0x8B:
            tokens.push_back("setTarget:" + action.text);
            break;
        case 0x83:
            tokens.push_back("getUrl:" + action.text + "|" + action.text2);
            break;
        case 0x9D:
            tokens.push_back("if:" + std::to_string(action.number));
            break;
        case 0x8D:
            tokens.push_back("waitForFrame2:" + std::to_string(action.number));
            break;
        case 0x9F:
            // A nonzero number marks a goto that plays on, and zero one that stops.
            tokens.push_back(action.number ? "goto:play" : "goto:stop");
            break;
        case 0x05:
            tokens.push_back("prevFrame");
            break;
        case 0x07:
            tokens.push_back("stop");
            break;
        case 0x0A:
            tokens.push_back("add");
            break;
        case 0x0C:
            tokens.push_back("multiply");
            break;
        case 0x0D:
            tokens.push_back("divide");
            break;
        case 0x0E:
            tokens.push_back("equals");
            break;
        case 0x12:
            tokens.push_back("not");
            break;
        case 0x13:
            tokens.push_back("stringEquals");
            break;
        case 0x1C:
            tokens.push_back("getVariable");
            break;
        case 0x1D:
            tokens.push_back("setVariable");
            break;
        case 0x20:
            tokens.push_back("setTarget2");
            break;
        case 0x21:
            tokens.push_back("stringAdd");
            break;
        case 0x23:
            tokens.push_back("setProperty");
            break;
        case 0x3D:
            tokens.push_back("callFunction");
            break;
        default:
            tokens.push_back("code:" + std::to_string(action.code));
            break;
        }
    }
    return tokens;
}

std::vector<std::string> describe(const SwfActionList &actions) {
    // Going through the DoAction tag and the reader makes the tokens depend on the bytes written,
    // not on the list's own contents.
    SwfDoAction tag(actions);
    SwfBitWriter out;
    tag.write(out);
    return describe(swfread::decodeDoAction(swfread::readSingleTag(out.bytes())));
}

std::vector<uint8_t> readFile(const std::string &path) {
    // A file that cannot be opened reads as an empty vector.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool fileExists(const std::string &path) { return std::filesystem::exists(path); }

std::vector<const swfread::Tag *> tagsWithCode(const std::vector<swfread::Tag> &tags,
                                               uint16_t code) {
    std::vector<const swfread::Tag *> found;
    for (const swfread::Tag &tag : tags)
        if (tag.code == code)
            found.push_back(&tag);
    return found;
}

std::vector<std::pair<int, std::string>> frameLabels(const std::vector<swfread::Tag> &tags) {
    std::vector<std::pair<int, std::string>> labels;
    // Frames count from 1, and each ShowFrame (code 1) starts the next one, so a FrameLabel (code
    // 43) pairs with the frame it appears in: label a, ShowFrame, label b gives (1, a) and (2, b).
    int frame = 1;
    for (const swfread::Tag &tag : tags) {
        if (tag.code == 1)
            ++frame;
        else if (tag.code == 43)
            labels.emplace_back(frame, swfread::decodeFrameLabel(tag));
    }
    return labels;
}

const swfread::Tag *findSprite(const swfread::Movie &movie, uint16_t id) {
    // Only top-level DefineSprite tags (code 39) are searched, and the result is null when no
    // sprite has the id.
    for (const swfread::Tag &tag : movie.tags)
        if (tag.code == 39 && tag.spriteId == id)
            return &tag;
    return nullptr;
}

ScratchFolder::ScratchFolder() {
    // The process id, together with a counter shared by all folders, keeps paths apart within a
    // run and between test processes; remove_all clears anything left under the same name.
    static std::atomic<int> counter{0};
    // The working directory at construction is kept so the destructor can restore it.
    previousCurrent = std::filesystem::current_path().string();
    path = (std::filesystem::temp_directory_path() /
            ("pextor-driver-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
               .string();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overloads keep a failure from throwing out of the destructor; the directory
    // is restored first, so the process does not stay inside the folder being removed.
    std::error_code ignored;
    std::filesystem::current_path(previousCurrent, ignored);
    std::filesystem::remove_all(path, ignored);
}

void saveDesign(const std::string &path, const std::function<void(Production &)> &fill) {
    ProductionManager *manager = getProductionManager();
    // ASSERT macros return only from this function, so a caller goes on after a failed save unless
    // it checks for fatal failures.
    ASSERT_NE(manager, nullptr);
    manager->setProduction(manager->newProduction());
    fill(*manager->getProduction());
    manager->setFilePath(path);
    ASSERT_TRUE(manager->save(false)) << path;
    // Clearing the production leaves the manager with none, so later steps start without a loaded
    // production.
    manager->setProduction(nullptr);
}

void fillWithShapes(Production &production) {
    // A 500×260 player with three shapes on the first scene's main layer: two rectangles and an
    // ellipse, each in its own colour.
    production.setPlayerSize(500, 260);
    Layer *layer = production.sceneAt(0)->getMainLayer();
    layer->appendChild(new RectangleActor(platform::rgb(200, 0, 0), 10, 20, 30, 40));
    layer->appendChild(new EllipseActor(platform::rgb(0, 0, 200), 100, 50, 60, 30));
    layer->appendChild(new RectangleActor(platform::rgb(0, 150, 0), 200, 100, 80, 80));
}

} // namespace driver_test

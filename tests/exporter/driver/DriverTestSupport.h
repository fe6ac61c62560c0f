#pragma once
// Helpers of the driver tests: readable action records, movies read back from files, scratch
// folders that give the current folder back, and small designs saved through the model.

#include "SwfReader.h"

#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/PextorWindow.h"
#include "exporter/driver/StderrPextorWindow.h"
#include "platform/MessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

class Production;
class SwfActionList;

namespace driver_test {

// One token per record: "push:state", "if:79", "goto:play", "getVariable", ...
std::vector<std::string> describe(const std::vector<swfread::Action> &actions);
std::vector<std::string> describe(const SwfActionList &actions);

std::vector<uint8_t> readFile(const std::string &path);
std::string readText(const std::string &path);
bool fileExists(const std::string &path);

// The tags of a timeline of the given code, in order.
std::vector<const swfread::Tag *> tagsWithCode(const std::vector<swfread::Tag> &tags,
                                               uint16_t code);
// The labels of the frames of a timeline, with the frame (from 1) each one stands in.
std::vector<std::pair<int, std::string>> frameLabels(const std::vector<swfread::Tag> &tags);
// The DefineSprite with the id, or null.
const swfread::Tag *findSprite(const swfread::Movie &movie, uint16_t id);

// A fresh folder under the temporary folder; the current folder is given back and the folder
// removed when it ends (opening a design changes the current folder).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    std::string file(const std::string &name) const { return path + "/" + name; }
    const std::string &folder() const { return path; }

private:
    std::string path;
    std::string previousCurrent;
};

// A test that runs pextor's export in this process: a scratch folder, the messages recorded, the
// list of warnings written to `listing`, and pextor's state fresh for each case.
class PextorRunFixture : public ::testing::Test {
protected:
    ScratchFolder folder;
    platform::ScopedRecordingMessages messages;
    std::ostringstream listing;
    StderrPextorWindow window{listing};

    void SetUp() override {
        pextorState() = PextorState();
        setPextorWindow(&window);
    }
    void TearDown() override { setPextorWindow(nullptr); }
};

// Saves a new production, filled by the function, as a design file with the registered
// production manager, and leaves no production current.
void saveDesign(const std::string &path, const std::function<void(Production &)> &fill);
// One scene of rectangles and ellipses, 500 x 260 pixels.
void fillWithShapes(Production &production);

} // namespace driver_test

/*
 * Holds the shared test support. The fixture records the working directory, builds the application
 * on in-memory settings with the scripted frame, and counts player page writes; its destructor
 * frees the application, clears the modified flag and returns to the recorded directory. FakeStage
 * forwards page sizes to the production manager.
 */
#include "StudioTestSupport.h"

#include "document/elements/RectangleActor.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "model/SubjectChangedFlag.h"
#include "studio/StudioProductionManager.h"

#include <climits>
#include <unistd.h>

namespace studio_test {

void FakeStage::setPageSize(int32_t width, int32_t height) {
    // Both sizes are narrowed to 16 bits, the type setProductionSize takes.
    app.productionManager().setProductionSize(static_cast<int16_t>(width),
                                              static_cast<int16_t>(height));
}

StudioFixture::StudioFixture() {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer))
        previousDirectory = buffer;
    app = std::make_unique<kivoApp>(settings);
    app->setFrame(&frame);
    app->setPlayerPagesWriter([this] { ++pageWrites; });
}

StudioFixture::~StudioFixture() {
    // The application is freed before the flag is cleared, so the next test starts unmodified.
    app.reset();
    setSubjectChangedFlag(false);
    // A failed chdir is ignored.
    if (!previousDirectory.empty() && chdir(previousDirectory.c_str()) != 0) {
    }
}

void StudioFixture::writeDesign(const std::string &path, int16_t width, int16_t height) {
    StudioProductionManager &manager = app->productionManager();
    Production *production = manager.newProduction();
    production->setPlayerSize(width, height);
    auto *box = new RectangleActor(0x0000FF, 10, 20, 100, 50);
    box->setName("box");
    production->sceneAt(0)->addActor(box, production->sceneAt(0)->getMainLayer());
    // The previous file path is put back after saving, so writing a design leaves the current path
    // as it was; the new production stays set.
    const std::string previousPath = manager.getFilePath();
    manager.setProduction(production);
    manager.setFilePath(path);
    // ASSERT returns only from this helper, so the calling test continues after a failed save.
    ASSERT_TRUE(manager.save(false));
    manager.setFilePath(previousPath);
}

std::vector<std::string> StudioFixture::boxCaptions() {
    std::vector<std::string> captions;
    for (const platform::MessageRequest &request : messages->shown())
        captions.push_back(request.caption);
    return captions;
}

} // namespace studio_test

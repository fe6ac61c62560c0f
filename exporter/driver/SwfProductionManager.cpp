#include "exporter/driver/SwfProductionManager.h"

#include "document/elements/Layer.h"
#include "document/production/Production.h"
#include "document/production/Scene.h"
#include "exporter/driver/PextorStartup.h"
#include "exporter/driver/ScriptEndTimeVisitor.h"
#include "exporter/events/ButtonExporter.h"
#include "exporter/events/EventCollector.h"
#include "exporter/media/MediaFileReader.h"
#include "exporter/run/ActorExportRecord.h"
#include "exporter/run/ContainerExporter.h"
#include "exporter/run/ElementExporter.h"
#include "exporter/run/LayerExporter.h"
#include "exporter/run/ObjectExporterMap.h"
#include "exporter/run/SceneExporter.h"
#include "exporter/run/SwfExportSession.h"
#include "exporter/swf/SwfCharacterIds.h"
#include "exporter/swf/SwfFixed8.h"
#include "exporter/swf/SwfTwips.h"
#include "exporter/swf/SwfWarnings.h"
#include "platform/MessageService.h"
#include "util/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

// While an export runs, what the kit clamps reaches the export's warnings.
class KitWarningsToExport {
public:
    explicit KitWarningsToExport(SwfProductionManager &manager)
        : previous(SwfWarnings::setSink(
              [&manager](const std::string &text) { manager.addWarning(text); })) {}
    ~KitWarningsToExport() { SwfWarnings::setSink(previous); }
    KitWarningsToExport(const KitWarningsToExport &) = delete;
    KitWarningsToExport &operator=(const KitWarningsToExport &) = delete;

private:
    SwfWarnings::Sink previous;
};

// Playing mode is on for the length of the export.
class PlayingScope {
public:
    explicit PlayingScope(ProductionManager &manager) : manager(manager) {
        manager.setPlaying(true);
    }
    ~PlayingScope() { manager.setPlaying(false); }
    PlayingScope(const PlayingScope &) = delete;
    PlayingScope &operator=(const PlayingScope &) = delete;

private:
    ProductionManager &manager;
};

} // namespace

SwfProductionManager::SwfProductionManager() : exporterMap(std::make_unique<ObjectExporterMap>()) {}

SwfProductionManager::~SwfProductionManager() = default;

void SwfProductionManager::addWarning(const std::string &text) { warnings.push_back(text); }

void SwfProductionManager::clearWarnings() {
    warnings.clear();
    notes.clear();
}

int32_t SwfProductionManager::warningCount() { return static_cast<int32_t>(warnings.size()); }

void SwfProductionManager::addNote(const std::string &text) {
    notes.push_back(text);
    SwfExportHost::addNote(text);
}

int32_t SwfProductionManager::frameRateFor(int32_t intervalMs) {
    // A stored interval of 0 would divide by zero: it plays at the studio's default.
    const int32_t interval = intervalMs > 0 ? intervalMs : Scene::kDefaultFrameInterval;
    if (interval >= 1000)
        return 1;
    return std::min(roundHalfUp(1000.0 / interval), kMaxFrameRate);
}

int32_t SwfProductionManager::framePeriodFor(int32_t rate) {
    return roundHalfUp(1000.0 / std::max(rate, 1));
}

void SwfProductionManager::openListingFailure() {
    platform::MessageService &user = platform::messageService();
    platform::RecordingMessageService held;
    platform::setMessageService(&held);
    try {
        open();
    } catch (...) {
        platform::setMessageService(&user);
        throw;
    }
    platform::setMessageService(&user);
    for (const platform::MessageRequest &request : held.shown()) {
        if (getProduction())
            user.show(request);
        else
            addWarning(request.caption.empty() ? request.text + "\n"
                                               : request.caption + ": " + request.text + "\n");
    }
}

void SwfProductionManager::exportToSwf(const std::string &moviePath) {
    clearWarnings();
    movieWritten = false;
    movieRefused = false;
    MediaFileReader::forgetFilesRead();
    if (!getProduction())
        openListingFailure();
    Production *production = getProduction();
    if (!production)
        return;

    KitWarningsToExport kitWarnings(*this);
    PlayingScope playing(*this);
    production->getPlayerSize(movieWidthPx, movieHeightPx);
    framePeriod = kInitialFramePeriod;
    // Character ids count from 1 in every movie, also after an export that ended early.
    SwfCharacterIds::reset();

    // The common layers are placed and timed on their own, not inside the scene that last
    // showed them.
    if (Layer *foreground = production->getForegroundLayer())
        foreground->setContainer(nullptr);
    if (Layer *background = production->getBackgroundLayer())
        background->setContainer(nullptr);

    collectEvents(production);

    // Exporters read their elements while they are made (the warning for an actor that cannot be
    // exported describes it), and only the scene shown when the design was opened has play-time
    // values yet: every element stands at its designed values first.
    resetPlayStates(production);

    SwfExportSession session(production, *this);
    session.buildExporters();

    // Only the first scene's interval counts; every scene is sampled at the same period.
    Scene *firstScene = production->sceneAt(0);
    if (!firstScene) {
        addWarning("The design has no scenes, so there is nothing to export to .swf.\n");
        return;
    }
    frameRate = frameRateFor(firstScene->getFrameInterval());
    framePeriod = static_cast<float>(framePeriodFor(frameRate));

    buildMainTimeline();

    if (LayerExporter *foreground = session.getForegroundLayerExporter()) {
        sampleSprite(foreground, kEndless, kForegroundIndex);
        foreground->closeTimeline(true);
    }
    if (LayerExporter *background = session.getBackgroundLayerExporter()) {
        sampleSprite(background, kEndless, kBackgroundIndex);
        background->closeTimeline(true);
    }
    const auto &scenes = session.getSceneExporters();
    for (size_t i = 0; i < scenes.size(); ++i) {
        SceneExporter *scene = scenes[i].get();
        sampleSprite(scene, scene->getScene()->getDuration(false), static_cast<int32_t>(i));
        scene->finishScene();
    }

    recordEventTimelines();
    addButtonActions(session);

    // The files read are known now: the movie must replace none of them.
    const std::string refusal = movieInputRefusal(moviePath, MediaFileReader::filesRead());
    if (!refusal.empty()) {
        clearWarnings();
        addWarning(refusal);
        movieRefused = true;
        return;
    }
    const SwfWriteResult written = session.getMovie().write(
        moviePath, SwfTwips::fromPixels(movieWidthPx), SwfTwips::fromPixels(movieHeightPx),
        SwfFixed8::fromRaw(static_cast<uint16_t>(frameRate << 8)));
    if (!written)
        addWarning(written.message + "\n");
    movieWritten = written.ok;
}

void SwfProductionManager::collectEvents(Production *production) {
    // Records of an earlier export point at exporters that are gone.
    exporterMap->clear();
    EventCollector collector(*exporterMap, production);
    production->accept(collector);
    if (Layer *foreground = production->getForegroundLayer())
        foreground->accept(collector);
    if (Layer *background = production->getBackgroundLayer())
        background->accept(collector);
}

void SwfProductionManager::resetPlayStates(Production *production) {
    for (Scene *scene : production->getScenes())
        scene->resetPlayState();
    if (Layer *foreground = production->getForegroundLayer())
        foreground->resetPlayState();
    if (Layer *background = production->getBackgroundLayer())
        background->resetPlayState();
}

void SwfProductionManager::recordEventTimelines() {
    const int32_t period = static_cast<int32_t>(framePeriod);
    // Records made while a timeline is recorded are appended: walk by index over a copy.
    const std::vector<ActorExportRecord *> records = exporterMap->records();
    for (ActorExportRecord *record : records) {
        if (record->eventCount() <= 0)
            continue;
        if (ElementExporter *exporter = record->getExporter())
            exporter->recordEventTimelines(*record, period);
    }
}

void SwfProductionManager::addButtonActions(SwfExportSession &session) {
    for (ButtonExporter *button : session.getButtons())
        button->addActions();
}

void SwfProductionManager::sampleSprite(ContainerExporter *exporter, int32_t lengthMs,
                                        int32_t index) {
    Actor *element = exporter->getElement();
    element->resetPlayState();
    element->activateTrigger(TriggerEvent::StartOfScene);
    exporter->define(index);

    const double period = framePeriod;
    int64_t length = lengthMs;
    if (lengthMs == kEndless) {
        // Three frame positions past the one in which the last start-of-scene script ends.
        ScriptEndTimeVisitor endVisitor(TriggerEvent::StartOfScene);
        element->accept(endVisitor);
        const int64_t k = static_cast<int64_t>(endVisitor.endTime() / period);
        length = static_cast<int64_t>((k + 2) * period);
    }
    if (length < 0)
        return;

    for (int64_t k = 0;; ++k) {
        const int32_t t = roundHalfUp(k * period);
        element->advanceTo(t);
        exporter->captureFrame();
        if (t > length)
            break;
        if (k + 1 >= kMaxSampledFrames) {
            addWarning("The timeline of '" + element->getDescription() +
                       "' is longer than a .swf movie can hold; it was cut after " +
                       std::to_string(kMaxSampledFrames) + " frames.\n");
            break;
        }
    }
}

SwfProductionManager *getSwfProductionManager() {
    return dynamic_cast<SwfProductionManager *>(getProductionManager());
}

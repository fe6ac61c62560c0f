#pragma once
// The exporter's production manager: the design document of the pextor process plus the export
// driver. exportToSwf opens the design, builds one exporter per element, writes the fixed frames
// of the main timeline, plays every scene forward one frame period at a time while the exporters
// record their elements' state, records the timelines that mouse events start, builds the buttons
// and writes the movie.
//
// The movie does not replay the model's scripts: it is a frame-by-frame recording of the model's
// play-time state at one frame rate, taken from the first scene.
//
// Exactly one instance exists in the process (it is the registered ProductionManager);
// getSwfProductionManager returns it. Warnings recorded by the exporters live until the next
// export empties them, so the caller can list them after exportToSwf returned; so do the notes,
// which also reach standard error as they are made.

#include "document/production/ProductionManager.h"
#include "exporter/run/SwfExportHost.h"
#include "exporter/swf/SwfSprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ContainerExporter;
class DesignElement;
class ObjectExporterMap;
class Production;
class SwfDoAction;
class SwfExportSession;

class SwfProductionManager : public ProductionManager, public SwfExportHost {
public:
    // A length that never ends (ms): the largest 32-bit value, as a scene that never ends has.
    static constexpr int32_t kEndless = 0x7FFFFFFF;
    // Sprite indexes of the common layers: their depths on the main timeline.
    static constexpr int32_t kForegroundIndex = 3;
    static constexpr int32_t kBackgroundIndex = 1;
    // The period sampling starts from before the frame rate is known (ms).
    static constexpr int32_t kInitialFramePeriod = 40;
    // A sprite's frame count is a 16-bit field of the movie.
    static constexpr int32_t kMaxFramesPerSprite = SwfSprite::kMaxFrames;
    // Frames a sprite gets after its sampled ones: closing it adds two (one for the end of a
    // finite scene). Sampling stops early enough for them to fit.
    static constexpr int32_t kClosingFrames = SwfSprite::kClosingFrames;
    static constexpr int32_t kMaxSampledFrames = kMaxFramesPerSprite - kClosingFrames;
    // The rate is an 8.8 value whose whole part is one byte.
    static constexpr int32_t kMaxFrameRate = 255;

    SwfProductionManager();
    ~SwfProductionManager() override;

    // Appends a copy of the text to the warnings.
    void addWarning(const std::string &text) override;
    // Empties the warnings and the notes, as an export does when it starts.
    void clearWarnings();
    virtual int32_t warningCount();
    // Keeps a copy of the text with the notes and writes it to standard error.
    void addNote(const std::string &text) override;
    // The export of the current design (opened from the file path when none is current) to the
    // movie file. Returns without writing anything when no design could be opened; what the open
    // said about it (the file is missing, corrupt, newer) is then the warnings. An exception
    // from any step leaves the export at once and reaches the caller; no file is written then.
    virtual void exportToSwf(const std::string &moviePath);
    // Whether the last exportToSwf wrote its movie file (the file at the path is then its own).
    bool wroteMovie() const { return movieWritten; }
    // Whether the last exportToSwf left the movie unwritten because its path is one of the files
    // the export read (an image, a sound); the refusal is then the one warning.
    bool refusedMovie() const { return movieRefused; }
    // Records the frames of one sprite: the exporter's element is reset and its start-of-scene
    // scripts activated, the exporter is defined at the index, and the element is advanced one
    // frame period at a time, each step captured, until the first time beyond the length (ms).
    // An endless length runs three frames past the end of the last start-of-scene script. At
    // most kMaxSampledFrames are captured; a longer timeline is cut with a warning.
    virtual void sampleSprite(ContainerExporter *exporter, int32_t lengthMs, int32_t index);
    // The movie action for the pending navigation request whose target is the element, or null
    // when there is none; a request it answers is cleared.
    std::unique_ptr<SwfDoAction> makeNavigationAction(DesignElement *element) override;
    // Frames 1 to 6 of the main timeline: background colour, navigation variables, preloader,
    // progress bar, preloader loop, fonts and the scene dispatcher.
    virtual void buildMainTimeline();

    // The design element -> export record map of the current export (filled by the event walk,
    // read by every exporter). Its records live until the manager is destroyed.
    ObjectExporterMap &getExporterMap() override { return *exporterMap; }
    const std::vector<std::string> &getWarnings() const { return warnings; }
    const std::vector<std::string> &getNotes() const { return notes; }
    int16_t getMovieWidthPx() const { return movieWidthPx; }
    int16_t getMovieHeightPx() const { return movieHeightPx; }
    int32_t getFrameRate() const { return frameRate; }
    // Always a whole number of milliseconds.
    float getFramePeriod() const { return framePeriod; }

    // The frames per second for a first scene's frame interval (ms): 1000 / interval rounded
    // half up, 1 from 1000 ms on. An interval of 0 counts as the default interval, and the rate
    // never exceeds what the movie header can hold.
    static int32_t frameRateFor(int32_t intervalMs);
    // The period (ms) between two sampled frames at a rate: 1000 / rate rounded half up.
    static int32_t framePeriodFor(int32_t rate);

private:
    // Opens the design from the file path. When no design could be opened, the open's messages
    // become the warnings (the one place the user reads them); after a good open they reach the
    // user as they came.
    void openListingFailure();
    // Steps of exportToSwf that need the session.
    void collectEvents(Production *production);
    // Brings every scene and both common layers, with everything in them, back to their
    // designed values, with no script running.
    void resetPlayStates(Production *production);
    void recordEventTimelines();
    void addButtonActions(SwfExportSession &session);

    std::unique_ptr<ObjectExporterMap> exporterMap;
    std::vector<std::string> warnings;
    std::vector<std::string> notes;
    bool movieWritten = false;
    bool movieRefused = false;
    int16_t movieWidthPx = 0;
    int16_t movieHeightPx = 0;
    int32_t frameRate = 0;
    float framePeriod = kInitialFramePeriod;
};

// The process's exporter manager (the same object as getProductionManager), or null when the
// registered manager is not one.
SwfProductionManager *getSwfProductionManager();

#pragma once
// The root of a design: the scenes in playing order, the two common layers that scenes may
// show (both always exist and belong to the production, also while scenes show them), the size
// of the production in the web page and the settings of the player. Design and player files
// hold exactly one production record at their root with everything else nested in it.

#include "document/elements/DesignElement.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Actor;
class Layer;
class Scene;

class Production : public DesignElement {
public:
    static constexpr int16_t classId = 1120;
    static constexpr int16_t kDefaultPlayerWidth = 500;
    static constexpr int16_t kDefaultPlayerHeight = 260;
    static constexpr uint32_t kDefaultBackgroundColor = 0xFFFFFF;
    static constexpr uint32_t kDefaultForegroundColor = 0;
    static constexpr uint32_t kDefaultSpareColor = 0xFFFFFF;
    // The media folders of files that name none, and of player files.
    static constexpr const char *kOldImageDirectory = "images";
    static constexpr const char *kOldAudioDirectory = "audio";

    // Defaults, the two common layers made and named; clears the design-modified flag.
    Production();
    explicit Production(ObjInputStream &in);
    // Drops the undo history, takes the common layers out of the scenes that show them,
    // destroys the foreground and then the background layer, then the scenes last to first.
    ~Production() override;

    int16_t getClassId() const override { return classId; }
    void write(ObjOutputStream &out) const override;
    void read(ObjInputStream &in) override;

    // Asks each scene in order until one answers, then always both common layers (foreground
    // first). With detach every using script lets go of the actor, so the walk covers all.
    virtual bool hasScriptUsing(Actor *actor, bool excludeSelf, bool detach);
    // The last scene, in list order, that contains the actor; null when none does.
    virtual Scene *findSceneOf(Actor *actor);
    // Stores the size, then Subject::changed.
    virtual void setPlayerSize(int16_t width, int16_t height);
    virtual void getPlayerSize(int16_t &width, int16_t &height) const;
    // A negative index, or one above the count, appends. No notice; the scene keeps the
    // production its constructor was given.
    virtual void insertScene(Scene *scene, int32_t index);
    // Takes a member scene out, notifies kind 4 with it, deletes its scripts (which takes the
    // common layers out of it) and destroys it. A scene that is not a member is left alone.
    virtual void removeScene(Scene *scene);
    // Moves a member scene to another place in the playing order (an index past the end of the
    // list without it appends): no notice. False, changing nothing, for a scene that is not a
    // member.
    bool moveScene(Scene *scene, int32_t index);
    // Whether a script other than the actor's own uses the actor.
    virtual bool isActorUsed(Actor *actor);
    virtual void emptyOperation();
    // Null for an index outside the list.
    virtual Scene *sceneAt(int32_t index) const;
    // -1 when the scene is not a member.
    virtual int32_t indexOfScene(const Scene *scene) const;
    virtual void setPlayCount(uint8_t count);
    virtual uint8_t getPlayCount() const;
    virtual void setSizeLocked(bool on);
    virtual bool isSizeLocked() const;
    virtual void setImageDirectory(const std::string &folder);
    virtual std::string getImageDirectory() const;
    virtual void setAudioDirectory(const std::string &folder);
    virtual std::string getAudioDirectory() const;
    virtual void setUseCabExtension(bool on);
    virtual bool usesCabExtension() const;
    virtual void setQuickStart(bool on);
    virtual bool isQuickStart() const;
    virtual void setExtraFlag(uint8_t flag);
    virtual uint8_t getExtraFlag() const;

    // The element's own visit, each scene, then the background and the foreground layer.
    bool accept(ModelVisitor &visitor) override;
    // Every scene, the common layers and the production's own triggers (relinking is safe to
    // repeat).
    void relinkScripts() override;

    // Colours of the production and its loading scene (stored colour values).
    uint32_t getBackgroundColor() const { return backgroundColor; }
    void setBackgroundColor(uint32_t color) { backgroundColor = color; }
    uint32_t getForegroundColor() const { return foregroundColor; }
    void setForegroundColor(uint32_t color) { foregroundColor = color; }
    uint32_t getSpareColor() const { return spareColor; }
    void setSpareColor(uint32_t color) { spareColor = color; }
    const std::string &getExtraText() const { return extraText; }
    void setExtraText(const std::string &text) { extraText = text; }

    Layer *getForegroundLayer() const { return foregroundLayer; }
    Layer *getBackgroundLayer() const { return backgroundLayer; }
    const std::vector<Scene *> &getScenes() const { return scenes; }
    int32_t getSceneCount() const { return static_cast<int32_t>(scenes.size()); }

    // For ending the objects of a read that failed part-way: a common layer that a scene holds,
    // or that an earlier production of the read claimed, is let go (not ended), so that it is
    // ended once. The layers this production keeps are added to claimed.
    void releaseLayersHeldElsewhere(std::set<const Layer *> &claimed);

    // Whether a media folder name from a file may be joined to the design's folder: a relative
    // path that stays below it (no "..", no absolute or drive form). Empty is allowed.
    static bool isSafeMediaFolder(const std::string &folder);

private:
    // Scenes and common layers must share layers only as the production's common layers.
    void checkLayerOwnership() const;

    uint32_t backgroundColor = kDefaultBackgroundColor;
    uint32_t foregroundColor = kDefaultForegroundColor;
    uint32_t spareColor = kDefaultSpareColor;
    std::string extraText;
    int16_t playerWidth = kDefaultPlayerWidth;
    int16_t playerHeight = kDefaultPlayerHeight;
    uint8_t playCount = 0; // 0 plays forever
    bool sizeLocked = false;
    std::string imageDirectory;
    std::string audioDirectory;
    bool useCabExtension = false;
    bool quickStart = false;
    uint8_t extraFlag = 0;
    std::vector<Scene *> scenes;      // owned
    Layer *foregroundLayer = nullptr; // owned
    Layer *backgroundLayer = nullptr; // owned
};

// The root reference of design and player files: kept only when it is a Production.
Production *readProductionRef(ObjInputStream &in);
void writeProductionRef(ObjOutputStream &out, const Production *production);

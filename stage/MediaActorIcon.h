#pragma once
// The stage icon of a media actor as a labelled grey box at the actor's play-time place: an
// image cycler shows its prefix and current frame ("ball [3] "), an audio clip the picture of
// the New Audio command and its sound file's name, and is not shown while the simulator plays.
//
// Record (class 20035): as ActorIcon.

#include "stage/VisualActorIcon.h"

class MediaActor;

class MediaActorIcon : public VisualActorIcon {
public:
    static constexpr int16_t classId = 20035;
    static constexpr int32_t kPropertiesId = 23001;
    // Shown for a media actor without a name.
    static constexpr const char *kNoName = "noname";

    MediaActorIcon(StageRoduzCore *core, MediaActor *actor);

    int16_t getClassId() const override { return classId; }
    const char *className() const override { return "MediaActorIcon"; }

    // "Properties..." first; an image cycler then has the visual actor's entries too.
    int addMenuItems(PlatformMenu &menu) override;
    void doubleClick(HvRoduzCore *core) override;
    int doCommand(HvRoduzCore *core, int32_t commandId) override;
    void paint(platform::Canvas &dc, const platform::Rect &clip, bool flag) override;
    void drawThumbnail(platform::Canvas &dc, const platform::Rect &r) override;

    // The audio properties or image cycler dialog through the production manager: 1 OK,
    // 2 Cancel.
    virtual int editProperties();

    MediaActor *getMediaActor() const;
    // The cycler's label: "%s [%d] " with the prefix (or "noname") and the frame.
    static std::string cyclerLabel(const std::string &prefix, int32_t frame);
};

#pragma once
// A scene's row in the scene manager: the clapperboard, the scene's name and its eye and
// padlock. It can be dragged onto another scene's row to change the playing order, and its
// context menu edits the scene, adds or removes the production's common layers in it and
// deletes it.

#include "didavude/DesignElementStateIcon.h"

class Scene;

class SceneStateIcon : public DesignElementStateIcon {
public:
    // The menu's context and its commands.
    static constexpr const char *kMenuContext = "scene state";
    static constexpr int32_t kPropertiesId = 23002;
    static constexpr int32_t kDeleteId = 23003;
    static constexpr int32_t kCommonBackgroundId = 23004;
    static constexpr int32_t kCommonForegroundId = 23005;

    SceneStateIcon(HvRoduzCore *roduz, Scene *scene, int32_t indent, int32_t top, int32_t width);
    // The layer rows listed under this row forget it: a scene deleted before the rows are
    // rebuilt takes its row with it, while the rows of the common layers it showed remain.
    ~SceneStateIcon() override;

    const char *className() const override { return "SceneStateIcon"; }
    // The row flags and iconDragSource.
    uint32_t getFlags() const override { return 0x2CA8; }
    bool buildContextMenu(HvMenu *menu) override;
    int doMenuCommand(HvRoduzCore *core, HvMenu *menu) override;

    // Runs one command of the menu; answers as Icon::doCommand. The common-layer commands
    // rebuild every row, this one included.
    virtual int runCommand(int32_t commandId);

    // The listed scene; null once it went away.
    Scene *getScene() const;
};

#pragma once
// The stage's command pictures answered with the studio's own tool-bar art, so a picture the
// stage draws inside an actor is the one on the command's button.

#include "stage/CommandPictures.h"

class ToolbarPictures : public CommandPictures {
public:
    bool pictureOf(int32_t commandId, CommandPicture &picture) override;
};

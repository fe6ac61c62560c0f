#pragma once
// The pictures of the studio's commands (its tool-bar buttons), as the stage draws some of them
// inside actors: the studio installs its own; without one the stage has no command pictures.

#include <cstdint>
#include <vector>

// A small picture: width x height colour values (platform/Color.h), top row first; pixels of
// the key colour are left out when it is drawn.
struct CommandPicture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    uint32_t key = 0;
};

class CommandPictures {
public:
    virtual ~CommandPictures();
    // True with the picture of the command's button; false when the command has none.
    virtual bool pictureOf(int32_t commandId, CommandPicture &picture) = 0;
};

// The installed pictures (not owned), or null.
CommandPictures *commandPictures();
void setCommandPictures(CommandPictures *pictures);

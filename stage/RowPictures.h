#pragma once
// The scene manager's row pictures, 16 x 16 pixels, drawn in code and registered with
// ProgramIcons under the resource numbers the rows know them by: a sheet of paper for a layer
// and a clapperboard for a scene.

#include <cstdint>

class RowPictures {
public:
    static constexpr int32_t kLayer = 28000;
    static constexpr int32_t kScene = 28001;

    // Registers both pictures; repeating it changes nothing.
    static void install();
};

#pragma once
// The process-wide counter of character ids: every definition takes the next id when it is made,
// 1, 2, 3 ... in creation order. Writing a movie resets it, so the next movie starts at 1 again.

#include <cstdint>

class SwfCharacterIds {
public:
    // The next id; past 65535 the movie can hold no further definition (SwfException).
    static uint16_t next();
    static void reset();
    // The id handed out last (0 after a reset).
    static uint16_t last();
};

#pragma once
// Cuts a text actor into one text actor per character, each where its character stands in the
// text: side by side along the text's row, each as wide as its character's black box in the
// design font at the actor's height.

#include "document/effects/ActorSplitter.h"
#include "platform/TextEngine.h"

#include <vector>

class Actor;
class TextActor;
struct LogFont;

class TextSplitter : public ActorSplitter {
public:
    static constexpr int16_t classId = 3901;

    TextSplitter() = default;
    explicit TextSplitter(ObjInputStream &in) : ActorSplitter(in) {}

    int16_t getClassId() const override { return classId; }

    // Appends the letters to the list (which it does not clear); the caller owns them. The
    // characters and their count both come from the design text.
    virtual void split(std::vector<Actor *> &list, TextActor *text);

protected:
    // The A, B and C widths of the character in the font. When the engine has none, the
    // character's extent stands for its black box and the spaces are 0.
    virtual platform::AbcWidth measure(const LogFont &font, unsigned char character) const;
};

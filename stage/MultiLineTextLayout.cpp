#include "stage/MultiLineTextLayout.h"

#include "document/texts/MultiLineTextActor.h"

bool layoutMultiLineText(const std::string &text, std::vector<std::string> &lines,
                         MultiLineTextActor *actor) {
    if (!actor)
        return true;
    // The text is copied first: it may be one of the lines that the wrapping rewrites.
    const std::string copy = text;
    actor->wrapText(copy, lines);
    actor->resetPlayState();
    return true;
}

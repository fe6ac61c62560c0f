#pragma once
// The one road by which the stage, the sequencer and the wizards lay a text out into display
// lines for a multi-line text actor: the actor's width and font govern the wrapping, its height
// may grow (an undoable size change), and the actor's play state is reset so the lines it shows
// follow. The line list need not be the actor's own: a "Set multiline text" action keeps its
// own lines, and a menu item its description lines, both shown by some multi-line text actor.

#include <string>
#include <vector>

class MultiLineTextActor;

// Always true; a null actor leaves the list as it is.
bool layoutMultiLineText(const std::string &text, std::vector<std::string> &lines,
                         MultiLineTextActor *actor);

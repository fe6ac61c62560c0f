/*
 * Keeps the single installed command-pictures object in a file-local pointer, which is never
 * owned.
 */
#include "stage/CommandPictures.h"

namespace {

CommandPictures *installed = nullptr;

} // namespace

CommandPictures::~CommandPictures() = default;

CommandPictures *commandPictures() { return installed; }

void setCommandPictures(CommandPictures *pictures) { installed = pictures; }

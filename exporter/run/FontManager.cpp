#include "exporter/run/FontManager.h"

void FontManager::collectFonts(Production *) {}

void FontManager::addFonts(SwfMovie &) {}

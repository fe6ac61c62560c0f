#pragma once
// Exact text measuring in a stored font, through the platform text engine. Texts are runs of
// single-byte characters (see platform/TextEngine.h).

#include "model/LogFont.h"
#include "platform/Geometry.h"
#include "platform/TextEngine.h"

// The engine's request for a stored font (face name read within its 32 bytes).
platform::FontSpec fontSpecOf(const LogFont &font);

// The ABC widths of the characters first to last (0-255) in the font into widths[0..];
// false when they are not available. A null font measures in the default font.
bool getCharWidths(const LogFont *font, int first, int last, platform::AbcWidth *widths);

// The extent of the first `length` characters (width, cell height), the width reduced by the
// A space of the first character and the C space of the last. When firstA is not null it
// receives that A space (0 when it is not available). An empty text gives (1, 10) and leaves
// firstA alone. Characters are looked up by their unsigned code.
platform::Size measureTextExact(const LogFont *font, const char *text, int length, int *firstA);

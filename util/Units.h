#pragma once
// Names of the measuring units.

// 0 "mm", 1 "0.1mm", 2 "0.01mm", 3 "cm", 4 "inches", 5 "pixels", any other code "?".
const char *unitName(int code);

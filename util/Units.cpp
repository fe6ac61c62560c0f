/*
 * Turns a stored measuring-unit code into its short name; the strings returned are literals that
 * live for the whole run.
 */
#include "util/Units.h"

const char *unitName(int code) {
    switch (code) {
    case 0:
        return "mm";
    case 1:
        return "0.1mm";
    case 2:
        return "0.01mm";
    case 3:
        return "cm";
    case 4:
        return "inches";
    case 5:
        return "pixels";
    default:
        return "?";
    }
}

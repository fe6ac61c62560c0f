/*
 * Rounds a double to an int with halves going upward, clamping to the int range.
 */
#include "util/Rounding.h"

#include <climits>
#include <cmath>

int roundHalfUp(double x) {
    if (std::isnan(x))
        return 0;
    double whole = std::floor(x);
    if (x - whole >= 0.5)
        whole += 1.0;
    // Clamping before the cast matters, since converting an out-of-range double to int is
    // undefined.
    if (whole >= double(INT_MAX))
        return INT_MAX;
    if (whole <= double(INT_MIN))
        return INT_MIN;
    return int(whole);
}

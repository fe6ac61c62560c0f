#pragma once
// Rounding of real numbers to integers.

// floor(x), plus one when x - floor(x) is 0.5 or more: halves go towards plus infinity
// (2.5 gives 3, -2.5 gives -2). Values beyond the int range give the nearest end of it;
// NaN gives 0.
int roundHalfUp(double x);

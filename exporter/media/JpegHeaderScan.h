#pragma once
// scanJpegHeader: walks the markers of a JPEG file in memory up to its start of scan, for the
// picture's size and whether it is progressive (which the movie's JPEG tags cannot show). Every
// read stays inside the bytes given: a damaged or truncated file is answered, never overrun.

#include <cstdint>
#include <string>
#include <vector>

// What scanJpegHeader answers.
constexpr int kJpegBaseline = 0;
constexpr int kJpegProgressive = -1;
// Not a JPEG file, a bad segment length, a bogus frame header, or the bytes end before the
// start of scan or end of image.
constexpr int kJpegMalformed = -2;

// kJpegProgressive when a progressive frame header (SOF2) was seen before the scan stops,
// kJpegMalformed (with the reason in problem, when given) for a file that cannot be walked,
// else kJpegBaseline. width and height come from the last frame header before the scan stops
// (0 when there was none). verbose lists each marker on standard error.
int scanJpegHeader(const std::vector<uint8_t> &data, bool verbose, int32_t &width, int32_t &height,
                   std::string *problem = nullptr);

#pragma once
// The one table that maps the typefaces designs name to installed faces with the same metrics.
// The model, the stage and the exporter all measure and draw through it, so a text is laid out
// alike everywhere.

#include <string>
#include <vector>

namespace platform {

struct FaceSubstitute {
    const char *requested; // the name a design stores
    const char *installed; // the installed family used in its place
};

// The face used for a name that is neither installed nor in the table.
extern const char *const kDefaultFace;

const std::vector<FaceSubstitute> &faceSubstitutes();

// The installed family that stands for `face` (compared without regard to case); `face` itself
// when the table has no row for it.
std::string substituteFace(const std::string &face);

// Whether two face names are equal without regard to ASCII case.
bool sameFaceName(const std::string &a, const std::string &b);

} // namespace platform

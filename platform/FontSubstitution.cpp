/*
 * Maps stored face names to installed families through one fixed table. substituteFace scans the
 * rows in order with the ASCII case-insensitive comparison of sameFaceName and returns the first
 * match, or the name unchanged when no row matches.
 */
#include "platform/FontSubstitution.h"

#include <cstddef>

namespace platform {

const char *const kDefaultFace = "Liberation Sans";

const std::vector<FaceSubstitute> &faceSubstitutes() {
    // Built once on the first call. Its strings are literals, so the returned pointers stay valid
    // for the whole run.
    static const std::vector<FaceSubstitute> table = {
        {"Arial", "Liberation Sans"},
        {"Helvetica", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Times", "Liberation Serif"},
        {"MS Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
    };
    return table;
}

bool sameFaceName(const std::string &a, const std::string &b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Only ASCII capitals are folded, so "ABC" matches "abc", but bytes outside ASCII must
        // match exactly.
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string substituteFace(const std::string &face) {
    for (const FaceSubstitute &row : faceSubstitutes())
        if (sameFaceName(face, row.requested))
            return row.installed;
    return face;
}

} // namespace platform

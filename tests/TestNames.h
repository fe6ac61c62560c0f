#pragma once
// Names for the cases of parametrised tests. Without a name generator a case is listed by its
// index, and test lists show the raw bytes of its parameter; these give every case a name that
// says what it is.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace test_names {

// The text with every run of characters other than letters and digits made one "_" (gtest
// allows nothing else in a name); "unnamed" for a text without letters or digits.
inline std::string readable(const std::string &text) {
    std::string name;
    bool gap = false;
    for (unsigned char ch : text) {
        if (std::isalnum(ch)) {
            if (gap && !name.empty())
                name += '_';
            name += static_cast<char>(ch);
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? "unnamed" : name;
}

// The generator for cases that carry a readable `name`.
struct ByName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case> &info) const {
        return readable(info.param.name);
    }
};

} // namespace test_names

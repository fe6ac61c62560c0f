#include "trov/TypeCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Base {
    virtual ~Base() = default;
    int base = 0;
};
struct Left : Base {
    int left = 1;
};
struct Side {
    virtual ~Side() = default;
    int side = 2;
};
// Side is a second base: a cast to it moves the pointer.
struct Both : Left, Side {
    int both = 3;
};
struct Other : Base {
    double other = 4;
};

// The remembered answers must be dynamic_cast's, on the first call for a type and on later
// ones, with objects of several types in turn (so each type's entry is met again after others).
TEST(FastCastTest, AnswersAsDynamicCastForEachTypeEveryTime) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(std::make_unique<Left>());
        objects.push_back(std::make_unique<Both>());
        objects.push_back(std::make_unique<Other>());
        objects.push_back(std::make_unique<Base>());
    }
    for (const auto &object : objects) {
        Base *base = object.get();
        const Base *constBase = base;
        EXPECT_EQ(fastCast<Side>(base), dynamic_cast<Side *>(base));
        EXPECT_EQ(fastCast<Left>(base), dynamic_cast<Left *>(base));
        EXPECT_EQ(fastCast<Both>(base), dynamic_cast<Both *>(base));
        EXPECT_EQ(fastCast<const Other>(constBase), dynamic_cast<const Other *>(constBase));
        if (Side *side = dynamic_cast<Side *>(base)) {
            EXPECT_NE(static_cast<void *>(side), static_cast<void *>(base));
            EXPECT_EQ(fastCast<Base>(side), base);
            EXPECT_EQ(fastCast<Left>(side), dynamic_cast<Left *>(side));
        }
    }
    EXPECT_EQ(fastCast<Side>(static_cast<Base *>(nullptr)), nullptr);
}

} // namespace

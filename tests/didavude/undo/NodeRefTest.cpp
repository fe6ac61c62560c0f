/*
 * NodeRef holds a Change pointer and an ownership flag, and only a ref whose flag is set deletes
 * the change when it goes. A copy does not own, a move hands the flag to its target, and equality
 * and order follow the changes pointed to.
 */
#include "didavude/undo/NodeRef.h"

#include "RecordingChange.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(NodeRef, OnlyAnOwningEntryDeletesItsChange) {
    {
        NodeRef<Change> owning(new RecordingChange(nullptr, "a"), true);
        NodeRef<Change> copy(owning); // copies never own
        EXPECT_FALSE(copy.getOwns());
        EXPECT_EQ(RecordingChange::alive, 1);
    }
    EXPECT_EQ(RecordingChange::alive, 0);

    RecordingChange kept(nullptr, "kept");
    { NodeRef<Change> borrowed(&kept); }
    EXPECT_EQ(RecordingChange::alive, 1);
}

TEST(NodeRef, MovingHandsTheOwnershipOver) {
    std::vector<NodeRef<Change>> stack;
    {
        NodeRef<Change> entry(new RecordingChange(nullptr, "a"));
        entry.setOwns(true);
        stack.push_back(std::move(entry));
        EXPECT_FALSE(entry.getOwns());
    }
    EXPECT_EQ(RecordingChange::alive, 1);
    // Growing the vector moves the refs; the count staying at 1 shows ownership moved rather than
    // being lost or doubled.
    stack.reserve(10); // reallocation moves the entries
    EXPECT_EQ(RecordingChange::alive, 1);
    stack.clear();
    EXPECT_EQ(RecordingChange::alive, 0);
}

TEST(NodeRef, EqualityAndOrderComeFromTheChanges) {
    RecordingChange a(nullptr, "a");
    RecordingChange b(nullptr, "b");
    NodeRef<Change> ra(&a), ra2(&a), rb(&b);
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    // Two distinct changes are strictly ordered: exactly one of the two comparisons holds.
    EXPECT_NE(ra < rb, rb < ra);
    EXPECT_FALSE(ra < ra2);
}

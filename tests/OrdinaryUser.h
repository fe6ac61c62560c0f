#pragma once
// Checks that need an ordinary user, one whom folder permissions stop ("Permission denied"), run
// on every run: when the tests run as root (as in CI), they run in a child process that gave up
// root first.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/types.h>

namespace test_user {

// The user and group a child that gave up root runs as ("nobody").
constexpr uid_t kOrdinaryUserId = 65534;
constexpr gid_t kOrdinaryGroupId = 65534;

// Runs `checks` in a forked child as an ordinary user. As root, the child first drops every
// supplementary group and takes the ordinary group and user; otherwise it stays the current user.
// The child's gtest checks (EXPECT_..., ASSERT_...) fail as usual there and are passed back: the
// result fails with their messages, or when the child could not give up root, threw, or did not
// end by itself. The child never returns into the test (no fixture of the parent's is torn down
// in it), and ends with _exit, so no leak report is made for what it still held.
// What the child must reach has to be open to the ordinary user: see giveToOrdinaryUser.
::testing::AssertionResult runAsOrdinaryUser(const std::function<void()> &checks);

// Gives up root for good in this process, as the child of runAsOrdinaryUser does (for a child
// that goes on to start a program): empty when done or when the process is not root, else why
// it could not.
std::string giveUpRoot();

// Makes the folder and everything in it the ordinary user's (links themselves, never what they
// lead to), so that a child that gave up root reads, writes and makes files there as their owner:
// their modes stop it as they stop any owner. Nothing when the tests do not run as root (the
// child is then their owner already).
::testing::AssertionResult giveToOrdinaryUser(const std::string &folder);

} // namespace test_user

#pragma once
// Window tests: a failed internal check of the toolkit (a control used in a way it does not
// support) fails the test that was running, instead of a line on standard error nobody reads.

#include "platform/gui/Application.h"

#include <gtest/gtest.h>

#include <string>

namespace gui_test {

inline void failOnToolkitChecks() {
    platform::Application::onToolkitCheckFailed(
        [](const std::string &what) { ADD_FAILURE() << "toolkit check failed: " << what; });
}

} // namespace gui_test

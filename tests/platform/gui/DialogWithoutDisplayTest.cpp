// Without a display a dialog cannot be made; asking for one is an error the caller can catch,
// never a crash inside the toolkit.

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const platform::DialogControl kRows[] = {
    {platform::kIdOk, platform::ControlKind::DefaultButton, {5, 5, 50, 14}, "OK"},
};
const platform::DialogTemplate kLayout{1, "Kivo", 60, 24, 0, kRows};

TEST(DialogWithoutDisplayTest, MakingADialogThrowsInsteadOfCrashing) {
    ASSERT_EQ(platform::Application::current(), nullptr);
    EXPECT_THROW(platform::Dialog dialog(kLayout), std::runtime_error);
}

} // namespace

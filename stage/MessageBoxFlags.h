#pragma once
// The flag words the stage passes to HvRoduzCore::messageBox and the answers it compares with;
// the window maps them to its toolkit's message box.

#include <cstdint>

namespace messagebox {
constexpr uint32_t kOk = 0x0000;
constexpr uint32_t kOkCancel = 0x0001;
constexpr uint32_t kYesNo = 0x0004;
constexpr uint32_t kIconStop = 0x0010;
constexpr uint32_t kIconQuestion = 0x0020;
constexpr uint32_t kIconExclamation = 0x0030;
constexpr uint32_t kIconInformation = 0x0040;
constexpr uint32_t kTaskModal = 0x2000;
constexpr uint32_t kTopmost = 0x40000;

// Answers.
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
} // namespace messagebox

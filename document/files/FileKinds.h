#pragma once
// The file identifiers of the object streams the model writes, and the format version each is
// written with. Writers that leave fields out of player files compare the stream's file id
// with kPlayerFileId; writers that drop references leaving a copy compare it with kCopyFileId.

#include <cstdint>

constexpr int32_t kDesignFileId = int32_t(0xCAFEDE51);
constexpr int32_t kPlayerFileId = int32_t(0xCAFEBEEF);
// The copied-actor stream of the stage's copy, cut and paste.
constexpr int32_t kCopyFileId = 3261;

constexpr uint16_t kDesignFileVersion = 96;
constexpr uint16_t kPlayerFileVersion = 86;
constexpr uint16_t kCopyFileVersion = 96;

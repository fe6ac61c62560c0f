#pragma once
// Shared helpers of the text actor tests: the model's class factory for reading records, a
// clean undo history, and the stored font bytes.

#include "../elements/ElementTestSupport.h"
#include "didavude/undo/ChangeManager.h"
#include "document/files/ModelClassFactory.h"
#include "trov/ClassFactory.h"

#include <gtest/gtest.h>

namespace textstest {

using document_test::Bytes;

// Reads records with the model's factory and starts and ends with an empty undo history.
class TextsTest : public ::testing::Test {
protected:
    TextsTest() { ChangeManager::dropHistory(); }
    ~TextsTest() override { ChangeManager::dropHistory(); }

    size_t undoCount() const { return ChangeManager::instance()->getUndoCount(); }

    ScopedModelObjectFactory factory{&ModelClassFactory::create};
};

// The stored font form of a design or copy stream since version 81: face, style byte, height.
inline Bytes storedFont(const std::string &face, uint8_t style, int32_t height) {
    Bytes bytes;
    bytes.str(face).u8(style).u32(static_cast<uint32_t>(height));
    return bytes;
}

} // namespace textstest

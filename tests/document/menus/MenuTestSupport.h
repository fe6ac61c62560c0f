#pragma once
// Design bytes the menu tests share.

#include "../DocumentTestSupport.h"
#include "document/files/FileKinds.h"
#include "document/menus/MenuActor.h"
#include "document/texts/MultiLineTextActor.h"
#include "document/texts/TextActor.h"

namespace menutest {

// A version-68 stream of one menu ("menu", 100 x 100 at (5, 5)) whose description box ("box",
// with its inner text "inner", 300 x 50 at (0, 200)) is still one of its children, as files of
// that version keep it; the menu's record ends the stream.
inline document_test::Bytes oldMenuWithBoxAmongChildren() {
    document_test::Bytes bytes;
    bytes.header(kDesignFileId, 68).newRecord(MenuActor::classId);
    bytes.elementPart(68, false, "menu").actorPart(68, 5, 5, 100, 100).u16(1);
    bytes.newRecord(MultiLineTextActor::classId)
        .elementPart(68, false, "box")
        .actorPart(68, 0, 200, 300, 50)
        .newRecord(TextActor::classId)
        .elementPart(68, false, "inner")
        .actorPart(68, 0, 200, 300, 50)
        .u32(0)
        .str("SansSerif")
        .u8(0)
        .u32(10)
        .str("")
        .u8(0xFF)
        .u16(0);
    bytes.u32(0xFFFFFF).u32(0xFF).u32(0).u8(0).u32(18).u16(0).null();
    return bytes;
}

} // namespace menutest

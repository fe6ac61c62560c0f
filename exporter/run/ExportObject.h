#pragma once
// Common base of the export session and the element exporters: one colour value that an
// element exporter uses to remember the colour of the last colour transform it emitted.

#include "exporter/swf/SwfRgba.h"

class ExportObject {
public:
    virtual ~ExportObject() = default;
    ExportObject(const ExportObject &) = delete;
    ExportObject &operator=(const ExportObject &) = delete;

protected:
    ExportObject() = default;

    // All bits set until a colour transform is emitted.
    SwfRgba rememberedColor{255, 255, 255, 255};
};

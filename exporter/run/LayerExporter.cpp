#include "exporter/run/LayerExporter.h"

void LayerExporter::place(bool first) {
    // A common layer has no parent: the scene frames of the main timeline place it.
    if (parent)
        GroupExporter::place(first);
}

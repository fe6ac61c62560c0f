/*
 * Collects indented text lines while a model walk runs: scenes with no indent, layers at four
 * spaces and media at eight. Elements and scripts that implement IMediaDependency call back into
 * the add methods, and each call appends one line. The list therefore follows walk order.
 */
#include "document/scripts/DependencyLister.h"

#include "document/elements/Layer.h"
#include "document/media/IMediaDependency.h"
#include "document/production/Scene.h"
#include "document/scripts/AbstractScript.h"

#include <cstdio>

namespace {
constexpr char kLayerIndent[] = "    ";
constexpr char kMediaIndent[] = "        ";
} // namespace

void DependencyLister::read(ObjInputStream &in) {
    ModelVisitor::read(in);
    // Whatever the base part reads, the list starts empty.
    lines.clear();
}

void DependencyLister::visitElement(DesignElement *element) {
    // The tests run in order, so an element that is both a scene and a media dependency gives only
    // its scene line.
    if (auto *scene = dynamic_cast<Scene *>(element)) {
        lines.push_back("Scene: " + scene->getSceneName());
    } else if (auto *layer = dynamic_cast<Layer *>(element)) {
        lines.push_back(std::string(kLayerIndent) + "Layer: " + layer->getName());
    } else if (auto *media = dynamic_cast<IMediaDependency *>(element)) {
        media->listMedia(*this);
    }
}

void DependencyLister::visitScript(AbstractScript *script) {
    if (auto *media = dynamic_cast<IMediaDependency *>(script))
        media->listMedia(*this);
}

void DependencyLister::addImage(const std::string &fileName) {
    lines.push_back(std::string(kMediaIndent) + "Image: " + fileName);
}

void DependencyLister::addAudio(const std::string &mediaName, const std::string &extension) {
    lines.push_back(std::string(kMediaIndent) + "Audio: " + mediaName + extension);
}

void DependencyLister::addImageCycler(const std::string &mediaName, const std::string &extension,
                                      int frameCount) {
    std::string line = std::string(kMediaIndent) + "Image Cycler: ";
    // Each frame adds the name, index, dot, extension and a space. Name "walk", "png" and 2 frames
    // give "walk0.png walk1.png ". A count of 0 or less leaves only the label.
    for (int i = 0; i < frameCount; ++i)
        line += mediaName + std::to_string(i) + "." + extension + " ";
    lines.push_back(line);
}

void DependencyLister::addAction(int kind, const std::string &name) {
    switch (kind) {
    case 41:
        lines.push_back(std::string(kMediaIndent) + "Image: " + name +
                        " (used by an action on an Image Actor)");
        break;
    case 51:
        lines.push_back(std::string(kMediaIndent) + "Image: " + name +
                        " (used by an action on an Image Cycler)");
        break;
    case 61:
        lines.push_back(std::string(kMediaIndent) + "Audio: " + name +
                        " (used by an action on an Audio actor)");
        break;
    default:
        break;
    }
}

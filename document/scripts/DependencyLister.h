#pragma once
// Lists the image and audio files that a design uses, grouped by scene and layer, one line per
// visit at most (the studio's media summary). Lines of actions stand under the element that
// owns the action, in walk order, not under their target.

#include "document/scripts/ModelVisitor.h"

#include <string>
#include <vector>

class DependencyLister : public ModelVisitor {
public:
    static constexpr int16_t classId = 2707;

    DependencyLister() = default;
    explicit DependencyLister(ObjInputStream &in) : ModelVisitor(in) {}

    int16_t getClassId() const override { return classId; }
    // Reading gives an empty list.
    void read(ObjInputStream &in) override;

    void visitElement(DesignElement *element) override;
    void visitScript(AbstractScript *script) override;

    const std::vector<std::string> &getLines() const { return lines; }

    // The lines of the media elements and actions (see IMediaDependency).
    void addImage(const std::string &fileName);
    void addAudio(const std::string &mediaName, const std::string &extension);
    void addImageCycler(const std::string &mediaName, const std::string &extension, int frameCount);
    // Action kinds 41 (image), 51 (cycler prefix) and 61 (audio); other kinds add nothing.
    void addAction(int kind, const std::string &name);

private:
    std::vector<std::string> lines;
};

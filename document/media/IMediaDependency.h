#pragma once
// Implemented by the elements and actions that name media files (the image actor, the audio
// and image-cycler actor, the image, prefix and audio actions): they hand their files to the
// dependency lister, which words the lines.

class DependencyLister;

class IMediaDependency {
public:
    virtual ~IMediaDependency() = default;
    virtual void listMedia(DependencyLister &lister) const = 0;
};

#pragma once
// The movie: its tag list in order, and the file. The frame count is the number of ShowFrame tags
// in the list. Version 5, uncompressed.

#include "exporter/swf/SwfFixed8.h"
#include "exporter/swf/SwfRect.h"
#include "exporter/swf/SwfTag.h"

class SwfBitWriter;

#include <memory>
#include <string>
#include <vector>

// What writing the file came to; the message says why it failed, for the user.
struct SwfWriteResult {
    bool ok = false;
    std::string message;
    explicit operator bool() const { return ok; }
};

class SwfMovie {
public:
    static constexpr uint8_t kVersion = 5;

    void add(std::unique_ptr<SwfTag> tag);
    template <class T> T *add(std::unique_ptr<T> tag) {
        T *added = tag.get();
        add(std::unique_ptr<SwfTag>(std::move(tag)));
        return added;
    }

    const std::vector<std::unique_ptr<SwfTag>> &tags() const { return list; }
    int frameCount() const;

    // The whole file: "FWS", version, file length, frame rectangle (0, width, 0, height) with its
    // field width computed from the values, rate, frame count, the tags and an End tag.
    std::vector<uint8_t> toBytes(SwfTwips width, SwfTwips height, SwfFixed8 rate) const;

    // Writes the file as a new file of its own next to its final place (util/PartFile.h) and
    // renames it over the path, so a failure never leaves half a movie; an older file at the
    // path passes its permissions on to the movie. The bytes stream to the file as the tags are
    // written: the movie is never held whole in memory. Resets the character-id counter whether
    // or not it succeeds.
    [[nodiscard]] SwfWriteResult write(const std::string &path, SwfTwips width, SwfTwips height,
                                       SwfFixed8 rate) const;

private:
    // Everything, with 0 in the file length field.
    void writeTo(SwfBitWriter &out, SwfTwips width, SwfTwips height, SwfFixed8 rate) const;

    std::vector<std::unique_ptr<SwfTag>> list;
};

#pragma once
// The column left of the script view that names each script track, one 20-pixel row per track
// in the same order as the script view's rows, with a thumbnail of the track's target (or a
// sign for none). It scrolls vertically with the script view.
//
// Logic and painting; the window reaches it through paint and reaches the window through a
// ScriptListHost.

#include "platform/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Canvas;
class Font;
} // namespace platform

class ScriptGroup;

class ScriptListHost {
public:
    virtual ~ScriptListHost();
    // Repaint with erase.
    virtual void repaint() = 0;
    // The script view's vertical scroll position, pixels.
    virtual int32_t scriptViewScrollY() const = 0;
};

class ScriptList {
public:
    static constexpr int32_t kWidth = 150;
    // Row text starts this far in; names are cut to this many bytes.
    static constexpr int32_t kTextIndent = 2;
    static constexpr size_t kMaxName = 299;
    // The target's box in a row, relative to the row's top.
    static constexpr platform::Rect kTargetBox{62, 1, 148, 18};
    // The rows sit this much lower than the script view's rows scrolled to the same position.
    static constexpr int32_t kScrollSkew = 3;

    explicit ScriptList(ScriptListHost *host = nullptr);
    ~ScriptList();
    ScriptList(const ScriptList &) = delete;
    ScriptList &operator=(const ScriptList &) = delete;

    void setHost(ScriptListHost *window) { host = window; }

    // Where the rows come from: the tracks of the trigger shown, asked again at every paint, so
    // that no row outlives a track the model deleted (a trigger deletes a track that empties).
    using RowSource = std::function<std::vector<ScriptGroup *>()>;
    void setRowSource(RowSource source) { rowSource = std::move(source); }
    // The rows changed: repaints.
    void rowsChanged();
    // The tracks as they are now, one per row (not owned: they belong to their trigger).
    std::vector<ScriptGroup *> getRows() const;
    // The script view scrolled vertically.
    void scrolled();

    // The top of row i in the list's client pixels.
    int32_t rowTop(size_t row) const;
    // A row's name as shown: cut to kMaxName characters (design text, a byte each).
    static std::string shownName(const std::string &name);

    void paint(platform::Canvas &canvas) const;

private:
    ScriptListHost *host;
    std::shared_ptr<const platform::Font> font;
    RowSource rowSource;
};

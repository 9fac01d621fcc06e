#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace Orvane {

/// Hands out rectangles of a page and takes them back. Each is cut from the smallest free piece that holds it, and the
/// two pieces of a cut are joined again once both are free, so that the page does not crumble as pictures come and go.
class GuillotinePacker {
public:
    GuillotinePacker(int width, int height);

    std::optional<PixelRect> Allocate(int width, int height);
    /// `area` is one that `Allocate` gave.
    void Free(const PixelRect& area);
    bool IsEmpty() const { return _nodes.front().state == EState::Free; }
    bool HasRoomFor(int width, int height) const { return BestFit(width, height) >= 0; }

private:
    enum class EState : std::uint8_t { Free, Taken, Cut, Unused };

    struct Node {
        PixelRect area;
        int parent = -1;
        /// The two pieces of a cut node.
        int first = -1;
        int second = -1;
        EState state = EState::Free;
    };

    /// The free piece of least area that holds the rectangle, or -1.
    int BestFit(int width, int height) const;
    /// Splits a free node in two along one line, and gives the first piece.
    int Cut(int node, bool isAcross, int length);
    int NewNode(const PixelRect& area, int parent);

    /// The first is the whole page. Freeing never allocates: joined pieces are only marked unused.
    std::vector<Node> _nodes;
};

} // namespace Orvane

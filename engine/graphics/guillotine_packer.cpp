/*
 * Keeps a page as a binary tree of rectangles, stored in one vector and linked by index. Allocate
 * takes the best free leaf, splits off what is spare with at most two cuts and marks the rest
 * taken. Free finds that leaf again by its position, then joins free pairs upwards as far as it
 * can. Slots of joined pieces are reused by later cuts, so indices stay valid throughout.
 */
#include "engine/graphics/guillotine_packer.h"

#include <algorithm>
#include <cstdint>

namespace Orvane {

GuillotinePacker::GuillotinePacker(int width, int height) {
    _nodes.push_back({{0, 0, width, height}});
}

std::optional<PixelRect> GuillotinePacker::Allocate(int width, int height) {
    int node = BestFit(width, height);
    if (node < 0) {
        return std::nullopt;
    }
    const PixelRect piece = _nodes[node].area;
    const int spareWidth = piece.width - width;
    const int spareHeight = piece.height - height;
    // The first cut keeps the larger of the two spare parts whole: a band across for a flat picture, a column for a
    // tall one.
    const bool isAcrossFirst =
        static_cast<std::int64_t>(spareWidth) * piece.height < static_cast<std::int64_t>(spareHeight) * piece.width;
    // For 80 by 20 from a piece of 100 by 100, 20 * 100 is less than 80 * 100, so the cut across
    // comes first. It leaves 100 by 80 whole, and the second cut leaves 20 by 20.
    if (isAcrossFirst) {
        // A side that fits exactly is not cut, which keeps empty pieces out of the tree. Cut gives
        // the first piece, so the second cut works on the result of the first.
        node = spareHeight > 0 ? Cut(node, true, height) : node;
        node = spareWidth > 0 ? Cut(node, false, width) : node;
    } else {
        node = spareWidth > 0 ? Cut(node, false, width) : node;
        node = spareHeight > 0 ? Cut(node, true, height) : node;
    }
    _nodes[node].state = EState::Taken;
    return _nodes[node].area;
}

void GuillotinePacker::Free(const PixelRect& area) {
    int node = 0;
    while (_nodes[node].state == EState::Cut) {
        const PixelRect& first = _nodes[_nodes[node].first].area;
        // The first piece shares its parent's top left corner, so the corner of `area` lies in it
        // unless it is past the cut.
        node = area.x < first.Right() && area.y < first.Bottom() ? _nodes[node].first : _nodes[node].second;
    }
    _nodes[node].state = EState::Free;
    for (int parent = _nodes[node].parent; parent >= 0; parent = _nodes[parent].parent) {
        Node& cut = _nodes[parent];
        // The climb stops at the first pair that is not wholly free; a piece that is itself cut
        // also counts as not free.
        if (_nodes[cut.first].state != EState::Free || _nodes[cut.second].state != EState::Free) {
            break;
        }
        _nodes[cut.first].state = _nodes[cut.second].state = EState::Unused;
        cut.state = EState::Free;
        cut.first = cut.second = -1;
    }
}

int GuillotinePacker::BestFit(int width, int height) const {
    int best = -1;
    std::int64_t leastArea = INT64_MAX;
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
        const Node& node = _nodes[i];
        const std::int64_t area = static_cast<std::int64_t>(node.area.width) * node.area.height;
        // Among equal areas the earliest node wins.
        if (node.state == EState::Free && node.area.width >= width && node.area.height >= height && area < leastArea) {
            best = i;
            leastArea = area;
        }
    }
    return best;
}

int GuillotinePacker::Cut(int node, bool isAcross, int length) {
    // This is a copy because NewNode may grow the vector, which would leave a reference dangling.
    // For the same reason `cut` is bound only after both calls.
    const PixelRect area = _nodes[node].area;
    const int first = isAcross ? NewNode({area.x, area.y, area.width, length}, node)
                               : NewNode({area.x, area.y, length, area.height}, node);
    const int second = isAcross ? NewNode({area.x, area.y + length, area.width, area.height - length}, node)
                                : NewNode({area.x + length, area.y, area.width - length, area.height}, node);
    Node& cut = _nodes[node];
    cut.state = EState::Cut;
    cut.first = first;
    cut.second = second;
    return first;
}

int GuillotinePacker::NewNode(const PixelRect& area, int parent) {
    // A reused slot starts out Free again, so the second piece of a cut cannot land in the slot
    // just given to the first.
    const auto unused = std::ranges::find(_nodes, EState::Unused, &Node::state);
    if (unused == _nodes.end()) {
        _nodes.push_back({area, parent});
        return static_cast<int>(_nodes.size()) - 1;
    }
    *unused = {area, parent};
    return static_cast<int>(unused - _nodes.begin());
}

} // namespace Orvane

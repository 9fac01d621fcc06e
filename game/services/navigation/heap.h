#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Pellory {

/// A binary heap with the key that `Before` puts first on top. The standard heap leaves the order of equal keys to
/// the library; here it is fixed, so that figures take the same routes everywhere.
template <class T, class Before>
class Heap {
public:
    struct Data {
        T item{};
        float value = 0.0f;

        std::partial_ordering operator<=>(const Data& other) const { return value <=> other.value; }
    };

    explicit Heap(std::size_t size) { _items.reserve(size); }

    /// The heap must not be empty.
    const Data& Peak() const { return _items.front(); }
    std::size_t Count() const { return _items.size(); }
    void Clear() { _items.clear(); }

    void Insert(T item, float compareValue) {
        std::size_t hole = _items.size();
        _items.emplace_back();
        while (hole > 0 && Before()(compareValue, _items[Parent(hole)].value)) {
            _items[hole] = std::move(_items[Parent(hole)]);
            hole = Parent(hole);
        }
        _items[hole] = {std::move(item), compareValue};
    }

    /// A default entry when empty.
    Data Remove() {
        if (_items.empty()) {
            return {};
        }
        std::swap(_items.front(), _items.back());
        Data top = std::move(_items.back());
        _items.pop_back();

        for (std::size_t at = 0; at < _items.size() / 2;) {
            std::size_t child = 2 * at + 1;
            if (child + 1 < _items.size() && Before()(_items[child + 1].value, _items[child].value)) {
                ++child;
            }
            if (!Before()(_items[child].value, _items[at].value)) {
                break;
            }
            std::swap(_items[at], _items[child]);
            at = child;
        }
        return top;
    }

private:
    static std::size_t Parent(std::size_t index) { return (index - 1) / 2; }

    std::vector<Data> _items;
};

template <class T>
using MinHeap = Heap<T, std::less<>>;

template <class T>
using MaxHeap = Heap<T, std::greater<>>;

} // namespace Pellory

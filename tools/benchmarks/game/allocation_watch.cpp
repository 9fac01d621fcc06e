/*
 * Replaces the global new and delete with malloc and free plus a record, kept per thread, of the
 * blocks made while a watch is set.
 */
#include "tools/benchmarks/game/allocation_watch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {

struct Watch {
    // A fixed array, since a growing container would itself call the operator new that fills it.
    Pellory::Allocations count;
    /// The first `count.kept` are in use. A frame that fills it is anything but quiet.
    std::array<void*, 256> blocks;
};

thread_local Watch* watch = nullptr;

} // namespace

Pellory::Allocations Pellory::WatchAllocations(const std::function<void()>& work) {
    Watch current;
    watch = &current;
    work();
    watch = nullptr;
    return current.count;
}

void* operator new(std::size_t size) {
    void* block = std::malloc(size);
    if (!block) {
        throw std::bad_alloc();
    }
    if (watch && watch->count.kept < std::ssize(watch->blocks)) {
        ++watch->count.made;
        watch->blocks[watch->count.kept++] = block;
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (watch) {
        const auto first = watch->blocks.begin();
        // Closes the gap: deleting b from a, b, c leaves a, c and kept at 2, while made stays 3.
        // Blocks from before the watch are not found and change nothing.
        watch->count.kept = static_cast<int>(std::remove(first, first + watch->count.kept, block) - first);
    }
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

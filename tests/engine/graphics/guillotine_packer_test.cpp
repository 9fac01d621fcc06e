/*
 * Fills and empties one page at random, then checks that the freed pieces join up into the whole
 * page again. The list of taken areas mirrors what the packer has handed out.
 */
#include "engine/graphics/guillotine_packer.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace Orvane {
namespace {

TEST(GuillotinePacker, NeverOverlapsAndGetsItsWholePageBack) {
    constexpr PixelRect PAGE{0, 0, 256, 256};
    GuillotinePacker packer(PAGE.width, PAGE.height);
    // A fixed seed makes a failure repeatable.
    Random random(1);
    std::vector<PixelRect> taken;
    for (int step = 0; step < 2000; ++step) {
        if (const std::optional<PixelRect> area = packer.Allocate(random.Range(1, 90), random.Range(1, 60))) {
            // An area that equals its own overlap with the page lies fully inside it.
            ASSERT_EQ(area->Intersection(PAGE), *area);
            for (const PixelRect& other : taken) {
                ASSERT_TRUE(area->Intersection(other).IsEmpty());
            }
            taken.push_back(*area);
        } else {
            // Moves a random area to the back, where removal is cheap. The list cannot be empty
            // here, because an empty page has room for the largest request.
            std::swap(random.Pick(taken), taken.back());
            packer.Free(taken.back());
            taken.pop_back();
        }
    }
    for (const PixelRect& area : taken) {
        packer.Free(area);
    }
    EXPECT_TRUE(packer.IsEmpty());
    EXPECT_EQ(packer.Allocate(PAGE.width, PAGE.height), PAGE);
}

} // namespace
} // namespace Orvane

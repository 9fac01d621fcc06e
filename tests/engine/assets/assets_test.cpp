/*
 * Checks that documents read inside a verification can be read again afterwards, with theme values
 * still resolved.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include "tests/engine/bare_engine.h"

namespace Orvane {
namespace {

const Testing::BareEngine::Files FILES = {
    {"Theme.json", R"({"values": {"warm": "#ffc93c"}})"},
    {"Lamp.json", R"({"watts": 40, "colour": "@warm"})"},
    {"rooms.set.json", R"({"Hall": {"lamps": 2}, "Attic": {"lamps": 1, "colour": "@warm"}})"},
};

TEST(Assets, WhatACheckReadCanBeReadAgainOnceItIsForgotten) {
    Testing::BareEngine engine(FILES);
    Assets& assets = engine->Assets();
    // Hall is read before the check and the others first inside it, so both a document already
    // loaded and a new one are covered.
    EXPECT_EQ(assets.Document("Hall").Get<int>("lamps"), 2);
    assets.Verify([&] {
        for (const char* name : {"Lamp", "Hall", "Attic"}) {
            assets.Document(name);
        }
    });

    EXPECT_EQ(assets.Document("Lamp").Get<int>("watts"), 40);
    EXPECT_EQ(assets.Document("Lamp").Get<std::string>("colour"), "#ffc93c");
    EXPECT_EQ(assets.Document("Attic").Get<std::string>("colour"), "#ffc93c");
    EXPECT_EQ(assets.Document("Hall").Get<int>("lamps"), 2);
}

} // namespace
} // namespace Orvane

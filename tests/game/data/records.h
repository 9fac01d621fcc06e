#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

template <class Model>
Model Fresh() {
    Model model;
    model.Initialization();
    return model;
}

template <class Record>
Record Read(std::string_view text) {
    Record record;
    FromJson(text, record);
    return record;
}

/// The text names every member, in order, with a value that is not its default.
template <class Record>
void ExpectRoundTrip(std::string_view text) {
    EXPECT_EQ(ToJson(Read<Record>(text)), Json::parse(text).dump());
}

} // namespace Pellory

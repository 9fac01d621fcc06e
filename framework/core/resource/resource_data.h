/*
 * Gives the layout of the "ResourceData" asset: each Fields method pairs the asset's keys with the
 * members that receive them. ResourceSystem reads it once, while it is constructed, and copies the
 * lists into its own lookup tables.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "framework/core/resource/sprite_collection.h"

namespace Orvane::inline ResourceDomain {

/// A configuration value under a name.
template <class T>
struct NamedVariable {
    void Fields(Archive& archive) { archive.Required("_name", name)("_variable", variable); }

    std::string name;
    // The braces make an unfilled number 0 instead of indeterminate.
    T variable{};
};

using StringVariable = NamedVariable<std::string>;
using FloatVariable = NamedVariable<float>;
using IntVariable = NamedVariable<int>;

/// The asset that lists all that the variable and sprite databases serve.
struct ResourceData {
    static constexpr std::string_view RESOURCES_PATH = "ResourceData";

    // The quoted keys are the asset's format: a member can be renamed freely, but a changed key no
    // longer matches existing assets.
    void Fields(Archive& archive) {
        archive("_androidMainServerAddress", androidMainServerAddress);
        archive("_androidTestServerAddress", androidTestServerAddress);
        archive("_iosMainServerAddress", iosMainServerAddress);
        archive("_iosTestServerAddress", iosTestServerAddress);
        archive("_isAutoDownload", isAutoDownload);
        archive("_assetObjects", assetObjects);
        archive("_stringVars", stringVars);
        archive("_floatVars", floatVars);
        archive("_intVars", intVars);
        archive("_persistSprites", persistSprites);
    }

    std::string androidMainServerAddress;
    std::string androidTestServerAddress;
    std::string iosMainServerAddress;
    std::string iosTestServerAddress;
    bool isAutoDownload = false;
    /// Asset names.
    std::vector<std::string> assetObjects;
    // The three variable lists end up in one table, strings first, then floats, then ints, so a
    // name used twice keeps the earlier kind.
    std::vector<StringVariable> stringVars;
    std::vector<FloatVariable> floatVars;
    // Plain values here; ResourceSystem shifts them when it fills its table.
    std::vector<IntVariable> intVars;
    std::vector<SpriteData> persistSprites;
};

} // namespace Orvane::inline ResourceDomain

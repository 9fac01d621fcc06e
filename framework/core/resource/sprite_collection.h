#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Orvane::inline ResourceDomain {

/// Sprites by position. An index out of range is logged and gives an empty name.
class SpriteCollection {
public:
    int ItemCount() const { return static_cast<int>(_spriteitems.size()); }
    std::string operator[](int index) const;

    void Fields(Archive& archive);

private:
    std::string _name;
    std::vector<std::string> _spriteitems;
};

/// A sprite under a key.
struct SpriteData {
    void Fields(Archive& archive) { archive("_spriteName", spriteName)("_iconSprite", iconSprite); }

    std::string spriteName;
    std::string iconSprite;
};

/// Sprites by position or key. What is missing is logged and gives none.
class SpriteCollectionByName {
public:
    int ItemCount() const { return static_cast<int>(_spriteItems.size()); }
    const SpriteData* operator[](int index) const;
    std::string operator[](std::string_view spriteName) const;

    void Fields(Archive& archive);

private:
    std::string _name;
    std::vector<SpriteData> _spriteItems;
};

} // namespace Orvane::inline ResourceDomain

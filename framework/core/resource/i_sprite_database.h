#pragma once

#include <string>
#include <string_view>

#include "framework/core/resource/sprite_collection.h"

namespace Orvane::inline ResourceDomain {

/// Sprites by the keys of the "ResourceData" asset. A missing sprite is an empty name.
class ISpriteDatabase {
public:
    virtual ~ISpriteDatabase() = default;

    virtual std::string GetSpriteFromCollection(std::string_view key, int index) = 0;
    /// -1 for an unknown key.
    virtual int SpriteCollectionItemCount(std::string_view key) = 0;
    virtual std::string GetPersistSprite(std::string_view key) const = 0;
    virtual const SpriteCollection* FindSpriteCollection(std::string_view key) = 0;
};

} // namespace Orvane::inline ResourceDomain

#include <algorithm>

#include "engine/base/log.h"
#include "framework/core/resource/color_collection.h"
#include "framework/core/resource/sprite_collection.h"

namespace Orvane::inline ResourceDomain {
namespace {

template <class Item>
const Item* ItemAt(const std::vector<Item>& items, int index, std::string_view assetName, std::string_view kind) {
    if (index < 0 || index >= std::ssize(items)) {
        Log::Error("Index Out of range in {} {} collection", assetName, kind);
        return nullptr;
    }
    return &items[static_cast<std::size_t>(index)];
}

template <class Item>
const Item* ItemNamed(const std::vector<Item>& items, std::string Item::*key, std::string_view name,
                      std::string_view kind) {
    const auto found = std::ranges::find(items, name, key);
    if (found == items.end()) {
        Log::Error("{0} {1} not in {0} collection", kind, name);
        return nullptr;
    }
    return &*found;
}

} // namespace

std::string SpriteCollection::operator[](int index) const {
    const std::string* sprite = ItemAt(_spriteitems, index, _name, "sprite");
    return sprite ? *sprite : std::string();
}

void SpriteCollection::Fields(Archive& archive) {
    _name = archive.Source().Location();
    archive("_spriteitems", _spriteitems);
}

const SpriteData* SpriteCollectionByName::operator[](int index) const {
    return ItemAt(_spriteItems, index, _name, "sprite");
}

std::string SpriteCollectionByName::operator[](std::string_view spriteName) const {
    const SpriteData* item = ItemNamed(_spriteItems, &SpriteData::spriteName, spriteName, "sprite");
    return item ? item->iconSprite : std::string();
}

void SpriteCollectionByName::Fields(Archive& archive) {
    _name = archive.Source().Location();
    archive("_spriteItems", _spriteItems);
}

Color ColorCollection::operator[](int index) const {
    const Color* color = ItemAt(_colorItems, index, _name, "color");
    return color ? *color : Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void ColorCollection::Fields(Archive& archive) {
    _name = archive.Source().Location();
    archive("_colorItems", _colorItems);
}

const MaterialData* MaterialCollectionByName::operator[](int index) const {
    return ItemAt(_materialItems, index, _name, "material");
}

std::optional<Color> MaterialCollectionByName::operator[](std::string_view materialName) const {
    const MaterialData* item = ItemNamed(_materialItems, &MaterialData::materialName, materialName, "material");
    return item ? std::optional(item->material) : std::nullopt;
}

void MaterialCollectionByName::Fields(Archive& archive) {
    _name = archive.Source().Location();
    archive("_materialItems", _materialItems);
}

} // namespace Orvane::inline ResourceDomain

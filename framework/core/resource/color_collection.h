#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace Orvane::inline ResourceDomain {

/// Colours by position. An index out of range is logged and gives transparent black.
class ColorCollection {
public:
    int ItemCount() const { return static_cast<int>(_colorItems.size()); }
    Color operator[](int index) const;

    void Fields(Archive& archive);

private:
    std::string _name;
    std::vector<Color> _colorItems;
};

/// A material under a key. In a world of flat sprites a material is a tint.
struct MaterialData {
    void Fields(Archive& archive) { archive("_materialName", materialName)("_material", material); }

    std::string materialName;
    Color material;
};

/// Materials by position or key. What is missing is logged and gives none.
class MaterialCollectionByName {
public:
    int ItemCount() const { return static_cast<int>(_materialItems.size()); }
    const MaterialData* operator[](int index) const;
    std::optional<Color> operator[](std::string_view materialName) const;

    void Fields(Archive& archive);

private:
    std::string _name;
    std::vector<MaterialData> _materialItems;
};

} // namespace Orvane::inline ResourceDomain

#pragma once

#include <string>
#include <string_view>

namespace Pellory {

/// Remembers which hero pack is on sale, and until when.
class IOffSaleService {
public:
    virtual ~IOffSaleService() = default;

    virtual std::string GetCurrentOffSalePackName() const = 0;
    virtual void AddOffSalePack(std::string_view packName) = 0;
    virtual bool IsOffSalePackEnded(std::string_view packName) const = 0;
};

} // namespace Pellory

#pragma once

#include <memory>

#include "engine/base/json.h"
#include "framework/core/injection/type_id.h"

namespace Orvane::inline ResourceDomain {

/// How to make a record from an asset, for databases that know none of the types they serve.
struct RecordType {
    template <class T>
    static RecordType Of() {
        return {TypeOf<T>(), [](const JsonView& asset) -> std::shared_ptr<void> {
                    auto record = std::make_shared<std::remove_const_t<T>>();
                    Archive archive(asset);
                    Transfer(archive, *record);
                    return record;
                }};
    }

    TypeId id;
    std::shared_ptr<void> (*read)(const JsonView& asset);
};

} // namespace Orvane::inline ResourceDomain

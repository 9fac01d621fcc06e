/*
 * Maps type tags to functions that build the matching record. Add stores one reader for each tag,
 * and Read picks it by the "type" of the source and hands the new record to the caller.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace Orvane {

/// Makes the records of a polymorphic collection from their "type" tags.
template <class Base>
class TypeTable {
public:
    template <class Derived>
    TypeTable& Add(std::string tag) {
        // Derived is known only here, so the reader fixes which Transfer overload fills the
        // record. It captures nothing and can be kept as a plain function pointer. Adding a tag
        // again replaces its reader.
        _readers[std::move(tag)] = [](const JsonView& source) -> std::unique_ptr<Base> {
            auto record = std::make_unique<Derived>();
            Archive archive(source);
            Transfer(archive, *record);
            return record;
        };
        return *this;
    }

    std::unique_ptr<Base> Read(const JsonView& source) const {
        const auto reader = _readers.find(source.Get<std::string>("type"));
        if (reader == _readers.end()) {
            source["type"].Fail("unknown type \"" + source.Get<std::string>("type") + "\"");
        }
        return reader->second(source);
    }

private:
    TextMap<std::unique_ptr<Base> (*)(const JsonView&)> _readers;
};

} // namespace Orvane

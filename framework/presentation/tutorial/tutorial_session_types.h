#pragma once

#include <memory>
#include <string>

#include "engine/base/text.h"
#include "framework/presentation/tutorial/tutorial_session_data.h"

namespace Orvane::inline TutorialDomain {

/// The classes that a session asset may name as its "type". The game fills one and puts it in the container.
class TutorialSessionTypes {
public:
    template <class T>
    void Add(std::string type) {
        _factories[std::move(type)] = []() -> std::unique_ptr<TutorialSessionData> { return std::make_unique<T>(); };
    }

    /// Throws DataError for an unknown type or a faulty field.
    std::unique_ptr<TutorialSessionData> Read(const JsonView& asset) const;

private:
    TextMap<std::unique_ptr<TutorialSessionData> (*)()> _factories;
};

} // namespace Orvane::inline TutorialDomain

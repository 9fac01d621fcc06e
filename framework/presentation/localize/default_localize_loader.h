/*
 * Offers the same term lookup directly and as a task. Nothing is cached, so each successful load
 * makes a new LocalizationData object, shared with whoever keeps the pointer.
 */
#pragma once

#include "framework/presentation/localize/i_localize_resource.h"

namespace Orvane {
class Engine;
} // namespace Orvane

namespace Orvane::inline LocalizeDomain {

/// Reads terms from the built-in assets.
class DefaultLocalizeLoader final : public ILocalizeResource, public Trackable {
public:
    explicit DefaultLocalizeLoader(Engine& engine) : _engine(engine) {}

    std::shared_ptr<const ILocalizationData> LoadResource(ELanguageType languageType) override;
    Task<std::shared_ptr<const ILocalizationData>> LoadResourceAsync(ELanguageType languageType) override;

private:
    // Borrowed: the engine must outlive the loader.
    Engine& _engine;
};

} // namespace Orvane::inline LocalizeDomain

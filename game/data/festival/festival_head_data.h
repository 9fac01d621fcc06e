/*
 * Supplies the names of a festival's pictures through an interface, so that code showing a
 * festival need not know where the names come from. `FestivalHeadData` is an implementation that
 * an archive fills; its getters just hand out what `Fields` has stored, so it has to be read
 * before it is of use.
 */
#pragma once

#include <string>

#include "engine/base/json.h"
#include "game/pellory.h"

namespace Pellory {

/// The pictures that stand for a festival outside its restaurant.
class IFestivalHeadData {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to the interface.
    virtual ~IFestivalHeadData() = default;

    virtual const std::string& ActiveBadgeSprite() const = 0;
    /// After the festival has finished.
    virtual const std::string& SleepBadgeSprite() const = 0;
    /// Before it starts.
    virtual const std::string& ConfusedBadgeSprite() const = 0;
    virtual const std::string& BannerSprite() const = 0;
    virtual const std::string& HeroSprite() const = 0;
};

class FestivalHeadData final : public IFestivalHeadData {
public:
    // This getter and those below return references into the object. They must not outlive it, and
    // reading it again changes the text they refer to.
    const std::string& ActiveBadgeSprite() const override { return _activeBadgeSprite; }
    const std::string& SleepBadgeSprite() const override { return _sleepBadgeSprite; }
    const std::string& ConfusedBadgeSprite() const override { return _confusedBadgeSprite; }
    const std::string& BannerSprite() const override { return _bannerSprite; }
    const std::string& HeroSprite() const override { return _heroSprite; }

    // Not part of the interface, so loading needs the concrete type. None of the keys is marked as
    // required, and a name that was never filled is an empty string.
    void Fields(Archive& archive) {
        archive("_activeBadgeSprite", _activeBadgeSprite);
        archive("_sleepBadgeSprite", _sleepBadgeSprite);
        archive("_confusedBadgeSprite", _confusedBadgeSprite);
        archive("_bannerSprite", _bannerSprite);
        archive("_heroSprite", _heroSprite);
    }

private:
    std::string _activeBadgeSprite;
    std::string _sleepBadgeSprite;
    std::string _confusedBadgeSprite;
    std::string _bannerSprite;
    std::string _heroSprite;
};

} // namespace Pellory

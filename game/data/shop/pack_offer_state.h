/*
 * Pairs an offer type with whether it is new, readable through an interface and changeable only
 * through the concrete class.
 */
#pragma once

#include "game/data/common/e_pack_offers_types.h"

namespace Pellory {

/// An offer that is due.
class IPackOfferState {
public:
    // Lets a state be destroyed correctly through a pointer to the interface.
    virtual ~IPackOfferState() = default;

    virtual EPackOffersTypes OfferType() const = 0;
    /// It has never been given before.
    virtual bool IsNew() const = 0;
};

class PackOfferState final : public IPackOfferState {
public:
    PackOfferState(EPackOffersTypes offerType, bool isNew) : _offerType(offerType), _isNew(isNew) {}

    EPackOffersTypes OfferType() const override { return _offerType; }
    void SetOfferType(EPackOffersTypes offerType) { _offerType = offerType; }
    bool IsNew() const override { return _isNew; }
    void SetIsNew(bool isNew) { _isNew = isNew; }

private:
    // Neither field has a default; the constructor must supply both.
    EPackOffersTypes _offerType;
    bool _isNew;
};

} // namespace Pellory

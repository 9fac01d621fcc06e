/*
 * Deals chest contents, looks up cards and passes queue operations on to a stored model. The
 * constructor starts loading that model, and Initialization fetches the card catalogue and the
 * chest table; both have to be done before the methods that read them are called. A chest type is
 * resolved through FindChest and a card name through FindCard, and both report a miss as null,
 * which most callers turn into an empty result. Dealing takes two steps: GetChestCards rolls a
 * kind and rarity for each slot, and GetRandomCart turns one of those into a concrete card.
 */
#include "game/services/cards/chest_service.h"

#include <algorithm>

#include "framework/core/resource/data_collection.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/audio_key.h"
#include "game/data/keys/variable_key.h"
#include "game/data/models/chest_data_model.h"
#include "game/services/abstraction/i_chest_screen.h"
#include "game/services/abstraction/i_time_service.h"

namespace Pellory {
namespace {

// Linear search in which the first card of that name wins. The result points into the caller's
// span, so it is good only as long as the catalogue behind the span lives.
template <class Card>
const Card* FindCard(std::span<const Card> cards, std::string_view name) {
    const auto found = std::ranges::find(cards, name, &Card::CartName);
    return found == cards.end() ? nullptr : &*found;
}

} // namespace

ChestService::ChestService(IStorage& storage, ITimeService& timeService, IAnalytic& analytic, IEvent& event,
                           IVariableDatabase& variableDatabase, IScreenStack& screen, Engine& engine)
    : _variableDatabase(variableDatabase),
      _event(event),
      _timeService(timeService),
      _analytic(analytic),
      _screen(screen),
      _storage(storage),
      _engine(engine) {
    // _dataModel stays null until this callback runs. The methods for the queue and the XP chest
    // dereference it unchecked, so they need the load to have finished.
    storage.LoadingModelAsync<ChestDataModel>(ChestDataModel::FILE_NAME, ChestDataModel::IS_ENCRYPT,
                                              {this, [this](ChestDataModel& model) { _dataModel = &model; }});
}

// The card catalogue is required and its absence throws. The chest table is optional: without it
// FindChest finds nothing and chests deal no cards. Entries are appended without clearing, so this
// is meant to run once.
void ChestService::Initialization() {
    _cartCollection = _variableDatabase.GetDataObject<ChestCartCollection>(ChestCartCollection::ASSET_NAME);
    if (!_cartCollection) {
        throw DataError(fmt::format("{} is missing or faulty", ChestCartCollection::ASSET_NAME));
    }
    if (const auto* chests = _variableDatabase.GetDataObject<DataCollection<ChestBaseData>>(CHEST_DATA_COLLECTION)) {
        for (const auto& chest : chests->Items()) {
            _chestDataTable.push_back(chest.get());
        }
    }
}

// A timer that was never started has no key and counts as zero time left, so the ready date worked
// out from it is the present moment.
TimeSpan ChestService::RemainTimeToFreeChest() const {
    const std::string_view key = VariableKey::FREE_CHEST_TIME_KEY;
    return _timeService.HasKey(key) ? _timeService.RemainTime(key) : TimeSpan();
}

DateTime ChestService::CalculateAdvertiseChestReadyDate() const {
    return _engine.Clock().UtcNow() + RemainTimeToFreeChest();
}

bool ChestService::IsChestOfferUnlocked() const {
    // Once true, the answer is kept in memory and storage is not asked again; while it is false,
    // each call reads the stored flag.
    _chestOfferUnlocked = _chestOfferUnlocked || _storage.GetValue(CHEST_OFFER_UNLOCKED_KEY, false);
    return _chestOfferUnlocked;
}

void ChestService::ChestOfferUnlocked() {
    _storage.SetValue(CHEST_OFFER_UNLOCKED_KEY, true);
    _chestOfferUnlocked = true;
}

void ChestService::OpenChestByGem(EChestType chestType) {
    if (const ChestBaseData* chest = FindChest(chestType)) {
        AnalyticExtension::SpendGem(_analytic, chest->OpenGem(), AnalyticKeys::CHEST_KEY, EnumName(chestType));
    }
}

std::vector<ChestCardData> ChestService::GetChestCards(EChestType chestType) {
    // The type needs its namespace here because inside the class the plain name finds the method
    // ChestCardData.
    std::vector<Pellory::ChestCardData> dealt;
    const ChestBaseData* chest = FindChest(chestType);
    if (!chest) {
        return dealt;
    }
    for (const ChestCardItemData& slot : chest->CardItemData()) {
        // With a Chance of 70, a roll below 70 deals the first candidate and any other roll the
        // second; candidates after the second are not dealt. The roll comes before the size test,
        // so a slot with a single candidate still uses up one random number.
        const bool isFirst = _engine.Rng().Range(0, 100) < slot.Chance() || slot.Candidates().size() < 2;
        dealt.push_back(slot.Candidates().at(isFirst ? 0 : 1));
    }
    return dealt;
}

const ChestCardBaseData* ChestService::GetRandomCart(std::span<const std::string> ownedHeroes,
                                                     const Pellory::ChestCardData& chestCardData) {
    std::vector<const ChestCardBaseData*> candidates;
    switch (chestCardData.CardType()) {
        case EChestCardType::Gem:
            // Returns before the rarity filter below, so the gem card is dealt whatever rarity was
            // rolled.
            return &GemCard();
        case EChestCardType::Decoration:
            for (const ChestCardBaseData& card : DecorationCardData()) {
                candidates.push_back(&card);
            }
            break;
        case EChestCardType::Hero:
            for (const HeroChestCartBaseData& card : HeroCardData()) {
                // A hero with a special source joins the draw only once the player owns it; a hero
                // whose source is None can turn up at any time.
                if (card.ChestCardSource() == EChestCardSource::None ||
                    std::ranges::count(ownedHeroes, card.CartName()) > 0) {
                    candidates.push_back(&card);
                }
            }
            break;
        case EChestCardType::Coin:
            break;
    }
    // Rarity is filtered after the kind. A coin slot has no candidates, and neither does a rarity
    // that no eligible card has; both end in null, which the caller has to handle.
    std::erase_if(candidates, [&](const auto* card) { return card->Rarity() != chestCardData.CardRarity(); });
    return candidates.empty() ? nullptr : _engine.Rng().Pick(candidates);
}

ChestSprites ChestService::GetChestSprite(EChestType chestType) const {
    const ChestBaseData* chest = FindChest(chestType);
    return chest ? ChestSprites{chest->OpenChestSprite(), chest->CloseChestSprite()} : ChestSprites();
}

std::vector<EChestType> ChestService::GetChestTypes() const {
    std::vector<EChestType> types;
    for (const ChestBaseData* chest : _chestDataTable) {
        types.push_back(chest->ChestType());
    }
    return types;
}

std::string_view ChestService::GetChestSoundName(EChestType chestType) const {
    switch (chestType) {
        case EChestType::Free:
        case EChestType::Common:
            return AudioKey::ChestCommon;
        case EChestType::Magic:
            return AudioKey::ChestRare;
        case EChestType::Wonder:
            return AudioKey::ChestEpic;
        default:
            return {};
    }
}

int ChestService::ChestCount() const {
    return _dataModel->ChestCount();
}

void ChestService::AddChest(EChestType chestType) {
    _dataModel->AddChest(chestType);
    // Sent after the model has changed, so a listener that asks for the count reads the updated
    // model.
    BroadcastEvent<EEventType::OnAddChest>(_event);
}

EChestType ChestService::LastChestType() const {
    return _dataModel->GetLastChetType();
}

void ChestService::UseLastChest() {
    if (ChestCount() == 0) {
        return;
    }
    // Read before UseChest changes the model, because the screen needs the type of the chest being
    // used, not of the one that is last afterwards.
    const EChestType chestType = LastChestType();
    _dataModel->UseChest();
    if (auto* screen = _screen.ShowScreen<IChestScreen>(IChestScreen::SCREEN_NAME, ECanvasType::ScreenCanvas,
                                                        EPreviousScreenAct::None, {})) {
        screen->SetData(chestType, {});
    }
}

const ChestCardBaseData* ChestService::GetCartData(std::string_view decorationName) const {
    return FindCard(DecorationCardData(), decorationName);
}

std::string ChestService::GetDecorationSprite(std::string_view powerUpName) const {
    const ChestCardBaseData* card = GetCartData(powerUpName);
    return card ? card->PowerUpSprite() : std::string();
}

const HeroChestCartBaseData* ChestService::FindHeroByName(std::string_view name) const {
    return FindCard(HeroCardData(), name);
}

const HeroChestCartBaseData* ChestService::GetHeroBaseData(std::string_view heroName) const {
    return heroName.empty() ? nullptr : FindHeroByName(heroName);
}

std::string ChestService::GetSpriteIcon(std::string_view activateHeroName) const {
    const HeroChestCartBaseData* card = FindHeroByName(activateHeroName);
    return card ? card->HeroHudSprite() : std::string();
}

EChestType ChestService::CurrentXpChest() const {
    return _dataModel->ChestType();
}

void ChestService::UnlockXpChest() {
    _dataModel->SetChestType(EChestType::Common);
}

const ChestBaseData* ChestService::FindChest(EChestType chestType) const {
    // If two entries share a type, the first in table order is used.
    const auto found = std::ranges::find(_chestDataTable, chestType, &ChestBaseData::ChestType);
    return found == _chestDataTable.end() ? nullptr : *found;
}

} // namespace Pellory

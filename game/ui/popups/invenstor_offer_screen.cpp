/*
 * Presents one gift and pays it out after an ad or, doubled, for gems. SetData stores the gift,
 * and the descriptions, reports and payment all read that copy. Both buttons lead to Grant and
 * then to CloseScreen, the ad by way of OnAdDone. They share _shouldHideInvestor, which Grant or a
 * closing level sets. CloseScreen reads it to choose between hiding the investor and reporting an
 * offer that was left untaken.
 */
#include "game/ui/popups/invenstor_offer_screen.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/resource/i_variable_database.h"
#include "framework/presentation/analytic/analytic_extension.h"
#include "game/data/common/event_extension.h"
#include "game/data/common/string_extension.h"
#include "game/data/common/ui_extension.h"
#include "game/data/keys/analytic_keys.h"
#include "game/data/keys/localize_key.h"
#include "game/services/abstraction/i_advertise_service.h"
#include "game/services/abstraction/i_booster_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_economy_service.h"
#include "game/services/abstraction/i_gameplay_service.h"
#include "game/services/abstraction/i_gift_service.h"
#include "game/services/abstraction/i_level_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "game/ui/widgets/ad_cooldown.h"
#include "game/ui/widgets/ad_marks.h"
#include "game/ui/widgets/ad_report.h"

namespace Pellory {

namespace {

// The label, the check and the deduction all use this constant, so the price shown is the price
// taken.
constexpr int GEM_PRICE = 35;
// Scales coins and gems and gives the "2X" label. Boosters receive only a flag, so a change here
// alters the label for them but not what is passed to their service.
constexpr int MORE_REWARD_MULTIPLIER = 2;
constexpr std::string_view GIFTS_ICON = "GiftsIcon";
// Looked up exactly as spelled, so it has to change together with the entry in the variable
// database.
constexpr std::string_view GIFTS_VALUE_ICON = "GifsValueIcon";

/// How a kind of gift is presented and reported. Only the boosters have a value term and a time.
struct GiftKind {
    // These views do not own their text, so each entry must point at constants that live as long
    // as the table.
    std::string_view headerTerm;
    std::string_view valueTerm;
    // Empty for coins and gems. DescribeGift uses it to choose between an amount and a factor with
    // a duration.
    std::optional<EBoosterEffectType> booster;
    std::string_view adReason;
    // Empty for gems, in which case OnAdDone sends no festival report.
    std::string_view festivalParameter;
};

/// In the order of EGiftTypes.
constexpr std::array<GiftKind, 4> GIFT_KINDS{{
    {LocalizeKey::Coin_Invest, {}, {}, AnalyticKeys::INVESTOR_COIN_PARAM, AnalyticKeys::Festival::COIN},
    {LocalizeKey::Gem_Gift, {}, {}, AnalyticKeys::INVESTOR_GEM_PARAM, {}},
    {LocalizeKey::Income_Boost, LocalizeKey::X_Your_Income, EBoosterEffectType::Income5x,
     AnalyticKeys::INVESTOR_INCOME_PARAM, AnalyticKeys::Festival::INCOMEX5},
    {LocalizeKey::SpeedUp, LocalizeKey::X_Speed, EBoosterEffectType::AllSpeed, AnalyticKeys::INVESTOR_SPEED_PARAM,
     AnalyticKeys::Festival::SPEED},
}};

/// Null for `None`.
const GiftKind* KindOf(const GiftData& gift) {
    // A negative value turns into a huge index in this cast, so the one comparison below rejects
    // values at both ends.
    const auto index = static_cast<std::size_t>(gift.GiftType());
    return index < GIFT_KINDS.size() ? &GIFT_KINDS[index] : nullptr;
}

// Yields an empty name when the collection is missing or too short. DescribeGift relies on that to
// hide the value image.
std::string SpriteOf(const SpriteCollection* sprites, const GiftData& gift) {
    const int index = static_cast<int>(gift.GiftType());
    return sprites && index < sprites->ItemCount() ? (*sprites)[index] : std::string();
}

} // namespace

void InvenstorOfferScreen::Configure(const JsonView&) {
    _watchAdButton = Part("watchAdButton");
    _timeBG = Part("timeBG");
    _gemCountLabel = Part<Label>("gemCountLabel");
    _giftValueLabel = Part<Label>("giftValueLabel");
    _headerLable = Part<Label>("title");
    _multiLable = Part<Label>("multiLable");
    _timeLabel = Part<Label>("timeLabel");
    _giftValueImage = Part<Image>("giftValueImage");
    _giftImage = Part<Image>("giftImage");
    _adMarks = Part<AdMarks>("adMarks");
    _cooldown = Part<AdCooldown>("cooldownTimerPanel");
}

void InvenstorOfferScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    Part<Button>("closeButton")->Clicked.Add({this, &InvenstorOfferScreen::CloseScreen});
    Part<Button>("watchAdButton")->Clicked.Add({this, &InvenstorOfferScreen::OnWatchAdClicked});
    Part<Button>("buyWithGemButton")->Clicked.Add({this, &InvenstorOfferScreen::OnBuyWithGemClicked});
    ServiceProvider()->SetProperties(_advertiseService, _currencyService, _boosterService, _event, _analytic,
                                     _levelService, _giftService, _gameplayService, _economyService, _localize,
                                     _timeService);
    auto& variables = ServiceProvider()->GetRequiredService<IVariableDatabase>();
    _giftSpritesCollection = variables.GetDataObject<SpriteCollection>(GIFTS_ICON);
    _giftIconValueSpritesCollection = variables.GetDataObject<SpriteCollection>(GIFTS_VALUE_ICON);
    ListenToEvent<EEventType::OnAdAvailable>(*_event, {this, &InvenstorOfferScreen::RefreshAdMarks});
    // A festival can end during the ad, and the farm's gift must not be paid into the restaurant.
    ListenToEvent<EEventType::OnLevelClose>(*_event, {this, [this] { _shouldHideInvestor = true; }});
    _advertiseService->RequestAd();
}

void InvenstorOfferScreen::SetData(const GiftData& giftData) {
    // When gems take the place of ads, this button goes away and the gem purchase remains.
    _watchAdButton->SetActive(!_economyService->UseGemInsteadOfAd());
    _cooldown->Show(*_timeService, _economyService->UseCooldownForNoAdUsers());
    _gemCountLabel->SetText(StringExtension::ToCachNumberString(GEM_PRICE));
    _multiLable->SetText(fmt::format("{}X", MORE_REWARD_MULTIPLIER));
    RefreshAdMarks();
    // Cleared for each new gift. Left set from the one before, it would make OnAdDone drop the
    // reward and CloseScreen hide the investor.
    _shouldHideInvestor = false;
    _giftData = giftData;
    // The gift must be stored before this, since both the description and the report below read
    // _giftData.
    DescribeGift();
    ReportOffer(AnalyticKeys::OFFER_TAP);
}

void InvenstorOfferScreen::DescribeGift() {
    _giftImage->SetSprite(SpriteOf(_giftSpritesCollection, _giftData));
    _giftValueImage->SetSprite(SpriteOf(_giftIconValueSpritesCollection, _giftData));
    // A gift without a value sprite hides the image instead of showing an empty one.
    _giftValueImage->SetActive(!_giftValueImage->SpriteName().empty());

    const GiftKind* kind = KindOf(_giftData);
    // A gift without a table entry has no terms to show, so the texts and the time panel are left
    // as they are.
    if (!kind) {
        return;
    }
    const bool isBooster = kind->booster.has_value();
    _headerLable->SetText(_localize->GetTermTranslation(kind->headerTerm));
    _timeBG->SetActive(isBooster);
    if (isBooster) {
        // The income boost says the factor that the wallet applies.
        const std::string factor = fmt::format("{:g}", _currencyService->InvestorIncomeFactor());
        _giftValueLabel->SetText(ReplaceAll(_localize->GetTermTranslation(kind->valueTerm), "{Value}", factor));
        // The g format drops trailing zeros: 30.0 reads as "30s" and 2.5 as "2.5s".
        _timeLabel->SetText(fmt::format("{:g}s", _boosterService->BoosterSeconds(*kind->booster)));
    } else {
        // Coins are held in a CurrencyCarrier, which formats itself, while the other amounts are
        // plain numbers.
        _giftValueLabel->SetText(_giftData.GiftType() == EGiftTypes::Coin ? _giftData.CoinAmount().ToString()
                                                                          : std::to_string(_giftData.Amount()));
    }
}

void InvenstorOfferScreen::RefreshAdMarks() {
    _adMarks->Show(_advertiseService->IsAdAvailable());
}

void InvenstorOfferScreen::OnWatchAdClicked() {
    if (!_advertiseService->IsAdAvailable()) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::Ad_Not_Available);
        return;
    }
    if (const GiftKind* kind = KindOf(_giftData)) {
        AdReport::Started(*_analytic, kind->adReason);
    }
    // The popup stays open during the ad, so _giftData still holds the offered gift when OnAdDone
    // runs.
    _advertiseService->ShowAd({this, &InvenstorOfferScreen::OnAdDone}, AnalyticKeys::INVESTORE);
}

void InvenstorOfferScreen::OnAdDone(bool completelySeen) {
    // The flag stops two cases: the level closed while the ad ran, or the gift was already
    // granted, so a second callback cannot pay again.
    if (!completelySeen || _shouldHideInvestor) {
        return;
    }
    // Has to come before CloseScreen, because Grant sets the flag that CloseScreen reads.
    Grant(false);
    if (const GiftKind* kind = KindOf(_giftData)) {
        AdReport::Finished(*_analytic, kind->adReason);
        if (!kind->festivalParameter.empty()) {
            AdReport::WatchedInFestival(*_analytic, *_gameplayService, kind->festivalParameter);
        }
    }
    CloseScreen();
}

void InvenstorOfferScreen::OnBuyWithGemClicked() {
    // Checked before anything is taken. Without enough gems the offer stays open and the ad can
    // still be chosen if its button is shown.
    if (!_currencyService->HaveGem(GEM_PRICE)) {
        ToastExtension::ShowLocalizedToast(*ToastNotification(), LocalizeKey::No_Gem);
        return;
    }
    _currencyService->RemoveGem(GEM_PRICE);
    Grant(true);
    _giftService->InvestorFirstTimeDone();
    CloseScreen();
}

void InvenstorOfferScreen::Grant(bool isDoubled) {
    // Set for every kind of gift, so the closing that follows counts as a gift taken and not as an
    // offer refused.
    _shouldHideInvestor = true;
    // A gift of 10 gems adds 10 after an ad and 20 when bought.
    const int multiplier = isDoubled ? MORE_REWARD_MULTIPLIER : 1;
    switch (_giftData.GiftType()) {
        case EGiftTypes::Coin: {
            const CurrencyCarrier coins = _giftData.CoinAmount() * multiplier;
            _currencyService->AddCoinWithoutBooster(coins);
            BroadcastEvent<EEventType::AddCoinAnimation>(*_event);
            BroadcastEvent<EEventType::OnGetCoinFromInvestor>(*_event, coins);
            break;
        }
        case EGiftTypes::Gem:
            _currencyService->AddGem(_giftData.Amount() * multiplier);
            BroadcastEvent<EEventType::AddGemAnimation>(*_event, _giftData.Amount());
            break;
        // Boosters have no amount to multiply here, so the service is told whether the gift is
        // doubled.
        case EGiftTypes::CoinBooster:
            _boosterService->ActiveTimeBaseBooster(EBoosterEffectType::Income5x, isDoubled);
            break;
        case EGiftTypes::SpeedBooster:
            _boosterService->ActiveTimeBaseBooster(EBoosterEffectType::AllSpeed, isDoubled);
            break;
        case EGiftTypes::None:
            break;
    }
}

void InvenstorOfferScreen::CloseScreen() {
    CloseSelf();
    // The flag is also set when the level has closed, so the investor is then hidden even though
    // no gift was paid.
    if (_shouldHideInvestor) {
        BroadcastEvent<EEventType::OnHideInvestor>(*_event);
    } else {
        ReportOffer(AnalyticKeys::OFFER_CLOSE);
    }
}

void InvenstorOfferScreen::ReportOffer(std::string_view key) const {
    // The level index becomes part of the event key, and the name of the gift type goes along as
    // the parameter's value.
    AnalyticExtension::CustomEvent(*_analytic, AnalyticKeys::CreateKey(key, _levelService->ActiveLevelIndex()),
                                   AnalyticKeys::BOOSTER_NAME, EnumName(_giftData.GiftType()));
}

} // namespace Pellory

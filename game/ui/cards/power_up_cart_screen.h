/*
 * Holds one card's close-up as state that can be drawn again at will. SetData takes in a card and
 * returns a routine, so a delayed level change can be spread over time. ShowCard and
 * ActiveTimeText take no arguments and work from the members, which is why the card, its progress,
 * effect and gem price are kept here after SetData has been given them.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/presentation/audio/i_audio_effect.h"
#include "framework/presentation/localize/i_localize.h"
#include "framework/presentation/ui/base_screen_item.h"
#include "game/ui/cards/card_figures.h"

namespace Pellory {

class ICurrencyService;

/// One card close up: what it does now and at its next level, and the button that takes it there.
class PowerUpCartScreen final : public BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "PowerUpCartScreen";

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    void InjectProperties(IServiceProvider& services) override;
    void OnInitialized() override;

    /// With a delay, the figures and then the level change one after the other, in step with the level-up's clip.
    Routine SetData(const ChestCardBaseData& powerupCardData, int cardCount, bool withDelay);

private:
    // Texts can be refreshed before a card has been given, so a null card skips the drawing.
    void RefreshTexts() override {
        if (_powerupCardData) {
            ShowCard();
        }
    }
    // The factor at the present level and at the next sit side by side for comparison. Both start
    // at 1.
    struct Effect {
        EPowerupEffect kind = EPowerupEffect::Income;
        std::string sprite;
        bool affectsAll = false;
        float now = 1;
        float next = 1;
    };

    void Configure(const JsonView& settings) override;
    void ReadCard(const ChestCardBaseData& card, int cardCount);
    void ShowCard();
    std::string ActiveTimeText() const;
    void OnUpgradeButtonClicked();
    void Refuse(std::string_view reasonTerm);
    void PulseLevel();
    void CloseScreen();

    Button* _closeButton = nullptr;
    Label* _nameLabel = nullptr;
    Label* _descriptionLabel = nullptr;
    Label* _rarityLabel = nullptr;
    Label* _levelLabel = nullptr;
    Label* _activeTimeLabel = nullptr;
    Label* _efectLabel = nullptr;
    Label* _lastPercentLabel = nullptr;
    Label* _newPercentLabel = nullptr;
    Label* _cardsCountLabel = nullptr;
    Label* _upgradePriceLabel = nullptr;
    Button* _upgradeButton = nullptr;
    Image* _cardsCountFill = nullptr;
    Image* _cartImage = nullptr;
    Image* _cartBackground = nullptr;
    Image* _effectImage = nullptr;
    Animation* _upgradeAnimation = nullptr;
    IDecorationService* _powerUpService = nullptr;
    ICurrencyService* _currencyService = nullptr;
    IAudioEffect* _audioEffect = nullptr;
    IHeroService* _heroService = nullptr;
    ILocalize* _localize = nullptr;
    // Not owned: the card must outlive its use here. Null at first, which RefreshTexts takes as
    // nothing to draw.
    const ChestCardBaseData* _powerupCardData = nullptr;
    CardProgress _progress;
    Effect _effect;
    int _gemCost = 0;
};

} // namespace Pellory

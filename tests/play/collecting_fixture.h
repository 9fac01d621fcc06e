#pragma once

#include <gmock/gmock.h>

#include "framework/core/storage/i_storage.h"
#include "framework/presentation/ui/i_screen_stack.h"
#include "game/data/models/chest_data_model.h"
#include "game/data/models/level_data_model.h"
#include "game/data/models/tutorial_data_model.h"
#include "game/services/abstraction/i_chest_service.h"
#include "game/services/abstraction/i_currency_service.h"
#include "game/services/abstraction/i_decoration_service.h"
#include "game/services/abstraction/i_hero_service.h"
#include "game/services/abstraction/i_time_service.h"
#include "tests/support/playtest_fixture.h"

namespace Pellory {

/// The whole game, taken up in a later restaurant with no tutorial under way and no chest waiting.
class CollectingFixture : public Testing::PlaytestFixture {
protected:
    void StartIn(int restaurantIndex) {
        Start();
        // As though the player had closed the greeting, which would otherwise come back at the restart.
        Model<LevelDataModel>().SetIsNewLevelScreenPending(false);
        PretendToBeIn(restaurantIndex);
        Model<TutorialDataModel>().ClearData();
        Model<TutorialDataModel>().SetAsChange();
        Restart();
        // Arriving brings the previous restaurant's reward.
        while (Chests().ChestCount() > 0) {
            Model<ChestDataModel>().UseChest();
        }
        Wait(1);
    }

    /// The rules follow at once; the scene only after a restart.
    void PretendToBeIn(int restaurantIndex) const { Model<LevelDataModel>().SetActiveLevelId(restaurantIndex); }

    template <class T>
    T& Model() const {
        T* loaded = nullptr;
        Get<IStorage>().LoadingModelAsync<T>(T::FILE_NAME, false,
                                             Action<T&>::Unowned([&](T& model) { loaded = &model; }));
        return *loaded;
    }

    /// Lets the clock run on without the player having been away. The game clock goes by the server's, which tells at
    /// its next answer.
    void Pass(double seconds) const {
        const DateTime due = Get<ITimeService>().UtcNow() + TimeSpan::FromSeconds(seconds);
        Session().Host().Clock().Advance(TimeSpan::FromSeconds(seconds));
        WaitUntil([&] { return Get<ITimeService>().UtcNow() >= due; }, 10.0);
        Wait(0.1);
    }

    void SetGems(int gems) const {
        Wallet().RemoveGem(Wallet().GemCount());
        Wallet().AddGem(gems);
    }

    IHeroService& Heroes() const { return Get<IHeroService>(); }
    IDecorationService& Decorations() const { return Get<IDecorationService>(); }
    IChestService& Chests() const { return Get<IChestService>(); }
    ICurrencyService& Wallet() const { return Get<ICurrencyService>(); }
    IScreenStack& Screens() const { return Get<IScreenStack>(); }
};

} // namespace Pellory

/*
 * Collects the keys of the translated texts in one macro list, expands it into string constants,
 * and declares functions that pick a key from an enum value at run time. A constant and a function
 * result are both plain string views, so a caller can look up either in the same way. A key must
 * match its term in the assets letter for letter, including case and underscores. ALL holds only
 * what the list names: a key returned by a function or joined from parts is covered by the content
 * check only when the list has the same text too. The header keeps no mutable state.
 */
#pragma once

#include "game/data/common/e_chest_card_rarity.h"
#include "game/data/common/e_decoration_type.h"
#include "game/data/common/e_food_type.h"
#include "game/data/keys/key_table.h"

// clang-format off
#define PELLORY_TERM_KEYS(KEY, KEY_AS) \
    /* Screens and messages */ \
    KEY(Settings) KEY(Sound_Effects) KEY(Music) KEY(Rate_Us) KEY(Free) KEY(Cards) KEY(Managers) KEY(Decoration) \
    KEY(Unlocked) KEY(Unlock) KEY(Lock) KEY(New) KEY(Tap_To_Open) KEY(Restaurant) KEY(Skins) KEY(Special) \
    KEY(Change) KEY(The_Cozy_Farm) KEY(FestivalWelcome) KEY(Reward) KEY(Leaderboard) KEY(Enter) KEY(Event_Ends_In) \
    KEY(Event_Start_In) KEY(Lot_Of_Prizes) KEY(More_Than) KEY(Rare) KEY(Epic) KEY(A_SPECIAL_HERO) KEY(Event_Ended) \
    KEY(You_Got) KEY(Event_Rules) KEY(Main_Rules) KEY(RewardsColon) KEY(RewardColon) KEY(Rank) KEY(Each_player_Get) \
    KEY(Tap_To_Claim) KEY(Connection_Lost_Description) KEY(Quit) KEY(Connect_Your_Internet) KEY(Ok) \
    KEY(Weak_Connection) KEY(Offline_Earning) KEY(IdleIncomeScreen_Description) KEY(Boost_2X) \
    KEY(FooterBoostAddTime) KEY(Starter_Pack) KEY(Renovate) KEY(Upgrade_Restaurant) KEY(Next_Level) KEY(Coming_Soon) \
    KEY(Rewards) KEY(Complete) KEY(Success) KEY(Purchase_Successed) KEY(Collect) KEY(Failed) KEY(Purchase_Failed) \
    KEY(Make_A_Fortune_In) KEY(America) KEY(A_Trip_To) KEY(Hawaii) KEY(Eastern_Silk_Tales_In) KEY(China) \
    KEY(Hero_Unlock) KEY(Event_Unlock) KEY(Selected) KEY(Unlock_More) KEY(Upgrades) KEY(Gem) KEY(Xp) KEY(Loading) \
    KEY(All_Speed) KEY(Income_5x) KEY(MaxLevel) KEY(Level) KEY(Bonus) KEY(plus1Machine) KEY(TwoXProfit) KEY(Upgrade) \
    KEY(Chef) KEY(Customer) KEY(Waiter) KEY(All_Profit) KEY(Food_Income) KEY_AS(Chef_Speed, "Food_Income") \
    KEY(Customer_Speed) KEY(Waiter_Speed) KEY(Faster) KEY(Order_Time) KEY(Upgrade_Station) KEY(Coin_Prefix) \
    KEY(Coin_Suffix) KEY(Lvl) KEY(Ready_To_Go) KEY(NoCoin) KEY(Select_Hero) KEY(Privacy_Policy) KEY(Skip) \
    KEY(Active) KEY(Cooldown) KEY(Ready) KEY(Common) KEY(Card_Info) KEY(Active_For) KEY_AS(Minutes, "minutes") \
    KEY(Locked) KEY_AS(Select_Decoration, "Select Decoration") KEY(No_Ads) KEY(Big_Deal) KEY(Off) \
    KEY(Equipment_Boxes) KEY(CoinPacks) KEY(Shop_Coin_Pack1) KEY(Shop_Coin_Pack2) KEY(Shop_Coin_Pack3) KEY(GemPacks) \
    KEY(Next_Free_In) KEY(You) KEY(Coin_Invest) KEY(Gem_Gift) KEY(Income_Boost) KEY(X_Your_Income) KEY(SpeedUp) \
    KEY(X_Speed) KEY(Get_It_Free) KEY(Claim) KEY(RateUs_Description) KEY(Rate) KEY(No_Thanks) KEY(Value) KEY(Fail) \
    KEY(Festival_hero_Description) KEY(Failed_To_Get_Festival_Result) \
    KEY_AS(Won_Hero_Description, "WON_HERO_DESCRIPTION") KEY(Failed_To_Win_Hero_Desc) \
    KEY_AS(Already_Claimed_Hero, "ALREADY_CLAIMED_HERO") KEY_AS(YOU_Failed_To_Win_Hero, "YOU_FAILED_TO_WIN_HERO") \
    KEY_AS(Already_Claimed_Reward, "ALREADY_CLAIMED_REWARD") KEY(Failed_To_Win_Reward) KEY(Claim_Hero) \
    KEY(Festival_Remaining_Time) KEY(Chargement) KEY(Renovating) KEY(You_Missed_This_Event) KEY(No_Coin) \
    KEY(Max_Level) KEY(No_Gem) KEY(No_Card) KEY(Unlock_Next_Level) KEY(Unlock_Next_Update) KEY(Ad_Not_Available) \
    KEY(Time_Is_Full) KEY(Wait_For_Cooldown) KEY(MapTutorialDescription) KEY(TapToContinue) KEY(NotEnoughWorker) \
    KEY(UnlockLevelX) KEY(AddMoreChef) KEY(Language) KEY(AddHeroSlot) KEY(NoAdMega_Pack) KEY(Mega_pack_reward) \
    KEY(Second_Hero_Unlock) KEY(Third_Hero_Unlock) KEY(AddMoreWaiter) KEY(ForceUpdateDescription) \
    KEY(RecommendUpdateDescription) KEY(Update) KEY(NotNow) KEY(Super_Hero_Pack) KEY(Use_Three_Heroes_Together) \
    KEY_AS(Two_New_Heroes, "two_New_Heroes") KEY(Unlock_Two_Hero_Slots) KEY(H_Gold_Now) KEY(You_Purchased) \
    KEY(Hero_Slot_2) KEY(Hero_Slot_3) KEY(Welcome_To) KEY(Unlock_Lvl) KEY(Heroes_Of_Day) KEY(New_Heroes_Appear) \
    KEY(Hero_Packs) KEY(TeamBoost) KEY(Boost_Effects) KEY(Premium_Pack) KEY(Select) KEY(Decoration_Not_Found) \
    KEY(Decoration_InCards) KEY(Decoration_InCardsLater) KEY(Percent) KEY(Failed_To_Get_Leaderboard) \
    /* Clocks and countdowns */ \
    KEY(Monday) KEY(Tuesday) KEY(Wednesday) KEY(Thursday) KEY(Friday) KEY(Saturday) KEY(Sunday) KEY(Clock_Cycle) \
    KEY(Clock_AM) KEY(Clock_PM) KEY(Time_Days) KEY(Time_Hours) KEY(Time_Minutes) KEY(Time_Seconds) \
    /* Foods */ \
    KEY(Donut) KEY(Crossan) KEY(Coffee) KEY(Chicken) KEY(Soda) KEY(Fries) KEY(Pizza) KEY(Beverage) KEY(Burger) \
    KEY(Steak) KEY(Carrot) KEY_AS(Vegetable, "Basil") KEY(Eggplant) KEY(Tomato) KEY(Whool) KEY(Milk) KEY(Egg) \
    KEY(Leather) KEY(Strawberry) KEY(Watermelon) KEY(Potato) KEY(Pineapple) KEY(Apple) KEY(Pear) KEY(Peach) \
    KEY(Grape) KEY(PineappleColadas) KEY(Malasadas) KEY(ShavedIce) KEY(BlueHawaiian) KEY(Poke) KEY(PlateLunch) \
    KEY(MangoMartini) KEY(LomiLomi) KEY(LocoMoco) KEY(BBQRibs) KEY(None) \
    /* Heroes */ \
    KEY(HeroCard_SweetyKate_Name) KEY(HeroCard_SweetyKate_Description) KEY(HeroCard_CaptainFastlunch_Name) \
    KEY(HeroCard_CaptainFastlunch_Description) KEY(HeroCard_MrRagetoast_Name) KEY(HeroCard_MrRagetoast_Description) \
    KEY(HeroCard_SirPickytea_Name) KEY(HeroCard_SirPickytea_Description) KEY(HeroCard_PrincessCharm_Name) \
    KEY(HeroCard_PrincessCharm_Description) KEY(HeroCard_Delilah_Name) KEY(HeroCard_Delilah_Description) \
    KEY(HeroCard_CoachCarter_Name) KEY(HeroCard_CoachCarter_Description) KEY(HeroCard_SalvadoreAmigos_Name) \
    KEY(HeroCard_SalvadoreAmigos_Description) KEY(HeroCard_DonGiovanni_Name) KEY(HeroCard_DonGiovanni_Description) \
    KEY(HeroCard_TinyToni_Name) KEY(HeroCard_TinyToni_Description) KEY(HeroCard_MadameSilvern_Name) \
    KEY(HeroCard_MadameSilvern_Description) KEY(HeroCard_ChiefDouglass_Name) KEY(HeroCard_ChiefDouglass_Description) \
    KEY(HeroCard_MrCoinFisher_Name) KEY(HeroCard_MrCoinFisher_Description) KEY(HeroCard_UncleFarmalot_Name) \
    KEY(HeroCard_UncleFarmalot_Description) KEY(HeroCard_MadameFlowers_Name) KEY(HeroCard_MadameFlowers_Description) \
    KEY(HeroCard_MadScarecrow_Name) KEY(HeroCard_MadScarecrow_Description) KEY(HeroCard_RedCape_Name) \
    KEY(HeroCard_RedCape_Description) KEY(HeroCard_TheSquare_Name) KEY(HeroCard_TheSquare_Description) \
    KEY(HeroCard_TheCircle_Name) KEY(HeroCard_TheCircle_Description) KEY(HeroCard_TheTriangle_Name) \
    KEY(HeroCard_TheTriangle_Description) KEY(HeroCard_P001_Name) KEY(HeroCard_P001_Description) \
    KEY(HeroCard_P456_Name) KEY(HeroCard_P456_Description) KEY(HeroCard_P067_Name) KEY(HeroCard_P067_Description) \
    KEY(HeroCard_HPottery_Name) KEY(HeroCard_HPottery_Description) KEY(HeroCard_RWeesly_Name) \
    KEY(HeroCard_RWeesly_Description) KEY(HeroCard_HGronger_Name) KEY(HeroCard_HGronger_Description) \
    KEY(HeroCard_TommyCat_Name) KEY(HeroCard_TommyCat_Description) KEY(HeroCard_JerrieMouse_Name) \
    KEY(HeroCard_JerrieMouse_Description) KEY(HeroCard_SpikeDoggy_Name) KEY(HeroCard_SpikeDoggy_Description) \
    KEY(HeroCard_TommySheldy_Name) KEY(HeroCard_TommySheldy_Description) KEY(HeroCard_ArthurSheldy_Name) \
    KEY(HeroCard_ArthurSheldy_Description) KEY(HeroCard_AlfySoloman_Name) KEY(HeroCard_AlfySoloman_Description) \
    KEY(HeroCard_NightKingdie_Name) KEY(HeroCard_NightKingdie_Description) KEY(HeroCard_JohnSnows_Name) \
    KEY(HeroCard_JohnSnows_Description) KEY(HeroCard_DaeneryTargaryenson_Name) \
    KEY(HeroCard_DaeneryTargaryenson_Description) KEY(HeroCard_MrMiyazaky_Name) KEY(HeroCard_MrMiyazaky_Description) \
    KEY(HeroCard_LittleKiky_Name) KEY(HeroCard_LittleKiky_Description) KEY(HeroCard_BandaiGaeru_Name) \
    KEY(HeroCard_BandaiGaeru_Description) KEY(HeroCard_MissAliice_Name) KEY(HeroCard_MissAliice_Description) \
    KEY(HeroCard_MrHatters_Name) KEY(HeroCard_MrHatters_Description) KEY(HeroCard_RedQueeen_Name) \
    KEY(HeroCard_RedQueeen_Description) KEY(HeroCard_MasterTallshi_Name) KEY(HeroCard_MasterTallshi_Description) \
    KEY(HeroCard_MasterMiddleshi_Name) KEY(HeroCard_MasterMiddleshi_Description) KEY(HeroCard_MasterLittleshi_Name) \
    KEY(HeroCard_MasterLittleshi_Description) KEY(HeroCard_Rostam_Name) KEY(HeroCard_Rostam_Description) \
    KEY(HeroCard_Giv_Name) KEY(HeroCard_Giv_Description) KEY(HeroCard_Kaveh_Name) KEY(HeroCard_Kaveh_Description) \
    KEY(HeroCard_MissWednesdays_Name) KEY(HeroCard_MissWednesdays_Description) KEY(HeroCard_Gomezo_Name) \
    KEY(HeroCard_Gomezo_Description) KEY(HeroCard_Morticiano_Name) KEY(HeroCard_Morticiano_Description) \
    KEY(HeroCard_Woodie_Name) KEY(HeroCard_Woodie_Description) KEY(HeroCard_Bazz_Name) \
    KEY(HeroCard_Bazz_Description) KEY(HeroCard_Jessy_Name) KEY(HeroCard_Jessy_Description) \
    KEY(HeroCard_Marioson_Name) KEY(HeroCard_Marioson_Description) KEY(HeroCard_Luigison_Name) \
    KEY(HeroCard_Luigison_Description) KEY(HeroCard_PrincessPinch_Name) KEY(HeroCard_PrincessPinch_Description) \
    /* Decorations */ \
    KEY(Blessing) KEY(Optimize) KEY(Cashing) KEY(Plantery) KEY(Entertainment) KEY(ChestCard_GoldenPiggy_Name) \
    KEY(ChestCard_GoldenPiggy_Description) KEY(ChestCard_SpeedyRegister_Name) \
    KEY(ChestCard_SpeedyRegister_Description) KEY(ChestCard_AdTelevision_Name) \
    KEY(ChestCard_AdTelevision_Description) KEY(ChestCard_CharmFlowers_Name) KEY(ChestCard_CharmFlowers_Description) \
    KEY(ChestCard_SuperOptimizer_Name) KEY(ChestCard_SuperOptimizer_Description) KEY(ChestCard_SmartyCat_Name) \
    KEY(ChestCard_SmartyCat_Description) KEY(ChestCard_FastyLaptop_Name) KEY(ChestCard_FastyLaptop_Description) \
    KEY(ChestCard_OldTV_Name) KEY(ChestCard_OldTV_Description) KEY(ChestCard_GreenPot_Name) \
    KEY(ChestCard_GreenPot_Description) KEY(ChestCard_PumpExpand_Name) KEY(ChestCard_PumpExpand_Description) \
    KEY(Powerup_GoldenPiggy_ShortDescription) KEY(Powerup_SpeedyRegister_ShortDescription) \
    KEY(Powerup_AdTelevision_ShortDescription) KEY(Powerup_CharmFlowers_ShortDescription) \
    KEY(Powerup_SuperOptimizer_ShortDescription) KEY(Powerup_SmartyCat_ShortDescription) \
    KEY(Powerup_FastyLaptop_ShortDescription) KEY(Powerup_OldTV_ShortDescription) \
    KEY(Powerup_GreenPot_ShortDescription) KEY(Powerup_PumpExpand_ShortDescription) \
    /* Card effects */ \
    KEY(Income) KEY(ProductionSpeed) KEY(TipChance) KEY(TipAmount) KEY(UpgradeCost) KEY(AdBoostTime) \
    KEY(CustomerOrderTime) KEY(WorkerSpeed) KEY(Boost4X) KEY(ProductionSpeed_PackCardDesc) KEY(Income_PackCardDesc) \
    KEY(TipChance_PackCardDesc) KEY(TipAmount_PackCardDesc) KEY(UpgradeCost_PackCardDesc) \
    KEY(AdBoostTime_PackCardDesc) KEY(CustomerOrderTime_PackCardDesc) KEY(WorkerSpeed_PackCardDesc) \
    KEY(Boost4X_PackCardDesc) KEY(All_ProductionSpeed_PackCardDesc) KEY(All_Income_PackCardDesc) \
    KEY(All_WorkerSpeed_PackCardDesc) KEY(AllIncome) KEY(AllProductionSpeed) KEY(AllWorkerSpeed) \
    KEY(AllCustomerSpeed_PackCardDesc) KEY(AllCustomerSpeed) \
    /* Restaurants */ \
    KEY(Level1_RestaurantName) KEY(Level2_RestaurantName) KEY(Level3_RestaurantName) KEY(Level4_RestaurantName) \
    KEY(Level5_RestaurantName) KEY(Level6_RestaurantName) KEY(Level7_RestaurantName) KEY(Level8_RestaurantName) \
    KEY(Festival_Level1Name) KEY(Festival_Level2Name) KEY(Festival_Level3Name) KEY(Festival_Level4Name) \
    /* Notifications */ \
    KEY(Notification_LotsOfMoney_Title) KEY(Notification_LotsOfMoney_Contex) KEY(Notification_TomIsLeaving_Title) \
    KEY(Notification_TomIsLeaving_Contex) KEY(Notification_EverythingIsReady_Title) \
    KEY(Notification_EverythingIsReady_Contex) KEY(Notification_SpoilingFoods_Title) \
    KEY(Notification_SpoilingFoods_Contex) KEY(Notification_NewCustomers_Title) \
    KEY(Notification_NewCustomers_Contex) KEY(Notification_NewDay_Title) KEY(Notification_NewDays_Contex) \
    KEY(Notification_AThankYouLetter_Title) KEY(Notification_AThankYouLetter_Contex) \
    KEY(Notification_GrowBusinessFast_Title) KEY(Notification_GrowBusinessFast_Contex) \
    KEY(Notification_AStrangeThingHappened_Title) KEY(Notification_AStrangeThingHappened_Contex) \
    /* Upgrades */ \
    KEY(Upgrade_TextYourFreinds_Title) KEY(Upgrade_HireTim_Title) KEY(Upgrade_Popularity_Title) \
    KEY(Upgrade_BetterEquipment_Title) KEY(Upgrade_MoreCustomers_Title) KEY(Upgrade_HireYourUncle_Title) \
    KEY(Upgrade_HelpWanted_Title) KEY(Upgrade_MakingFast_Title) KEY(Upgrade_YourCousin_Title) \
    KEY(Upgrade_ThanksComeAgain_Title) KEY(Upgrade_HotCoffee_Title) KEY(Upgrade_ANewOven_Title) \
    KEY(Upgrade_BetterShoes_Title) KEY(Upgrade_NewAdvert_Title) KEY(Upgrade_AddingChocolate_Title) \
    KEY(Upgrade_LuxuriousDecoration_Title) KEY(Upgrade_ChefsFriend_Title) KEY(Upgrade_PostOnSocialMedia_Title) \
    KEY(Upgrade_CocaTutorial_Title) KEY(Upgrade_NewAds_Title) KEY(Upgrade_MikesSister_Title) \
    KEY(Upgrade_NeedAChef_Title) KEY(Upgrade_BuyABillboard_Title) KEY(Upgrade_FastHandWork_Title) \
    KEY(Upgrade_MikesCousin_Title) KEY(Upgrade_Masterchef_Title) KEY(Upgrade_ABeautifulChair_Title) \
    KEY(Upgrade_ASpecialTouch_Title) KEY(Upgrade_AnotherChef_Title) KEY(Upgrade_IncreaseTheQuality_Title) \
    KEY(Upgrade_SportClub_Title) KEY(Upgrade_BetterOven_Title) KEY(Upgrade_MikesMutualFriend_Title) \
    KEY(Upgrade_OneMoreChef_Title) KEY(Upgrade_HeatItUp_Title) KEY(Upgrade_SpecialSauce_Title) \
    KEY(Upgrade_SuperOven_Title) KEY(Upgrade_SuperImprove_Title) KEY(Upgrade_HireAFriend_Title) \
    KEY(Upgrade_FreeFoodSamples_Title) KEY(Upgrade_ImprovedWorkflow_Title) KEY(Upgrade_HireTeddie_Title) \
    KEY(Upgrade_BBQChef_Title) KEY(Upgrade_PostOnInsta_Title) KEY(Upgrade_FeaturingANewLook_Title) \
    KEY(Upgrade_DefrostedChickens_Title) KEY(Upgrade_BuyTwoChairs_Title) KEY(Upgrade_WorkoutClub_Title) \
    KEY(Upgrade_TeddiesRecommend_Title) KEY(Upgrade_HireASauceMaster_Title) KEY(Upgrade_FancyIngredients_Title) \
    KEY(Upgrade_SuperGrill_Title) KEY(Upgrade_SomeNewFlavors_Title) KEY(Upgrade_LocalCustomers_Title) \
    KEY(Upgrade_AnExecutiveChef_Title) KEY(Upgrade_InstantCookingOil_Title) KEY(Upgrade_ExtraKetchup_Title) \
    KEY(Upgrade_SharperKnife_Title) KEY(Upgrade_ExtraSpice_Title) KEY(Upgrade_CheeseTray_Title) \
    KEY(Upgrade_SuperSmoothShoes_Title) KEY(Upgrade_NewSeats_Title) KEY(Upgrade_ImprovedOven_Title) \
    KEY(Upgrade_ChefssExGF_Title) KEY(Upgrade_SpecialBBQSauce_Title) KEY(Upgrade_ABigTable_Title) \
    KEY(Upgrade_DoubleBurger_Title) KEY(Upgrade_NewSpecialPacks_Title) KEY(Upgrade_PreMadeSauce_Title) \
    KEY(Upgrade_BiggerGlass_Title) KEY(Upgrade_TeddiesOldFriend_Title) KEY(Upgrade_SpecialWorkout_Title) \
    KEY(Upgrade_ExtraSlice_Title) KEY(Upgrade_WithFrenchFries_Title) KEY(Upgrade_ChefSpecial_Title) \
    KEY(Upgrade_TeddiesLastNeighbour_Title) KEY(Upgrade_ASpeialTouch_Title) KEY(Upgrade_AddBacons_Title) \
    KEY(Upgrade_MaximumQuality_Title) KEY(Upgrade_HireAlvarez_Title) KEY(Upgrade_MoreAreComing_Title) \
    KEY(Upgrade_YourFriendComes_Title) KEY(Upgrade_HotMalasada_Title) KEY(Upgrade_ANewFreezer_Title) \
    KEY(Upgrade_GoodDecoration_Title) KEY(Upgrade_HireIsabella_Title) KEY(Upgrade_BlueHawaiianTutorial_Title) \
    KEY(Upgrade_IsabellasSister_Title) KEY(Upgrade_NewFlavoredIce_Title) KEY(Upgrade_IsabellasCousin_Title) \
    KEY(Upgrade_AnotherWaiter_Title) KEY(Upgrade_IsabellasFriend_Title) KEY(Upgrade_ASpecialSeat_Title) \
    KEY(Upgrade_HireSam_Title) KEY(Upgrade_DefrostedSalamon_Title) KEY(Upgrade_SamsRecommend_Title) \
    KEY(Upgrade_PeanutsTray_Title) KEY(Upgrade_ChefssGF_Title) KEY(Upgrade_DoubleLocoMoco_Title) \
    KEY(Upgrade_SamsOldFriend_Title) KEY(Upgrade_SamsLastNeighbour_Title) KEY(Upgrade_AddCustomer_Description) \
    KEY(Upgrade_AddChef_Description) KEY(Upgrade_AddWaiter_Description) KEY(Upgrade_AllProfit_Description) \
    KEY(Upgrade_MultiplyAllFoodIncome_Description) KEY(Upgrade_MultiplyChefSpeed_Description) \
    KEY(Upgrade_MultiplyCustomerSpeed_Description) KEY(Upgrade_MultiplyFoodIncome_Description) \
    KEY(Upgrade_MultiplyWaiterSpeed_Description) KEY(Upgrade_ReduceCreateFoodTime_Description) \
    KEY(Upgrade_ReduceOrderTime_Description) \
    /* Festival upgrades */ \
    KEY(Farm_Upgrade_AddWaiter_Description) KEY(Farm_Upgrade_MultiplyFoodIncome_Description) \
    KEY(Farm_Upgrade_MultiplyAllFoodIncome_Description) \
    KEY(AddCustomer_Title0) KEY(AddCustomer_Title1) KEY(AddCustomer_Title2) KEY(AddCustomer_Title3) \
    KEY(AddCustomer_Title4) KEY(AddCustomer_Title5) KEY(AddCustomer_Title6) KEY(AddCustomer_Title7) \
    KEY(AddCustomer_Title8) KEY(AddCustomer_Title9) KEY(AddCustomer_Title10) KEY(AddCustomer_Title11) \
    KEY(AddCustomer_Title12) KEY(AddCustomer_Title13) KEY(AddCustomer_Title14) KEY(AddCustomer_Title15) \
    KEY(AddWorker_Title0) KEY(AddWorker_Title1) KEY(AddWorker_Title2) KEY(AddWorker_Title3) KEY(AddWorker_Title4) \
    KEY(AddWorker_Title5) KEY(AddWorker_Title6) KEY(AddWorker_Title7) KEY(AddWorker_Title8) KEY(AddWorker_Title9) \
    KEY(AddWorker_Title10) KEY(AddWorker_Title11) KEY(AddWorker_Title12) KEY(AddWorker_Title13) \
    KEY(AddWorker_Title14) KEY(AddWorker_Title15) KEY(AddWorker_Title16) KEY(AddWorker_Title17) \
    KEY(AddWorker_Title18) KEY(AddWorker_Title19) KEY(AddWorker_Title20) KEY(AddWorker_Title21) \
    KEY(AddWorker_Title22) KEY(AddWorker_Title23) KEY(FasterAnimal_Title0) KEY(FasterAnimal_Title1) \
    KEY(FasterAnimal_Title2) KEY(FasterAnimal_Title3) KEY(FasterAnimal_Title4) KEY(FasterAnimal_Title5) \
    KEY(FasterAnimal_Title6) KEY(FasterAnimal_Title7) KEY(FasterAnimal_Title8) KEY(FasterAnimal_Title9) \
    KEY(FasterPlant_Title0) KEY(FasterPlant_Title1) KEY(FasterPlant_Title2) KEY(FasterPlant_Title3) \
    KEY(FasterPlant_Title4) KEY(FasterPlant_Title5) KEY(FasterPlant_Title6) KEY(FasterPlant_Title7) \
    KEY(FasterPlant_Title8) KEY(FasterPlant_Title9) KEY(MoreIncomeAnimal_Title0) KEY(MoreIncomeAnimal_Title1) \
    KEY(MoreIncomeAnimal_Title2) KEY(MoreIncomeAnimal_Title3) KEY(MoreIncomeAnimal_Title4) \
    KEY(MoreIncomeAnimal_Title5) KEY(MoreIncomeAnimal_Title6) KEY(MoreIncomeAnimal_Title7) \
    KEY(MoreIncomeAnimal_Title8) KEY(MoreIncomeAnimal_Title9) KEY(MoreIncomePlant_Title0) \
    KEY(MoreIncomePlant_Title1) KEY(MoreIncomePlant_Title2) KEY(MoreIncomePlant_Title3) KEY(MoreIncomePlant_Title4) \
    KEY(MoreIncomePlant_Title5) KEY(MoreIncomePlant_Title6) KEY(MoreIncomePlant_Title7) KEY(MoreIncomePlant_Title8) \
    KEY(MoreIncomePlant_Title9) KEY(MoreSpeed_Title0) KEY(MoreSpeed_Title1) KEY(MoreSpeed_Title2) \
    KEY(MoreSpeed_Title3) KEY(MoreSpeed_Title4) KEY(MoreSpeed_Title5) KEY(MoreSpeed_Title6) KEY(MoreSpeed_Title7) \
    KEY(MoreSpeed_Title8) KEY(MoreSpeed_Title9) KEY(TotalIncome_Title0) KEY(TotalIncome_Title1) \
    KEY(TotalIncome_Title2) KEY(TotalIncome_Title3) KEY(MoreIncomePlant_Title10) KEY(MoreIncomePlant_Title11) \
    KEY(MoreIncomePlant_Title12) KEY(MoreIncomePlant_Title13) KEY(MoreIncomePlant_Title14) \
    KEY(MoreIncomePlant_Title15) KEY(MoreIncomePlant_Title16) KEY(MoreIncomePlant_Title17) \
    KEY(MoreIncomePlant_Title18) KEY(MoreIncomePlant_Title19) KEY(MoreIncomePlant_Title20) \
    KEY(MoreIncomePlant_Title21) KEY(MoreIncomePlant_Title22) KEY(MoreIncomePlant_Title23) \
    KEY(MoreIncomePlant_Title24) KEY(MoreIncomePlant_Title25) KEY(MoreIncomePlant_Title26) \
    KEY(MoreIncomePlant_Title27) KEY(MoreIncomePlant_Title28) KEY(MoreIncomePlant_Title29) \
    KEY(MoreIncomePlant_Title30) KEY(MoreIncomePlant_Title31) KEY(MoreIncomePlant_Title32) \
    KEY(MoreIncomePlant_Title33) KEY(MoreIncomePlant_Title34) KEY(MoreIncomePlant_Title35) \
    KEY(MoreIncomeAnimal_Title10) KEY(MoreIncomeAnimal_Title11) KEY(FasterPlant_Title10) KEY(FasterPlant_Title11) \
    KEY(FasterPlant_Title12) KEY(FasterPlant_Title13) KEY(FasterPlant_Title14) KEY(FasterPlant_Title15) \
    KEY(FasterPlant_Title16) KEY(FasterPlant_Title17) KEY(FasterPlant_Title18) KEY(FasterPlant_Title19) \
    KEY(FasterPlant_Title20) KEY(FasterPlant_Title21) KEY(FasterPlant_Title22) KEY(FasterPlant_Title23) \
    /* Festival quests and rules */ \
    KEY(FestivalRules_MainRuleTitle) KEY(FestivalRules_MainRules1) KEY(FestivalRules_MainRules2) \
    KEY(FestivalRules_MainRules3) KEY(FestivalRules_MainRules4) KEY(FestivalRules_MainRules5) \
    KEY(FestivalRules_EndMainRules) KEY(FestivalRules_LeaderboardRule1) KEY(FestivalRulesLeaderboardRule2) \
    KEY(FestivalRulesRewardsRule1) KEY(FestivalRulesRewardsRule2) KEY(FestivalRulesRewardsRule3) \
    KEY(EarnCoinFromInvestorQuest) KEY(EmployeeCountQuest) KEY(LevelUpAllFoodMakerQuest) KEY(LevelUpFoodMakerQuest) \
    KEY(SellProductQuest) KEY(ServeCustomerQuest) KEY(UnlockFestivalChunkQuest) KEY(UnlockProductQuest)
// clang-format on

/// Keys of the localisation terms; the texts are in assets/terms.
namespace Pellory::LocalizeKey {

PELLORY_KEY_TABLE(PELLORY_TERM_KEYS)

// Effect terms are composed: ["All"] + the effect's name + ["_PackCardDesc"].
inline constexpr std::string_view EFFECT_SUFFIX = "_PackCardDesc";
// Either part can be left out: "Income" with the suffix gives "Income_PackCardDesc", "All" with
// "Income" gives "AllIncome", and "All" with "CustomerSpeed" and the suffix gives
// "AllCustomerSpeed_PackCardDesc". The prefix brings no underscore with it, while the suffix
// begins with one. A joined key needs a string of its own to live in, and that string must outlast
// any view taken of it, unlike the constants, which point at literals that last for the whole run.
// Both parts stand outside the list on purpose of meaning: they are fragments, and listing them
// would put "All" and "_PackCardDesc" into ALL as if they were terms.
inline constexpr std::string_view ALL_PREFIX = "All";

// Each gives the empty key, which translates to nothing, for a value without a name.
std::string_view FoodMakerName(EFoodType foodType);
// Passes the enumerator's name on unchanged, without an exception such as the one FoodMakerName
// has for Vegetable. The spelling in the enum is therefore part of the key: renaming an enumerator
// means renaming the listed key and the term along with it. The compiler does not tie the enum to
// the list, so a new decoration type builds even when no KEY entry exists for it. Nothing is
// appended either, so keys with an ending, such as ChestCard_GoldenPiggy_Name or
// ChestCard_GoldenPiggy_Description, do not come from this function.
std::string_view DecorationName(EDecorationType decorationType);
// EChestCardRarity::None gives a default string view, with size zero and a null data pointer. Test
// the result with empty() and do not hand its data() to code that expects a C string. Other
// rarities give the name of their enumerator, which has to be spelt like its key in the list,
// where Common, Rare and Epic stand among the screen texts. Those keys are shared with whatever
// else shows the same words, so changing one of them for a card changes it for the other uses as
// well.
std::string_view ChestCardRarityName(EChestCardRarity cardRarity);

} // namespace Pellory::LocalizeKey

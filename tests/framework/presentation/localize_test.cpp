/*
 * Covers the choice of language, its storage across restarts and the layout of right-to-left text.
 * Two small term files give the same dish a different word in English and French, so the
 * translation shows which language is in force.
 */
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "framework/presentation/localize/rtl_fix.h"
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

class LocalizeTest : public Testing::FrameworkFixture {
protected:
    void SetUp() override {
        setup.files = {{"LocalizationData_En.test.json", R"({"_termList": {"Test_Dish": "Soup"}})"},
                       {"LocalizationData_Fr.test.json", R"({"_termList": {"Test_Dish": "Potage"}})"}};
        Start();
    }

    std::string Dish() { return Get<ILocalize>().GetTermTranslation("Test_Dish"); }
    int Stored() { return GetEngine().Preferences().GetInt("LCID"); }

    Log::Capture log;
};

TEST_F(LocalizeTest, AChangeIsAnnouncedOnceAndRemembered) {
    int changeCount = 0;
    Get<ILocalize>().OnLanguageChanged().Add(Action<>::Unowned([&] { ++changeCount; }));
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    EXPECT_EQ(changeCount, 1);
    Restart();
    EXPECT_EQ(Dish(), "Potage");

    Get<ILocalize>().ChangeLanguageAsync(ELanguageType::En);
    // The asynchronous change waits for the next frame, so the old word still stands here.
    EXPECT_EQ(Dish(), "Potage");
    StepFrame();
    EXPECT_EQ(Dish(), "Soup");
    EXPECT_EQ(Get<ILocalize>().GetTermTranslation("Nope"), "Nope");
    EXPECT_TRUE(log.Contains("Localization -> key:Nope was not found!"));
}

TEST_F(LocalizeTest, ALanguageWithoutTermsIsRefused) {
    Get<ILocalize>().ChangeLanguage(ELanguageType::Fr);
    Get<ILocalize>().ChangeLanguage(ELanguageType::Ar);
    // Neither Ar nor Ge has a term file here, so the module stays with French, stored as 2.
    Get<ILocalize>().ChangeLanguageAsync(ELanguageType::Ge);
    StepFrame();
    EXPECT_EQ(Dish(), "Potage");
    EXPECT_EQ(Stored(), 2);

    // Stored numbers that lead to no terms fall back to English at start-up.
    for (const int stored : {4, 99}) {
        GetEngine().Preferences().SetInt("LCID", stored);
        Restart();
        EXPECT_EQ(Dish(), "Soup");
        EXPECT_EQ(Get<ILocalize>().CurrentLanguage(), ELanguageType::En);
    }
}

TEST(RtlFix, WrapsByCharactersAndKeepsMarkedPiecesWhole) {
    EXPECT_EQ(ApplyRTLfix("<ignoreRTL>12</ignoreRTL> word", 0, false), "12 word");
    EXPECT_EQ(ApplyRTLfix("<size=40>1 [a b] 23</size>", 0, true), "<size=40>1 [a b] 23</size>");
    // The width counts characters, not bytes: "été à" fills five, though it takes eight bytes in
    // UTF-8. The bracketed piece stays whole although it is seven characters long.
    EXPECT_EQ(ApplyRTLfix("été à [a b c] thé", 5, false), "été à \n[a b c] thé\n");
}

} // namespace
} // namespace Orvane

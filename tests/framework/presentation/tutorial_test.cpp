/*
 * Follows a chain of lessons through the order of its announcements. Play starts lesson A, ends it
 * and returns the announcements as one string, so a test can compare the whole order at once.
 */
#include "tests/support/framework_fixture.h"

namespace Orvane {
namespace {

struct Lesson : TutorialSessionData {
    using TutorialSessionData::OnDone;

    std::string_view TutorialKey() const override { return key; }
    void Initialization(IServiceProvider&) override {}
    void Fields(Archive& archive) override {
        TutorialSessionData::Fields(archive);
        archive("key", key);
    }

    std::string key;
};

class TutorialChainTest : public Testing::FrameworkFixture {
protected:
    void AddServices(ServiceCollection& services) override { services.AddSingleton<TutorialSessionTypes>(types); }

    /// Plays the first lesson to its end, and gives what was announced.
    std::string Play(const std::vector<std::string>& done) {
        types.Add<Lesson>("Lesson");
        // A lists itself among its successors, yet the expected stories hold a single "setup A": a
        // lesson that has started is not started again.
        setup.files = {
            {"Lessons.set.json", R"({"A": {"type": "Lesson", "key": "A", "_nextSessionName": ["A", "B", "C"]},
            "B": {"type": "Lesson", "key": "B"}, "C": {"type": "Lesson", "key": "C"}})"}};
        Start();
        std::string story;
        const auto note = [&story](std::string_view what) {
            return Action<ITutorialSession&>::Unowned([&story, what](ITutorialSession& session) {
                story += fmt::format("{} {}, ", what, session.TutorialKey());
            });
        };
        ITutorial& tutorial = Get<ITutorial>();
        tutorial.OnTutorialSetup().Add(note("setup"));
        tutorial.OnTutorialDone().Add(note("done"));
        tutorial.OnNextTutorialSelect().Add(note("next"));
        tutorial.SetDoneTutorials(done);

        // The cast holds because Lesson is the sole type registered.
        auto* first = static_cast<Lesson*>(tutorial.StartTutorialJourney("A"));
        EXPECT_EQ(tutorial.StartTutorialJourney("A"), nullptr);
        EXPECT_EQ(tutorial.StartTutorialJourney("Unknown"), nullptr);
        first->OnDone();
        EXPECT_EQ(first->TutorialKey(), "A") << "a released session runs on";
        return story;
    }

    TutorialSessionTypes types;
};

TEST_F(TutorialChainTest, SuccessorsStartBeforeTheEndIsAnnounced) {
    EXPECT_EQ(Play({}), "setup A, setup B, setup C, done A, next C, ");
}

// C is last but already done, so it is skipped, and B, though it starts, is not announced as next.
TEST_F(TutorialChainTest, OnlyTheLastSuccessorCanBeSelected) {
    EXPECT_EQ(Play({"C"}), "setup A, setup B, done A, ");
}

} // namespace
} // namespace Orvane

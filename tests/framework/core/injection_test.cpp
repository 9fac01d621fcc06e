/*
 * Checks how the service collection creates, links and destroys objects, which write each step to
 * a shared journal. Build creates singletons after the things they need, fills their injected
 * members, waits for their loading tasks and then initialises them. Later tests cover shared
 * classes, failing builds and transients.
 */
#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "framework/core/injection/service_collection.h"

namespace Orvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

class NeverDefined;

template <char NAME>
struct Leaf {
    using Dependencies = Needs<Journal&>;
    explicit Leaf(Journal& theJournal) : journal(theJournal) { Note("new"); }
    virtual ~Leaf() { Note("delete"); }

    void Note(std::string_view what) { journal.lines.push_back(fmt::format("{} {}", what, NAME)); }

    Journal& journal;
};

struct Late;

// Root is registered before the two leaves but created after them, in the order of its Needs list:
// B, then A. A pointer marks an optional need, so the unregistered NeverDefined arrives as null.
struct Root : Leaf<'R'> {
    using Dependencies = Needs<Leaf<'B'>&, NeverDefined*, Leaf<'A'>*, Journal&>;
    Root(Leaf<'B'>&, NeverDefined* missing, Leaf<'A'>*, Journal& theJournal) : Leaf(theJournal) {
        EXPECT_FALSE(missing);
    }

    // Late needs Root in its constructor, so Root cannot ask for Late in its own without a cycle.
    // The member is filled after both exist, but before Load runs.
    auto Injected() { return std::tie(late); }
    Task<> Load() {
        Note(late ? "load" : "load too early");
        return loaded.GetTask();
    }
    void Initialization(IServiceProvider& services) { Note(services.GetService<Late>() == late ? "init" : "lost"); }
    void Shutdown() { Note("shutdown"); }

    Late* late = nullptr;
    TaskSource<> loaded;
};

struct Late : Leaf<'L'> {
    using Dependencies = Needs<Root&>;
    explicit Late(Root& root) : Leaf(root.journal) {}

    void Initialization() { Note("init"); }
};

TEST(ServiceCollection, RunsItsPassesInOrderAndShutsDownInReverse) {
    Journal journal;
    {
        ServiceCollection services;
        services.AddSingleton<Journal>(journal);
        services.AddSingleton<Root>(&Root::Load);
        services.AddSingleton<Leaf<'A'>>();
        services.AddSingleton<Leaf<'B'>>();
        services.AddSingleton<Late>();
        // Root's loading task is still open, so Build returns an unfinished task and nothing is
        // initialised yet.
        const Task<> build = services.Build(
            Action<IServiceProvider&>::Unowned([&](IServiceProvider&) { journal.lines.push_back("done"); }));
        EXPECT_THAT(std::exchange(journal.lines, {}), ElementsAre("new B", "new A", "new R", "new L", "load R"));

        services.Provider().GetService<Root>()->loaded.SetResult();
        EXPECT_TRUE(build.IsCompleted());
        EXPECT_THAT(std::exchange(journal.lines, {}), ElementsAre("init R", "init L", "done"));
    }
    // Shutdown runs before the first delete, and the deletes reverse the creation order B, A, R,
    // L. The journal is declared outside the block because the destructors still write to it.
    EXPECT_THAT(journal.lines, ElementsAre("shutdown R", "delete L", "delete R", "delete A", "delete B"));
}

struct ILeft {
    virtual ~ILeft() = default;
};

struct IRight {
    virtual ~IRight() = default;
};

struct Both : ILeft, IRight {
    Task<> Load() { throw std::runtime_error("dropped with the second registration"); }
};

TEST(ServiceCollection, OneClassServesSeveralInterfaces) {
    ServiceCollection services;
    services.AddSingleton<ILeft, Both>();
    // Both already serves ILeft, so this adds a second interface to the same object and ignores
    // the loader. If Load did run, Result would throw.
    services.AddSingleton<IRight, Both>(&Both::Load);
    EXPECT_THROW((services.AddSingleton<ILeft, Both>()), std::invalid_argument);
    services.Build().Result();

    IServiceProvider& provider = services.Provider();
    // The cast crosses from one base to the other inside a single object, so equal pointers prove
    // that both interfaces share it.
    EXPECT_EQ(provider.GetService<IRight>(), dynamic_cast<IRight*>(provider.GetService<ILeft>()));
    EXPECT_EQ(provider.GetService<Both>(), nullptr);
}

// Implements Self and requires Other, so two of them with swapped arguments form a cycle.
template <class Self, class Other>
struct Needy : Self {
    using Dependencies = Needs<Other&>;
    explicit Needy(Other&) {}
};

std::string BuildError(ServiceCollection& services) {
    try {
        services.Build().Result();
    } catch (const std::logic_error& error) {
        // A build without an error gives an empty text, which the matchers in the test below
        // reject.
        return error.what();
    }
    return {};
}

TEST(ServiceCollection, ACycleOrAMissingReferenceFailsTheBuild) {
    ServiceCollection cyclic;
    cyclic.AddSingleton<ILeft, Needy<ILeft, IRight>>();
    cyclic.AddSingleton<IRight, Needy<IRight, ILeft>>();
    EXPECT_THAT(BuildError(cyclic),
                ::testing::MatchesRegex("There are circle dependency reference between type .*Needy.* & .*ILeft"));

    ServiceCollection lacking;
    lacking.AddSingleton<ILeft, Needy<ILeft, IRight>>();
    EXPECT_THAT(BuildError(lacking), HasSubstr("IRight"));
}

TEST(ServiceCollection, ATransientIsNewEachTimeOrNullWhenItCannotBeMade) {
    ServiceCollection services;
    services.AddTransient<IRight, Both>();
    // Journal is not registered. The build still succeeds, because a transient is created only on
    // request; the failure then becomes a log entry and a null result.
    services.AddTransient<ILeft, Needy<ILeft, Journal>>();
    services.Build().Result();
    EXPECT_NE(services.Provider().GetService<IRight>(), services.Provider().GetService<IRight>());

    const Log::Capture log;
    EXPECT_EQ(services.Provider().GetService<ILeft>(), nullptr);
    EXPECT_TRUE(log.Contains("Exception in CreateInstance method, "));
}

} // namespace
} // namespace Orvane

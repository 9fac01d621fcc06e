/*
 * Times the query for the rows around one player on a local board of 100,000, for the first,
 * middle and last player.
 */
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/local/backend/backend_store.h"

namespace Orvane {
namespace {

constexpr int PLAYER_COUNT = 100'000;

/// A board on which player "p<n>" stands at position n.
class CrowdedBoard {
public:
    CrowdedBoard() {
        // The rows are not used. The inserts below create no tables, so the store must have
        // prepared the file by this point.
        store.Rows("cups", 0, 1);
        SqliteDatabase database(_file);
        // One transaction spans all 200,000 inserts; committing each by itself would make the
        // setup far slower.
        SqliteTransaction transaction(database, SqliteTransaction::EMode::Write);
        for (int position = 0; position < PLAYER_COUNT; ++position) {
            const std::string id = fmt::format("p{}", position);
            database.Run("INSERT INTO players VALUES (?, ?)", id, "Player " + id);
            // Whole division makes neighbours tie: positions 2, 3 and 4 all score 33,332. The
            // query therefore has equal scores to put in order.
            database.Run("INSERT INTO scores (statistic, player_id, value) VALUES ('cups', ?, ?)", id,
                         (PLAYER_COUNT - position) / 3);
        }
        transaction.Commit();
    }

    ~CrowdedBoard() { std::filesystem::remove(_file); }

private:
    // Must stay declared before the store, which is opened on it. The process number keeps
    // simultaneous runs apart.
    std::filesystem::path _file = std::filesystem::temp_directory_path() / fmt::format("pellory-board-{}", getpid());

public:
    BackendStore store{_file, {}};
};

// The cost grows with the player's position, so the last one is the worst case.
void LeaderboardAroundPlayer(benchmark::State& state) {
    // Filled once, on the first call and outside the timed loop, then shared by all three
    // positions.
    static CrowdedBoard board;
    const std::string playerId = fmt::format("p{}", state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.store.RowsAround("cups", playerId, 10));
    }
}

BENCHMARK(LeaderboardAroundPlayer)->Arg(0)->Arg(PLAYER_COUNT / 2)->Arg(PLAYER_COUNT - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Orvane

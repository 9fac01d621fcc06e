#pragma once

#include <map>
#include <string>

#include "tests/support/playtest_fixture.h"

namespace Pellory::Testing {

enum class EStage { Early, Late, Festival };

/// The content of the storage folder, by file name.
using SaveFiles = std::map<std::string, std::string>;

/// A game that is about to be mistreated. To hunt beyond what is committed, set PELLORY_SEED and PELLORY_ROUNDS (a
/// factor on the length of the random runs).
class RoughFixture : public PlaytestFixture {
protected:
    RoughFixture();

    static int Rounds();

    /// Starts on the empty folder and plays, with gifts for speed, until the game has come that far.
    void Reach(EStage stage);
    /// Plays the restaurant to its end with more coins than it takes.
    void RenovateQuickly();
    /// False when there is no festival to join.
    bool JoinFestival();

    /// The player is not trapped: attentive play sells dishes and gets something for the money.
    void ExpectPlayable();

    /// What a player would miss, in words, so that two games can be compared.
    std::string Progress() const;

    std::filesystem::path StorageDir() const { return DataDir().Path() / "0_Storage"; }
    SaveFiles ReadSaves() const;
    /// While the game is stopped.
    void PutSaves(const SaveFiles& files) const;
};

} // namespace Pellory::Testing

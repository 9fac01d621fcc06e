/*
 * Describes a leaderboard row behind a read-only interface, with PlayerBoardData as an
 * implementation that holds its own values.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/pellory.h"

namespace Pellory {

/// One row of a leaderboard.
class IPlayerBoardItem {
public:
    virtual ~IPlayerBoardItem() = default;

    virtual const std::string& UserId() const = 0;
    /// Counted from 0.
    virtual int Rank() const = 0;
    virtual int Score() const = 0;
    /// Typed by another player: never treat it as markup.
    virtual const std::string& Name() const = 0;
};

class PlayerBoardData final : public IPlayerBoardItem {
public:
    // Score comes before rank here, while the accessors list rank first; both are ints, so swapped
    // arguments compile. The id and name are copied, so the caller's text need not outlive the
    // row.
    PlayerBoardData(std::string_view id, std::string_view name, int score, int rank)
        : _userId(id), _name(name), _score(score), _rank(rank) {}

    const std::string& UserId() const override { return _userId; }
    int Rank() const override { return _rank; }
    int Score() const override { return _score; }
    const std::string& Name() const override { return _name; }

private:
    std::string _userId;
    std::string _name;
    int _score;
    int _rank;
};

} // namespace Pellory

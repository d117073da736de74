// BoardServer: the base of the board and race servers (Sic Bo, PokerBo, the horse race). It holds
// the game's listener, grants the free chips of the offer as the game counts them, and settles a
// board of stakes, each stake taken and each winner paid with writes of its own, in the record all
// three share (BoardSettlement).
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

#include "shell/money.h"
#include "tablekit/base_game_server.h"

namespace baize {

// One stake on a spot of the game's own kind (an enum of its spots).
template <class Spot>
struct BoardStakeOf {
  Spot slot{};
  Money stake;
};

// One winning spot: its stake, its win without the stake, and the factor (win / stake).
template <class Spot>
struct BoardWinOf {
  Spot slot{};
  Money stake;
  Money win;
  int factor = 0;
};

// What a settlement took and paid.
template <class Spot>
struct BoardSettlement {
  using Slot = Spot;

  std::vector<BoardStakeOf<Spot>> stakes;  // the stakes above 0, in the order taken
  std::vector<BoardWinOf<Spot>> wins;      // the winning stakes, in the same order
  Money won;                               // the wins without their stakes
  Money paidBack;                          // the winning stakes with their wins
  Money credited;                          // what the bankroll took in of them: less when it damps a gain

  bool Won(Spot slot) const {
    return std::ranges::any_of(wins, [slot](const BoardWinOf<Spot>& win) { return win.slot == slot; });
  }
  // The staked spots that lost, by index, in the order taken.
  std::vector<int> LostSpots() const {
    std::vector<int> lost;
    for (const BoardStakeOf<Spot>& stake : stakes) {
      if (!Won(stake.slot)) lost.push_back(static_cast<int>(stake.slot));
    }
    return lost;
  }
};

// How a winner is paid: its stake and win as one write, or the win and then the stake, two writes
// the bankroll damps apart.
enum class BoardPayWrites { StakeWithWin, WinThenStake };

class BoardServerBase : public BaseGameServer {
 public:
  using BaseGameServer::BaseGameServer;

 protected:
  // Grants the free chips and tells the bus "RequestGetMoneyAfterWatchAds".
  void GrantAndAnnounce(const Money& amount);

  // Takes every stake above 0, one write each in order, then pays each one whose factor (to 1) is
  // above 0, in the same order; the record is the answer's own (its base).
  template <class Spot>
  static void Settle(BoardSettlement<Spot>& settled, std::type_identity_t<std::span<const BoardStakeOf<Spot>>> stakes,
                     const std::type_identity_t<std::function<int(Spot)>>& factorOf, BoardPayWrites writes) {
    for (const BoardStakeOf<Spot>& stake : stakes) {
      if (stake.stake <= 0) continue;
      TakeStake(stake.stake);
      settled.stakes.push_back(stake);
    }
    for (const BoardStakeOf<Spot>& stake : settled.stakes) {
      const int factor = factorOf(stake.slot);
      if (factor <= 0) continue;
      const Money win = stake.stake * Money(factor);
      settled.wins.push_back({stake.slot, stake.stake, win, factor});
      settled.won += win;
      settled.paidBack += stake.stake + win;
      settled.credited +=
          writes == BoardPayWrites::StakeWithWin ? PayEach({stake.stake + win}) : PayEach({win, stake.stake});
    }
  }
};

// The server of one game: Game gives FreeChipsAmount(), what the offer's chips come to now.
template <class Game, class Listener>
class BoardServer : public BoardServerBase {
 public:
  BoardServer(engine::World& world, Listener& listener) : BoardServerBase(world), listener_(listener) {}

  void RequestGetMoneyAfterWatchAds() { GrantAndAnnounce(static_cast<Game&>(*this).FreeChipsAmount()); }

 protected:
  Listener& listener_;
};

}  // namespace baize

// HouseChipView: the chip view of a house table played against the dealer whose bets are
// named spots (BetSpot): a stake flies in and the spot then stands as one stack for its total,
// whatever quick taps or clears do meanwhile. Main-bet wins fly from the dealer beside their
// spots; a side bet's win spreads as stacks of one stake over the win places (the jackpot places
// unless the table names others); the main bets can leave while every side-bet stack stays.
//
// How to use it: a game's view derives and, when the table starts, calls AddSpot for each of its
// spots (a side bet marked as such), in any order; then the table acts on spots by name:
//   chips, last bet, rebet      Add(name, amount)
//   clear                       Clear(name)
//   a hand's bets               Add(name, amount) (several spots for a split bet)
//   main-bet wins               AddChipWin({{name, amount}, ...}), one flight a spot in that order
//   side-bet settlement         co_await PaySideBet(name, win), then MoveSpotTo(name, toPlayer)
//   a win no stake bought       co_await PayUnstaked(win, unit), then MoveUnstakedToPlayer()
//   showdown                    MoveAllChipToDealerExceptSideBetChip / ...ToUserExceptSideBetChip
//   fold                        MoveAllChipToDealer()
//   end of a hand               ResetBet(): every spot empty, so no stale list can reach a chip
//                               that another spot has since reused
// A game's own layout of its wins (which spots take which amount) is a one-liner building the list.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_view_poker.h"

namespace baize {

class HouseChipView : public BaseChipControllerPoker, public HandWidget {
 public:
  static constexpr float kWinStep = 0.2F;  // between two main-bet win flights, at speed 1

  struct Win {
    std::string spot;
    Money amount;  // nothing flies for 0 or less; the pause still runs
  };

  void AddSpot(std::string name, engine::Node& anchor, bool sideBet = false);
  bool HasSpot(std::string_view name) const;
  // The spot of that name; a name the table never added is a programming error.
  BetSpot& Spot(std::string_view name) const;

  void Add(std::string_view spot, const Money& money) { Spot(spot).Add(money); }
  void Clear(std::string_view spot) { Spot(spot).Clear(); }

  // Each win beside its spot, kWinStep apart; the chips join the spot's.
  void AddChipWin(std::vector<Win> wins);
  engine::Routine AnimAddChipWin(std::vector<Win> wins);
  // A side bet's win as stacks worth its stake each over the win places.
  engine::Routine PaySideBet(std::string_view spot, Money win);
  // A win that no stake on the felt bought (an ante bonus), as stacks worth unit each over the win
  // places (or the given ones), kept apart from every spot until it goes to the player.
  engine::Routine PayUnstaked(Money win, Money unit, std::vector<engine::Node*> places = {});
  // `time`: the flight, as MoveListChipToUser takes it.
  void MoveUnstakedToPlayer(float time = 1);
  // The spot's chips (with its win chips) to the player as a win, or to the dealer.
  void MoveSpotTo(std::string_view spot, bool toPlayer);
  // Every chip on the felt to the dealer; every spot empty.
  void MoveAllChipToDealer();
  // The hand is over: every spot forgets its stake and chips.
  void ResetBet();
  void ResetForNextHand() override { ResetBet(); }

 protected:
  ChipStack UpdateListSideBetChip() override;

 private:
  struct NamedSpot {
    std::string name;
    std::unique_ptr<BetSpot> spot;
    bool sideBet = false;
  };
  std::vector<NamedSpot> spots_;
  ChipStack unstaked_;
};

}  // namespace baize

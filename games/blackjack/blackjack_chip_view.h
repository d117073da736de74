// BlackjackChipView: the one chip view of every blackjack table, keyed by spot. Spots 0..6 are
// the player's pots (p splits into 2p + 1 and 2p + 2), 7 Match the Dealer, 8 21+3; the insurance
// bet has a spot of its own. Each pot has a stake, up to three double stacks and its wins; every
// stack is a tablekit BetSpot, so a spot forgets its chips the moment they are sent away and
// always ends as one stack for its latest total. It draws amounts only: they come from the table,
// which gets them from its server.
//
// Interface for the table builder:
//   SetSpots(nodes)               the anchors (see Nodes); the player and dealer anchors and the
//                                 container are the base's. Frames are kit/BetSpot items (their
//                                 `amount` pill and `highlighted` ring are written here).
//   Betting:  AddBet(spot, money) a tap: chips fly in, then one stack for the new total;
//             SetBet(spot, total) a rebet, at once; ClearBet(spot) back to the player.
//   Play:     Double(pot, money)  a double stack on the pot's next double place.
//             Split(pot, money)   the pot's stake slides to 2p + 1, a fresh stake flies to 2p + 2;
//                                 the frames follow. Pots without children are refused.
//             Insure(money), PayInsurance(win), SweepInsurance(toPlayer, isWin).
//             Surrender(pot)      by the layout's style: the pot's chips part, the lower half
//                                 (by count) to the dealer and the rest back to the player; or all
//                                 come back and a stack for half the stake goes to the dealer,
//                                 where it stays until the round is reset.
//   Settlement (routines):
//             PayPot(pot, win, superBonus)  win is the pot's whole win, bonus included. Without a
//                                 double one stack on the pot's first win place; with one, three
//                                 stacks of a third on its three win places. The bonus part is
//                                 drawn once, shared over the bonus places.
//             PaySideBet(spot, win)  Match the Dealer or 21+3: stacks worth the stake each over
//                                 the spot's winPlaces (fewer, bigger ones when they run short).
//   Sweep:    SweepPot(pot, toPlayer, isWin)  stake, doubles and wins leave; SweepSideBet(spot, …).
//   Frames:   ShowFrame(pot), HideFrame(pot), SetActivePot(pot) (-1 none): the ring of the pot in
//             play is lit; ResetRound(): every spot empty, every frame out but pot 0's.
// Every time is multiplied by the speed except the frame fade, which is the layout's seconds.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "tablekit/bet_spot.h"
#include "tablekit/chip_view.h"

namespace baize {

class BlackjackChipView : public BaseChipController {
 public:
  static constexpr int kPots = 7;
  static constexpr int kMatchSpot = 7;
  static constexpr int k213Spot = 8;
  static constexpr int kSpots = 9;
  static constexpr int kDoublePlaces = 3;
  static constexpr int kDoubledWinStacks = 3;
  static constexpr float kFrameFade = 1;
  static constexpr float kWinGap = 0.2F;
  static constexpr float kHalfStackDelay = 2.25F;  // times one chip's flight

  struct SpotNodes {
    engine::Node* bet = nullptr;    // where the stake stands
    engine::Node* frame = nullptr;  // the printed ring that fades in while the pot plays (may be bet)
    std::array<engine::Node*, kDoublePlaces> doubles{};  // in order of use; may be absent
    std::vector<engine::Node*> winPlaces;                // a pot's three win stacks; a side bet's win row
  };
  enum class SurrenderStyle { ByCount, HalfStack };
  struct Nodes {
    std::array<SpotNodes, kSpots> spots{};
    engine::Node* insurance = nullptr;
    std::vector<engine::Node*> bonusPlaces;  // super bonus stacks
    float frameFade = kFrameFade;
    std::vector<int> dealtPots{0};
    SurrenderStyle surrender = SurrenderStyle::ByCount;
  };

  void SetSpots(Nodes nodes);

  void AddBet(int spot, const Money& money);
  void SetBet(int spot, const Money& total);
  void ClearBet(int spot);
  Money Stake(int spot) const;
  Money DoubleStake(int pot) const;

  void Double(int pot, const Money& money);
  bool Split(int pot, const Money& splitMoney);
  void Insure(const Money& money);
  void PayInsurance(const Money& win);
  void SweepInsurance(bool toPlayer, bool isWin);
  void Surrender(int pot);

  engine::Routine PayPot(int pot, Money win, Money superBonus = 0);
  engine::Routine PaySideBet(int spot, Money win);
  void SweepPot(int pot, bool toPlayer, bool isWin);
  void SweepSideBet(int spot, bool toPlayer, bool isWin) { SweepPot(spot, toPlayer, isWin); }

  void ShowFrame(int pot);
  void HideFrame(int pot);
  void SetActivePot(int pot);
  void ResetRound();

  // What a spot shows, for the table's checks and the look tests.
  size_t ChipsAt(int spot) const;
  const ChipStack& WinChips(int spot) const;

  // Routine: a side bet's win as stacks worth the stake: one on the spot's first win place, beside
  // the bet, then one more on each further place for every further stake (a rest counts as one),
  // as far as the places go. Every stack is worth the stake, whatever the win.
  engine::Routine PaySideBetByStake(int spot, Money win);

 protected:
  void Start() override;

 private:
  struct Spot {
    std::unique_ptr<BetSpot> stake;
    std::array<std::unique_ptr<BetSpot>, kDoublePlaces> doubles;
    int doublesUsed = 0;
    ChipStack wins;  // stacks not beside a BetSpot (the bonus)
  };
  bool Valid(int spot) const { return spot >= 0 && spot < kSpots && spots_[static_cast<size_t>(spot)].stake; }
  Spot& At(int spot) { return spots_[static_cast<size_t>(spot)]; }
  const Spot& At(int spot) const { return spots_[static_cast<size_t>(spot)]; }
  void ShowAmount(int spot);
  engine::Routine AnimHalfStackToDealer(int pot, Money half);
  engine::Node* Frame(int spot) const;

  Nodes nodes_;
  std::array<Spot, kSpots> spots_;
  std::unique_ptr<BetSpot> insurance_;
  std::shared_ptr<int> round_ = std::make_shared<int>(0);
};

}  // namespace baize

// ThreeCardHoldemSceneController: the Three Card Hold'em table. The betting between hands is the
// house poker flow: an ante, then the Pair bet asked (its skip deals at once and remembers the
// ante as the next Pair amount), no rebet, and only the ante stored as the last bet. The server
// books every stake and win when it decides; the table plays its answers back: the deal, the
// Pair bet (paid at the deal, only revealed here), the two 1x bets through the flow's bankroll
// test, the showdown with the dealer's qualification, the jackpot (booked as the showdown's answer
// arrives) and the fold. The balance label holds each booked win back until its step shows it, so
// closing the table at any moment loses nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/house_board_table_scene.h"
#include "games/house_poker/house_card_view.h"
#include "games/house_poker/house_class_pay_table.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"
#include "games/house_poker/warm_chip_view.h"
#include "tablekit/felt_print.h"

namespace baize {

// The chips, whose pool holds the busiest moment of a hand (every spot, its flights and a win over
// every win place), made before the first hand so that it never grows during play.
using ThreeCardHoldemChips = WarmChipView<128>;

// The widgets of the table, made from its template in BuildWidgets.
struct ThreeCardHoldemWidgets : BoardWidgets<HouseCardView, ThreeCardHoldemChips, HouseClassPayTable> {
  const engine::Node* flopTrans = nullptr;  // where the trail marks the first bet
  const engine::Node* turnTrans = nullptr;  // and the second
};

class ThreeCardHoldemSceneController
    : public HouseBoardTable<ThreeCardHoldemSceneController, ThreeCardHoldemServer, ThreeCardHoldemWidgets>,
      public ThreeCardHoldemListener {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/ThreeCardHoldem";
  static constexpr const char* kNotQualified = "Dealer's hand less than pair of fours";
  static constexpr const char* kNoPair = "No Pair or Suited";
  // The Pair pays by the class of the hole cards: its rows, and the banner of each class (none for
  // the one that loses).
  static constexpr const char* kPairRows[] = {"A-K suited", "A-A", "K-K", "Any other pair", "Suited", "Other hands"};
  static constexpr const char* kPairWins[] = {"AK Suited", "Pair of Ace", "Pair of King", "Pair", "2 Suited Cards", ""};
  static ClassPayRows PairPays() { return {"Pair pays", kPairRows, ThreeCardHoldemServer::kPairPays}; }
  // The chip spots: the ante, the Pair, and the two bets of the hand; the second is laid and paid
  // on one spot.
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kPair = "pair";
  static constexpr const char* kFlop = "flop";
  static constexpr const char* kRiver = "river";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kPairStart = 3;
  static constexpr double kPairSettle = 0.5;
  static constexpr double kAfterPair = 0.5;
  static constexpr double kStreet = 1;
  static constexpr double kBeforeLastCard = 0.5;
  static constexpr double kAfterLastCard = 0.85;
  static constexpr double kAfterPlayerHand = 0.85;
  static constexpr double kDealerTurn = 1.5;
  static constexpr double kDealerShown = 4;
  static constexpr double kTie = 2.35;
  static constexpr double kNotQualifiedShown = 1.85;
  static constexpr float kWinBannerDelay = 2.5F;
  static constexpr double kBeforeLoseBanner = 0.25;
  static constexpr double kResultShown = 2;
  static constexpr double kClearing = 1.5;
  static constexpr double kFoldSweep = 0.5;

  ThreeCardHoldemSceneController();

  // The bet of the hand, as its button calls it (the check and the fold are the board table's).
  void OnBetButtonClick();

 protected:
  void BuildWidgets() override;

  void RequestDeal(std::span<const Money> stakes) override;
  bool StoresSideBets() const override { return false; }

  void OnResponse(ThreeCardHoldemFlopRoundResponse response) override;
  void OnResponse(BoardStreetAnswer response) override;
  void OnResponse(ThreeCardHoldemFoldResponse response) override;
  void OnResponse(BoardShowdownResult response) override;

  // On the three-card scale.
  void NamePlayer(const CardHand& hand) override { NameCountingRoyal(hand, true); }

 private:
  engine::Routine AnimDeal(CardHand hand, Money pairWin, size_t row);
  engine::Routine AnimShowdownOutcome(const BoardShowdownResult& result);
  engine::Routine AnimFold(Money pairWin);

  Money pairStake_;
  Money pairWin_;
};

}  // namespace baize

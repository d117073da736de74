// RedDogSceneController: the Red Dog table. The betting between hands is the house flow with the ante alone:
// chips, clear, last bet (each chip remembers the ante so far) and the deal; no fee, no rebet. The
// server books each stake and win in the request that decides it, so a push of consecutive cards
// and a pair's third card are settled with the deal; the table plays the answers back: the two
// cards, the message and the pay row of the spread, the raise offer (a slider from nothing to the
// ante, refused below one ante), the third card, the banner and the chips. The money panel holds
// each booked credit back until its step shows it, so closing the table at any moment loses nothing.
#pragma once

#include <string>

#include "engine/routine.h"
#include "games/baccarat_war/centred_row_card_view.h"
#include "games/baccarat_war/house_card_table.h"
#include "games/baccarat_war/red_dog/red_dog_server.h"
#include "games/baccarat_war/red_dog/red_dog_views.h"

namespace baize {

class WagerSlider;

struct RedDogWidgets : ClosedHandWidgets<CentredRowCardView, RedDogChipView, RedDogPayoutTable> {
  WagerSlider* wager = nullptr;
};

class RedDogSceneController : public HouseCardTable<RedDogSceneController, RedDogServer, RedDogWidgets>,
                              public RedDogListener {
 public:
  static constexpr const char* kTemplate = "tables/RedDog";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kSecondCard = 1.3;
  static constexpr double kDealt = 3.05;
  static constexpr double kDuplicatedShown = 2;
  static constexpr double kNoCardSpreadShown = 2.15;
  static constexpr double kSpreadShown = 1;
  static constexpr double kRowLit = 0.5;
  static constexpr double kBeforeThirdCard = 0.5;
  static constexpr double kThirdCardDealt = 2;
  static constexpr double kThirdCardSeen = 1;
  static constexpr double kMatchShown = 2;
  static constexpr double kNoMatchShown = 1.5;
  static constexpr double kWinBanner = 0.5;
  static constexpr double kWinChips = 3.5;
  static constexpr double kWinPaid = 0.3;
  static constexpr double kNoSpreadShown = 1.35;
  static constexpr double kLoseShown = 0.5;
  static constexpr double kPushShown = 1;
  static constexpr double kClearing = 0.2;

  RedDogSceneController();

  // The raise offer's actions, as its buttons call them.
  void OnClickRaise();
  void OnClickDontRaise();

 protected:
  void OnResponse(RedDogDealResponse response) override;
  void OnResponse(RedDogThirdCardResponse response) override;

 private:
  void BuildWidgets() override;
  // The card to the card view's one row, centred as it grows.
  void DealCard(int card) { widgets_.cards->StartDeal(0, card); }

  engine::Routine AnimStartGame(RedDogDealResponse deal);
  // A pair, named, then its third card, which the deal has settled.
  engine::Routine AnimPair(RedDogDealResponse deal);
  engine::Routine AnimThirdCard(RedDogThirdCardResponse result);
  // A win of factor to 1 on ante and raise, win the net; three of a kind (trips) has its own pauses.
  engine::Routine AnimWin(Money ante, Money raise, Money win, int factor, bool trips);
  // A push, named on the hand's label for that long first.
  engine::Routine AnimPush(const char* text, double named);
  engine::Routine AnimRestart(bool didWin);
};

}  // namespace baize

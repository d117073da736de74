// StreetPlayScene: the base of the house poker tables whose hand is seen a card a street and paid
// on a fixed table (Bonus Six, and through StreetTableScene Let It Ride and Mississippi Stud). On
// HousePokerTableScene it hears the family's answers (street_answers.h) and plays each back
// through the table's routine, and holds the steps of a street those tables play alike: the
// deal's answer played back, a street's decisions offered at its place, and a win's wait by its
// size.
//
// How to use it: derive ClosedHandTable<Table, Server, Widgets, StreetPlayScene> (or a
// StreetTable), give the routines of the deal, a street, the settled hand and the fold, and offer
// each street with OfferStreet.
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "games/house_poker/street_answers.h"
#include "shell/money.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/payout_panel.h"

namespace baize {

class StreetPlayScene : public HousePokerTableScene, public StreetListener {
 public:
  // The deal played after the betting buttons go (PlayDeal); a street's card; the settled hand,
  // its jackpot booked now and shown when the play-back reaches it; the fold.
  void OnResponse(StreetDeal deal) override { PlayDeal(ShowDeal(std::move(deal))); }
  void OnResponse(StreetCard street) override { StartRoutine(ShowStreet(std::move(street))); }
  void OnResponse(StreetResult result) override { StartRoutine(ShowSettled(std::move(result), HoldBackWithJackpot())); }
  void OnResponse(StreetFold fold) override { StartRoutine(ShowFold(std::move(fold))); }

 protected:
  using HousePokerTableScene::HousePokerTableScene;

  // The table's play-back of each answer.
  virtual engine::Routine ShowDeal(StreetDeal deal) = 0;
  virtual engine::Routine ShowStreet(StreetCard street) = 0;
  virtual engine::Routine ShowSettled(StreetResult result, PokerJackpotWin jackpot) = 0;
  virtual engine::Routine ShowFold(StreetFold fold) = 0;

  // The common widgets kept, with the hand's label and the pay table for the hand's shows.
  template <class W>
  void KeepWidgets(const W& w) {
    HousePokerTableScene::KeepWidgets(w);
    handLabel_ = w.userHand;
    pays_ = w.payTable;
  }

  // The deal's stakes: the bankroll expected to fall by `mainBets` antes and every other stake; the
  // ante returned.
  Money ExpectStakes(std::span<const Money> stakes, int mainBets = 1);
  // The deal's answer: the stakes shown as taken, the betting buttons gone, then `deal` played.
  void PlayDeal(engine::Routine deal);
  // A street's decisions offered: the trail at that street's place (shown again first when `wake`,
  // after a deal that dismissed it), the buttons shown and taking taps.
  void OfferStreet(int street, bool wake = false);
  // A street's answer played back, seconds at speed 1: `laid` after its bet lands, the street's card
  // shown (`show`), `shown`, then the next decision offered (`offer`) when one follows.
  engine::Routine PlayStreet(double laid, engine::Routine show, double shown, std::function<void()> offer = {});
  // The player's hand shown against the fixed pay table: its best lit (framed when `won`), named,
  // then its row lit, as a loss when `rowLost`, alone or beside the rows already lit (then the
  // table shown from its top), each step followed by its pause.
  engine::Routine ShowPaidHand(CardHand hand, bool won, bool rowLost, HandPauses pauses, bool alone = true);
  // A larger win stays longer: `perAnte` seconds for each ante it is worth, up to `most`.
  static double WinWait(const Money& win, const Money& ante, double perAnte, double most);

  std::vector<const engine::Node*> streetPlaces_;  // where the trail marks each street, first first
  // The main bets' result on the fixed table, paced as `steps` says: a win from pays of 1 on, a
  // push at 0, else a loss; the banner, with
  // the win and its stakes, after a win's stacks: the chip view's main win of `stacked` on `ante`.
  template <class Chips>
  static MainResult PaidResult(const StreetResult& paid, Chips* chips, const Money& ante, const Money& stacked,
                               MainResult steps) {
    using Outcome = CardHandCompareResult;
    steps.outcome = paid.pays >= 1 ? Outcome::Win : paid.pays == 0 ? Outcome::Draw : Outcome::Lose;
    steps.banner = paid.Credited();
    steps.bannerAfterStacks = true;
    if (steps.outcome == Outcome::Win && chips != nullptr)
      steps.flyWins = [chips, ante, stacked, pays = paid.pays] { return chips->StackMainWin(ante, stacked, pays); };
    return steps;
  }

 private:
  HandRankItem* handLabel_ = nullptr;
  PokerPayOutPanelController* pays_ = nullptr;
};

}  // namespace baize

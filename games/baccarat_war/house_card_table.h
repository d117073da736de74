// HouseCardTable: a closed-hand table of this family (Casino War, Poker War, Red Dog) on the kit's
// ClosedHandTable, with the building steps those tables take alike: the felt laid from the table's
// template and printed, the card view on the felt's piles, the chip view on its spots, then the
// hand's label, the result panel and the plain frame (no settings, no jackpot), finished once the
// game has added its decisions; and the steps of a hand they play alike: the deal's request, a
// decision offered at its spot, the main bets settled and the hand's end.
//
// How to use it: a table derives HouseCardTable<Table, Server, Widgets> where it would derive
// ClosedHandTable, names its template as Table::kTemplate, and in BuildWidgets calls LayTable,
// AddCards, AddChips, its own widgets, AddFrame, its AddDecision calls and FinishTable(frame). Its
// server's RequestStartGame takes the ante, and the side bet where the game has one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "engine/routine.h"
#include "engine/world.h"
#include "games/baccarat_war/row_pay_table.h"
#include "games/baccarat_war/table_parts.h"
#include "shell/money.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

template <class Table, class GameServer, class GameWidgets>
class HouseCardTable : public ClosedHandTable<Table, GameServer, GameWidgets> {
  using Base = ClosedHandTable<Table, GameServer, GameWidgets>;

 public:
  // The hand's label where the player's card is held against the dealer's.
  static constexpr const char* kUserHigher = "User card higher";
  static constexpr const char* kBothEqual = "Both card equal";
  static constexpr const char* kDealerHigher = "Dealer card higher";
  // A won hand's amount counts in on the banner after this delay, seconds at speed 1.
  static constexpr float kWinBannerDelay = 2.5F;
  // The flow's spot of the side bet, for a table that has one (the ante's is 0).
  static constexpr int kSideBetSpot = 1;

 protected:
  using Cards = std::remove_pointer_t<decltype(GameWidgets::cards)>;
  using Chips = std::remove_pointer_t<decltype(GameWidgets::chips)>;
  using Spot = ClosedHandTableScene::Spot;

  // Every such table ends a hand with the ad step and the rate prompt.
  HouseCardTable(GameType game, HouseBettingRules rules)
      : Base(game, std::move(rules), {.adStep = true, .ratePrompt = true}) {}
  using Base::FinishTable;

  // The felt from the table's template, its print on it.
  TableFelt LayTable(const std::string& name, const FeltPrintText& print) {
    return LayPrintedFelt(this->GetWorld(), Table::kTemplate, name, print);
  }
  // Cards, then chips over them, in the felt's own space so its anchors are their places; a card
  // view that keeps a hand's state is reset with the hand.
  template <class... Args>
  Cards& AddCards(engine::Node& felt, Args&&... args) {
    Cards& cards = AddFeltCards<Cards>(felt, std::forward<Args>(args)...);
    this->widgets_.cards = &cards;
    if constexpr (std::is_base_of_v<HandWidget, Cards>) this->ResetEachHand(&cards);
    return cards;
  }
  Chips& AddChips(engine::Node& felt, std::vector<Spot> spots, ClosedHandTableScene::TrailOrbit orbit = {}) {
    auto& chips = engine::Node::Create(felt, "chips").template AddComponent<Chips>();
    this->LaySpots(chips, felt, std::move(spots), orbit);
    this->widgets_.chips = &chips;
    return chips;
  }
  // A pay table of one titled section of rows, at the felt's anchor.
  RowPayTable& AddRowPayTable(engine::Node& felt, std::string title, std::vector<RowPayTable::Row> rows) {
    return this->template AddPayTable<RowPayTable>(felt, std::move(title), std::move(rows));
  }
  // The hand's label at the felt's anchor of that name, the result panel, then the plain frame
  // with the betting buttons.
  TableFrame AddFrame(const TableFelt& laid, const std::string& handLabel, const std::string& title,
                      const ClosedHandTableScene::BetButtonTexts& texts) {
    this->widgets_.userHand = &AddSlidingHandLabel(laid.felt.Require(handLabel));
    this->widgets_.result = &ClosedHandTableScene::AddResultPanel(laid.ui);
    return this->BuildPlainFrame(title, texts);
  }
  // The player's card against the dealer's, told on the hand's label.
  void ShowHigherCard(CardHandCompareResult result) {
    this->ShowHandText(result == CardHandCompareResult::Win    ? kUserHigher
                       : result == CardHandCompareResult::Draw ? kBothEqual
                                                               : kDealerHigher);
  }
  // The deal: its stakes leave the bankroll with the answer, the ante's and, at a table with one,
  // the side bet's.
  void RequestDeal(std::span<const Money> stakes) override {
    Money staked;
    for (const Money& stake : stakes) staked += stake;
    this->ExpectBankroll(this->Bankroll() - staked);
    if constexpr (requires(GameServer& server) { server.RequestStartGame(Money(), Money()); }) {
      this->server_->RequestStartGame(this->StakeAt(stakes, 0), this->StakeAt(stakes, kSideBetSpot));
    } else {
      this->server_->RequestStartGame(this->StakeAt(stakes, 0));
    }
  }
  // The trail at the chip spot of that name.
  void TrailToSpot(std::string_view spot) { this->TrailTo(&this->widgets_.chips->Spot(spot).Anchor()); }
  // The hand's decisions offered, the trail at the chip spot they stake on.
  void OfferDecisions(std::string_view spot) {
    TrailToSpot(spot);
    this->ShowDecisions();
    this->SetReady();
  }
  // A decision that stakes nothing: the buttons and the trail gone, the bankroll expected as it is.
  void DecideUnstaked() {
    this->HideButtons();
    this->DismissTrail();
    this->ExpectBankroll(this->Bankroll());
  }
  // The side bet's show at its spot (SideBetShow) with its words and panel, its row of the pay table
  // lit as the show says.
  template <class PayRow>
  SideBetStage SideBetStageOf(std::string winText, std::string noWinText, SideBetWinPanel panel, PayRow row) {
    SideBetStage stage = this->SideBetShow(kSideBetSpot);
    stage.winText = std::move(winText);
    stage.noWinText = std::move(noWinText);
    stage.winPanel = panel;
    stage.lightRow = [this, row](bool won) { this->widgets_.payTable->Light(row, won); };
    return stage;
  }
  // The main bets' end on the felt (ShowMainResult); then, their chips gone, the flow counts them
  // settled and every booked win shows, their pills empty.
  engine::Routine SettleMainBets(ClosedHandTableScene::MainResult result) {
    co_await this->ShowMainResult(std::move(result));
    this->SetPaying(false);
    this->SetMainSettled(true);
    this->Flow().SettledMainBets();
    this->Reveal();
  }
  // The hand's end: its biggest win counted, its cards to the pile under the banner, the banner and
  // the labels gone, then the round over.
  template <class Reporter>
  engine::Routine EndHand(Reporter* reporter, bool won) {
    reporter->ReportBiggestWin(this->RoundWin());
    co_await this->ClearHand();
    this->EndRound({.won = won});
  }
  // The server, the chips and the frame handed to the base table, once the decisions are added.
  void FinishTable(const TableFrame& frame) { this->FinishTable(*this->server_, *this->widgets_.chips, frame); }
};

}  // namespace baize

// ClosedRowsTableScene: the base of the house poker tables dealt in two closed rows against the
// dealer, with an ante, two side bets and a decision (Three Card Poker, Crazy Four, High Card
// Flush, Caribbean Stud). On HousePokerTableScene it holds the steps those four play alike: the
// deal's stakes taken from the bankroll shown, the settings panel laid, a side bet's show ended,
// the decisions offered, the dealer revealed, the board cleared for the six-card bonus, and the
// hand's end.
//
// How to use it: derive ClosedRowsTable<Table, Server, Widgets, HandState>, as HousePokerTable,
// with what the table keeps of a hand as HandState; the server answers the listener the game
// names (ClosedRowsServer<Listener>).
#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "shell/money.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/table_frame.h"

namespace baize {

// The widgets of a closed-rows table: the kit's, with the fold and the felt's spot of the hand's
// bet, where the trail marks the decision.
template <class Cards, class Chips, class PayTable, class Settings = BaseSettingPanel>
struct ClosedRowsWidgets : ClosedHandWidgets<Cards, Chips, PayTable, Settings> {
  engine::Button* fold = nullptr;
  const engine::Node* handBet = nullptr;
};

class ClosedRowsTableScene : public HousePokerTableScene {
 protected:
  using HousePokerTableScene::HousePokerTableScene;

  // A deal's stakes by the flow's spots: the ante, then the first and the second side bet.
  struct DealStakes {
    Money ante;
    Money first;
    Money second;
  };
  // The deal's stakes, which the server takes: the bankroll shown awaits them (the ante `antes`
  // times, where a twin bet lies beside it).
  DealStakes TakeDealStakes(std::span<const Money> stakes, int antes = 1);
  // The table's settings panel from its template over the felt's top, kept in the widgets.
  template <class Panel, class W, class... Args>
  static Panel& AddSettings(W& w, const TableFelt& laid, const char* qml, Args&&... args) {
    auto& panel = engine::Node::Instantiate(laid.top, qml, "settings").AddComponent<Panel>(std::forward<Args>(args)...);
    w.settings = &panel;
    return panel;
  }
  // A side bet's show played, `keptAfterWin` more after a win (none at 0), then its signs cleared.
  engine::Routine PlaySideBet(SideBetStage stage, SideBetOutcome outcome, SideBetPauses pauses,
                              double keptAfterWin = 0);
  // The decisions offered: the trail at the hand's bet (where given), the buttons shown, the table
  // ready for a tap.
  void OfferDecisions(const engine::Node* trail);
  // The dealer's hand named on its label once lit: by default its poker value, as a dealer's.
  virtual void NameDealer(HandRankItem& label, const CardHand& hand) const;
  // Before the six-card bonus's show at the hand's end: `before`, the banner and the labels gone,
  // then `gone` (seconds at speed 1).
  engine::Routine ClearForSixCard(double before, double gone);
  // The hand's end once its shows are over: every booked win shown, the banner and the labels
  // gone, the cards swept to the pile, `pause` (seconds at speed 1), and the round ended.
  engine::Routine EndClosedHand(double pause, RoundEnd end);
};

// A closed-rows table that owns its server and its widgets (see ClosedHandTable), with the steps
// of the play-back those tables write alike on their own widgets: the rows dealt and the six-card
// bonus shown at the hand's end; what it keeps of a hand (`HandState`) is cleared with the round.
template <class Table, class GameServer, class GameWidgets, class HandState>
class ClosedRowsTable : public ClosedHandTable<Table, GameServer, GameWidgets, ClosedRowsTableScene> {
 protected:
  using Base = ClosedHandTable<Table, GameServer, GameWidgets, ClosedRowsTableScene>;
  using Base::Base;

  // The hand is over: every spot empty and every light out, and nothing the table kept of it
  // reaches the next one.
  void ResetRoundWidgets() override {
    HousePokerTableScene::ResetRoundWidgets();
    hand_ = {};
  }

  // The deal: `before` (none at 0), both rows dealt face down, then `dealt` (seconds at speed 1).
  engine::Routine DealRowsShown(std::vector<int> user, std::vector<int> dealer, double before, double dealt) {
    if (before > 0) co_await this->Wait(before);
    if (this->widgets_.cards != nullptr) this->widgets_.cards->AnimateStartGame(user, dealer);
    co_await this->Wait(dealt);
  }

  // The dealer's cards still down turned, `hand` lit among them, then named on the dealer's label
  // (NameDealer), with the dealer's pauses.
  engine::Routine ShowDealer(CardHand hand, HousePokerTableScene::DealerPauses pauses) {
    co_await this->RevealDealer(
        this->widgets_.cards, this->widgets_.dealerHand, pauses,
        [hand](auto& cards) { cards.ShowHighestCardDealer(hand); },
        [this, hand](HandRankItem& label) { this->NameDealer(label, hand); });
  }

  // The six-card bonus at the hand's end, once the table has cleared its own: its row lit on the
  // six-card table, the six's best lit among the player's row and the dealer's first
  // `dealerCards` (and the bonus card where `reveal` deals one), then the bet's show with its words
  // and pauses, and the trail gone.
  struct SixCardAtEnd {
    HousePokerTableScene::SixCardReveal reveal{};
    CardHand hand{};
    int dealerCards = 0;
    SideBetOutcome outcome{};
    HousePokerTableScene::SideBetTexts texts{};
    SideBetPauses pauses{};
  };
  engine::Routine ShowSixCardAtEnd(SixCardAtEnd end) {
    const int spot = end.reveal.flowSpot;
    SideBetStage stage =
        this->WithTexts(this->SixCardShow(spot, this->widgets_.payTable, end.hand.handRank), end.texts);
    end.reveal.light = [this, hand = end.hand, won = end.outcome.win > 0, dealerCards = end.dealerCards] {
      return this->widgets_.cards->LightSixCard(hand, won, dealerCards);
    };
    co_await this->PlaySixCardBonus(std::move(end.reveal), std::move(stage), end.outcome, end.pauses);
    this->DismissTrail();
  }

  // What the table keeps of the hand it plays back.
  HandState hand_{};
};

}  // namespace baize

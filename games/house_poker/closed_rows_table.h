// ClosedRowsTableScene: the base of the house poker tables dealt in two closed rows against the
// dealer, with an ante, two side bets and a decision (Three Card Poker, Crazy Four, High Card
// Flush, Caribbean Stud). On HousePokerTableScene it holds the steps those four play alike: the
// deal's stakes taken from the bankroll shown, the settings panel laid, a side bet's show ended,
// the decisions offered, the dealer revealed, the board cleared for the six-card bonus, and the
// hand's end.
//
// How to use it: derive ClosedRowsTable<Table, Server, Widgets>, as HousePokerTable; the server
// answers the listener the game names (ClosedRowsServer<Listener, Round>).
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/closed_rows_server.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "shell/money.h"
#include "tablekit/felt_print.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/server_listener.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/table_frame.h"
#include "tablekit/table_settings.h"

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
  // A side bet's show as data, played when it was staked: the trail to its spot (unless kept where
  // it is), `start`, the table's lead-in (`lead` awaited, then `led`; `name`, then `named`), the
  // show with its words, pay row, panel count and reveal (the stage's own where not given),
  // `keptAfterWin` more after a win, its signs cleared, `after`, then `end`. Seconds at speed 1,
  // each none at 0.
  struct SideBetPlay {
    int flowSpot = 0;
    SideBetOutcome outcome{};
    SideBetTexts texts{};
    SideBetPauses pauses{};
    bool trail = true;
    double start = 0;
    std::function<engine::Routine()> lead{};
    double led = 0;
    std::function<void()> name{};
    double named = 0;
    std::function<void(bool)> lightRow{};
    std::function<void(const Money&)> onPanel{};
    std::function<void(const Money&)> reveal{};
    double keptAfterWin = 0;
    std::function<void()> after{};
    double end = 0;
  };
  engine::Routine PlaySideBetAt(SideBetPlay play);
  // The decisions offered: the trail at the hand's bet (where given), the buttons shown, the table
  // ready for a tap.
  void OfferDecisions(const engine::Node* trail);
  // A decision that stakes a bet, as the deal offers it: its button named by the stake (as "Raise
  // 10"), whether it is the gold one, and whether this hand offers it at all.
  struct Stake {
    engine::Button* button = nullptr;
    Money stake;
    bool gold = true;
    bool offered = true;
  };
  // The same with each staking decision named, its verb before its stake; one the hand does not
  // offer stays hidden until the next offer.
  void OfferDecisions(const engine::Node* trail, const char* verb, const std::vector<Stake>& stakes);
  bool DecisionShown(const engine::Button& button) const override;
  // A bet of the hand laid on the chip view's spot (LayHandBetAt) and, once laid, the trail gone and
  // `request` asked of the server.
  void RaiseAt(const char* spot, const Money& bet, const std::function<void()>& request);
  // Before the six-card bonus's show at the hand's end: `before`, the banner and the labels gone,
  // then `gone` (seconds at speed 1).
  engine::Routine ClearForSixCard(double before, double gone);
  // The hand's end once its shows are over: every booked win shown, the banner and the labels
  // gone, the cards swept to the pile, `pause` (seconds at speed 1), and the round ended.
  engine::Routine EndClosedHand(double pause, RoundEnd end);

 private:
  std::vector<const engine::Button*> notOffered_;
};

// The server's answers as a closed-rows table hears them: the deal's and the decision's played
// back with the buttons hidden and what they booked held back for the show (PlayAnswer), a fold's,
// where the game answers one apart, started as it comes. The table writes each show alone.
template <class DealAnswer, class ResultAnswer>
class ClosedRowsShows : public ClosedRowsTableScene {
 protected:
  using ClosedRowsTableScene::ClosedRowsTableScene;

  virtual engine::Routine PlayDeal(DealAnswer deal) = 0;
  virtual engine::Routine PlayResult(ResultAnswer result) = 0;
  void Play(engine::Routine show) {
    HideButtons();
    PlayAnswer(std::move(show));
  }
};

template <class Listener>
class ClosedRowsHeard;

template <class DealAnswer, class ResultAnswer>
class ClosedRowsHeard<ServerListener<DealAnswer, ResultAnswer>> : public ClosedRowsShows<DealAnswer, ResultAnswer>,
                                                                  public ServerListener<DealAnswer, ResultAnswer> {
 public:
  void OnResponse(DealAnswer deal) override { this->Play(this->PlayDeal(std::move(deal))); }
  void OnResponse(ResultAnswer result) override { this->Play(this->PlayResult(std::move(result))); }

 protected:
  using ClosedRowsShows<DealAnswer, ResultAnswer>::ClosedRowsShows;
};

template <class DealAnswer, class ResultAnswer, class FoldAnswer>
class ClosedRowsHeard<ServerListener<DealAnswer, ResultAnswer, FoldAnswer>>
    : public ClosedRowsShows<DealAnswer, ResultAnswer>, public ServerListener<DealAnswer, ResultAnswer, FoldAnswer> {
 public:
  void OnResponse(DealAnswer deal) override { this->Play(this->PlayDeal(std::move(deal))); }
  void OnResponse(ResultAnswer result) override { this->Play(this->PlayResult(std::move(result))); }
  void OnResponse(FoldAnswer fold) override { this->StartRoutine(PlayFold(std::move(fold))); }

 protected:
  using ClosedRowsShows<DealAnswer, ResultAnswer>::ClosedRowsShows;

  virtual engine::Routine PlayFold(FoldAnswer fold) = 0;
};

// A closed-rows table that owns its server and its widgets (see ClosedHandTable), with the steps
// of the play-back those tables write alike on their own widgets: the deal asked and the rows
// dealt, the player's and the dealer's hands shown, and the six-card bonus shown at the hand's
// end; what the hand has won so far is cleared with the round.
template <class Table, class GameServer, class GameWidgets>
class ClosedRowsTable
    : public ClosedHandTable<Table, GameServer, GameWidgets, ClosedRowsHeard<typename GameServer::Answers>> {
 protected:
  using Base = ClosedHandTable<Table, GameServer, GameWidgets, ClosedRowsHeard<typename GameServer::Answers>>;
  using Base::Base;
  // The table's chip view, whose spot names its steps use.
  using Chips = std::remove_pointer_t<decltype(GameWidgets::chips)>;

  // A decision button of the hand, as data: the widget that keeps it, its name and text, whether it
  // is the gold one, and what a tap asks.
  struct Decision {
    engine::Button** kept = nullptr;
    std::string name;
    const char* text = nullptr;
    bool gold = false;
    std::function<void()> action;
  };
  // How a closed-rows table is laid, as data: its felt's node and spots with their side-bet signs,
  // the felt's anchor of the hand's bet, the settings panel's template (with the house switches a
  // plain panel reads), the frame's title and betting texts (and whether it shows the jackpot),
  // the decisions in the dock's order, the felt's print (the table's FeltPrint where none is
  // given; redrawn as the settings change, where it reads them), and the server's deal request
  // with the antes a deal takes.
  struct Layout {
    const char* name = nullptr;
    std::vector<ClosedRowsTableScene::Spot> spots;
    ClosedRowsTableScene::SideBetSigns signs = ClosedRowsTableScene::SideBetSigns::Push;
    const char* handBet = nullptr;
    const char* settings = nullptr;
    std::vector<TableSwitch> switches{};
    const char* title = nullptr;
    ClosedRowsTableScene::BetButtonTexts texts{};
    bool jackpot = true;
    std::vector<Decision> decisions;
    std::function<FeltPrintText()> print{};
    bool printFollowsSettings = false;
    void (GameServer::*deal)(const Money& ante, const Money& first, const Money& second) = nullptr;
    int dealAntes = 1;
  };
  // The table laid from its template (Table::kTemplate) by its layout, in the order every such
  // table builds: the felt and its views, the settings, the frame, the decisions, the print, and the
  // server and tray bound. Returns the settings panel, for what a table's own views follow of it.
  template <class Panel = BaseSettingPanel>
  Panel& LayTable(Layout layout) {
    auto& w = this->widgets_;
    const TableFelt laid =
        this->LayClosedRowsFelt(w, Table::kTemplate, layout.name, std::move(layout.spots), layout.signs);
    w.handBet = &laid.felt.Require(layout.handBet);
    Panel* settings = nullptr;
    if constexpr (std::is_same_v<Panel, BaseSettingPanel>) {
      settings = &this->template AddSettings<Panel>(w, laid, layout.settings, std::move(layout.switches));
    } else {
      settings = &this->template AddSettings<Panel>(w, laid, layout.settings);
    }
    const TableFrame frame = this->BuildFrame(layout.title, *settings, layout.texts, layout.jackpot);
    for (Decision& decision : layout.decisions) {
      *decision.kept =
          this->AddDecision(frame, decision.name.c_str(), decision.text, decision.gold, std::move(decision.action));
    }
    if constexpr (requires { Table::FeltPrint(); }) {
      if (!layout.print) layout.print = [] { return Table::FeltPrint(); };
    }
    HouseFeltPrint(laid.felt, layout.printFollowsSettings ? settings : nullptr, std::move(layout.print));
    this->FinishTable(*this->server_, *w.chips, frame);
    deal_ = layout.deal;
    dealAntes_ = layout.dealAntes;
    return *settings;
  }
  // The fold's button, which every such table has at the left of its decisions.
  Decision FoldButton(std::function<void()> action) {
    return {.kept = &this->widgets_.fold, .name = "fold", .text = "Fold", .gold = false, .action = std::move(action)};
  }
  // A decision that stakes the hand's bet, a gold button (where several stake it, each offer says
  // which is gold).
  static Decision StakeButton(engine::Button** kept, std::string name, const char* text, std::function<void()> action) {
    return {.kept = kept, .name = std::move(name), .text = text, .gold = true, .action = std::move(action)};
  }

  // The deal's stakes, which the server takes with the layout's request.
  void RequestDeal(std::span<const Money> stakes) override {
    const ClosedRowsTableScene::DealStakes taken = this->TakeDealStakes(stakes, dealAntes_);
    ((*this->server_).*deal_)(taken.ante, taken.first, taken.second);
  }

  // The hand is over: every spot empty and every light out, and nothing the table kept of it
  // reaches the next one.
  void ResetRoundWidgets() override {
    HousePokerTableScene::ResetRoundWidgets();
    handWon_ = 0;
  }

  // A raise of `antes` antes laid one ante a spot over the chip view's bet spots (a
  // ClosedRowsChipView), through the flow's bankroll test; once laid, the trail gone unless it
  // stays for the show, and `request` asked of the server.
  void RaiseOver(int antes, const std::function<void()>& request, bool trailStays = false) {
    const Money ante = this->server_->GetAnteMoney();
    const bool laid = this->LayHandBet(ante * Money(antes), [this, &ante, antes] {
      if (this->widgets_.chips != nullptr) this->widgets_.chips->LayRaise(ante, antes);
    });
    if (!laid) return;
    if (!trailStays) this->DismissTrail();
    request();
  }

  // A fold's main bets lost: the chips of `spots` to the dealer, the flow and the stake label
  // without them.
  void LoseMainBets(std::initializer_list<const char*> spots) {
    if (this->widgets_.chips != nullptr) {
      for (const char* spot : spots) this->widgets_.chips->MoveSpotTo(spot, false);
    }
    this->Flow().SettledMainBets();
    this->ShowHandMoney();
  }

  // The deal's pauses, seconds at speed 1: before the rows are dealt (none at 0), and after.
  struct DealPauses {
    double before = 0;
    double dealt = 0;
  };
  // The deal: both rows dealt face down, with its pauses.
  engine::Routine DealRowsShown(std::vector<int> user, std::vector<int> dealer, DealPauses pauses) {
    if (pauses.before > 0) co_await this->Wait(pauses.before);
    if (this->widgets_.cards != nullptr) this->widgets_.cards->AnimateStartGame(user, dealer);
    co_await this->Wait(pauses.dealt);
  }

  // The player's hand shown: lit on the card view (`light`), then named on its label (`name`), each
  // step followed by its pause.
  template <class Light, class Name>
  engine::Routine ShowPlayer(Light light, Name name, HousePokerTableScene::HandPauses pauses) {
    if (this->widgets_.cards != nullptr) light(*this->widgets_.cards);
    co_await this->Wait(pauses.lit);
    if (this->widgets_.userHand != nullptr) name(*this->widgets_.userHand);
    co_await this->Wait(pauses.named);
  }

  // The dealer's cards still down turned, a jackpot booked with the answer shown, `hand` lit among
  // them, then named on the dealer's label (the card view's NameDealer), with the dealer's pauses. A table that
  // signs a dealer who does not qualify in place of naming the hand (`unqualified`) has the sign
  // on the qualifying label.
  engine::Routine ShowDealer(CardHand hand, HousePokerTableScene::DealerPauses pauses,
                             HousePokerTableScene::PokerJackpotWin jackpot = {}, bool unqualified = false) {
    co_await this->RevealDealer(
        this->widgets_.cards, unqualified ? this->widgets_.qualifiedText : this->widgets_.dealerHand, pauses,
        [hand](auto& cards) { cards.ShowHighestCardDealer(hand); },
        [this, hand, unqualified](HandRankItem& label) {
          if (unqualified) {
            label.ShowCustom(HousePokerTableScene::kNotQualified, 0);
          } else if (this->widgets_.cards != nullptr) {
            this->widgets_.cards->NameDealer(label, hand);
          }
        },
        std::move(jackpot));
  }

  // A fold's end once its chips have gone: `swept`, then the dealer's hand shown where the settings
  // show it (ShowDealer with `shown`), else `kept` before the cards go (seconds at speed 1).
  engine::Routine ShowFoldedDealer(CardHand hand, double swept, HousePokerTableScene::DealerPauses shown,
                                   double kept = 0) {
    co_await this->Wait(swept);
    if (this->ShowsDealerAfterFold()) {
      co_await ShowDealer(std::move(hand), shown);
    } else if (kept > 0) {
      co_await this->Wait(kept);
    }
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

  // The hand's close once the main bets are settled. Where the six-card bonus was staked: the
  // banner and the labels cleared (ClearForSixCard with `before` and `gone`, unless the table
  // `keeps` them), `cleared`, then `lightsOut` (none at 0), and the bonus the answer settled
  // shown (ShowSixCardAtEnd). Then the hand's end with `clearing` (EndClosedHand). Seconds at
  // speed 1; the clearing's, as the tables that close so time it.
  struct SixCardClose {
    bool keeps = false;
    double before = 1.5;
    double gone = 0.5;
    std::function<void()> cleared{};
    double lightsOut = 0;
    SixCardAtEnd show{};
    double clearing = 0.5;
  };
  template <class Hand>
  engine::Routine CloseWithSixCard(const ClosedRowsResult<Hand>& answer, SixCardClose close,
                                   HousePokerTableScene::RoundEnd end) {
    if (answer.sixCardStake >= 1) {
      if (!close.keeps) co_await this->ClearForSixCard(close.before, close.gone);
      if (close.cleared) close.cleared();
      if (close.lightsOut > 0) co_await this->Wait(close.lightsOut);
      close.show.hand = answer.sixCard.hand;
      close.show.outcome = {.stake = answer.sixCardStake, .win = answer.sixCardWin};
      co_await ShowSixCardAtEnd(std::move(close.show));
    }
    co_await this->EndClosedHand(close.clearing, end);
  }

  // What the hand has won before the answer played back, as the table counts it for its later
  // shows and its statistics.
  Money handWon_;

 private:
  void (GameServer::*deal_)(const Money&, const Money&, const Money&) = nullptr;
  int dealAntes_ = 1;
};

}  // namespace baize

// HouseBoardTableScene: the base of the house poker tables whose board is turned street by street
// against the dealer's two cards (Jubilee Draw, Three Card Hold'em, Ultimate Texas Hold'em). On
// HousePokerTableScene (and so the kit's closed-hand table, which holds the spots and their pills,
// the decisions, the banner and the free chips) it adds what only those tables do: the
// side-bet signs hidden at the first start and the settings read in its second stage, a set of
// decisions shown at a time, an answer played back up to the next decision from a record of the
// table's steps and pauses (PlayStreet), a fold's end, and the builders of their felt: the cards at
// their places, the chips at their anchors, the side-bet signs, the pay table beside the felt, the
// hand labels and the frame with the wide tray.
//
// How to use it: derive HouseBoardTable<Table, Server, Widgets>, whose Widgets derives
// BoardWidgets with the game's view types and adds its own. Its BuildWidgets lays them with the
// builders below and the kit's (a table of bet, check and fold lays those with AddBetCheckFold),
// registers those that follow the speed and those a hand resets, and ends with FinishTable. Its
// answers play back as BoardStreet records, with its own steps around them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/house_table_scene.h"
#include "tablekit/payout_panel.h"

namespace baize {

class BaseMiscController;
class BaseSettingPanel;
class HandRankItem;
class HouseCardView;
class HouseClassPayTable;
struct TableFrame;

// The widgets every board table has, in its own view types: a closed-hand table's, and the bet,
// check and fold of the hand; absent ones stay null.
template <class Cards, class Chips, class PayTable, class Settings = BaseSettingPanel>
struct BoardWidgets : ClosedHandWidgets<Cards, Chips, PayTable, Settings> {
  engine::Button* bet = nullptr;
  engine::Button* check = nullptr;
  engine::Button* fold = nullptr;
};

// The felt's anchors of the cards: <user><i><suffix>, <dealer><i><suffix> and board<i>, the shoe
// they are dealt from and the pile they are swept to.
struct BoardCardPlaces {
  const char* user = "user";
  const char* dealer = "dealer";
  const char* suffix = "";
  const char* shoe = "shoe";
  const char* pile = "pile";
  std::optional<engine::Vec3> dealRotation = engine::Vec3{0, 0, 40};
};
// The felt's anchors the chips come from and go to, and where a jackpot's stacks stand.
struct BoardChipPlaces {
  const char* player = "chipsFromPlayer";
  const char* dealer = "chipsFromDealer";
  const char* winPlaces = "winPlaces";
};

class HouseBoardTableScene : public HousePokerTableScene {
 public:
  // The chips of the tables that take any stake from one chip to a billion.
  static inline const std::vector<int64_t> kWideTrayChips = {1, 5, 10, 25, 100, 1'000, 1'000'000, 1'000'000'000};
  static constexpr float kSignsFade = 0.3F;
  static constexpr TrailOrbit kTrailOrbit{.a = 88, .b = 88, .step = 0.05F};
  // A main bet's win stack from its spot's centre: low and to a side, clear of the amounts.
  static constexpr engine::Vec3 kWinLeft{-52, -10, 0};
  static constexpr engine::Vec3 kWinRight{52, -10, 0};

 protected:
  using HousePokerTableScene::HousePokerTableScene;

  // Keeps the common widgets for the shared overrides; each table registers its own that follow
  // the speed and that a hand resets.
  template <class W>
  void KeepWidgets(const W& w) {
    KeepCommonWidgets(w);
    signs_ = w.misc;
    chips_ = w.chips;
    userHand_ = w.userHand;
    dealerHand_ = w.dealerHand;
    boardCards_ = w.cards;
  }

  // The builders, in the order a table calls them.
  // The card view under `parent`, at the felt's places, made with `args`.
  template <class Cards, class... Args>
  static Cards& AddBoardCards(engine::Node& parent, const engine::Node& felt, const BoardCardPlaces& places = {},
                              Args&&... args) {
    auto& cards = engine::Node::Create(parent, "cards").AddComponent<Cards>(std::forward<Args>(args)...);
    PlaceCards(cards, felt, places);
    return cards;
  }
  static void PlaceCards(HouseCardView& cards, const engine::Node& felt, const BoardCardPlaces& places);
  // The chip view's anchors and spots on the felt, the trail over the flow's spots and the stake
  // label; the felt's print (`printed`) takes no taps: chips reach a spot from the tray.
  void LayChips(HouseChipView& chips, engine::Node& felt, const BoardChipPlaces& places, std::vector<Spot> spots,
                std::initializer_list<const char*> printed);
  // The pay table left of the felt, clear of the screen's edge, made with `args`.
  template <class Pays, class... Args>
  static Pays& AddSidePayTable(engine::Node& table, Args&&... args) {
    engine::Node& node = SidePayTableNode(table);
    auto& pays = node.AddComponent<Pays>(kSidePayOpen, kSidePayClosed, std::forward<Args>(args)...);
    pays.SetWidth(PayoutPanelController::kWidth);
    return pays;
  }
  // The side bets' signs on the felt, with the push sign where a side bet can push; their pills
  // size themselves to the words.
  static BaseMiscController& AddSideBetSigns(engine::Node& felt, bool push);
  // A hand's name over the felt, hidden, sliding in from `slide` to the right of where it rests;
  // without a colour in the pill's own.
  static HandRankItem& AddHandLabel(engine::Node& ui, const char* name, engine::Vec3 rest, float slide,
                                    const char* color = nullptr);
  // The frame with the poker jackpot, its tray, the bar's settings icon opening `settings`, and the
  // speed marks under the bar's speed icon, which step the level.
  TableFrame BuildFrame(const std::string& title, BaseSettingPanel& settings);

  // The hand's decisions shown, every other button hidden, and the table ready for a tap.
  void ShowDecisions(std::vector<engine::Button*> shown);
  // An answer played back up to the next decision, seconds at speed 1: the trail to the decision's
  // spot, the board's cards turned (`turn`, awaited), `shown`, a jackpot booked with the answer
  // shown, the player's best lit and, `lit` later, named (NamePlayer; no hand, nothing shown), the
  // decisions offered (none where the answer ends the hand) and, `offeredAfter` later, what the
  // table adds to the offer (`offered`, as its advice).
  struct BoardStreet {
    const engine::Node* trail = nullptr;
    std::function<engine::Routine()> turn{};
    double shown = 0;
    PokerJackpotWin jackpot{};
    std::optional<CardHand> hand{};
    double lit = 0;
    std::vector<engine::Button*> offer{};
    double offeredAfter = 0;
    std::function<void()> offered{};
  };
  engine::Routine PlayStreet(BoardStreet street);
  // A folded hand's end once its shows are over: the trail and the player's label gone, every
  // booked win shown, the spots emptied, the cards swept to the pile and the round ended.
  engine::Routine EndFold(bool won);
  // The player's best so far named on the player's label, counted in no statistics: a table that
  // counts a hand or ranks it on another scale names it its own way.
  virtual void NamePlayer(const CardHand& hand);
  // The player's hand named and counted among the player's best: a royal flush once a hand,
  // however often its label shows it (on the three-card scale when `threeCard`).
  void NameCountingRoyal(const CardHand& hand, bool threeCard);
  // The dealer's turned hand: its best lit, `lit` (none at 0), then named on the dealer's label
  // (on the three-card scale when `threeCard`), `named`; seconds at speed 1.
  engine::Routine NameDealer(CardHand hand, double lit, double named, bool threeCard = false);
  // The showdown played back, seconds at speed 1 (a pause of 0 is none): `before`, the board's last
  // card turned, `lastShown`, the player's best lit and named (counted, on the layout's scale), the
  // trail gone when `trailGoes`, `named`, a jackpot booked with the answer shown; the dealer's cards
  // turned, `turned`, the table's steps before the dealer is named (`beforeDealer`), the dealer's
  // best lit, `lit`, and named, `dealerNamed`, `tie` more on hands of one value; the main bets'
  // outcome (`outcome`), `shown`, the labels gone, then the cards swept with every chip of a win
  // or a push to the player and every booked win shown (or the table's own clearing, `clear`),
  // the banner gone, `closing`, and the round ended.
  struct BoardShowdown {
    double before = 0;
    double lastShown = 0;
    bool trailGoes = false;
    double named = 0;
    PokerJackpotWin jackpot{};
    double turned = 0;
    std::function<engine::Routine()> beforeDealer{};
    double lit = 0;
    double dealerNamed = 0;
    double tie = 0;
    std::function<engine::Routine(const BoardShowdownResult&)> outcome{};
    double shown = 0;
    std::function<engine::Routine()> clear{};
    double closing = 0;
  };
  engine::Routine PlayShowdown(BoardShowdownResult result, BoardShowdown steps);

  // The show at the flow's spot of a side bet paid by the class of the hole cards, with those words:
  // the class's row lit on `pays` alone (the others darkened) or beside the rows lit, a loss's too
  // when `lightsLoss`.
  SideBetStage ClassBetShow(int flowSpot, HouseClassPayTable* pays, size_t row, const SideBetTexts& texts,
                            bool lightsLoss, bool alone);

  // The labels, the banner and the side-bet signs start hidden; a hand's end leaves them to its own
  // clearing. The settings are read in the second stage of the first start.
  void ResetTableWidgets() override;
  void ReadTableSettings() override;
  // The next hand counts its royal flush afresh.
  void ResetRoundWidgets() override;

 private:
  static constexpr float kSidePayOpen = 110;
  static constexpr float kSidePayClosed = 700;
  static engine::Node& SidePayTableNode(engine::Node& table);

  BaseMiscController* signs_ = nullptr;
  HouseChipView* chips_ = nullptr;
  HandRankItem* userHand_ = nullptr;
  HandRankItem* dealerHand_ = nullptr;
  HouseCardView* boardCards_ = nullptr;
  bool royalCounted_ = false;
};

// A board table that owns its server and its widgets: the kit's ClosedHandTable on this base, which
// makes the server in Awake, then calls the game's BuildWidgets and keeps the common widgets. For a
// table whose decisions are a bet, a check and a fold it lays those three and asks the check.
template <class Table, class GameServer, class GameWidgets>
class HouseBoardTable : public ClosedHandTable<Table, GameServer, GameWidgets, HouseBoardTableScene> {
 public:
  // A check asked of the server: the buttons gone, the bankroll to stay as it is.
  void OnCheckButtonClick() {
    this->HideButtons();
    this->ExpectBankroll(this->Bankroll());
    this->server_->RequestCheck();
  }
  // A fold asked of the server: the buttons gone, the bankroll to stay as it is.
  void OnFoldButtonClick() {
    this->HideButtons();
    this->ExpectBankroll(this->Bankroll());
    this->server_->RequestFold();
  }

 protected:
  using ClosedHandTable<Table, GameServer, GameWidgets, HouseBoardTableScene>::ClosedHandTable;

  // The fold, the check and the bet in the dock, bound to OnFoldButtonClick, OnCheckButtonClick and
  // the game's OnBetButtonClick.
  void AddBetCheckFold(const TableFrame& frame) {
    Table& table = static_cast<Table&>(*this);
    GameWidgets& w = this->widgets_;
    w.fold = this->AddDecision(frame, "fold", "Fold", false, [&table] { table.OnFoldButtonClick(); });
    w.check = this->AddDecision(frame, "check", "Check", false, [&table] { table.OnCheckButtonClick(); });
    w.bet = this->AddDecision(frame, "bet", "Bet", true, [&table] { table.OnBetButtonClick(); });
  }
};

}  // namespace baize

// ClosedHandTableScene: the base of the house tables without a board, where the player's hand
// lies against the dealer's or the pay table (the closed-hand poker games, and the simple card
// games against the house). On HouseTableScene it holds what those tables do alike: the widgets they
// all have (ClosedHandWidgets), hidden and reset at the start; the decision buttons hidden with the
// betting ones; each spot's pill; the flow's stakes laid on the chip view's named spots; the free
// chips asked of the server; and the building of the felt's spots and trail, the side-bet signs,
// the result panel, the frame with its settings icon and speed marks, and the standard betting
// buttons. So a game names its spots and buttons as data and keeps its requests and play-back.
//
// How to use it: a game's Widgets derives from ClosedHandWidgets with its own view types and adds
// its decision buttons. In Awake it makes its server, builds its widgets with the helpers below
// (LaySpots, AddSideBetMisc, AddPayTable, AddResultPanel, BuildFrame, AddDecision, FinishTable),
// then calls KeepWidgets(widgets_).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/house_table_scene.h"
#include "tablekit/misc_controller.h"
#include "tablekit/owning_table.h"
#include "tablekit/setting_panel.h"
#include "tablekit/side_bet_result.h"

namespace baize {

class BaseGameServer;
struct TableFrame;
struct TableFelt;

// The widgets every closed-hand table has, in its own view types; absent ones stay null.
template <class Cards, class Chips, class PayTable, class Settings = BaseSettingPanel>
struct ClosedHandWidgets {
  Cards* cards = nullptr;
  Chips* chips = nullptr;
  BaseMiscController* misc = nullptr;
  PayTable* payTable = nullptr;
  Settings* settings = nullptr;
  HandRankItem* userHand = nullptr;
  HandRankItem* dealerHand = nullptr;
  HandRankItem* qualifiedText = nullptr;
  GameResultPanel* result = nullptr;
};

class ClosedHandTableScene : public HouseTableScene {
 public:
  static constexpr float kPayTableClosedRise = 340;
  static constexpr float kMiscFade = 0.5F;
  static constexpr float kResultScale = 0.6F;

  // A bet spot printed on the felt: its name in the chip view, its anchor, which of the flow's
  // spots it holds (0 the ante, then each side bet; -1 a bet of the hand, as a raise), whether
  // a pill shows what lies on it, and where that pill is when not over the spot's anchor (a node
  // of the felt, which several spots may count into).
  struct Spot {
    std::string name;
    std::string node;
    int flowSpot = -1;
    bool sideBet = false;
    bool pill = true;
    std::string pillAt{};
  };
  // The trail's orbit around a spot's ring; a step of 0 stands it still.
  struct TrailOrbit {
    float a = 86;
    float b = 86;
    float step = 0.06F;
  };
  // The standard betting buttons' texts: the ante's confirm, and for each of the two side bets its
  // part of the buttons' names with the enter and skip texts (the second skip also deals).
  struct SideBetButtons {
    const char* name = nullptr;
    const char* enter = nullptr;
    const char* skip = nullptr;
    const char* skipName = nullptr;  // the skip button's own name, else "skip" and the bet's part
  };
  // Off by default: a table without a rebet, and one whose side bet has no confirmation (the deal
  // takes it).
  struct BetButtonTexts {
    const char* confirmAnte = nullptr;
    SideBetButtons first{};
    SideBetButtons second{};
    bool noRebet = false;
    bool noSideBetConfirm = false;
  };
  // Which signs the side bets' shows use besides the panel and the win, loss and no-win texts.
  enum class SideBetSigns { Push, FlyingAmount };

  // The card view's hole and trap piles at the felt's anchors of those names.
  static void LayCardPiles(HouseRowCardView& cards, const engine::Node& felt);
  // The chip view's player and dealer anchors and its spots on the felt, where taps on the print
  // are off: chips reach a spot from the tray.
  static void LayChipSpots(HouseChipView& chips, engine::Node& felt, const std::vector<Spot>& spots);

 protected:
  using HouseTableScene::HouseTableScene;

  // Registers the common widgets: kept for the shared overrides, following the speed and reset
  // each hand.
  template <class W>
  void KeepWidgets(const W& w) {
    KeepCommonWidgets(w);
    FollowSpeed(w.cards, w.chips, w.misc, w.userHand, w.dealerHand, w.qualifiedText, w.result);
    ResetEachHand(w.chips, w.payTable, w.misc);
  }
  // Only keeps them, for a table that registers its own with FollowSpeed and ResetEachHand.
  template <class W>
  void KeepCommonWidgets(const W& w) {
    kit_ = {.cards = w.cards,
            .chips = w.chips,
            .misc = w.misc,
            .settings = w.settings,
            .labels = {w.userHand, w.dealerHand, w.qualifiedText},
            .result = w.result};
  }

  // The builders, in the order a table calls them (LayCardPiles first).
  // The chip view's anchors, jackpot places and spots on the felt (LayChipSpots), the trail over
  // the flow's spots and the stake label.
  void LaySpots(HouseChipView& chips, engine::Node& felt, std::vector<Spot> spots, TrailOrbit orbit);
  // The spots the flow's stakes and the pills go to, for a table that lays its chip view itself.
  void KeepSpots(engine::Node& felt, std::vector<Spot> spots);
  // The trail over the kept spots (each of the flow's at its first place on the felt) and the stake
  // label, at the felt's anchors of those names.
  void LayTrail(engine::Node& felt, TrailOrbit orbit);
  static BaseMiscController& AddSideBetMisc(engine::Node& felt, SideBetSigns signs);
  template <class Pays, class... Args>
  static Pays& AddPayTable(engine::Node& felt, Args&&... args) {
    engine::Node& node = felt.Require("payTable");
    const float open = node.LocalPosition().y;
    return node.AddComponent<Pays>(open, open + kPayTableClosedRise, std::forward<Args>(args)...);
  }
  // Right of the player's cards, over the win places; at this scale its amount stays above the
  // smallest text.
  static GameResultPanel& AddResultPanel(engine::Node& ui);
  // The top bar with the jackpot (unless the game has none), the rules and the settings icon, the
  // dock with the bankroll, the tray and the standard betting buttons, and the speed marks on the
  // felt while a hand is dealt. A table with one side bet leaves the second's name null: it gets no
  // buttons for it; a table with none leaves both null.
  TableFrame BuildFrame(const std::string& title, BaseSettingPanel& settings, const BetButtonTexts& texts,
                        bool hasJackpot = true);
  // The same for a table without settings: no settings icon.
  TableFrame BuildFrame(const std::string& title, const BetButtonTexts& texts);
  // The same for a table whose settings icon opens a panel of its own.
  TableFrame BuildFrame(const std::string& title, std::function<void()> openSettings, const BetButtonTexts& texts);
  // A table without settings or the poker jackpot.
  TableFrame BuildPlainFrame(const std::string& title, const BetButtonTexts& texts);
  // A decision button of the hand, in the dock, hidden with the betting ones.
  engine::Button* AddDecision(const TableFrame& frame, const char* name, const char* text, bool gold);
  // The same, bound to its action when the table starts.
  engine::Button* AddDecision(const TableFrame& frame, const char* name, const char* text, bool gold,
                              std::function<void()> action);
  // A part of the felt shown after the decisions and hidden with them, as a raise's slider.
  void AddDecisionPart(engine::Node& part) { decisionParts_.push_back(&part); }
  // The server the base table asks (jackpot, higher hand), the money panel and the tray; the
  // not-enough-money offer's free chips go to the server's own request.
  template <class Server>
  void FinishTable(Server& server, JackpotChips& chips, const TableFrame& frame) {
    FinishTable(server, [&server] { server.RequestGetMoneyAfterWatchAds(); }, chips, frame);
  }
  void FinishTable(BaseGameServer& server, std::function<void()> requestFreeChips, JackpotChips& chips,
                   const TableFrame& frame);

  // The stake of the flow's spot among a deal's stakes; none when that bet is off.
  static Money StakeAt(std::span<const Money> stakes, int spot) {
    return spot < static_cast<int>(stakes.size()) ? stakes[spot] : Money();
  }
  // A side bet's show on this table's widgets, at the flow's spot: every booked win shown at the
  // reveal, the stake settled once its chips have left. The game adds its texts and pay rows.
  SideBetStage SideBetShow(int flowSpot);

  // The chip view's name of the flow's spot (the first laid for it); none for a spot not laid.
  const char* ChipSpotOf(int flowSpot) const;
  const std::vector<engine::Button*>& Decisions() const { return decisions_; }
  // The decision buttons and parts shown, the betting ones hidden.
  void ShowDecisions();
  // Whether ShowDecisions shows this decision: a table may keep one of its own out.
  virtual bool DecisionShown(const engine::Button& /*button*/) const { return true; }
  // Every booked win shown.
  void Reveal();
  // An answer of the server: what it credited is held back for the show, the stakes on the felt
  // shown, and the show started.
  void PlayAnswer(engine::Routine show);
  // The trail gone, or marking a decision's spot.
  void DismissTrail();
  using HouseTableScene::TrailTo;
  void TrailTo(const engine::Node* spot);
  // The player's hand label tells the text until it is dismissed.
  void ShowHandText(const std::string& text);
  // The hand's labels gone.
  void DismissLabels();
  // The registered card view, result banner and settings, for a family's own steps.
  HouseRowCardView* HandCards() const { return kit_.cards; }
  GameResultPanel* ResultBanner() const { return kit_.result; }
  BaseSettingPanel* SettingsPanel() const { return kit_.settings; }
  // A bet of the hand laid on the chip view's spot, through the flow's bankroll test: false, with
  // the offer open and the decisions kept, when the bankroll falls short.
  bool LayHandBetAt(const std::string& spot, const Money& bet);
  // The bet a server's answer took (ExpectHandBet), laid on the chip view's spot and counted among
  // the hand's bets; none for 0.
  void LayAnsweredBet(const std::string& spot, const Money& bet);
  // The hand's cards to the pile, then its banner and labels gone.
  engine::Routine ClearHand();
  // What the round has won so far, for its statistics and whether it counts as won.
  void AddRoundWin(const Money& win) { roundWin_ += win; }
  const Money& RoundWin() const { return roundWin_; }
  // The banner of the main bets' outcome, with its sound; a win's amount counts in after the delay.
  void ShowOutcome(CardHandCompareResult outcome, const Money& win, float winDelay);

  // How the main bets end on the felt: the banner and its sound, a win's stacks beside their spots
  // (covering the pills), a pause, then every main chip to the player (a win or the stakes of a
  // push) or to the dealer, and a last pause. Seconds at speed 1; a last pause of 0 is none.
  struct MainResult {
    CardHandCompareResult outcome = CardHandCompareResult::Draw;
    Money banner{};  // a win's amount on the banner
    std::vector<HouseChipView::Win> stacks{};
    float winDelay = 0;
    double winShown = 0;  // after a win's stacks land
    double shown = 0;     // after a push's or a loss's banner
    double swept = 0;
    // Each off by default. The banner after a win's stacks and
    // winShown (a pause of 0 none), `shown` then following it whatever the outcome; a loss that
    // leaves the side bets' chips for their own shows; the win's flights, or the main chips' way
    // off the felt, when the table has its own; a win whose stacks leave the pills showing; and
    // what the table does as the banner comes up (as revealing the win it holds back).
    bool bannerAfterStacks = false;
    bool sideBetsStay = false;
    std::function<engine::Routine()> flyWins{};
    std::function<void()> sweep{};
    bool pillsStay = false;
    std::function<void()> atBanner{};
    // The table's own sign of the outcome in place of the banner and its sound (as a win panel).
    std::function<void()> sign{};
  };
  engine::Routine ShowMainResult(MainResult result);
  // The winnings lie on the spots and cover their pills.
  void SetPaying(bool paying) { paying_ = paying; }
  // The main bets have left the felt; the side bets may still lie there.
  void SetMainSettled(bool settled) { mainSettled_ = settled; }

  // Whether the spot's pill shows its stake: not while the winnings lie on the spots, nor for a
  // main bet once the main bets have left.
  virtual bool PillShown(const Spot& spot) const { return !paying_ && !(mainSettled_ && !spot.sideBet); }

  void OnTableStart() override;
  void ResetTableWidgets() override;
  void HideButtons() override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;
  void RequestFreeChips() override;
  // A game that clears more at a hand's end extends this.
  void ResetRoundWidgets() override;

 private:
  struct Kit {
    HouseRowCardView* cards = nullptr;
    HouseChipView* chips = nullptr;
    BaseMiscController* misc = nullptr;
    BaseSettingPanel* settings = nullptr;
    std::vector<HandRankItem*> labels;
    GameResultPanel* result = nullptr;
  };

  TableFrame BuildFrame(const std::string& title, std::function<void()> openSettings, const BetButtonTexts& texts,
                        bool jackpot);

  // A pill on the felt and the spots (by index) whose stakes it shows.
  struct Pill {
    engine::Node* node = nullptr;
    std::vector<size_t> spots;
  };

  Kit kit_;
  std::vector<Spot> spots_;
  std::vector<Pill> pills_;
  std::vector<engine::Button*> decisions_;
  std::vector<engine::Node*> decisionParts_;
  std::vector<std::pair<engine::Button*, std::function<void()>>> actions_;
  std::function<void()> requestFreeChips_;
  Money roundWin_;
  bool paying_ = false;
  bool mainSettled_ = false;
};

// A closed-hand table that owns its server and its widgets: the server made in Awake, then the
// game's BuildWidgets, then the widgets kept. A family whose tables share more steps names its
// scene base (a ClosedHandTableScene) as Base.
template <class Table, class GameServer, class GameWidgets, class Base = ClosedHandTableScene>
class ClosedHandTable : public OwningTable<Base, Table, GameServer, GameWidgets> {
 protected:
  using OwningTable<Base, Table, GameServer, GameWidgets>::OwningTable;

  void Awake() override {
    this->MakeServer();
    BuildWidgets();
    this->KeepWidgets(this->widgets_);
  }
  virtual void BuildWidgets() = 0;
};

}  // namespace baize

// HousePokerTableScene: the base of the house poker tables whose hand lies closed against the
// dealer's or the pay table (Three Card Poker, High Card Flush, Let It Ride, Caribbean Stud, Crazy
// Four, Bonus Six, Mississippi Stud, Boston 5). On ClosedHandTableScene it holds the steps those
// tables play alike: the felt of two closed rows laid, the jackpot booked with an answer, a fold
// asked, the deal's and the hand's bonus shows, the main bets shown as booked, and the banner and
// labels cleared with the cards swept to the pile.
//
// How to use it: derive HousePokerTable<Table, Server, Widgets> (the kit's ClosedHandTable on this
// base), which makes the server, calls the table's BuildWidgets and keeps its widgets; the steps
// below find the cards, labels, banner and settings there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_hand.h"
#include "cards/side_bets.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "stats/base_stat_reporter.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/house_betting_flow.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/side_bet_result.h"
#include "tablekit/table_frame.h"
#include "tablekit/table_settings.h"

namespace baize {

// The betting rules of a table whose two side bets the player switches on or off in its settings,
// the rest as the flow's defaults. Each switch is read at every ask and rebet, so a change counts
// from the next one.
HouseBettingRules SwitchedSideBetRules(GameType game, TableSwitch first, TableSwitch second);

// The pauses of the named bonus shows of the tables that deal a three-card and a six-card bonus
// (Let It Ride, Mississippi Stud), seconds at speed 1. The three-card hand is named before its row
// lights; its win stacks land before the panel counts stake and win. The six-card panel comes up
// before the win stacks and stays until the balance has counted them; each table times the lost
// stake's way to the dealer.
inline constexpr SideBetPauses kNamedThreeCardPauses{.rowAfterName = 1,
                                                     .named = 0.7,
                                                     .afterStacks = 0.7,
                                                     .panel = 1.5,
                                                     .toPlayer = 1.5,
                                                     .lossNamed = 1,
                                                     .toDealer = 0.85,
                                                     .noWinOut = 0};
constexpr SideBetPauses NamedSixCardPauses(double toDealer) {
  return {.named = 1,
          .afterStacks = 2.95,
          .panel = 1,
          .toPlayer = 1.25,
          .afterReveal = 0.5,
          .panelGone = 1.05,
          .lossNamed = 1.5,
          .toDealer = toDealer,
          .noWinOut = 0};
}

class HousePokerTableScene : public ClosedHandTableScene {
 public:
  // The no-win sign of a six-card bonus named by its hand.
  static constexpr const char* kNoSixCard = "No six card bonus win";
  // The no-win sign of a three-card bonus named by its hand.
  static constexpr const char* kNoThreeCard = "No three card bonus win";
  // The sign over the dealer's hand when it does not qualify.
  static constexpr const char* kNotQualified = "Dealer not qualified";

  // The pauses after the dealer's cards are turned, lit and named (seconds at speed 1).
  struct DealerPauses {
    double turned = 0;
    double lit = 0;
    double named = 0;
  };

 protected:
  using ClosedHandTableScene::ClosedHandTableScene;

  // The builders a table adds to the kit's. A card view of two closed rows at the felt's
  // userCard<i> and dealerCard<i> anchors, with its piles.
  template <class Cards>
  static Cards& AddClosedRows(engine::Node& felt, int cards) {
    auto& view = engine::Node::Create(felt, "cards").AddComponent<Cards>();
    view.SetSpots(HouseRowCardView::ClosedHandSpots(felt, "userCard", "dealerCard", cards));
    LayCardPiles(view, felt);
    return view;
  }
  // The player's and the dealer's labels, and the dealer's qualifying one when the table has it, at
  // the felt's anchors of those names.
  template <class W>
  static void AddHandLabels(W& w, engine::Node& felt, bool qualifying = true) {
    w.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
    w.dealerHand = &AddSlidingHandLabel(felt.Require("dealerHandLabel"));
    if (qualifying) w.qualifiedText = &AddSlidingHandLabel(felt.Require("qualifiedText"));
  }
  // The felt of a table of two closed rows, from its template, and on it, in this order, what those
  // tables lay alike in their widgets' own types: the rows' card view, the chip view with its
  // spots, the side-bet signs, the pay table, the hand labels and the result panel.
  template <class W>
  TableFelt LayClosedRowsFelt(W& w, const char* feltTemplate, const char* name, std::vector<Spot> spots,
                              SideBetSigns signs, bool qualifying = true) {
    using Cards = std::remove_pointer_t<decltype(w.cards)>;
    const TableFelt laid = LayFelt(GetWorld(), feltTemplate, name);
    engine::Node& felt = laid.felt;
    // Cards, then chips over them, in the felt's own space so its anchors are their places.
    w.cards = &AddClosedRows<Cards>(felt, Cards::kCards);
    auto& chips = engine::Node::Create(felt, "chips").AddComponent<std::remove_pointer_t<decltype(w.chips)>>();
    LaySpots(chips, felt, std::move(spots), {});
    w.chips = &chips;
    w.misc = &AddSideBetMisc(felt, signs);
    w.payTable = &AddPayTable<std::remove_pointer_t<decltype(w.payTable)>>(felt);
    AddHandLabels(w, felt, qualifying);
    w.result = &AddResultPanel(laid.ui);
    return laid;
  }

  // The felt of a table whose hand lies in one row against a fixed pay table, from its template,
  // and on it, in this order: the card view at the spots the game reads from the felt, with its
  // piles; the chip view with its spots; the side-bet signs when the table has side bets; the pay
  // table (made with `payArgs`); the hand label and the result panel, whose loss names no dealer.
  template <class W, class... PayArgs>
  TableFelt LayRowFelt(W& w, const char* feltTemplate, const char* name,
                       HouseRowCardView::Spots (*cardSpots)(const engine::Node& felt), std::vector<Spot> spots,
                       TrailOrbit orbit, std::optional<SideBetSigns> signs, PayArgs&&... payArgs) {
    const TableFelt laid = LayFelt(GetWorld(), feltTemplate, name);
    engine::Node& felt = laid.felt;
    // Cards, then chips over them, in the felt's own space so its anchors are their places.
    auto& cards = engine::Node::Create(felt, "cards").AddComponent<std::remove_pointer_t<decltype(w.cards)>>();
    cards.SetSpots(cardSpots(felt));
    LayCardPiles(cards, felt);
    w.cards = &cards;
    auto& chips = engine::Node::Create(felt, "chips").AddComponent<std::remove_pointer_t<decltype(w.chips)>>();
    LaySpots(chips, felt, std::move(spots), orbit);
    w.chips = &chips;
    if (signs.has_value()) w.misc = &AddSideBetMisc(felt, *signs);
    w.payTable = &AddPayTable<std::remove_pointer_t<decltype(w.payTable)>>(felt, std::forward<PayArgs>(payArgs)...);
    w.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
    w.result = &AddResultPanel(laid.ui);
    w.result->SetLoseText("You lose");
    return laid;
  }

  // The dealer's cards turned up (the card view's own turn), then `pause` (seconds at speed 1).
  template <class Cards>
  engine::Routine TurnDealerCards(Cards* cards, double pause) {
    if (cards != nullptr) cards->StartRoutine(cards->AnimShowDealerCard(), "turn");
    co_await Wait(pause);
  }
  // The dealer's hand revealed: its cards turned, a jackpot booked with the answer shown, its best
  // lit on the card view (`light`), then named on `label` (`name`), each step followed by its pause.
  template <class Cards, class Light, class Name>
  engine::Routine RevealDealer(Cards* cards, HandRankItem* label, DealerPauses pauses, Light light, Name name,
                               PokerJackpotWin jackpot = {}) {
    co_await TurnDealerCards(cards, pauses.turned);
    co_await AnimWinJackpotPoker(std::move(jackpot));
    if (cards != nullptr) light(*cards);
    co_await Wait(pauses.lit);
    if (label != nullptr) name(*label);
    co_await Wait(pauses.named);
  }
  // The sign of a dealer who does not qualify on `sign`, `shown`, then taken away when asked; a
  // table whose dealer qualifies by a named hand gives its own words.
  engine::Routine SignNotQualified(HandRankItem* sign, double shown, bool thenDismiss,
                                   std::string text = kNotQualified);
  // A decision button named by its stake, as "Raise 10".
  static void NameStake(engine::Button* button, const std::string& verb, const Money& stake);

  // The six-card bonus revealed at its spot after a table's own lead-in: the trail there, `start`
  // (none at 0), `lead`, the sixth card dealt when the game deals one (`deal`, then `dealt`), the
  // six's best lit (`light`, then `lit`), the hand named or logged (`name`, then `named`), then
  // the bet's show, `afterWin` after a win, and the side-bet signs cleared.
  struct SixCardReveal {
    int flowSpot = 0;
    double start = 0;
    std::function<void()> lead{};
    std::function<engine::Routine()> deal{};
    double dealt = 0;
    std::function<engine::Routine()> light{};
    double lit = 0;
    std::function<void()> name{};
    double named = 0;
    double afterWin = 0;
  };
  engine::Routine PlaySixCardBonus(SixCardReveal reveal, SideBetStage stage, SideBetOutcome outcome,
                                   SideBetPauses pauses);

  // A fold asked of the server: the buttons and the trail gone, the bankroll to stay as it is.
  void FoldHand();
  // An answer that decides the jackpot (when `decides`): what the server credited is held back for
  // the show, the jackpot booked now and returned for the play-back to show, the stakes shown.
  PokerJackpotWin HoldBackWithJackpot(bool decides = true);
  // Whether a folded hand shows the dealer's cards: so the settings say, or always on a table
  // without them.
  bool ShowsDealerAfterFold() const;
  // The main bets settled on the felt: what they booked is shown, their winnings leave the spots'
  // pills, the flow has them off the felt.
  void MainBetsShown(const Money& booked);
  // A deal's side-bet show revealing its own credit `credited` while another of the deal's wins
  // waits for its show (`laterWin`), else every held-back win.
  std::function<void(const Money&)> RevealBefore(bool laterWin, const Money& credited);
  // A side bet's words and win panel, as data.
  struct SideBetTexts {
    std::string win{};
    std::string noWin{};
    std::string push{};
    SideBetWinPanel panel = SideBetWinPanel::Net;
    bool winCounts = false;
    bool flyingAmount = false;
  };
  // The words of a side bet whose win flies its amount up to the panel, which counts stake and win
  // once the stacks have landed (as the tables with SideBetSigns::FlyingAmount show their bets).
  static SideBetTexts FlyingWinTexts(std::string win, std::string noWin) {
    return {.win = std::move(win),
            .noWin = std::move(noWin),
            .panel = SideBetWinPanel::WithStakeAfterStacks,
            .flyingAmount = true};
  }
  // The stage of a side bet's show with those words and panel.
  static SideBetStage WithTexts(SideBetStage stage, const SideBetTexts& texts);
  // The six-card bonus's show at the flow's spot, its row lit on the six-card table for the hand.
  SideBetStage SixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue);
  // The same named by the hand: the name is the win text and comes before a loss's sign; the panel
  // counts stake and win before the stacks fly.
  SideBetStage NamedSixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue, const std::string& name);
  // The three-card bonus named by its hand at the flow's spot: the name is the win text and comes
  // before a loss's sign, the hand's row lit won or lost; the panel counts stake and win once the
  // stacks have landed, and so does the biggest win.
  SideBetStage NamedThreeCardShow(int flowSpot, ThreeCardBonusPayoutTable* pays, int handValue, const std::string& name,
                                  const Money& stake, StatReporter::BaseStatReporter& reporter);
  static SideBetOutcome ThreeCardOutcome(const ThreeCardBetResult& result, const Money& stake) {
    return {.stake = stake, .win = result.payout > 0 ? result.winMoney - stake : Money()};
  }
  // A settled six-card bonus as the show's outcome: its net win, none on a loss.
  static SideBetOutcome SixCardOutcome(const SixCardBonusResult& result, const Money& stake) {
    return {.stake = stake, .win = result.payout > 0 ? result.winMoney - stake : Money()};
  }
  // The hand's best five logged as the player's best hand of the game.
  void LogBestHand(const CardHand& hand) const;
  // The hand's end on the felt: the banner and the labels gone at once, the cards swept to the
  // pile, then `pause` (seconds at speed 1).
  engine::Routine ClearHand(double pause);
  // The cards swept to the pile, then `pause` (seconds at speed 1) for their looks to settle there.
  engine::Routine SweepCards(double pause);
  // The pauses of the player's hand shown, seconds at speed 1 (each none at 0): after its best is
  // lit, after it is named, after its pay row lights; and whether its name counts among the best
  // hands.
  struct HandPauses {
    double lit = 0;
    double named = 0;
    double rowLit = 0;
    bool counts = true;
  };
  // The player's hand shown: its best lit (the player's frame when `won`), named on `label`, its
  // pay row lit (`lightRow`), each step followed by its pause.
  engine::Routine ShowPlayerHand(CardHand hand, bool won, HandRankItem* label, HandPauses pauses,
                                 std::function<void()> lightRow);
  // The hand's end once its shows are over: the banner fading and the labels gone, the cards swept
  // to the pile, `pause` (seconds at speed 1), and the round ended.
  engine::Routine EndHand(double pause, RoundEnd end);
  // A folded hand in the game's statistics: a fold, a loss and a round.
  static void CountFold(StatReporter::BaseStatReporter& reporter);
  // A folded hand played out, seconds at speed 1: counted in the statistics, the trail gone, the
  // cards a fold shows (`turn`, when the table shows some), `before`, every chip to the dealer and
  // the main bets settled (the table's own spots first, `settled`), `after`, the cards swept with
  // `pile` for them to settle, and the round ended.
  struct FoldSteps {
    double before = 0;
    double after = 0;
    double pile = 0;
    std::function<engine::Routine()> turn{};
    std::function<void()> settled{};
  };
  engine::Routine PlayFold(StatReporter::BaseStatReporter& reporter, HouseChipView* chips, FoldSteps steps);
};

// A house poker table that owns its server and its widgets (see ClosedHandTable).
template <class Table, class GameServer, class GameWidgets>
using HousePokerTable = ClosedHandTable<Table, GameServer, GameWidgets, HousePokerTableScene>;

}  // namespace baize

/*
 * Runs a hand by sending the player's decisions to the server and playing its answers back as
 * routines. The flop answer plays the deal and the Pair, then offers bet or fold; the next street
 * offers check or bet, and the last answer leads to the showdown. The server's current round
 * decides which bet a tap means. The Pair's stake and win are kept as members because later steps
 * of the hand need them.
 */
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"

#include <numeric>
#include <string>
#include <utility>

#include "engine/world.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/side_bet_result.h"

namespace baize {

namespace {

// Must match the side bet's place after the ante, which is stake 0; TableRules adds just this one.
constexpr int kPairSpot = 1;

HouseBettingRules TableRules() {
  HouseBettingRules rules;
  rules.sideBets.push_back({.stake = HouseSideBet::Stake::Chips, .skipped = HouseSideBet::WhenSkipped::RemembersAnte});
  rules.hasRebet = false;
  rules.stepDelay = 0;  // the ask for the Pair bet follows the ante's confirmation at once
  return rules;
}

StatReporter::BaseStatReporter& Reporter() { return StatController::ThreeCardHoldem(); }

// The Pair routine's pauses, seconds at speed 1.
constexpr SideBetPauses kPairPauses{.named = 1.15,
                                    .afterStacks = 0,
                                    .panel = 2.35,
                                    .toPlayer = 0.5,
                                    .lossNamed = 1.55,
                                    .toDealer = 0,
                                    .noWinOut = 0.75};

}  // namespace

ThreeCardHoldemSceneController::ThreeCardHoldemSceneController()
    : HouseBoardTable(GameType::THREE_CARD_HOLDEM, TableRules(), {.adStep = false, .ratePrompt = true}) {}

// The deal.

void ThreeCardHoldemSceneController::RequestDeal(std::span<const Money> stakes) {
  pairStake_ = StakeAt(stakes, kPairSpot);
  // Cleared so that a win from the last hand is not added to this hand's biggest win at the
  // showdown.
  pairWin_ = 0;
  // With a bankroll of 100, an ante of 10 and a Pair of 5, 85 is expected before the server is
  // asked.
  ExpectBankroll(Bankroll() - stakes[0] - pairStake_);
  server_->RequestFlopRound(stakes[0], pairStake_);
}

void ThreeCardHoldemSceneController::OnResponse(ThreeCardHoldemFlopRoundResponse response) {
  HoldBackCredited();
  pairWin_ = response.pairWinMoney;
  // The flag says that there is no Pair stake; with one, AnimDeal turns board card 0 itself after
  // the Pair's show.
  if (widgets_.cards != nullptr) widgets_.cards->AnimateStartGame(response.model, pairStake_ < 1);
  HideButtons();
  // The class doubles as the index into kPairWins and the pay table's rows, so all three must keep
  // one order.
  const auto row =
      static_cast<size_t>(ThreeCardHoldemServer::PairClassOf(response.model.userCard0, response.model.userCard1));
  StartRoutine(AnimDeal(response.userHandRank, response.pairWinMoney, row));
}

// The arguments are taken by value because the routine outlives the answer it was started from.
engine::Routine ThreeCardHoldemSceneController::AnimDeal(CardHand hand, Money pairWin, size_t row) {
  co_await Wait(kPairStart);
  if (pairStake_ > 0) {
    co_await Wait(kPairSettle);
    // The Pair settles once the first board card has turned, after the show; a loss lights the losing
    // row.
    SideBetStage stage =
        ClassBetShow(kPairSpot, widgets_.payTable, row, {.win = kPairWins[row], .noWin = kNoPair}, true, false);
    // Emptied so that the show does not settle the spot when the chips go; Settled is called
    // below, after the board card turns.
    stage.chipsLeft = {};
    stage.onPanel = [](const Money& win) { Reporter().ReportBiggestWin(win); };
    co_await PlaySideBetResult(std::move(stage), {.stake = pairStake_, .win = pairWin}, kPairPauses);
    if (widgets_.cards != nullptr) widgets_.cards->TurnBoard(0);
    Flow().Settled(kPairSpot);
    Reveal();
    co_await Wait(kAfterPair);
  }
  // The bet is one ante: the button says how much.
  if (widgets_.bet != nullptr) widgets_.bet->GetNode().SetProperty("text", "Bet " + server_->GetAnteMoney().ToString());
  co_await PlayStreet({.trail = widgets_.flopTrans, .hand = hand, .offer = {widgets_.bet, widgets_.fold}});
}

// The decisions.

void ThreeCardHoldemSceneController::OnBetButtonClick() {
  const Money ante = server_->GetAnteMoney();
  const JubileeDrawRound round = server_->GetCurrentRound();
  // River means the second bet and Turn the first; a tap in another round does nothing.
  const bool river = round == JubileeDrawRound::River;
  if (!river && round != JubileeDrawRound::Turn) return;
  // The first bet is laid as the server's answer comes, so the stakes count it up once.
  if (river ? !LayHandBetAt(kRiver, ante) : !ExpectHandBet(ante)) return;
  // No decision follows the second bet, so the trail goes before the server is asked.
  if (river) DismissTrail();
  server_->RequestBet();
}

void ThreeCardHoldemSceneController::OnResponse(BoardStreetAnswer response) {
  LayAnsweredBet(kFlop, response.moneyBet);
  if (widgets_.cards != nullptr) widgets_.cards->TurnBoard(1);
  PlayAnswer(PlayStreet({.trail = widgets_.turnTrans,
                         .shown = kStreet,
                         .hand = response.userHandRank,
                         .offer = {widgets_.check, widgets_.bet}}));
}

void ThreeCardHoldemSceneController::OnResponse(ThreeCardHoldemFoldResponse response) {
  StartRoutine(AnimFold(response.pairWinMoney));
}

engine::Routine ThreeCardHoldemSceneController::AnimFold(Money pairWin) {
  Reporter().ReportFold();
  Reporter().ReportRound();
  if (widgets_.chips != nullptr) widgets_.chips->MoveSpotTo(kAnte, false);
  ShowHandMoney();
  co_await Wait(kFoldSweep);
  co_await EndFold(pairWin > 0);
}

// The showdown.

void ThreeCardHoldemSceneController::OnResponse(BoardShowdownResult response) {
  // The jackpot is decided with the hand: booked now, shown when the play-back reaches it.
  StartRoutine(
      PlayShowdown(std::move(response),
                   {.before = kBeforeLastCard,
                    .lastShown = kAfterLastCard,
                    .named = kAfterPlayerHand,
                    .jackpot = HoldBackWithJackpot(),
                    .turned = kDealerTurn,
                    .dealerNamed = kDealerShown,
                    .tie = kTie,
                    .outcome = [this](const BoardShowdownResult& result) { return AnimShowdownOutcome(result); },
                    .shown = kResultShown,
                    .closing = kClearing}));
}

// `result` is held by reference across the waits, so the caller must keep it alive until this
// routine ends.
engine::Routine ThreeCardHoldemSceneController::AnimShowdownOutcome(const BoardShowdownResult& result) {
  const Money sum = std::accumulate(result.listWinMoney.begin(), result.listWinMoney.end(), Money());
  switch (result.compareResult) {
    case CardHandCompareResult::Win: {
      if (!result.isDealerQualified && widgets_.qualifiedText != nullptr) {
        co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedShown, true, kNotQualified);
      }
      // Stakes included; an unqualified dealer only returns the ante.
      const Money total = sum * 2 - (result.isDealerQualified ? Money() : result.riverBetMoney);
      // With 10 in each of the three entries, a qualified dealer makes the total 60. Otherwise the
      // second bet, equal to the ante, comes off: 50 is the two bets doubled and the ante once.
      ShowOutcome(CardHandCompareResult::Win, total, kWinBannerDelay);
      Reporter().ReportBiggestWin(total + pairWin_);
      SetPaying(true);
      ShowHandMoney();
      // The ante's, the first bet's and the second's; a dealer who does not qualify only returns
      // the ante, so no win flies to it.
      const std::vector<Money>& w = result.listWinMoney;
      // The list is read by position, ante first and then the two bets, so a win must come with
      // three entries.
      std::vector<HouseChipView::Win> wins = {{kFlop, w[1]}, {kRiver, w[2]}};
      if (result.isDealerQualified) wins.insert(wins.begin(), {kAnte, w[0]});
      if (widgets_.chips != nullptr) widgets_.chips->AddChipWin(std::move(wins));
      break;
    }
    case CardHandCompareResult::Lose:
      SoundManager::PlayLostSound();
      co_await Wait(kBeforeLoseBanner);
      if (widgets_.result != nullptr) widgets_.result->ShowLose(Game());
      if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealer();
      ShowHandMoney();
      break;
    // Anything but a win or a loss is a tie, shown with no sum and no delay.
    default: ShowOutcome(CardHandCompareResult::Draw, 0, 0); break;
  }
}

}  // namespace baize

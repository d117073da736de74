#include "games/dice_and_machines/poker_bo/poker_bo_client.h"

#include <string>
#include <utility>

#include "engine/world.h"
#include "games/dice_and_machines/win_stacks.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "stats/stat_controller.h"
#include "tablekit/bet_spot.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

namespace {

BoardBettingRules PokerBoRules() {
  return {.spotCount = kPokerBoSpots,
          .lastBet = BoardBettingRules::LastBet::Replaced,
          .hasDoubleMode = false,
          .offerCountsBoard = true,
          .placeLock = 0.5,
          .deleteLock = 0.3,
          .everyDeleteLocks = false,
          .lockHoldsAll = false,
          .keepsStakeOrder = true,
          .hidesButtonsWhilePlacing = true,
          .repeatStep = [](int) { return 0.2; }};
}

// A pair of sixes or better lights the cards with the player's frame.
constexpr int kPlayersLightAbove = CardHandRank::ONE_PAIR_RANK + 5;

// Pauses at the end of a round: as many seconds as spots won (2.185 from three), and 1.5 more
// when straight up won.
double HoldFor(const PokerBoDealResponse& response) {
  const size_t count = response.wins.size();
  double hold = count <= 2 ? static_cast<double>(count) : PokerBoClient::kHoldManyWins;
  if (response.Won(PokerBoBetSlot::StraightUp)) hold += PokerBoClient::kHoldStraightUp;
  return hold;
}

// A spot's win as its label prints it: the win and its pay.
std::string WinText(const PokerBoSpotWin& win) {
  return "+" + Utility::ConvertMoneyNormal(win.win) + " · " + std::to_string(win.factor) + ":1";
}

}  // namespace

// A round ends on the fold's path, whose steps are the showdown's but for the rate prompt: that
// comes a moment after the board is open again (PlayAnswer). With nothing stored the rebet lays
// clubs, pair, heart and straight up, in that order. A chip the board with it could not pay is
// refused, and an empty board offers only the rebet; a staked one deal, clear and double.
PokerBoClient::PokerBoClient()
    : BoardSceneTable(GameType::POKER_Bo, PokerBoRules(), {.adStep = true, .ratePrompt = false},
                      {.chipMustFit = true,
                       .modesWhileEmpty = false,
                       .lastBetKey = kLastBetKey,
                       .openingBet = {0, 39, 0, 14, 0, 12, 0, 0, 19},
                       .openingOrder = {SpotIndex(PokerBoBetSlot::Clubs), SpotIndex(PokerBoBetSlot::Pair),
                                        SpotIndex(PokerBoBetSlot::Heart), SpotIndex(PokerBoBetSlot::StraightUp)}}) {}

double PokerBoClient::WinScale(int factor) {
  if (factor <= 1) return 1;
  if (factor == 2) return 1.1;
  if (factor == 5) return 1.2;
  return factor > 21 ? 1.5 : 1.3;
}

// On, off, on, off, on, each a step; the spot then stays lit until the board is reset.
engine::Routine PokerBoClient::AnimBlinkWinSpot(int spot) {
  for (int step = 0; step < 5; ++step) {
    SetSpotLook(spot, step % 2 == 0 ? Look::kWon : Look::kRest);
    co_await Wait(kBlinkStep);
  }
  SetSpotLook(spot, Look::kWon);
}

engine::Routine PokerBoClient::PlayAnswer(PokerBoDealResponse response) {
  PokerJackpotWin jackpot = WinJackpotPoker();
  StatReporter::StatReportPokerBo& stats = StatController::PokerBo();

  HouseRowCardView& cards = *widgets_.cards;
  cards.TakeCards(response.cards, {});
  std::vector<HouseRowCardView::DealStep> deal;
  for (int i = 0; i < PokerBoServer::kDealtCards; ++i)
    deal.push_back({.index = i, .pause = cards.timeCardMove * 0.5F, .turnOnLanding = kFlipAfterLanding});
  cards.StartRoutine(cards.Deal(std::move(deal)), "deal");
  co_await Wait(kDealt);

  co_await cards.ShowHighestInTurn(response.hand, response.hand.handRank > kPlayersLightAbove, kHandShown);
  co_await Wait(kBeforeName);
  widgets_.handLabel->ShowPokerHandRank(response.hand.handRank, GameType::POKER_Bo, true, false);
  co_await Wait(kNamed);

  co_await AnimWinJackpotPoker(std::move(jackpot));

  for (size_t i = 0; i < response.wins.size(); ++i) {
    stats.ReportWin();
    stats.ReportRound();
    co_await Wait(kSpotStep);
  }
  co_await Wait(kAfterCount);

  for (const PokerBoSpotWin& win : response.wins) {
    const int spot = SpotIndex(win.slot);
    StartRoutine(AnimBlinkWinSpot(spot), "blink" + std::to_string(spot));
    co_await Wait(kSpotStep);
  }
  co_await Wait(kAfterLight);

  const std::vector<int> lost = response.LostSpots();
  co_await AnimSweepLost(lost, Look::kLost, kSpotStep, [&stats](int) {
    stats.ReportLose();
    stats.ReportRound();
  });
  if (!lost.empty()) co_await Wait(kAfterLoss);

  for (const PokerBoSpotWin& win : response.wins) {
    const engine::Vec3 at = Spot(SpotIndex(win.slot)).Anchor().LocalPosition();
    co_await LayWinStacks(*this, *Chips(), win.win, win.factor, PlacesAround(at, kWinPlaces), kSpotStep);
    engine::Node& node = SpotNode(SpotIndex(win.slot));
    node.SetProperty("win", WinText(win));
    node.SetProperty("winScale", WinScale(win.factor));
    co_await Wait(kSpotStep);
  }

  const double hold = HoldFor(response);
  co_await Wait(hold);
  // Every chip on the felt, the stakes and their wins, goes to the player.
  Chips()->MoveAllChipToUser(true);
  for (int spot = 0; spot < SpotCount(); ++spot) Spot(spot).Forget();
  Release(response.credited);
  if (response.won > 0) {
    widgets_.misc->ShowWinPanel();
    widgets_.misc->UpdateWinPanelMoney(response.won);
  }
  co_await Wait(hold);

  stats.ReportBiggestWin(response.won);
  stats.Save();
  MyPlayerDataSaver::Save();
  co_await cards.AnimMoveAllCardToPot();
  // The board at rest and open again, with the round's end steps; the rate prompt a moment later.
  // A deal counts twice toward it, once as a deal and once as a round that ends, as a Pai Gow hand
  // does; the round's end was announced with the board, so it is not announced again here.
  const bool anyWon = !response.wins.empty();
  EndRound({.won = anyWon, .folded = true});
  co_await engine::Seconds(kRestPause);
  if (RatePrompt* rate = TableKitHooks::Get().rate) {
    rate->IncreaseCounter();
    rate->IncreaseCounter();
    if (anyWon) rate->RequestShow();
  }
}

// The spots' looks and amounts come back at rest with the board's next opening.
void PokerBoClient::ResetRoundWidgets() {
  for (int spot = 0; spot < SpotCount(); ++spot) {
    SpotNode(spot).SetProperty("win", std::string());
    SpotNode(spot).SetProperty("winScale", 1.0);
    StopRoutine("blink" + std::to_string(spot));
  }
  widgets_.cards->ResetHighlight();
}

}  // namespace baize

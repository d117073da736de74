// The end of an Ultimate Texas Hold'em hand at its table: the settlement the server has booked,
// shown stage by stage, then the hand's category counted once and the table cleared.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/world.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"
#include "shell/hand_texts.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"

namespace baize {

namespace {

using Chips = UltimateHoldemChipView;
using Bet = UltimateHoldemPayoutTable::Bet;
using Result = CardHandCompareResult;
namespace Rank = CardHandRank;

StatReporter::StatReportUltimateTexasHoldem& Reporter() { return StatController::UltimateTexasHoldem(); }

// The side bets' shows, seconds at speed 1 (a pushed blind's in plain seconds): alike but for the
// chips' ways, how long the hand is named and how long the win stacks and the panel stay.
constexpr SideBetPauses ShowPauses(double toPlayer, double toDealer, double named = 1, double afterStacks = 1.55,
                                   double panelGone = 1.35) {
  return {.named = named,
          .afterStacks = afterStacks,
          .panel = 1,
          .toPlayer = toPlayer,
          .afterReveal = 1,
          .panelGone = panelGone,
          .lossNamed = 1.5,
          .toDealer = toDealer,
          .noWinOut = 0};
}
constexpr SideBetPauses kTripsPauses = ShowPauses(3, 0.85);
constexpr SideBetPauses kBadBeatPauses = ShowPauses(2, 1.15);
constexpr SideBetPauses kSixCardPauses = ShowPauses(2, 0.85, UltimateTexasHoldemSceneController::kSixCardNamed, 2.95);
constexpr SideBetPauses kBlindPauses{.named = 1,
                                     .afterStacks = 1.55,
                                     .panel = 1,
                                     .toPlayer = 2,
                                     .afterReveal = 1,
                                     .panelGone = 1.05,
                                     .pushNamed = 1.25,
                                     .pushBack = 1};
constexpr int kSuperRoyal = 1900;

}  // namespace

SideBetStage UltimateTexasHoldemSceneController::Stage(int spot, bool won, std::string winText, std::string noWinText) {
  SideBetStage stage = SideBetShow(spot);
  stage.winText = std::move(winText);
  stage.noWinText = std::move(noWinText);
  stage.winPanel = SideBetWinPanel::WithStake;
  // The spot's pill clears as its chips leave, won or lost; a lost stake stays counted on the felt.
  stage.chipsLeft = [this, spot, won] {
    if (won) Flow().Settled(spot);
    ShowHandMoney();
  };
  stage.reveal = [this, stake = Stake(spot)](const Money& win) {
    Release(stake + win);
    ShowHandMoney();
  };
  return stage;
}

void UltimateTexasHoldemSceneController::OnResponse(UltimateTexasHoldemEndGameResponse response) {
  // The jackpot is decided with the hand: booked now, shown when the play-back reaches it.
  StartRoutine(AnimEndGame(std::move(response), HoldBackWithJackpot()));
}

engine::Routine UltimateTexasHoldemSceneController::AnimEndGame(UltimateTexasHoldemEndGameResponse end,
                                                                PokerJackpotWin jackpot) {
  HideButtons();
  if (end.playMoney > 0) co_await Wait(kAfterBet);
  co_await AnimRevealBoard(end);

  if (Stake(kTripsSpot) > 0) TrailTo(kTripsSpot);
  SideBetStage trips = Stage(kTripsSpot, end.tripsWin > 0, kTripsWin, kNoTrips);
  trips.winTextCounts = true;
  trips.lightRow = [this, value = end.userHand.handRank](bool won) {
    if (widgets_.payTable != nullptr) widgets_.payTable->Light(Bet::Trips, value, won);
  };
  co_await PlaySideBetResult(std::move(trips), {.stake = Stake(kTripsSpot), .win = end.tripsWin}, kTripsPauses);

  co_await AnimSixCard(end);
  co_await AnimDealerCards(end);
  co_await AnimWinJackpotPoker(std::move(jackpot));

  // What the hand won: the play and ante terms count only on a win.
  const bool won = !end.isFold && end.result == Result::Win;
  Money biggest = end.TotalWin();
  if (won) biggest += end.playWin + (end.isDealerQualified ? end.anteWin * 2 : Stake(0));
  Reporter().ReportBiggestWin(biggest);

  if (end.isFold) {
    if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealer();
    CountFold(Reporter());
  } else {
    if (end.isDealerQualified) {
      co_await Wait(kQualified);
    } else if (widgets_.qualifiedText != nullptr) {
      co_await Wait(kBeforeNotQualified);
      co_await SignNotQualified(widgets_.qualifiedText, kNotQualifiedShown, true);
    }
    if (end.userHand.handRank == end.dealerHand.handRank) co_await Wait(kTie);

    if (Stake(kBadBeatSpot) > 0) TrailTo(kBadBeatSpot);
    SideBetStage badBeat = Stage(kBadBeatSpot, end.badBeatWin > 0, kBadBeatWin, kNoBadBeat);
    badBeat.winTextCounts = true;
    badBeat.lightRow = [this, value = end.badBeatHand.handRank](bool won) {
      if (widgets_.payTable != nullptr && won) widgets_.payTable->Light(Bet::BadBeat, value, won);
    };
    co_await PlaySideBetResult(std::move(badBeat), {.stake = Stake(kBadBeatSpot), .win = end.badBeatWin},
                               kBadBeatPauses);
    co_await AnimMainResult(end);
  }
  Reveal();

  Report(end.userHand);
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimMoveAllCardToPot();
  EndRound({.won = end.TotalWin() > 0, .folded = end.isFold});
}

// The cards still face down turn, unless a fold leaves nothing to show.
engine::Routine UltimateTexasHoldemSceneController::AnimRevealBoard(const UltimateTexasHoldemEndGameResponse& end) {
  if (end.isFold && Stake(kTripsSpot) < 1 && Stake(kSixCardSpot) < 1 && !ShowsDealerAfterFold()) co_return;
  const bool turned = !flopShown_ || !riverShown_;
  if (widgets_.cards != nullptr) {
    if (!flopShown_) co_await widgets_.cards->AnimTurnFlop();
    if (!riverShown_) co_await widgets_.cards->AnimTurnRiver();
  }
  flopShown_ = riverShown_ = true;
  if (!turned) co_return;
  co_await Wait(kBoardShown);
  if (ShowsHandRank() && (Stake(kSixCardSpot) < 1 || Stake(kTripsSpot) > 0)) {
    if (widgets_.cards != nullptr) widgets_.cards->ShowHighestCardPlayer(end.userHand, true);
    co_await Wait(kBoardShown);
    NamePlayer(end.userHand);
  }
  co_await Wait(kPlayerNamed);
}

engine::Routine UltimateTexasHoldemSceneController::AnimSixCard(const UltimateTexasHoldemEndGameResponse& end) {
  const Money stake = Stake(kSixCardSpot);
  if (stake < 1) co_return;
  TrailTo(kSixCardSpot);
  co_await Wait(kSixCardTrail);
  if (widgets_.userHand != nullptr) widgets_.userHand->Dismiss();
  const SixCardBonusResult& six = end.sixCard;
  const bool won = six.winMoney > 0;
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimSixCard(six.hand, won);
  // The six cards' best five stand for the player's best hand of the game too.
  UserController::GetInstance().LogHighestHand(six.hand.GetListCardID(), six.hand.handRank, Game());
  co_await Wait(kSixCardLit);
  co_await Wait(kSixCardKept);

  // The hand is named whether it pays or not; a win's panel counts the stake in.
  const int value = six.hand.handRank;
  const std::string name =
      value == kSuperRoyal ? std::string("Super Royal Flush") : Utility::GetRankStringFromInt(value, true);
  SideBetStage stage = Stage(kSixCardSpot, won, name, kNoSixCard);
  stage.lossName = name;
  stage.lightRow = [this, value](bool isWin) {
    if (widgets_.payTable != nullptr) widgets_.payTable->Light(Bet::SixCard, value, isWin);
  };
  const Money win = won ? six.winMoney - stake : Money(0);
  co_await PlaySideBetResult(std::move(stage), {.stake = stake, .win = win}, kSixCardPauses);

  if (widgets_.userHand != nullptr) widgets_.userHand->Dismiss();
  if (widgets_.misc != nullptr) widgets_.misc->Reset();
  if (ShowsHandRank() && !end.isFold) {
    if (widgets_.cards != nullptr) widgets_.cards->ShowHighestCardPlayer(end.userHand, true);
    co_await Wait(kShowdownLit);
    NamePlayer(end.userHand);
    co_await Wait(kPlayerNamed);
  }
}

engine::Routine UltimateTexasHoldemSceneController::AnimDealerCards(const UltimateTexasHoldemEndGameResponse& end) {
  if (end.isFold && !ShowsDealerAfterFold()) co_return;
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimShowDealerCard();
  co_await Wait(kDealerShown);
  if (ShowsHandRank()) co_await NameDealer(end.dealerHand, kShowdownLit, kDealerNamed);
}

engine::Routine UltimateTexasHoldemSceneController::AnimMainResult(const UltimateTexasHoldemEndGameResponse& end) {
  UltimateHoldemChipView* chips = widgets_.chips;
  const Money ante = Stake(0);
  switch (end.result) {
    case Result::Draw:
      ShowOutcome(Result::Draw, 0, 0);
      co_await Wait(kDraw);
      if (chips != nullptr) {
        for (const char* spot : {Chips::kAnte, Chips::kBlind}) chips->MoveSpotTo(spot, true);
        chips->MovePlayTo(true);
      }
      co_await Wait(kDraw);
      co_return;
    case Result::Win: {
      co_await AnimBlind(end);
      if (chips != nullptr && end.isDealerQualified) {
        chips->AddAnteWin(end.anteWin);
        co_await Wait(kAnteWinStep);
      }
      if (chips != nullptr) chips->AddPlayWin(ante);
      co_await Wait(kMainWins);
      ShowOutcome(Result::Win, (end.isDealerQualified ? end.anteWin * 2 : ante) + end.playWin * 2, kWinBannerDelay);
      co_await Wait(kChipsToPlayer);
      if (chips != nullptr) {
        chips->MoveSpotTo(Chips::kAnte, true);
        chips->MovePlayTo(true);
      }
      co_return;
    }
    case Result::Lose:
      co_await Wait(kBeforeLoss);
      ShowOutcome(Result::Lose, 0, 0);
      co_await Wait(kLossShown);
      if (chips == nullptr) co_return;
      if (end.isDealerQualified) {
        chips->MoveAllChipToDealer();
        co_return;
      }
      // An unqualified dealer takes the blind and the play bet and returns the ante.
      chips->MoveSpotTo(Chips::kBlind, false);
      co_await Wait(kSweepStep);
      chips->MovePlayTo(false);
      co_await Wait(kSweepStep);
      chips->MoveSpotTo(Chips::kAnte, true);
      co_return;
  }
}

// The blind pays by the hand: its win panel counts the ante in, and the ante leaves the felt as the
// panel comes. Below a straight it pushes, shown in plain seconds: back as the chips go.
engine::Routine UltimateTexasHoldemSceneController::AnimBlind(const UltimateTexasHoldemEndGameResponse& end) {
  const Money ante = Stake(0);
  const bool pushed = end.blindWin <= 0;
  SideBetStage blind;
  blind.table = pushed ? nullptr : this;
  blind.misc = widgets_.misc;
  blind.chips = widgets_.chips;
  blind.spot = Chips::kBlind;
  blind.winText = kBlindWin;
  blind.pushText = kBlindPush;
  blind.winPanel = SideBetWinPanel::WithStake;
  blind.winTextCounts = true;
  blind.lightRow = [this, value = end.userHand.handRank](bool won) {
    if (widgets_.payTable != nullptr) widgets_.payTable->Light(Bet::Blind, value, won);
  };
  const auto leaves = [this] {
    Flow().SettledAnteSpot();
    ShowHandMoney();
  };
  blind.onPanel = [leaves](const Money& /*win*/) { leaves(); };
  blind.chipsLeft = [this, pushed, ante, leaves] {
    if (!pushed) return;
    Release(ante);
    leaves();
  };
  blind.reveal = [this, pushed, ante](const Money& win) {
    if (pushed) return;
    Release(ante + win);
    ShowHandMoney();
  };
  co_await PlaySideBetResult(std::move(blind), {.stake = ante, .win = end.blindWin, .pushed = pushed}, kBlindPauses);
  if (pushed) co_await engine::Seconds(kBlindPushGone);
}

// Exactly one category counter a hand, folded hands included.
void UltimateTexasHoldemSceneController::Report(const CardHand& hand) const {
  StatReporter::StatReportUltimateTexasHoldem& reporter = Reporter();
  switch (Rank::Category(std::min(hand.handRank, Rank::ROYAL_FLUSH_RANK))) {
    case Rank::ROYAL_FLUSH_RANK: reporter.ReportRoyalFlush(); return;
    case Rank::STRAIGHT_FLUSH_RANK: reporter.ReportStraightFlush(); return;
    case Rank::FOUR_OF_KIND_RANK: reporter.ReportFourOfKind(); return;
    case Rank::FULL_HOUSE_RANK: reporter.ReportFullHouse(); return;
    case Rank::FLUSH_RANK: reporter.ReportFlush(); return;
    case Rank::STRAIGHT_RANK: reporter.ReportStraight(); return;
    case Rank::THREE_OF_KIND_RANK: reporter.ReportThreeOfKind(); return;
    case Rank::TWO_PAIR_RANK: reporter.ReportTwoPair(); return;
    case Rank::ONE_PAIR_RANK: reporter.ReportOnePair(); return;
    default: reporter.ReportHighCard(); return;
  }
}

}  // namespace baize

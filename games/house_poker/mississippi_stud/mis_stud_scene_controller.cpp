#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"

#include <string>
#include <utility>

#include "games/house_poker/dock_hint.h"
#include "shell/game_identity.h"
#include "shell/hand_texts.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::MIS_STUD;

StatReporter::BaseStatReporter& Reporter() { return StatController::MisStud(); }

}  // namespace

MisStudSceneController::MisStudSceneController()
    : ClosedHandTable(kGame, BonusRules(kGame), {.adStep = true, .ratePrompt = true}) {}

void MisStudSceneController::HideButtons() {
  ClosedHandTableScene::HideButtons();
  HideDockHints(widgets_.hints);
}

bool MisStudSceneController::PillShown(const Spot& spot) const {
  return spot.flowSpot >= 0 && !stakeGone_.at(static_cast<size_t>(spot.flowSpot));
}

void MisStudSceneController::BonusChipsLeft(int spot) { stakeGone_.at(static_cast<size_t>(spot)) = true; }

bool MisStudSceneController::DecisionShown(const engine::Button& button) const {
  return &button != widgets_.hint || !Utility::IsAllInOneApp();
}

// The deal.

void MisStudSceneController::RequestDeal(std::span<const Money> stakes) {
  const Money ante = KeepStakes(stakes, 1);
  server_->RequestStartGame(ante, ThreeCardStake(), SixCardStake());
}

engine::Routine MisStudSceneController::ShowDeal(StreetDeal deal) {
  if (widgets_.cards != nullptr) co_await widgets_.cards->DealRow(std::move(deal.cards));
  ShowStreetButtons();
}

void MisStudSceneController::ShowStreetButtons() {
  OfferStreet(static_cast<int>(server_->GetCurrentRound()) - 1);
  ShowHint();
}

// In the game's own edition, with hints on: a marker over the advised button, by the advice's
// order (both 2x and 3x for three antes, as the table has always shown it), else none.
void MisStudSceneController::ShowHint() {
  const std::vector<engine::Button*>& bets = widgets_.streets;
  const std::vector<engine::Button*> advised[] = {{bets[1], bets[2]}, {bets[1], bets[2]}, {bets[0]}, {widgets_.fold}};
  const auto advice = static_cast<size_t>(server_->GetHintAction());
  ShowDockHints(widgets_.hints, DockHintsOffered(widgets_.settings) ? advised[advice] : std::vector<engine::Button*>{});
}

// The decision stays open: the hint only marks it.
void MisStudSceneController::OnTriggerHint() {
  if (server_->GetCurrentRound() == MisStudRound::Entry) return;
  ShowHint();
  SetReady();
}

// The streets.

void MisStudSceneController::OnClickBetStreet(int count) {
  const MisStudRound round = server_->GetCurrentRound();
  if (round == MisStudRound::Entry || count < 1 || count > MisStudServer::kMaxStreetBet) return;
  const Money bet = server_->GetAnteMoney() * Money(count);
  const bool laid = LayHandBet(bet, [this, round, count] {
    if (widgets_.chips != nullptr)
      widgets_.chips->AddStreet(static_cast<int>(round) - 1, server_->GetAnteMoney(), count);
  });
  if (laid) server_->RequestBetStreet(count);
}

engine::Routine MisStudSceneController::ShowStreet(StreetCard street) {
  return PlayStreet(kStreetLaid, widgets_.cards->ShowStreetCard(street.index), kCardTurned,
                    [this] { ShowStreetButtons(); });
}

engine::Routine MisStudSceneController::ShowSettled(StreetResult end, PokerJackpotWin jackpot) {
  co_await PlayStreet(kStreetLaid, widgets_.cards->ShowStreetCard(MisStudServer::kHandCards - 1), kCardTurned);
  DismissTrail();
  const Money won = end.Credited() + end.threeCard.winMoney + end.sixCard.winMoney;
  Reporter().ReportBiggestWin(won);
  co_await Wait(kEndStart);
  // The rate prompt counts any money back as a won hand, a push included.
  co_await CloseHand(std::move(jackpot), end.threeCard, std::move(end.sixCard),
                     [this, &end] { return AnimMainOutcome(end); }, {.won = won > 0, .folded = false});
}

engine::Routine MisStudSceneController::CloseHand(PokerJackpotWin jackpot, ThreeCardBetResult threeCard,
                                                  SixCardBonusResult sixCard, std::function<engine::Routine()> main,
                                                  RoundEnd end) {
  return PlayHandClose({.jackpot = std::move(jackpot),
                        .threeCard =
                            [this, threeCard] {
                              std::string name(Utility::ConverThreeCardtRankIntToString(threeCard.hand.handRank));
                              return PlayThreeCardBonus(threeCard, std::move(name), kThreeCard, Reporter());
                            },
                        .main = std::move(main),
                        .sixCard = std::move(sixCard),
                        .six = kSixCard,
                        .rest = kResetPause,
                        .pile = kPileSettled,
                        .end = end});
}

engine::Routine MisStudSceneController::AnimMainOutcome(const StreetResult& end) {
  // The three-card row stays lit beside the hand's.
  co_await ShowPaidHand(end.hand, end.pays >= 0, end.pays < 0, kHandPauses, false);
  const Money ante = server_->GetAnteMoney();
  // A larger win stays longer on the banner, up to a cap.
  const Money credited = end.Credited();
  const auto wait = static_cast<float>(WinWait(credited, ante, kWinBannerDelayPerAnte, kWinBannerMaxWait));
  MainResult result = PaidResult(end, widgets_.chips, ante, credited,
                                 {.winDelay = wait * 0.5F,
                                  .shown = end.pays >= 1   ? wait
                                           : end.pays == 0 ? kPushShown
                                                           : kLossShown,
                                  .swept = end.pays < 0 ? 0 : kChipsHome,
                                  .sideBetsStay = true});
  // The hand's name stays up beside its lit row while it is paid. The win stacks cover the ante's
  // pill: the banner says the amount.
  if (end.pays >= 1) stakeGone_[0] = true;
  co_await ShowMainResult(std::move(result));
  // The ante and the streets are shown, as booked; the six-card bonus waits for its own show.
  stakeGone_[0] = true;
  MainBetsShown(end.booked);
}

// The fold.

void MisStudSceneController::OnClickFold() {
  if (server_->GetCurrentRound() == MisStudRound::Entry) return;
  FoldHand();
  server_->RequestEndGameFold();
}

engine::Routine MisStudSceneController::ShowFold(StreetFold fold) {
  if (!fold.sideBets) {
    FoldSteps steps{
        .before = kFoldPause, .after = kFoldSweep, .pile = kPileSettled, .settled = [this] { stakeGone_[0] = true; }};
    if (ShowsDealerAfterFold() && widgets_.cards != nullptr)
      steps.turn = [cards = widgets_.cards, from = fold.firstHidden] { return cards->TurnFrom(from); };
    return PlayFold(Reporter(), widgets_.chips, std::move(steps));
  }
  return AnimEndGameFold(std::move(fold), HoldBackWithJackpot());
}

engine::Routine MisStudSceneController::AnimEndGameFold(StreetFold fold, PokerJackpotWin jackpot) {
  CountFold(Reporter());
  DismissTrail();
  co_await Wait(kFoldStart);
  if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealerExceptSideBetChip();
  stakeGone_[0] = true;
  Flow().SettledMainBets();
  ShowHandMoney();
  co_await Wait(kFoldSwept + kBeforeTurn);
  // The side bets are settled on all five: the cards not yet seen are shown, whatever the setting.
  if (widgets_.cards != nullptr) co_await widgets_.cards->TurnFrom(fold.firstHidden);
  co_await Wait(kAfterTurn);
  const bool won = fold.threeCard.winMoney + fold.sixCard.winMoney > 0;
  // No hand of five is paid after a fold: the six-card row is lit alone.
  const auto main = [this]() -> engine::Routine {
    if (widgets_.payTable != nullptr) widgets_.payTable->ResetHighlight();
    co_return;
  };
  co_await CloseHand(std::move(jackpot), fold.threeCard, std::move(fold.sixCard), main, {.won = won, .folded = true});
}

void MisStudSceneController::ResetRoundWidgets() {
  StreetTableScene::ResetRoundWidgets();
  stakeGone_ = {};
}

}  // namespace baize

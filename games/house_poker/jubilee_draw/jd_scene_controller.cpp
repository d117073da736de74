/*
 * Runs a hand as a chain of requests and answers: the deal, the bets, the checks and the folds go
 * to server_, and each OnResponse starts a routine that shows the answer and, while the hand goes
 * on, offers the next buttons. After the river, control passes through the bonus bet, the main
 * outcome and the clearing to the C5 bet; a fold takes its own shorter path. Credited wins are
 * held back when an answer arrives and released as the show reaches them. The flow's stakes decide
 * which side bets are played, so each is marked settled only after its show.
 */
#include "games/house_poker/jubilee_draw/jd_scene_controller.h"

#include <numeric>
#include <utility>

#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/house_felt_print.h"
#include "shell/game_identity.h"
#include "shell/money_text.h"
#include "stats/stat_controller.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/speed_panel_controller.h"

namespace baize {

namespace {

constexpr GameType kGame = GameType::JUBILEE_DRAW;

// The switches are read at every ask and rebet, from the settings the table holds.
HouseBettingRules Rules(const JdSceneController* table) {
  HouseSideBet bonus;
  bonus.skipped = HouseSideBet::WhenSkipped::RemembersAnte;
  // The table is only captured here and read when the switch is asked. With no settings panel the
  // bet counts as switched on.
  bonus.isOn = [table] {
    const PokerJDSettingPanel* settings = table->GetWidgets().settings;
    return settings == nullptr || settings->EnableBonusBet();
  };
  HouseSideBet c5;
  c5.isOn = [table] {
    const PokerJDSettingPanel* settings = table->GetWidgets().settings;
    return settings == nullptr || settings->EnableC5Bet();
  };
  HouseBettingRules rules;
  // Listed in the order of their spots: the bonus is spot 1 and C5 spot 2, after the ante at 0.
  rules.sideBets = {bonus, c5};
  // Only the deal button logs a start; a confirmation that deals, with no side bet left, does not.
  rules.shortStartLogs = false;
  return rules;
}

}  // namespace

// Rules gets this before the base class is constructed, so it may store the pointer but must not
// call through it yet.
JdSceneController::JdSceneController() : HouseBoardTable(kGame, Rules(this)) {}

void JdSceneController::HideButtons() {
  HouseBoardTableScene::HideButtons();
  HideDockHints(widgets_.hints);
}

void JdSceneController::PlaceChips(int spot, const Money& added, const Money& spotTotal) {
  HouseBoardTableScene::PlaceChips(spot, added, spotTotal);
  // The pill shows the spot's whole stake, not the chips just added: 5 laid on 10 reads as 15.
  SetSpotAmount(ChipSpotOf(spot), spotTotal);
}

void JdSceneController::ClearChips(int spot) {
  HouseBoardTableScene::ClearChips(spot);
  SetSpotAmount(ChipSpotOf(spot), 0);
}

// Does nothing without a felt, a spot name or a node of that name. Zero or less writes an empty
// text, so a cleared spot shows no number.
void JdSceneController::SetSpotAmount(const char* spot, const Money& amount) {
  engine::Node* node = widgets_.felt != nullptr && spot != nullptr ? widgets_.felt->Find(spot) : nullptr;
  if (node == nullptr) return;
  node->SetProperty("amount", amount > 0 ? Utility::ConvertMoneyNormal(amount) : std::string());
}

void JdSceneController::RequestDeal(std::span<const Money> stakes) {
  // Cleared before the request, so that ClearMainAmounts can settle the main bets of the new hand.
  mainSettled_ = false;
  server_->RequestStartGame(StakeAt(stakes, kAnteSpot), StakeAt(stakes, kBonusSpot), StakeAt(stakes, kC5Spot));
}

// A bet of the hand: tested, laid on its spot, then asked of the server, whose answer may already
// settle the hand: what it credits is held back until the show reaches it.
void JdSceneController::ShowStakeLabel() {
  if (StakeLabel() != nullptr) StakeLabel()->UpdateMoneyValue(Flow().OnTable(), false);
}

void JdSceneController::OnBetButtonClick() {
  const JubileeDrawRound round = server_->GetCurrentRound();
  const bool flop = round == JubileeDrawRound::Flop;
  const bool later = round == JubileeDrawRound::Turn || round == JubileeDrawRound::River;
  // A click in any other round is ignored, before a stake is worked out or laid.
  if (!flop && !later) return;
  // With an ante of 10, the flop bet is 20 and the turn's or river's is 10.
  const Money bet = flop ? Ante() * 2 : Ante();
  // The flop bet lies as two halves; the turn's and the river's on their spots.
  const char* spot = flop ? "flop" : round == JubileeDrawRound::Turn ? ChipController::kTurn : ChipController::kRiver;
  const bool laid = LayHandBet(bet, [this, flop, spot, &bet] {
    if (widgets_.chips != nullptr) flop ? widgets_.chips->AddChipFlop(bet) : widgets_.chips->Add(spot, bet);
    SetSpotAmount(spot, bet);
  });
  // A bet that could not be laid never reaches the server, so the hand stays in its round and the
  // buttons keep their state.
  if (!laid) return;
  server_->RequestBet();
  OnUserMoneyChange();
}

void JdSceneController::OnResponse(PokerDJStartGameModel model) {
  ShowTray(false);
  OnUserMoneyChange();
  ShowStakeLabel();
  if (widgets_.cards != nullptr) widgets_.cards->AnimateStartGame(model);
  HideButtons();
  // With hints on, the marker over the advised button.
  StartRoutine(PlayStreet({.trail = widgets_.flopSpot,
                           .shown = kDealShow,
                           .offer = {widgets_.bet, widgets_.fold},
                           .offered = [this, fold = model.isHintFold] {
                             // The hint was copied out of the model, which is gone by the time the
                             // buttons are offered.
                             if (DockHintsOffered(widgets_.settings)) {
                               ShowDockHints(widgets_.hints, {fold ? widgets_.fold : widgets_.bet});
                             }
                           }}));
}

void JdSceneController::OnResponse(PokerJDFlopRoundResponse response) {
  // The flop decides the jackpot: booked now, shown when the flop has turned.
  HoldBackCredited();
  PokerJackpotWin jackpot = WinJackpotPoker();
  ShowTray(false);
  HideButtons();
  StartRoutine(PlayStreet({.trail = widgets_.turnSpot,
                           .turn = [this] { return widgets_.cards->AnimFlopRound(); },
                           .shown = kFlopShown,
                           .jackpot = std::move(jackpot),
                           .hand = response.userHandrank,
                           .offer = {widgets_.check, widgets_.bet},
                           .offered =
                               [this] {
                                 // These wait for the offer, after the flop and any jackpot have
                                 // been shown. The turn's and river's answers refresh the label at
                                 // once.
                                 OnUserMoneyChange();
                                 ShowStakeLabel();
                               }}));
}

void JdSceneController::OnResponse(PokerJDTurnRoundResponse response) {
  HoldBackCredited();
  ShowStakeLabel();
  HideButtons();
  // The card is shown here, before the routine starts, so the street is given no turn step of its
  // own.
  if (widgets_.cards != nullptr) widgets_.cards->ShowTurnCard();
  StartRoutine(PlayStreet({.trail = widgets_.riverSpot,
                           .shown = kStreetShown,
                           .hand = response.userHandRank,
                           .offer = {widgets_.check, widgets_.bet}}));
}

void JdSceneController::OnResponse(PokerJDRiverRoundResponse response) {
  HoldBackCredited();
  ShowStakeLabel();
  const PokerDJGameResultModel& model = response.endGameModel;
  // Read once, before the show starts. Without a bonus stake the step before the dealer's cards is
  // an empty routine.
  const bool bonus = Flow().Stake(kBonusSpot) > 0;
  StartRoutine(PlayShowdown(model, {.lastShown = kStreetShown,
                                    .trailGoes = true,
                                    .named = kShowdownStart,
                                    .turned = kDealerShown,
                                    .beforeDealer =
                                        [this, model, bonus] {
                                          return bonus ? AnimBonusBet(model.bonusBetWinMoney, model.bonusBetWinType,
                                                                      server_->GetListUserCard())
                                                       : engine::Routine();
                                        },
                                    .lit = kDealerLit,
                                    .dealerNamed = kDealerNamed,
                                    .tie = kEqualHands,
                                    .outcome = [this](const BoardShowdownResult& r) { return AnimMainOutcome(r); },
                                    .shown = kResultShown,
                                    .clear = [this, result = model.compareResult] { return AnimClearing(result); },
                                    .closing = kRoundClose}));
}

void JdSceneController::OnResponse(PokerJDFoldResponse response) {
  HoldBackCredited();
  StartRoutine(AnimFoldAndRestart(response));
}

// The main bets' banner and chips; a loss's leave the felt with it.
engine::Routine JdSceneController::AnimMainOutcome(const BoardShowdownResult& model) {
  // An example with an ante of 10 and bets of 20, 10 and 10: wins of {10, 20, 10, 10} sum to 50
  // and show 100. If the ante only pushes, {0, 20, 10, 10} sums to 40, doubles to 80 and gets the
  // ante's 10 back, so 90. Doubling works because each of these wins equals its stake.
  const Money sum = std::accumulate(model.listWinMoney.begin(), model.listWinMoney.end(), Money());
  const CardHandCompareResult result = model.compareResult;
  // All that the main bets return on a win: stakes and wins, the ante's stake too when it pushed.
  Money shown = sum * 2;
  if (!model.listWinMoney.empty() && model.listWinMoney.front() <= 0) shown += Ante();
  ShowOutcome(result, shown, kWinBannerDelay);
  if (result == CardHandCompareResult::Win) {
    if (widgets_.chips != nullptr) widgets_.chips->AddChipWin(model.listWinMoney);
  } else if (result == CardHandCompareResult::Lose) {
    if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealerExceptSideBetChip();
    // A loss settles the main bets here; on a win or a tie their chips stay on the felt until
    // AnimClearing.
    ClearMainAmounts();
  }
  co_return;
}

// The main bets' chips leave before the C5 bet shows, with the cards when it has no stake.
engine::Routine JdSceneController::AnimClearing(CardHandCompareResult result) {
  const bool hasC5 = Flow().Stake(kC5Spot) >= 1;
  if (!hasC5 && widgets_.cards != nullptr) widgets_.cards->MoveAllCardToPot();
  // After a loss AnimMainOutcome has already taken the main chips and amounts away.
  if (result != CardHandCompareResult::Lose) {
    if (hasC5) co_await Wait(kC5BeforeChips);
    if (widgets_.chips != nullptr)
      widgets_.chips->MoveAllChipToUserExceptSideBetChip(result == CardHandCompareResult::Win);
    ClearMainAmounts();
  }
  co_await AnimC5Bet(false);
  // Comes after the C5 show, so a C5 win stays held back until its own reveal. What is still held
  // then is let go here.
  ReleaseAll();
  OnUserMoneyChange();
}

SideBetStage JdSceneController::Stage(int flowSpot) { return Staged(SideBetShow(flowSpot), flowSpot); }

SideBetStage JdSceneController::Staged(SideBetStage stage, int flowSpot) {
  stage.reveal = [this](const Money& win) {
    // Releases just this bet's win; the money display is refreshed after it to take the win in.
    Release(win);
    OnUserMoneyChange();
  };
  // The spot's amount leaves with its chips.
  stage.chipsLeft = [this, spot = ChipSpotOf(flowSpot)] { SetSpotAmount(spot, 0); };
  return stage;
}

// The hand is taken by value because the routine is suspended between steps, and a reference to
// the caller's list could be gone by then.
engine::Routine JdSceneController::AnimBonusBet(Money bonusWinMoney, PokerDJBonusBetWinType winType,
                                                std::vector<int> listUserCard) {
  const Money stake = Flow().Stake(kBonusSpot);
  if (stake < 1) co_return;
  // Only a win lights its row: a lost hand is in none of them.
  const SideBetTexts texts{.win = BonusWinText(winType, listUserCard), .noWin = "No Bonus Win"};
  SideBetStage stage =
      Staged(ClassBetShow(kBonusSpot, widgets_.payTable, static_cast<size_t>(winType), texts, false, true), kBonusSpot);
  co_await PlaySideBetResult(std::move(stage), {.stake = stake, .win = bonusWinMoney}, kBonusPauses);
  if (widgets_.payTable != nullptr) widgets_.payTable->ResetHighlight();
  SetSpotAmount(ChipController::kBonus, 0);
  // The bet is settled before the label is refreshed, so the count no longer includes it.
  Flow().Settled(kBonusSpot);
  ShowStakeLabel();
}

// With true the community cards are still to be turned, as after a fold that showed nothing; with
// false they are already out and the result banners are hidden instead. Without a C5 stake it
// returns after the first wait and the server's report, leaving cards and chips alone.
engine::Routine JdSceneController::AnimC5Bet(bool willShowDealerCard) {
  co_await Wait(kC5Start);
  // Booked at the showdown or the fold; the server only reports it here.
  const PokerJDC5Result c5 = server_->RequestC5Result();
  const Money stake = Flow().Stake(kC5Spot);
  if (stake < 1) co_return;
  if (widgets_.misc != nullptr) widgets_.misc->Reset();
  if (willShowDealerCard) {
    if (widgets_.cards != nullptr) co_await widgets_.cards->ShowCommunityCard();
    co_await Wait(kC5BoardShown);
  } else {
    if (widgets_.result != nullptr) widgets_.result->HideAll();
    co_await Wait(kC5NoBoard);
  }
  const bool won = c5.c5BetWinMoney > 0;
  if (widgets_.cards != nullptr) widgets_.cards->ShowHighestCardPlayer(c5.c5Hand, won);
  co_await Wait(kC5Lit);
  NameCountingRoyal(c5.c5Hand, false);
  co_await Wait(kC5Named);
  SideBetStage stage = Stage(kC5Spot);
  stage.winText = "C5 Win";
  stage.noWinText = "No C5 Win";
  // A lost bet lights its row as a loss.
  stage.lightRow = [pays = widgets_.payTable, hand = c5.c5Hand](bool isWin) {
    if (pays == nullptr) return;
    // Three of a kind and up; below it the lost row.
    pays->HighlightItem(pays->GetItemStandardPoker(hand.handRank, CardHandRank::THREE_OF_KIND_RANK), isWin, true);
    pays->ScrollToBottom();
  };
  co_await PlaySideBetResult(std::move(stage), {.stake = stake, .win = c5.c5BetWinMoney}, kC5Pauses);
  // The cards stay out for this show, as the C5 hand is lit on them. That is why AnimClearing
  // sends them away itself only when there is no C5 stake.
  if (widgets_.cards != nullptr) widgets_.cards->MoveAllCardToPot();
  if (widgets_.userHand != nullptr) widgets_.userHand->Dismiss();
  if (widgets_.payTable != nullptr) widgets_.payTable->ResetHighlight();
  SetSpotAmount(ChipController::kC5, 0);
  Flow().Settled(kC5Spot);
  ShowStakeLabel();
}

engine::Routine JdSceneController::AnimFoldAndRestart(PokerJDFoldResponse response) {
  DismissTrail();
  CountFold(StatController::PokerDJ());
  const bool showCards =
      widgets_.settings != nullptr && widgets_.settings->EnableShowCardAfterFold() && !Utility::IsAllInOneApp();
  // A bonus stake or the setting turns the cards first, and both side bets then play on the open
  // board. Otherwise the C5 show turns the community cards itself, and only if it has a stake.
  if (Flow().Stake(kBonusSpot) > 0 || showCards) {
    if (widgets_.cards != nullptr) co_await widgets_.cards->ShowCardOnFold();
    co_await Wait(kFoldBoardShown);
    co_await AnimBonusBet(response.bonusBetWinMoney, response.winType, server_->GetListUserCard());
    co_await AnimC5Bet(false);
  } else {
    co_await AnimC5Bet(true);
  }
  // The folded main bets leave last, after both side bets have been shown.
  if (widgets_.chips != nullptr) widgets_.chips->MoveAllChipToDealer();
  ClearMainAmounts();
  co_await EndFold(false);
}

// The main bets' chips have left: their spots' amounts go with them.
void JdSceneController::ClearMainAmounts() {
  // "flop" must match the name OnBetButtonClick writes to, or the flop bet's amount would stay on
  // the felt.
  for (const char* spot : {ChipController::kAnte, "flop", ChipController::kTurn, ChipController::kRiver}) {
    SetSpotAmount(spot, 0);
  }
  // This can run twice in a hand, for instance at a loss and again at the round's reset. The flag
  // lets the flow settle the main bets once per deal.
  if (!mainSettled_) Flow().SettledMainBets();
  mainSettled_ = true;
  ShowStakeLabel();
}

void JdSceneController::ResetRoundWidgets() {
  HouseBoardTableScene::ResetRoundWidgets();
  ClearMainAmounts();
  // ClearMainAmounts leaves the side bets' pills alone, so the reset empties them by name.
  SetSpotAmount(ChipController::kBonus, 0);
  SetSpotAmount(ChipController::kC5, 0);
}

FeltPrintText JdSceneController::FeltPrint() {
  // The hand word comes from the server's own constant, so the printed ante rule follows a change
  // to it.
  return {.title = house_print::Pays("Ante", 1) + " on " + house_print::HandWord(PokerJDServer::kAntePaysFrom) +
                   " or better",
          .lines = {"Dealer plays every hand"}};
}

}  // namespace baize

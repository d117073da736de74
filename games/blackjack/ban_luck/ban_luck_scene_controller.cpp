/*
 * Plays a Ban Luck round on the table as a chain of timed routines that follow what the server has
 * already decided. A tapped button sends a request, the server answers through OnResponse before
 * the request returns, and the answer starts a routine named "round" that shows it. Results are
 * booked before they are seen, so OnResponse holds their money back and AnimResultOfSeat releases
 * it seat by seat. The routines end either in ShowBankerTurn, which waits for the next tap, or in
 * OpenAfterRound, which leads back to the wager.
 */
#include "games/blackjack/ban_luck/ban_luck_scene_controller.h"

#include <string>
#include <utility>

#include "engine/world.h"
#include "games/blackjack/ban_luck/ban_luck_seats.h"
#include "games/blackjack/ban_luck/ban_luck_views.h"
#include "online/ads_manager.h"
#include "online/anal_manager.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/rich_text_label_item.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "stats/stat_reporters.h"
#include "tablekit/hand_rank_item.h"

namespace baize {

namespace {

// These two classes end the round at the deal: AnimStartGame then settles the whole table and the
// banker gets no turn.
bool IsBankersBlackjack(const BanLuckHandInfo& hand) {
  return hand.HandRank == BLHandRank::BanBan || hand.HandRank == BLHandRank::BanLuck;
}

std::string PlayerName(int seat) { return std::string(GameSetting::LIST_PLAYER_NAME[static_cast<size_t>(seat)]); }

}  // namespace

BanLuckSceneController::BanLuckSceneController()
    : RoundTableScene(GameType::BAN_LUCK, {.adStep = true, .ratePrompt = false}) {}

BanLuckSceneController::~BanLuckSceneController() = default;

void BanLuckSceneController::Awake() {
  server_ = std::make_unique<BanLuckServer>(GetWorld(), *this);
  // The widgets have to be built first, because the calls below read their pointers.
  BuildWidgets();
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.seats, w.userHand);
  ResetEachHand(w.cards, w.chips, w.userHand);
  BindButtons();
}

void BanLuckSceneController::BindButtons() {
  BindTapped(widgets_.ok, [this] { OnClickOKSelectWager(); });
  BindTapped(widgets_.hit, [this] { OnClickHit(); });
  BindTapped(widgets_.revealAll, [this] { OnClickRevealAll(); });
  BindTapped(widgets_.freeHand, [this] { OnClickEscape(); });
  for (int seat = 0; seat < kSeats; ++seat) {
    // The seat's comID is read from its view at the tap, not when the button is bound.
    BindTapped(widgets_.seats->Seat(seat).RevealButton(),
               [this, seat] { OnClickReveal(widgets_.seats->Seat(seat).comID); });
  }
}

void BanLuckSceneController::FirstStart() {
  // The pools hold a round's busiest moment from the start, so that play never grows them: five
  // cards a hand, and four full stacks at every seat (its stake, the banker's two more, its win).
  widgets_.cards->Prewarm(kPooledCards);
  // Six seats with four stacks each make 24 full stacks.
  widgets_.chips->Prewarm(kPooledChips);
  RoundTableScene::FirstStart();
  computerPlaySpeed_ = MyPlayerDataSaver::GetInt(PlayerPrefKey::BanLuckComputerSpeed, 2);
  // This speed lasts until AnimFirstStart calls OnSpeedPanelValueChanged, which sets the dots to
  // Speed().
  widgets_.dots->SetSpeed(static_cast<float>(computerPlaySpeed_));
  StartRoutine(AnimFirstStart(true), "round");
}

void BanLuckSceneController::HideAll() {
  widgets_.cards->Reset();
  widgets_.chips->ResetRound();
  widgets_.buttons->HideAll();
  widgets_.dots->Dismiss();
  widgets_.notice->Dismiss();
  widgets_.userHand->Dismiss();
}

// The notice and the dots are not among the widgets Awake gives to FollowSpeed, so a new speed has
// to be handed to them here.
void BanLuckSceneController::OnSpeedPanelValueChanged() {
  ApplySpeed();
  widgets_.notice->SetSpeed(Speed());
  widgets_.dots->SetSpeed(Speed());
}

// The cards, the chips and the banker's hand name are registered with ResetEachHand in Awake,
// which leaves these two.
void BanLuckSceneController::ResetRoundWidgets() {
  widgets_.notice->Dismiss();
  widgets_.dots->Dismiss();
}

// The opening of a wager phase: at the table's start, after every round and after an escape.
engine::Routine BanLuckSceneController::AnimFirstStart(bool loadInterstitial) {
  // With the offer closed during the opening pause, a tap on OK is turned away and a bankroll
  // change refreshes the panel without bringing up the slider.
  wagerOffered_ = false;
  // Forgetting the last bankroll lets a new wager phase offer chips again even when the amount has
  // not changed.
  askedChipsAt_.reset();
  widgets_.seats->Init();
  HideAll();
  currentWinMoney_ = 0;
  OnUserMoneyChange();
  co_await engine::Seconds(kFirstStartPause);
  ShowSpeedSelector();
  OnSpeedPanelValueChanged();
  OfferWager(false);
  if (AdsManager* ads = AdsManager::GetInstancce(); ads != nullptr && loadInterstitial) {
    ads->LoadInterstitialAds(AdsManager::AdProvider::AUTO);
  }
}

void BanLuckSceneController::OfferWager(bool reopen) {
  // Set even when the bankroll is too small, so that a refill comes back through
  // OnBankrollChangedFromOutside and opens the slider.
  wagerOffered_ = true;
  const Money bankroll = GetAvailableMoney();
  if (bankroll < kLeastBankroll) {
    widgets_.buttons->HideAll();
    // One offer for one bankroll: the refill's two notices open it once.
    if (askedChipsAt_ != bankroll) DialogManager::ShowNotEnoughMoney(kLeastBankroll);
    askedChipsAt_ = bankroll;
    return;
  }
  // Whole chips only: a bankroll of 500 gives 41.67, cut to 41.
  const Money most = (bankroll / kLeastBankroll).Truncate(0);
  // A reopened slider is shown without the last bet; the opening of a wager phase passes it on.
  if (reopen) {
    widgets_.buttons->ShowWager(1, most);
  } else {
    widgets_.buttons->AnimateFirstStart(1, most, lastBetMoney_);
  }
  SetReady();
}

void BanLuckSceneController::OnBankrollChangedFromOutside() {
  OnUserMoneyChange();
  if (wagerOffered_) OfferWager(true);
}

void BanLuckSceneController::HoldBackResults(const std::vector<BanLuckComResult>& results) {
  // Each amount held here is matched by a Release of the same bankrollChange in AnimResultOfSeat.
  // A result that is held but never shown would leave the panel wrong.
  for (const BanLuckComResult& result : results) HoldBack(result.bankrollChange);
}

// The hand's name stands just right of the banker's last card, however many he holds.
void BanLuckSceneController::ShowBankerHand(const BanLuckHandInfo& hand) {
  HandRankItem& label = *widgets_.userHand;
  const float left = widgets_.cards->BankerRowRight() + kHandNameGap;
  // Half the label's width is added so that its left edge, not its middle, meets the gap. With the
  // row ending at 300 and a label 200 wide, x is 300 + 24 + 100 = 424.
  label.SetRestPos({left + label.GetNode().Size().x / 2, label.RestPos().y, 0});
  label.ShowBanLuckRank(hand);
}

bool BanLuckSceneController::BankerHoldsFreeHand() const { return userHand_.HandRank == BLHandRank::FreeHand; }

// The banker's turn: the actions, and a reveal button on every seat still to settle.
void BanLuckSceneController::ShowBankerTurn(const std::vector<BLComHandInfo>& seats) {
  // The Free Hand choice follows userHand_, which the start and hit answers refresh before their
  // shows run, so it matches the banker's latest cards.
  widgets_.buttons->ShowFlopButton(BankerHoldsFreeHand());
  for (const BLComHandInfo& seat : seats) {
    if (seat.canBeChecked) {
      widgets_.seats->ShowSeatNormal(seat.comID);
      widgets_.seats->ShowSeatRevealButton(seat.comID);
    } else {
      widgets_.seats->ShowSeatBlackout(seat.comID);
    }
  }
  SetReady();
}

// The click handlers hide the buttons before asking, so a refused request has to put them back. No
// answer arrived to carry the seats, so they are read from the server.
void BanLuckSceneController::StayOnTurn() {
  if (server_->GetCurrentRound() == BanLuckRound::Banker) {
    ShowBankerTurn(server_->Seats());
  } else {
    SetReady();
  }
}

// The requests.

void BanLuckSceneController::OnClickOKSelectWager() {
  if (!wagerOffered_ || !widgets_.buttons->WagerShown()) {
    SetReady();
    return;
  }
  const Money wager = widgets_.buttons->GetCurrentWagerAmount();
  // The slider's limit is checked again against the present bankroll. With 500 chips, 41 passes as
  // 492, while 42 would need 504 and reopens the slider.
  if (wager < 1 || wager * kLeastBankroll > GetAvailableMoney()) {
    OfferWager(true);
    return;
  }
  // Closed before the request, so that a bankroll change during the round cannot bring the slider
  // back. If the server refuses, OfferWager opens it again.
  wagerOffered_ = false;
  lastBetMoney_ = wager;
  AnalManager::GetInstance().LogStartGame();
  // Answered compares answers_ before and after the call, so it relies on each OnResponse raising
  // the count and on the server answering within the request.
  if (!Answered([this, wager] { server_->RequestStartGame(wager); })) OfferWager(true);
}

// A request the server does not take (a seat settled already, say) answers nothing: the turn
// stays the banker's.
void BanLuckSceneController::OnClickHit() {
  widgets_.buttons->HideAll();
  if (!Answered([this] { server_->RequestHit(); })) StayOnTurn();
}

void BanLuckSceneController::OnClickReveal(int comID) {
  widgets_.buttons->HideAll();
  if (!Answered([this, comID] { server_->RequestReveal(comID); })) StayOnTurn();
}

void BanLuckSceneController::OnClickRevealAll() {
  widgets_.buttons->HideAll();
  if (!Answered([this] { server_->RevealAll(); })) StayOnTurn();
}

void BanLuckSceneController::OnClickEscape() {
  // An escape is answered by the return value instead of OnResponse, so answers_ stays as it was
  // and no money is held back.
  if (!server_->RequestEscape()) {
    SetReady();
    return;
  }
  StartRoutine(AnimEscape(), "round");
}

// The answers.

void BanLuckSceneController::OnResponse(BanLuckStartGameResponse response) {
  ++answers_;
  HoldBackResults(response.results);
  // The banker's hand is copied before the response is moved into the routine below, which leaves
  // the response unusable here.
  userHand_ = response.userHandInfo;
  AnalManager::GetInstance().LogRoundStart();
  // AnimStartGame takes the response by value. The routine outlives this call, so a reference to
  // the parameter would dangle after its first pause.
  StartRoutine(AnimStartGame(std::move(response)), "round");
}

void BanLuckSceneController::OnResponse(BanLuckHitResponse response) {
  ++answers_;
  HoldBackResults(response.results);
  userHand_ = response.userHandInfo;
  StartRoutine(AnimHandleHit(std::move(response)), "round");
}

void BanLuckSceneController::OnResponse(BanLuckCheckResponse response) {
  ++answers_;
  // A reveal settles one seat and draws no card for the banker, so userHand_ stays as it is.
  HoldBack(response.result.bankrollChange);
  StartRoutine(AnimCheckResponse(std::move(response)), "round");
}

void BanLuckSceneController::OnResponse(BanLuckCheckAllResponse response) {
  ++answers_;
  HoldBackResults(response.results);
  StartRoutine(AnimCheckAllResponse(std::move(response)), "round");
}

// The start show.

engine::Routine BanLuckSceneController::AnimStartGame(BanLuckStartGameResponse response) {
  // Read once, so the two AnimDismiss1 calls below keep this speed even if the player changes it
  // during the deal.
  const float speed = Speed();
  widgets_.buttons->HideAll();
  widgets_.notice->ShowCustomTextAnim1("Betting round", 1 / speed);
  co_await Wait(kBettingNotice);
  co_await AnimBettingStartGame(response.seats);
  co_await Wait(kAfterBetting);
  widgets_.notice->AnimDismiss1(1.25F / speed);
  co_await Wait(kNoticeGone);
  widgets_.notice->Dismiss();  // untyped, the line's plate goes too
  std::array<std::vector<int>, kSeats> cards{};
  // Hands are placed by comID, so the order of the seats in the response does not matter, and a
  // seat absent from it keeps an empty hand.
  for (const BLComHandInfo& seat : response.seats) cards[static_cast<size_t>(seat.comID)] = seat.handInfo.Cards;
  co_await widgets_.cards->AnimateStartGame(response.userHandInfo.Cards, cards);
  co_await Wait(kAfterDeal);
  co_await AnimComTurnStartGame(response.seats);
  co_await Wait(kAfterTurns);
  widgets_.notice->AnimDismiss1(1.05F / speed);
  co_await Wait(kBeforeBankerCards);
  widgets_.notice->Dismiss();
  // Started without waiting for it, so the pause below runs alongside the turning cards and sets
  // when the hand's name appears.
  StartRoutine(widgets_.cards->AnimShowUserCard());
  co_await Wait(kBankerTurned);
  ShowBankerHand(response.userHandInfo);
  co_await Wait(kBankerNamed);
  if (IsBankersBlackjack(response.userHandInfo)) {
    co_await AnimUserHaveBlackjackStartGame(std::move(response.results), response.userHandInfo);
  } else {
    co_await AnimUserDontHaveBlackjackStartGame(std::move(response));
  }
}

// The seats bet one by one in a random order.
engine::Routine BanLuckSceneController::AnimBettingStartGame(std::vector<BLComHandInfo> seats) {
  widgets_.seats->BlackoutAllSeat();
  std::vector<BLComHandInfo> waiting = seats;
  std::uniform_real_distribution<float> pause(kBetPauseLeast, kBetPauseMost);
  while (!waiting.empty()) {
    co_await Wait(pause(looks_));
    std::uniform_int_distribution<size_t> pick(0, waiting.size() - 1);
    const size_t at = pick(looks_);
    // A copy is needed, because the erase on the next line removes the element.
    const BLComHandInfo seat = waiting[at];
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(at));
    widgets_.seats->UpdateSeatBetMoney(seat.comID, seat.betMoney);
    widgets_.seats->ShowSeatNormal(seat.comID);
    widgets_.chips->AddChipBetComputer(seat.comID, seat.betMoney);
  }
  // Six seats take six random pauses, between 1.2 and 3.6 seconds in all at speed 1, before this
  // line appears.
  widgets_.notice->ShowCustomTextAnim1("Players finish Betting", 1.35F / Speed());
}

// The seats' hands were drawn whole at the deal: their turns only show them.
engine::Routine BanLuckSceneController::AnimComTurnStartGame(std::vector<BLComHandInfo> seats) {
  widgets_.seats->BlackoutAllSeat();
  co_await engine::NextFrame();
  widgets_.dots->AnimWaiting();
  for (const BLComHandInfo& seat : seats) {
    widgets_.seats->ShowSeatNormal(seat.comID);
    widgets_.notice->ShowCustom(PlayerName(seat.comID) + "'s turn");
    co_await Wait(kTurnNamed);
    const std::vector<int>& cards = seat.handInfo.Cards;
    // The first two cards belong to the deal, so a hand of four deals cards 2 and 3 here and its
    // count goes to 3 and then 4.
    for (size_t i = 2; i < cards.size(); ++i) {
      widgets_.cards->DealCardToComputer(seat.comID, cards[i]);
      widgets_.seats->UpdateSeatCardCount(seat.comID, static_cast<int>(i + 1));
      co_await Wait(kBetweenComputerCards);
    }
    // Needed for a seat that drew nothing: the loop above never ran, and its count of two is set
    // here.
    widgets_.seats->UpdateSeatCardCount(seat.comID, static_cast<int>(cards.size()));
    co_await Wait(kBetweenComputerCards);
  }
  widgets_.notice->Dismiss();
  widgets_.dots->Dismiss();
  widgets_.notice->ShowCustomTextAnim1("All player finished their turn", 1.5F / Speed());
}

engine::Routine BanLuckSceneController::AnimUserHaveBlackjackStartGame(std::vector<BanLuckComResult> results,
                                                                       BanLuckHandInfo hand) {
  widgets_.seats->BlackoutAllSeat();
  co_await Wait(kBeforeAnnounce);
  // The raised stakes have to be on the felt before the seats are settled, since the chips that
  // move next include them.
  co_await AnimPlayerSpecialHand(results, hand);
  co_await AnimShowResultOfAllCom(results);
  co_await Wait(kAfterBankerBlackjack);
  co_await CleanUpAndShowUIAfterGame();
}

engine::Routine BanLuckSceneController::AnimUserDontHaveBlackjackStartGame(BanLuckStartGameResponse response) {
  widgets_.seats->BlackoutAllSeat();
  // The response holds results just for the seats the deal decided. AnimResultOfSeat dims each of
  // them, and the loop below lights the seats still in play.
  for (const BanLuckComResult& result : response.results) co_await AnimResultOfSeat(result, kOneSeat);
  for (const BLComHandInfo& seat : response.seats) {
    if (seat.canBeChecked) {
      widgets_.seats->ShowSeatNormal(seat.comID);
    } else {
      widgets_.seats->ShowSeatBlackout(seat.comID);
    }
  }
  // Every seat was settled at the deal: the round is over, after the same pause as a reveal of all.
  if (response.isFinish) {
    co_await Wait(kAfterResponse);
    co_await CleanUpAndShowUIAfterGame();
    co_return;
  }
  co_await Wait(kBeforeYourTurn);
  widgets_.notice->ShowCustomTextAnim1("Your turn", 1 / Speed());
  co_await Wait(kYourTurn);
  widgets_.notice->Dismiss();
  ShowBankerTurn(response.seats);
}

// The dealer's announcement of a hand that multiplies every stake.
engine::Routine BanLuckSceneController::AnimPlayerSpecialHand(std::vector<BanLuckComResult> results,
                                                              BanLuckHandInfo hand) {
  std::string text;
  switch (hand.HandRank) {
    case BLHandRank::BanBan: text = "Ban-Ban"; break;
    case BLHandRank::BanLuck: text = "Ban-Luck"; break;
    case BLHandRank::FiveDragon: text = hand.point == 21 ? "Five Dragons with 21 points" : "Five Dragons"; break;
    // Any other class just clears the notice and returns at once, which lets AnimHandleHit call
    // this after each drawn card without checking the hand.
    default: widgets_.notice->Dismiss(); co_return;
  }
  const int factor = BanLuckHandRanker::GetMultiplier(hand);
  widgets_.notice->ShowCustomTextAnim1("Dealer have " + text + ". All player x" + std::to_string(factor) + " their bet",
                                       3 / Speed());
  co_await Wait(kAnnounced);
  widgets_.userHand->Dismiss();
  co_await Wait(kAnnouncedStakes);
  for (const BanLuckComResult& result : results) {
    const Money bet = server_->GetBetMoneyOfCom(result.comID);
    // The label shows the full raised stake while the chips get the base bet and the factor. A bet
    // of 10 against Ban-Ban reads 30.
    widgets_.seats->UpdateSeatBetMoney(result.comID, bet * Money(factor));
    widgets_.seats->ShowSeatNormal(result.comID);
    widgets_.chips->AddChipBetAdditionalComputer(result.comID, bet, factor);
  }
  co_await Wait(kExtraStakes);
  widgets_.notice->Dismiss();
}

// One seat's settlement shown: its cards, its hand, its result, its chips, and last its money
// reaching the panel.
engine::Routine BanLuckSceneController::AnimResultOfSeat(BanLuckComResult result, SeatPacing pacing) {
  const int seat = result.comID;
  widgets_.seats->ShowSeatHighlight(seat);
  StartRoutine(widgets_.cards->AnimShowComputerCard(seat));
  co_await Wait(kSeatTurned);
  widgets_.seats->UpdateSeatHandRank(seat, result.handInfo);
  co_await widgets_.seats->ShowSpecialHandItem(seat, result.handInfo);
  co_await Wait(pacing.beforeResult);
  const double chipTime = BaseChipController::kTimeChipMove;
  if (result.moneyChanged > 0) {
    widgets_.chips->AddChipWinComputer(seat, result.moneyChanged);
    widgets_.seats->ShowGameResultOfSeat(seat, BanLuckHandCompareResult::LOSE);
    SoundManager::PlayLostSound();
    co_await Wait(pacing.afterResult);
    widgets_.chips->MoveChipOfSeatToOwner(seat, false);
    // The pause should last as long as the chips' flight, so that the panel drops when they
    // arrive. The pacing chooses between a pause that follows the table's speed and plain seconds.
    if (pacing.chipTimeScaled) {
      co_await Wait(chipTime);
    } else {
      co_await engine::Seconds(chipTime);
    }
    // The release has to come before the refresh, or the panel would be redrawn with this seat's
    // money still held back.
    Release(result.bankrollChange);
    OnUserMoneyChange();
  } else if (result.moneyChanged == 0) {
    // A draw moves no money, so there is nothing to release and the stake simply goes back.
    widgets_.seats->ShowGameResultOfSeat(seat, BanLuckHandCompareResult::DRAW);
    SoundManager::PlayDrawSound();
    co_await Wait(pacing.afterResult);
    widgets_.chips->MoveChipOfSeatToOwner(seat, false);
  } else {
    // Gross winnings only: collecting 20 and 10 and paying out 30 leaves 30 here, not 0.
    currentWinMoney_ += -result.moneyChanged;
    widgets_.seats->ShowGameResultOfSeat(seat, BanLuckHandCompareResult::WIN);
    SoundManager::PlayWinSoundEffect();
    co_await Wait(pacing.afterResult);
    Release(result.bankrollChange);
    OnUserMoneyChange();
    widgets_.chips->MoveChipOfSeatToUser(seat, true);
  }
  // A seat shown alone goes dark before the next step, in 0.2 and then 0.3 seconds at speed 1.
  // When the whole table is settled the seats stay lit and the longer closing pause separates
  // them.
  if (pacing.dims) {
    co_await Wait(pacing.end);
    widgets_.seats->ShowSeatBlackout(seat);
    co_await Wait(kDimmed);
  } else {
    co_await Wait(pacing.end);
  }
}

engine::Routine BanLuckSceneController::AnimShowResultOfAllCom(std::vector<BanLuckComResult> results) {
  // The reveal buttons go before the first seat is shown, so that none is left to tap while the
  // seats are played through.
  for (const BanLuckComResult& result : results) widgets_.seats->HideSeatRevealButton(result.comID);
  for (const BanLuckComResult& result : results) co_await AnimResultOfSeat(result, kAllSeats);
  co_await Wait(kAllShown);
}

engine::Routine BanLuckSceneController::AnimCheckResponse(BanLuckCheckResponse response) {
  widgets_.seats->BlackoutAllSeat();
  co_await AnimResultOfSeat(response.result, kOneSeat);
  co_await Wait(kAfterResponse);
  if (response.isFinish) {
    co_await CleanUpAndShowUIAfterGame();
    co_return;
  }
  ShowBankerTurn(response.seats);
}

engine::Routine BanLuckSceneController::AnimCheckAllResponse(BanLuckCheckAllResponse response) {
  for (const BanLuckComResult& result : response.results) widgets_.seats->HideSeatRevealButton(result.comID);
  // The one-seat pacing is used here too, so each seat dims before the next is turned.
  for (const BanLuckComResult& result : response.results) co_await AnimResultOfSeat(result, kOneSeat);
  co_await Wait(kAfterResponse);
  // Revealing all leaves nothing to settle, so the round closes without looking at a finish flag.
  co_await CleanUpAndShowUIAfterGame();
}

engine::Routine BanLuckSceneController::AnimHandleHit(BanLuckHitResponse response) {
  co_await widgets_.cards->DealUserCard(response.card);
  StartRoutine(widgets_.cards->AnimShowUserCard());
  co_await Wait(kHitDealt);
  ShowBankerHand(response.userHandInfo);
  co_await Wait(kHitNamed);
  // The results are passed as a copy, because the finishing branch below still needs them.
  co_await AnimPlayerSpecialHand(response.results, response.userHandInfo);
  if (response.isFinish) {
    co_await AnimShowResultOfAllCom(std::move(response.results));
    co_await Wait(kAfterResponse);
    co_await CleanUpAndShowUIAfterGame();
    co_return;
  }
  // Reached when the drawn card did not end the round. The seats come from the server, and
  // ShowBankerTurn drops the Free Hand choice if the new card changed the hand's class.
  ShowBankerTurn(server_->Seats());
}

// The end of a settled round: the round's time logged, the cards off the felt, the round's gross
// win counted, the next wager offered, and only then the ad step and the rate prompt.
engine::Routine BanLuckSceneController::CleanUpAndShowUIAfterGame() {
  widgets_.buttons->HideAll();
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->ShowBannerAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundEnd(GameType::BAN_LUCK);
  co_await widgets_.cards->AnimMoveAllCardToPotBanLuck();
  co_await Wait(kCleared);
  // Reported before the tally is cleared, since both the next line and AnimFirstStart set it to
  // zero.
  StatController::BanLuck().ReportBiggestWin(currentWinMoney_);
  currentWinMoney_ = 0;
  co_await OpenAfterRound({.won = true, .folded = false, .openedByTable = true});
}

// The banker gives up on a Free Hand: the unsettled seats go home as they came; what the deal
// settled stands. No biggest win and no rating follow.
engine::Routine BanLuckSceneController::AnimEscape() {
  // The loop covers all six seats, whether or not the deal settled them.
  for (int seat = 0; seat < kSeats; ++seat) widgets_.chips->MoveChipOfSeatToOwner(seat, false);
  co_await Wait(kEscapeChips);
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->ShowBannerAds(AdsManager::AdProvider::AUTO);
  AnalManager::GetInstance().LogRoundEnd(GameType::BAN_LUCK);
  widgets_.buttons->HideAll();
  for (int seat = 0; seat < kSeats; ++seat) widgets_.seats->HideSeatRevealButton(seat);
  co_await widgets_.cards->AnimMoveAllCardToPotBanLuck();
  co_await Wait(kCleared);
  // What the deal collected has already reached the panel through AnimResultOfSeat, so this drops
  // the tally and no money.
  currentWinMoney_ = 0;
  co_await OpenAfterRound({.won = false, .folded = true, .openedByTable = true});
}

// The next wager is on offer before the round's end steps run.
engine::Routine BanLuckSceneController::OpenAfterRound(RoundEnd end) {
  PutRoundAtRest();
  // Passing false skips loading an interstitial, which is done once when the table opens. Waiting
  // here keeps the end steps behind the opening pause and the offer.
  co_await AnimFirstStart(false);
  RunEndSteps(end);
}

}  // namespace baize

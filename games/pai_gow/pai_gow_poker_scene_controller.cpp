/*
 * Runs one Pai Gow Poker hand from the betting to the cleared felt, while every decision about
 * cards and money is left to the server object it owns. RequestDeal and OnClickFinish send the
 * player's choices, and the server answers through the two OnResponse overloads, each of which
 * starts a play-back routine. In between, the player swaps cards, and each change goes through
 * OnSplitChanged, which keeps splitValid_ current for Finish. The server answers inside the
 * request call, so state is reset and the buttons hidden before a request is made. kept_ links one
 * hand to the next: while it is set, the old cards must be cleared before the bets are repeated.
 */
#include "games/pai_gow/pai_gow_poker_scene_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cards/sprite_card.h"
#include "engine/world.h"
#include "games/pai_gow/fortune_bet.h"
#include "games/pai_gow/house_way_names.h"
#include "games/pai_gow/pai_gow_card_view.h"
#include "games/pai_gow/pai_gow_chip_view.h"
#include "games/pai_gow/pai_gow_house_way_panel.h"
#include "games/pai_gow/pai_gow_setting_panel.h"
#include "games/pai_gow/pai_gow_split.h"
#include "online/cloud_read.h"
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "tablekit/fade.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/table_kit_hooks.h"
#include "tablekit/trail_controller.h"

namespace baize {

namespace {

// The fortune's index among the stakes and the flow's spots; the ante is index 0.
constexpr int kFortuneSpot = 1;
using Row = HouseRowCardView::Row;
using Chips = PaiGowChipView;

// Any index other than the fortune's gives the ante's name.
const char* SpotName(int spot) { return spot == kFortuneSpot ? Chips::kFortune : Chips::kAnte; }

}  // namespace

// The fortune's rebet stakes its last bet above 0, also after hands without it; its phase offers
// last bet and rebet. The ante's confirmation asks the fortune at once; a rebet deals 0.1 s later.
PaiGowPokerSceneController::PaiGowPokerSceneController()
    : HouseTableScene(GameType::PAI_GOW_POKER,
                      HouseBettingRules{.sideBets = {{.stake = HouseSideBet::Stake::Chips,
                                                      .skipped = HouseSideBet::WhenSkipped::KeepsLast,
                                                      .isOn = [this] { return settings_.fortune; },
                                                      .rebetsRemembered = true}},
                                        .rebetsFromSidePhase = true,
                                        .hasFee = false,
                                        .stepDelay = 0,
                                        .rebetDelay = 0.1}) {}

PaiGowPokerSceneController::~PaiGowPokerSceneController() = default;

// BuildWidgets has to come before the widgets are read: the speed and reset lists below take the
// pointers as they stand at that moment.
void PaiGowPokerSceneController::Awake() {
  server_ = std::make_unique<PaiGowPokerServer>(GetWorld(), *this);
  BuildWidgets();
  const Widgets& w = widgets_;
  FollowSpeed(w.cards, w.chips, w.result, w.houseWay);
  ResetEachHand(w.chips);
}

void PaiGowPokerSceneController::OnTableStart() {
  // The message box pool is made before play, so that no message grows the scene: the refused
  // Finish and the help's notice can stand at once.
  DialogManager::GetInstance().GetItem({}, 0, {}, false, {}, 0);
  DialogManager::GetInstance().GetItem({}, 0, {}, false, {}, 0);
  DialogManager::HideAll();
  HouseTableScene::OnTableStart();
  BindHandButtons();
  StartRoutine(ReadCloudHouseWayNames());
}

// The cloud may rename the house ways. Each read is polled until it answers, without a limit: no
// answer leaves the built-in names.
engine::Routine PaiGowPokerSceneController::ReadCloudHouseWayNames() {
  // Counted in real time, so the table's speed does not change this delay.
  co_await engine::Seconds(kCloudNamesDelay);
  const CloudRead on({"Config", "PaigowPokerConfig", "UseOnlineConfig"});
  co_await on.Wait(kCloudPoll);
  // A zero switch ends the routine before the list of names is requested.
  if (on.GetLong() == 0) co_return;
  const CloudRead list({"Config", "PaigowPokerConfig", "HousewayName"});
  co_await list.Wait(kCloudPoll);
  std::vector<std::string> names;
  // An answer that is not a list leaves the vector empty, and that empty vector is still handed
  // on.
  if (const auto* items = std::get_if<AnyList>(&list.Value())) {
    // An item without a text form becomes an empty string instead of being dropped, so the names
    // after it keep their positions in the list.
    for (const AnyValue& item : *items) names.push_back(Utility::TextForm(item).value_or(""));
  }
  if (widgets_.settings != nullptr) widgets_.settings->SetCloudNames(std::move(names));
}

void PaiGowPokerSceneController::BindHandButtons() {
  BindTapped(widgets_.finish, [this] { OnClickFinish(); });
  BindTapped(widgets_.help, [this] { OnClickHouseWay(); });
  if (widgets_.cards != nullptr) {
    // The card view reports each swap here, with whether the two-card row changed; that flag
    // decides if the help button may come back.
    widgets_.cards->onSwapped = [this](bool twoCardRowChanged) { OnSplitChanged(twoCardRowChanged); };
  }
}

void PaiGowPokerSceneController::ResetTableWidgets() { ClearTableWidgets(); }

// Takes everything down at once, without the gradual exit AnimClearTable gives the panel and the
// banner. AnimDeal calls it too, so a new hand starts without the labels and hint of the last one.
// Cards and chips are not touched here.
void PaiGowPokerSceneController::ClearTableWidgets() {
  if (widgets_.labels) widgets_.labels->HideAll();
  if (widgets_.houseWay != nullptr) widgets_.houseWay->Dismiss(true);
  if (widgets_.result != nullptr) widgets_.result->HideAllImmediately();
  if (widgets_.setHint != nullptr) widgets_.setHint->SetActive(false);
  if (widgets_.showdownMask != nullptr) widgets_.showdownMask->SetActive(false);
}

void PaiGowPokerSceneController::ReadTableSettings() { ApplySettings(PaiGowSettings::Load()); }

// Settings apply at their next use; the fortune's spot and pay table show while it is offered.
void PaiGowPokerSceneController::ApplySettings(const PaiGowSettings& settings) {
  settings_ = settings;
  if (widgets_.fortunePays != nullptr) widgets_.fortunePays->SetActive(settings_.fortune);
  // A fortune already staked keeps its spot visible when the setting is turned off in mid-hand, so
  // the chips still have a place to lie. ResetRoundWidgets applies the settings again, and the
  // spot then follows the setting.
  const bool fortuneStaked = Flow().Phase() == HousePhase::Hand && Flow().Stake(kFortuneSpot) > 0;
  if (widgets_.fortuneSpot != nullptr) widgets_.fortuneSpot->SetActive(settings_.fortune || fortuneStaked);
  if (widgets_.felt != nullptr) PrintOnFelt(*widgets_.felt, FeltPrint(settings_));
}

FeltPrintText PaiGowPokerSceneController::FeltPrint(const PaiGowSettings& settings) {
  return {.title = "Wins pay " + PaysText(PaiGowPokerServer::kWinPays),
          .lines = {"No commission", "House way: " + GetHouseWayName(settings.Way())}};
}

void PaiGowPokerSceneController::OpenSettings() {
  if (widgets_.settings != nullptr) widgets_.settings->Show(settings_);
}

// The first hand deals itself with the last bets.
void PaiGowPokerSceneController::OnBettingOpened() { Flow().OnRebet(); }

void PaiGowPokerSceneController::RepeatBets(std::function<void()> repeat) {
  // With nothing left on the felt there is nothing to sweep, so the bets repeat at once.
  if (!kept_) {
    repeat();
    return;
  }
  // A bankroll below the last ante leaves the last hand on the felt: only the offer opens.
  const Money lastAnte = Flow().Remembered()[0];
  // With a last ante of 100 and a bankroll of 60 the routine is not started and kept_ stays true,
  // so a later attempt comes through here again. Only the ante is compared; a fortune stake is not
  // counted in.
  if (Bankroll() < lastAnte) {
    NotEnoughMoney(lastAnte);
    return;
  }
  HideButtons();
  StartRoutine(AnimClearTable(std::move(repeat)));
}

// The last hand leaves the felt, then the bets are repeated.
engine::Routine PaiGowPokerSceneController::AnimClearTable(std::function<void()> then) {
  // Dropped first, because ShowTray refuses the tray while it is set and both the repeat and the
  // Reshow below may ask for it.
  kept_ = false;
  engine::RoutineHandle sweep;
  // Started on the card view and held by a handle, so the sweep runs while the panel, banner and
  // labels leave; it is awaited below only when no repeat follows.
  if (PaiGowCardView* cards = widgets_.cards) sweep = cards->StartRoutine(cards->AnimMoveAllCardToPot(), "sweep");
  if (widgets_.houseWay != nullptr) widgets_.houseWay->Dismiss(false);
  if (widgets_.result != nullptr) widgets_.result->HideAll();
  if (widgets_.labels) widgets_.labels->HideAll();
  co_await Wait(kClearing);
  // Cleared at a hand's end, the hand ends only once its cards lie on the pile, face down.
  if (!then) {
    co_await sweep;
    co_await Wait(SpriteCard::kTimeFadeColor);
  }
  if (then) then();
  // A repeat the bankroll refused leaves the betting as it was: its buttons come back.
  Flow().Reshow();
}

// Finish and help are this table's own buttons, so they are hidden along with those of the base.
// ShowSettingButtons relies on this to start from none and then show what it needs.
void PaiGowPokerSceneController::HideButtons() {
  HouseTableScene::HideButtons();
  for (engine::Button* button : {widgets_.finish, widgets_.help}) {
    if (button != nullptr) button->GetNode().SetActive(false);
  }
}

// While the last hand lies on the felt only last bet and rebet go on: the tray waits for them.
void PaiGowPokerSceneController::ShowTray(bool shown) { HouseTableScene::ShowTray(shown && !kept_); }

void PaiGowPokerSceneController::ShowBettingButtons(const Buttons& buttons) {
  HouseTableScene::ShowBettingButtons(buttons);
  // With the fortune offered, confirming the ante leads to another question; without it the cards
  // come next, and the button says so.
  if (widgets_.okAnte != nullptr)
    widgets_.okAnte->GetNode().SetProperty("text", settings_.fortune ? "Confirm ante" : "Deal");
}

void PaiGowPokerSceneController::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(onTable, available);
  if (widgets_.chips == nullptr) return;
  // The amounts are read from the chips lying on each spot, not from the arguments, so the text
  // matches what is seen. An empty spot gets an empty text instead of a zero.
  for (const char* name : {Chips::kAnte, Chips::kFortune}) {
    const BetSpot& spot = widgets_.chips->Spot(name);
    spot.Anchor().SetProperty("amount", spot.Total() > 0 ? Utility::ConvertMoneyNormal(spot.Total()) : std::string());
  }
}

void PaiGowPokerSceneController::PlaceChips(int spot, const Money& added, const Money& /*spotTotal*/) {
  if (widgets_.chips != nullptr) widgets_.chips->Add(SpotName(spot), added);
}

void PaiGowPokerSceneController::ClearChips(int spot) {
  if (widgets_.chips != nullptr) widgets_.chips->Clear(SpotName(spot));
}

// The counterpart of HoldBackCredited: called once the play-back has shown a result, it lets the
// balance show the money the server booked earlier.
void PaiGowPokerSceneController::Reveal() {
  ReleaseAll();
  ShowHandMoney();
}

// The deal.

void PaiGowPokerSceneController::RequestDeal(std::span<const Money> stakes) {
  const Money ante = stakes[0];
  // The span may hold the ante alone, so the fortune is read only when its index exists and is
  // otherwise zero.
  const Money fortune = stakes.size() > kFortuneSpot ? stakes[kFortuneSpot] : Money();
  splitValid_ = false;
  helpTwo_.clear();
  // Must precede the request, since the server takes the stakes and answers within that call. A
  // bankroll of 1000 with an ante of 100 and a fortune of 25 is expected to become 875.
  ExpectBankroll(Bankroll() - ante - fortune);
  server_->RequestStartGame(ante, fortune, settings_.Way());
}

void PaiGowPokerSceneController::OnResponse(PaiGowDealResponse response) {
  // A winning fortune bet is already paid by the time this response arrives; it is held back so
  // that the balance does not reveal it before the cards do.
  HoldBackCredited();
  HideButtons();
  StartRoutine(AnimDeal(std::move(response)));
}

// The response is taken by value because the routine goes on over many frames after OnResponse has
// returned.
engine::Routine PaiGowPokerSceneController::AnimDeal(PaiGowDealResponse deal) {
  if (Trail() != nullptr) Trail()->Dismiss();
  ClearTableWidgets();
  co_await Wait(kBeforeDeal);
  if (widgets_.cards != nullptr) {
    widgets_.cards->TakeHand(deal.userCards, deal.dealerCards);
    co_await widgets_.cards->AnimDeal();
  }
  co_await Wait(kAfterDeal);
  if (deal.fortuneStake > 0) co_await AnimFortune(deal);
  // The dealt rows are checked before the cards can be moved, so a player who is content with them
  // can press Finish without a swap. False keeps this call from touching the help button.
  OnSplitChanged(false);
  if (widgets_.houseWay != nullptr) widgets_.houseWay->UpdateInfo(server_->UserAi(), false);
  if (widgets_.setHint != nullptr) widgets_.setHint->SetActive(true);
  if (widgets_.cards != nullptr) widgets_.cards->SetInteraction(true);
  ShowSettingButtons(true);
}

// The fortune bet was settled at the deal: its row lights, its chips go to the winner.
engine::Routine PaiGowPokerSceneController::AnimFortune(PaiGowDealResponse deal) {
  if (widgets_.fortunePays != nullptr) {
    const auto table = FortunePayTable();
    // Stays -1 when no row has the hand's category, and -1 also means no highlight.
    int row = -1;
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].category == deal.fortune.category) row = static_cast<int>(i);
    }
    widgets_.fortunePays->SetActive(true);
    widgets_.fortunePays->SetProperty("highlight", int64_t{deal.fortune.Wins() ? row : -1});
  }
  if (widgets_.chips != nullptr) {
    if (deal.fortune.Wins()) {
      SoundManager::PlayWinSoundEffect();
      // fortuneWin includes the stake, which still lies on the spot, so only the difference is
      // paid out in chips. A stake of 10 at a factor of 4 gives a fortuneWin of 50, and 40 is
      // added beside the 10.
      co_await widgets_.chips->PaySideBet(Chips::kFortune, deal.fortuneWin - deal.fortuneStake);
    }
    widgets_.chips->MoveSpotTo(Chips::kFortune, deal.fortune.Wins());
  }
  // The flow is told that the spot is settled before Reveal refreshes the money, while the ante
  // stays in play.
  Flow().Settled(kFortuneSpot);
  Reveal();
  co_await Wait(kFortuneShown);
  if (widgets_.fortunePays != nullptr) {
    widgets_.fortunePays->SetProperty("highlight", int64_t{-1});
    // The table was shown above whatever the setting says, so it goes back to what the setting
    // asks.
    widgets_.fortunePays->SetActive(settings_.fortune);
  }
}

void PaiGowPokerSceneController::ShowSettingButtons(bool withHelp) {
  HideButtons();
  if (widgets_.finish != nullptr) widgets_.finish->GetNode().SetActive(true);
  // False after the help has set the hand: the button then stays away until OnSplitChanged sees a
  // change in the two-card row.
  helpShown_ = withHelp;
  if (withHelp && widgets_.help != nullptr) widgets_.help->GetNode().SetActive(true);
  SetReady();
}

// The split check.

void PaiGowPokerSceneController::OnSplitChanged(bool twoCardRowChanged) {
  if (widgets_.cards == nullptr) return;
  const std::vector<int> two = widgets_.cards->PlayerRow(true);
  const std::vector<int> five = widgets_.cards->PlayerRow(false);
  // Stored for OnClickFinish, so this must run after every change to the rows, including the
  // help's own swaps, or Finish would judge an old split.
  splitValid_ = IsValidSplit(two, five);
  if (widgets_.labels) widgets_.labels->ShowUser(two, five, splitValid_);
  widgets_.cards->ShowSplitValid(splitValid_);
  // Reordering within the five cards does not change the split, so only a change in the two-card
  // row brings the help back.
  if (twoCardRowChanged && !helpShown_ && widgets_.help != nullptr && widgets_.cards->Interactive()) {
    helpShown_ = true;
    widgets_.help->GetNode().SetActive(true);
  }
}

void PaiGowPokerSceneController::OnClickFinish() {
  // The server enters the Setting round before the deal is animated, so the round alone would let
  // a tap through early; Interactive adds that the cards may be moved now.
  if (server_->GetCurrentRound() != PaiGowRound::Setting || widgets_.cards == nullptr ||
      !widgets_.cards->Interactive()) {
    return;
  }
  if (!splitValid_) {
    DialogManager::Show(kInvalidSplit, kMessageSeconds);
    SetReady();
    return;
  }
  HideButtons();
  // The cards are locked before the request so that the rows cannot change once they are sent.
  widgets_.cards->SetInteraction(false);
  if (widgets_.setHint != nullptr) widgets_.setHint->SetActive(false);
  const std::vector<int> five = widgets_.cards->PlayerRow(false);
  const std::vector<int> two = widgets_.cards->PlayerRow(true);
  // The ante left the bankroll at the deal, so ending the hand expects no further deduction.
  ExpectBankroll(Bankroll());
  // The five cards go first here, while IsValidSplit takes the two cards first.
  server_->RequestEndGame(five, two);
}

// The house way's help.

void PaiGowPokerSceneController::OnClickHouseWay() {
  if (server_->GetCurrentRound() != PaiGowRound::Setting || widgets_.cards == nullptr ||
      !widgets_.cards->Interactive()) {
    return;
  }
  StartRoutine(AnimUseHouseWay());
}

engine::Routine PaiGowPokerSceneController::AnimUseHouseWay() {
  PaiGowCardView& cards = *widgets_.cards;
  const std::vector<int> two = cards.PlayerRow(true);
  // Order within the row does not matter: a remembered 5 and 18 matches 18 and 5. Comparing two
  // cards is enough, because the other five follow from the same seven.
  if (!helpTwo_.empty() && std::is_permutation(helpTwo_.begin(), helpTwo_.end(), two.begin(), two.end())) {
    DialogManager::Show(kAlreadyHouseWay, kMessageSeconds);
    SetReady();
    co_return;
  }
  cards.SetInteraction(false);
  HideButtons();
  // The moves are worked out from the rows as they lie now, not as dealt, so each swap finds its
  // cards where the player has put them.
  server_->RecalculateMoveUser(two, cards.PlayerRow(false));
  const PaigowAi& ai = server_->UserAi();
  if (ai.ListMove().empty()) {
    // The player reached the house way by himself; remembering it lets the next tap answer without
    // a new calculation.
    helpTwo_ = two;
    DialogManager::Show(kAlreadyHouseWay, kMessageSeconds);
    cards.SetInteraction(true);
    ShowSettingButtons(true);
    co_return;
  }
  helpTwo_ = ai.SetRows().two;
  // The names would describe the old rows while the cards move; OnSplitChanged brings them back at
  // the end.
  if (widgets_.labels) widgets_.labels->HideUser();
  co_await Wait(kHelpStep);
  co_await cards.AnimMoves(Row::Player, ai.ListMove(), ai.JokerPlayAsCardID(), [] { return kHelpSwapPause; });
  co_await Wait(kHelpStep);
  cards.SetInteraction(true);
  ShowSettingButtons(false);
  OnSplitChanged(false);
}

// The end of the hand.

void PaiGowPokerSceneController::OnResponse(PaiGowEndResponse response) {
  HoldBackCredited();
  HideButtons();
  StartRoutine(AnimEndGame(std::move(response)));
}

// The result is decided before this begins, and the routine only paces how it is shown. The
// dealer's moves come from the calculation the server made at the deal.
engine::Routine PaiGowPokerSceneController::AnimEndGame(PaiGowEndResponse end) {
  ShowSpeedSelector();
  if (widgets_.houseWay != nullptr) widgets_.houseWay->ClearData();
  co_await engine::NextFrame();
  const PaigowAi& dealer = server_->DealerAi();
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimTurnDealer();
  if (widgets_.houseWay != nullptr) widgets_.houseWay->UpdateInfo(dealer, true);
  co_await Wait(kDealerWayShown);
  if (widgets_.cards != nullptr) {
    // The dealer's swaps come a little unevenly, as a hand would make them.
    engine::Random& random = GetWorld().GetRandom();
    co_await widgets_.cards->AnimMoves(Row::Dealer, dealer.ListMove(), dealer.JokerPlayAsCardID(), [&random] {
      // With a pause of 0.69 and a spread from -0.2 to 0.5, each swap waits between about 0.55 and
      // 1.04 seconds at speed 1.
      return kDealerSwapPause * (1 + random.Range(kDealerSwapSpread[0], kDealerSwapSpread[1]));
    });
  }
  if (widgets_.labels) widgets_.labels->ShowDealerLow(end.dealerRows.two);
  co_await Wait(kDealerLowLabel);
  if (widgets_.labels) widgets_.labels->ShowDealerHigh(end.dealerRows.five);
  co_await Wait(kDealerHighLabel);
  // Passed by reference, which holds because this routine owns the response and waits here until
  // the showdown is over.
  co_await AnimShowdown(end);

  if (end.winMoney > 0) {
    // winMoney counts the returned ante too, so the chips added are the ante's amount: at even
    // money an ante of 100 has a winMoney of 200 and gains 100 in chips.
    if (widgets_.chips != nullptr) widgets_.chips->AddChipWin({{Chips::kAnte, server_->GetAnteMoney()}});
    if (widgets_.result != nullptr) widgets_.result->ShowWin(Game(), end.winMoney, kWinBannerDelay);
    SoundManager::PlayWinSoundEffect();
  } else if (end.winMoney < 0) {
    SoundManager::PlayLostSound();
    if (widgets_.result != nullptr) widgets_.result->ShowLose(Game());
  } else {
    SoundManager::PlayDrawSound();
    if (widgets_.result != nullptr) widgets_.result->ShowDraw(Game());
  }
  // Only now may the balance show the outcome, after the showdown and the banner have told it.
  Reveal();
  co_await Wait(kResultShown);

  if (widgets_.chips != nullptr) {
    if (end.winMoney >= 0) {
      widgets_.chips->MoveSpotTo(Chips::kAnte, end.winMoney > 0);
    } else {
      widgets_.chips->MoveAllChipToDealer();
    }
  }
  DismissSpeedSelector();
  // A hand counts twice toward the rating prompt: once here, once as every round ends.
  if (RatePrompt* rate = TableKitHooks::Get().rate) rate->IncreaseCounter();
  if (settings_.autoStart) {
    co_await AnimClearTable({});
  } else {
    if (widgets_.result != nullptr) widgets_.result->HideAll();
    // Set before EndRound so that the betting that follows finds the hand still on the felt: the
    // tray stays away and RepeatBets clears first.
    kept_ = true;
  }
  EndRound({.won = end.winMoney > 0, .folded = false});
}

// The showdown under a darkened felt: every hand greyed, then the low hands lit, brought to
// their places and marked, the loser greyed again, and sent home; then the high hands the same.
engine::Routine PaiGowPokerSceneController::AnimShowdown(const PaiGowEndResponse& end) {
  PaiGowCardView* cards = widgets_.cards;
  engine::Node* mask = widgets_.showdownMask;
  // Speed is a factor on durations, so the fade is scaled here once; the half-fade wait below uses
  // plain seconds to avoid scaling it twice.
  const float maskTime = kShowdownMaskTime * Speed();
  if (mask != nullptr) Fade::In(*mask, maskTime, 0);
  for (const bool low : {true, false}) {
    if (cards != nullptr) {
      cards->ShowHandLit(Row::Player, low, false);
      cards->ShowHandLit(Row::Dealer, low, false);
    }
  }
  co_await engine::Seconds(maskTime * 0.5F);
  for (const bool low : {true, false}) {
    // Both results are from the player's side, so Win greys the dealer's cards below and Lose the
    // player's.
    const CardHandCompareResult result = low ? end.resultLowHand : end.resultHighHand;
    if (cards != nullptr) {
      cards->ShowHandLit(Row::Player, low, true);
      cards->ShowHandLit(Row::Dealer, low, true);
    }
    MoveShowdownHands(low, true);
    co_await Wait(kShowdownBrought);
    if (widgets_.labels) widgets_.labels->ShowResult(low, result);
    // The loser's cards grey; a drawn hand keeps both lit.
    if (cards != nullptr && result != CardHandCompareResult::Draw) {
      cards->ShowHandLit(result == CardHandCompareResult::Win ? Row::Dealer : Row::Player, low, false);
    }
    co_await Wait(kShowdownMarked);
    MoveShowdownHands(low, false);
    // The high hands need no such pause, since nothing is brought out after them; they travel home
    // while the mask fades.
    if (low) co_await Wait(kShowdownHome);
  }
  if (mask != nullptr) Fade::Out(*mask, maskTime);
  co_await Wait(kShowdownEnd);
}

// Both sides' low or high hands, cards, names and badges, to their showdown places or home.
void PaiGowPokerSceneController::MoveShowdownHands(bool low, bool there) {
  using Hand = PaiGowHandLabels::Hand;
  PaiGowCardView* cards = widgets_.cards;
  // The labels are placed from the card view's hand centres, so without cards nothing moves.
  if (cards == nullptr) return;
  const float seconds = PaiGowCardView::kShowdownMove * Speed();
  for (const Row row : {Row::Player, Row::Dealer}) {
    const bool user = row == Row::Player;
    // The enumerator also indexes kShowdownPlaces, so the order of that table and of the enum must
    // stay in step.
    const Hand hand = user ? (low ? Hand::UserLow : Hand::UserHigh) : (low ? Hand::DealerLow : Hand::DealerHigh);
    // A default place, with no offset, stands for home.
    const PaiGowCardView::HandPlace place =
        there ? kShowdownPlaces[static_cast<size_t>(hand)] : PaiGowCardView::HandPlace{};
    cards->MoveHandTo(row, low, place);
    // The label gets the same place and duration as its cards, so the two travel together.
    if (widgets_.labels) widgets_.labels->MoveTo(hand, cards->HandCentre(row, low), place, seconds);
  }
}

void PaiGowPokerSceneController::RequestFreeChips() { server_->RequestGetMoneyAfterWatchAds(); }

// kept_ is left alone, because the last hand may still lie on the felt when the round's state is
// reset.
void PaiGowPokerSceneController::ResetRoundWidgets() {
  splitValid_ = false;
  helpShown_ = false;
  helpTwo_.clear();
  ApplySettings(settings_);
}

}  // namespace baize

#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"

#include <string>
#include <utility>

#include "engine/world.h"
#include "games/house_poker/dock_hint.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_views.h"
#include "shell/game_identity.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"

namespace baize {

namespace {

using Chips = UltimateHoldemChipView;
using Round = UltimateTexasHoldemRound;
using Action = UltimateTexasHoldemAction;

}  // namespace

HouseBettingRules UltimateTexasHoldemSceneController::Rules(const UltimateTexasHoldemSceneController* table) {
  HouseBettingRules rules;
  rules.anteSpots = 2;  // the blind equals the ante
  for (const int spot : {kTripsSpot, kBadBeatSpot, kSixCardSpot}) {
    rules.sideBets.push_back({.isOn = [table, spot] { return table->SideBetOn(spot); }});
  }
  rules.stepDelay = 0.25;
  rules.rebetDelay = 1;
  return rules;
}

UltimateTexasHoldemSceneController::UltimateTexasHoldemSceneController()
    : HouseBoardTable(GameType::ULTIMATE_TEXAS_HOLDEM, Rules(this), {.adStep = true, .ratePrompt = true}) {}

bool UltimateTexasHoldemSceneController::SideBetOn(int spot) const {
  const UltimateHoldemSettingPanel* settings = widgets_.settings;
  if (settings == nullptr) return true;
  switch (spot) {
    case kTripsSpot: return settings->EnableTrip();
    case kBadBeatSpot: return settings->EnableBadBeat();
    default: return settings->EnableSixCardBet();
  }
}

void UltimateTexasHoldemSceneController::HideButtons() {
  HouseBoardTableScene::HideButtons();
  HideDockHints(widgets_.hints);
}

bool UltimateTexasHoldemSceneController::ShowsHandRank() const {
  return widgets_.settings == nullptr || widgets_.settings->EnableShowHandRank();
}

// The deal and the decisions.

void UltimateTexasHoldemSceneController::RequestDeal(std::span<const Money> stakes) {
  flopShown_ = false;
  riverShown_ = false;
  const Money& ante = stakes[0];
  ExpectBankroll(Bankroll() - ante * 2 - Stake(kTripsSpot) - Stake(kBadBeatSpot) - Stake(kSixCardSpot));
  server_->RequestStartGame(ante, Stake(kTripsSpot), Stake(kBadBeatSpot), Stake(kSixCardSpot));
}

void UltimateTexasHoldemSceneController::OnResponse(PokerDJStartGameModel deal) {
  HoldBackCredited();
  HideButtons();
  StartRoutine(AnimDeal(std::move(deal)));
}

engine::Routine UltimateTexasHoldemSceneController::AnimDeal(PokerDJStartGameModel deal) {
  if (widgets_.cards != nullptr) co_await widgets_.cards->AnimDeal(std::move(deal));
  co_await PlayStreet(Offer({widgets_.check, widgets_.bet3, widgets_.bet4}, {.trail = widgets_.playSpot}));
}

// The markers show only in the game's own edition: there alone the hint button offers them, and
// the advice follows the offer.
auto UltimateTexasHoldemSceneController::Offer(std::vector<engine::Button*> buttons, BoardStreet street)
    -> BoardStreet {
  if (!Utility::IsAllInOneApp()) buttons.push_back(widgets_.hint);
  street.offer = std::move(buttons);
  street.offeredAfter = kHint;
  street.offered = [this] { ShowHint(); };
  return street;
}

// In the game's own edition, with hints on: a marker over each button the advice names.
void UltimateTexasHoldemSceneController::ShowHint() {
  HideDockHints(widgets_.hints);
  if (!DockHintsOffered(widgets_.settings)) return;
  const Action advice = server_->Hint();
  switch (server_->Round()) {
    case Round::PreFlop:
      ShowDockHints(widgets_.hints,
                    advice == Action::Raise ? std::vector{widgets_.bet4, widgets_.bet3} : std::vector{widgets_.check});
      break;
    case Round::Flop: ShowDockHints(widgets_.hints, {advice == Action::Raise ? widgets_.bet2 : widgets_.check}); break;
    case Round::River: ShowDockHints(widgets_.hints, {advice == Action::Call ? widgets_.call : widgets_.fold}); break;
    default: break;
  }
}

void UltimateTexasHoldemSceneController::OnClickBet(int antes) {
  if (!server_->Offers(antes)) return;
  const Money ante = server_->GetAnteMoney();
  const bool laid = LayHandBet(ante * antes, [this, &ante, antes] {
    if (widgets_.chips != nullptr) widgets_.chips->AddPlay(ante, antes);
  });
  if (laid) server_->RequestBet(antes);
}

// The server has moved on to the decision the street asks: with the flop shown, or the board.
void UltimateTexasHoldemSceneController::OnResponse(BoardStreetAnswer street) {
  HoldBackCredited();
  StartRoutine(AnimStreet(server_->Round() == Round::River, std::move(street.userHandRank)));
}

// The labels count nothing in the statistics: the hand's end counts its category once.
engine::Routine UltimateTexasHoldemSceneController::AnimStreet(bool river, CardHand hand) {
  // The street counts as shown from its turn: no decision comes before the turn ends.
  (river ? riverShown_ : flopShown_) = true;
  UltimateHoldemCardView& cards = *widgets_.cards;
  const auto decisions = river ? std::vector{widgets_.fold, widgets_.call} : std::vector{widgets_.check, widgets_.bet2};
  co_await PlayStreet(
      Offer(decisions, {.turn = [&cards, river] { return river ? cards.AnimTurnRiver() : cards.AnimTurnFlop(); },
                        .shown = kStreetShown,
                        .hand = ShowsHandRank() ? std::optional(hand) : std::nullopt,
                        .lit = kHandLit}));
}

// The hand is over: nothing of it reaches the next one.
void UltimateTexasHoldemSceneController::ResetRoundWidgets() {
  HouseBoardTableScene::ResetRoundWidgets();
  DismissLabels();
  if (widgets_.result != nullptr) widgets_.result->HideAll();
}

}  // namespace baize

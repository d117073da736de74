/*
 * Turns a board poker table's felt nodes into card, chip, sign and label views, and plays the
 * server's answers back on them as coroutines. The builders find nodes by name; the playback
 * methods reach the views through pointers that stay null for widgets a table lacks, hence the
 * null checks. A hand passes through PlayStreet up to an offer, then ends in PlayShowdown or
 * EndFold, which both close with EndRound. The royalCounted_ flag lasts until the next
 * ResetRoundWidgets and keeps one royal flush from being counted twice.
 */
#include "games/house_poker/house_board_table_scene.h"

#include <string>
#include <utility>

#include "games/house_poker/house_card_view.h"
#include "games/house_poker/house_class_pay_table.h"
#include "shell/money_run_animation.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/setting_panel.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"

namespace baize {

using engine::Node;

void HouseBoardTableScene::PlaceCards(HouseCardView& cards, const Node& felt, const BoardCardPlaces& places) {
  cards.holePos.position = felt.Require(places.shoe).LocalPosition();
  cards.trapPos.position = felt.Require(places.pile).LocalPosition();
  if (places.dealRotation) cards.dealRotation = *places.dealRotation;
  // Joins row, index and suffix: user, 1 and an empty suffix name the node user1. Board nodes
  // below take no suffix.
  const auto at = [&felt, &places](const char* row, int i) {
    return &felt.Require(row + std::to_string(i) + places.suffix);
  };
  HouseCardView::Spots spots{.user0 = at(places.user, 0),
                             .user1 = at(places.user, 1),
                             .dealer0 = at(places.dealer, 0),
                             .dealer1 = at(places.dealer, 1),
                             .board = {}};
  for (int i = 0; i < cards.Layout().boardCards; ++i) spots.board.push_back(&felt.Require("board" + std::to_string(i)));
  cards.SetSpots(spots);
}

void HouseBoardTableScene::LayChips(HouseChipView& chips, Node& felt, const BoardChipPlaces& places,
                                    std::vector<Spot> spots, std::initializer_list<const char*> printed) {
  chips.SetPlayerAnchor(&felt.Require(places.player));
  chips.SetDealerAnchor(&felt.Require(places.dealer));
  chips.SetJackpotAnchors(&felt.Require(places.winPlaces), &felt.Require(places.dealer));
  // Reads the spots before KeepSpots takes them by move below; with the two swapped, the chip view
  // could get no spots.
  for (const Spot& spot : spots) chips.AddSpot(spot.name, felt.Require(spot.node), spot.sideBet);
  for (const char* print : printed) {
    if (auto* tap = felt.Require(print).GetComponent<engine::Button>()) tap->SetInteractable(false);
  }
  KeepSpots(felt, std::move(spots));
  LayTrail(felt, kTrailOrbit);
}

Node& HouseBoardTableScene::SidePayTableNode(Node& table) {
  Node& node = Node::Instantiate(table, "kit/PayoutPanel", "payout");
  node.SetProperty("maxHeight", 480);
  node.SetLocalPosition({-700, 85, 0});  // clear of the screen's left edge
  return node;
}

BaseMiscController& HouseBoardTableScene::AddSideBetSigns(Node& felt, bool push) {
  for (const char* part : {"winLabel", "winText", "noWin", "noWinText", "winPanel", "winAmount", "stakeLabel"}) {
    felt.Require(part).SetSize({0, 0});
  }
  BaseMiscController::Parts parts{.moneyWinPanel = &felt.Require("winPanel"),
                                  .moneyWinText = &felt.Require("winAmount").AddComponent<MoneyRunAnimation>(),
                                  .noWinObject = &felt.Require("noWin"),
                                  .winText = &felt.Require("winText"),
                                  .loseText = &felt.Require("noWinText")};
  if (push) {
    for (const char* part : {"push", "pushText"}) felt.Require(part).SetSize({0, 0});
    parts.pushObject = &felt.Require("push");
    parts.pushText = &felt.Require("pushText");
  }
  return felt.AddComponent<BaseMiscController>(parts, kSignsFade);
}

HandRankItem& HouseBoardTableScene::AddHandLabel(Node& ui, const char* name, engine::Vec3 rest, float slide,
                                                 const char* color) {
  Node& label = Node::Instantiate(ui, "kit/Pill", name);
  if (color != nullptr) label.SetProperty("textColor", std::string(color));
  // The label starts slide units from rest on x: resting at 100 with a slide of 300, it enters
  // from 400.
  auto& item = label.AddComponent<HandRankItem>(engine::Vec3{rest.x + slide, rest.y, 0}, rest);
  label.SetActive(false);
  return item;
}

TableFrame HouseBoardTableScene::BuildFrame(const std::string& title, BaseSettingPanel& settings) {
  TableFrame frame =
      BuildTableFrame(GetWorld(), {.title = title, .trayChips = kWideTrayChips, .jackpot = PokerJackpot(Game())});
  // The tap keeps a reference to settings, so the panel has to live as long as the icon.
  if (Node* icon = frame.bar->Find("settings")) OnPartTap(*icon, [&settings] { settings.Show(); });
  // Under the bar's speed icon, as at the other tables, clear of the pay table.
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {800, 380, 0}, SpeedIconTap::Steps, false));
  return frame;
}

void HouseBoardTableScene::ResetTableWidgets() {
  DismissLabels();
  if (ResultBanner() != nullptr) ResultBanner()->HideAllImmediately();
  if (signs_ != nullptr) signs_->Reset();
}

void HouseBoardTableScene::ResetRoundWidgets() {
  HousePokerTableScene::ResetRoundWidgets();
  royalCounted_ = false;
}

void HouseBoardTableScene::ReadTableSettings() {
  if (SettingsPanel() != nullptr) SettingsPanel()->Reset();
}

void HouseBoardTableScene::ShowDecisions(std::vector<engine::Button*> shown) {
  HideButtons();
  for (engine::Button* button : shown) {
    if (button != nullptr) button->GetNode().SetActive(true);
  }
  SetReady();
}

engine::Routine HouseBoardTableScene::PlayStreet(BoardStreet street) {
  TrailTo(street.trail);
  if (street.turn) co_await street.turn();
  if (street.shown > 0) co_await Wait(street.shown);
  co_await AnimWinJackpotPoker(std::move(street.jackpot));
  // Without a hand the lit pause is skipped too, not only the label.
  if (street.hand) {
    if (HandCards() != nullptr) HandCards()->ShowHighestCardPlayer(*street.hand, true);
    if (street.lit > 0) co_await Wait(street.lit);
    NamePlayer(*street.hand);
  }
  // An empty offer ends here: the buttons aren't touched, the table isn't set ready and offered
  // isn't called.
  if (street.offer.empty()) co_return;
  ShowDecisions(std::move(street.offer));
  if (!street.offered) co_return;
  if (street.offeredAfter > 0) co_await Wait(street.offeredAfter);
  street.offered();
}

engine::Routine HouseBoardTableScene::EndFold(bool won) {
  DismissTrail();
  if (userHand_ != nullptr) userHand_->Dismiss();
  HideButtons();
  Reveal();
  if (chips_ != nullptr) chips_->ResetBet();
  if (HandCards() != nullptr) co_await HandCards()->AnimMoveAllCardToPot();
  // Comes after the awaited sweep, so the round isn't closed before the card routine finishes; won
  // is the caller's, as no hands are compared here.
  EndRound({.won = won, .folded = true});
}

void HouseBoardTableScene::NamePlayer(const CardHand& hand) {
  if (userHand_ != nullptr) userHand_->ShowPokerHandRank(hand.handRank, Game(), false, false);
}

// Hands below a royal flush are passed as counted at each call, because only a royal sets the
// flag. A royal shown twice in one hand passes true the first time and false the second. Without a
// label the flag stays as it was.
void HouseBoardTableScene::NameCountingRoyal(const CardHand& hand, bool threeCard) {
  if (userHand_ == nullptr) return;
  userHand_->ShowPokerHandRank(hand.handRank, Game(), !royalCounted_, threeCard);
  if (hand.handRank >= CardHandRank::ROYAL_FLUSH_RANK) royalCounted_ = true;
}

engine::Routine HouseBoardTableScene::NameDealer(CardHand hand, double lit, double named, bool threeCard) {
  if (HandCards() != nullptr) HandCards()->ShowHighestCardDealer(hand);
  if (lit > 0) co_await Wait(lit);
  if (dealerHand_ != nullptr) dealerHand_->ShowPokerHandRank(hand.handRank, Game(), false, threeCard);
  co_await Wait(named);
}

SideBetStage HouseBoardTableScene::ClassBetShow(int flowSpot, HouseClassPayTable* pays, size_t row,
                                                const SideBetTexts& texts, bool lightsLoss, bool alone) {
  SideBetStage stage = WithTexts(SideBetShow(flowSpot), texts);
  // Given a pay table, a win lights the row; a loss reaches LightClass only with lightsLoss, and
  // then with won false. The stage holds the bare pays pointer, so the pay table must outlive it.
  stage.lightRow = [pays, row, lightsLoss, alone](bool won) {
    if (pays != nullptr && (won || lightsLoss)) pays->LightClass(row, won, alone);
  };
  return stage;
}

engine::Routine HouseBoardTableScene::PlayShowdown(BoardShowdownResult result, BoardShowdown steps) {
  const bool threeCard = boardCards_ != nullptr && boardCards_->Layout().threeCardHands;
  if (steps.before > 0) co_await Wait(steps.before);
  // The last index is one below the card count: 4 on a five-card board, 2 on a three-card one.
  if (boardCards_ != nullptr) boardCards_->TurnBoard(boardCards_->Layout().boardCards - 1);
  if (steps.lastShown > 0) co_await Wait(steps.lastShown);
  if (boardCards_ != nullptr) boardCards_->ShowHighestCardPlayer(result.userHandRank, true);
  NameCountingRoyal(result.userHandRank, threeCard);
  if (steps.trailGoes) DismissTrail();
  if (steps.named > 0) co_await Wait(steps.named);
  co_await AnimWinJackpotPoker(std::move(steps.jackpot));

  // Only starts the flips and returns; the second card waits kDealerTurnGap after the first, so
  // turned has to cover both before the dealer's hand is lit.
  if (boardCards_ != nullptr) boardCards_->ShowDealerCard();
  if (steps.turned > 0) co_await Wait(steps.turned);
  if (steps.beforeDealer) co_await steps.beforeDealer();
  co_await NameDealer(result.dealerHandRank, steps.lit, steps.dealerNamed, threeCard);
  // Compares the hand ranks alone, not the result: a pair of kings against a pair of nines still
  // gets the tie pause, although one side wins.
  if (result.userHandRank.handRank == result.dealerHandRank.handRank && steps.tie > 0) co_await Wait(steps.tie);
  if (steps.outcome) co_await steps.outcome(result);
  if (steps.shown > 0) co_await Wait(steps.shown);

  DismissLabels();
  // A push counts as not won here, yet its chips still go to the player below, with won passed as
  // false.
  const bool won = result.compareResult == CardHandCompareResult::Win;
  // A table's own clear replaces the sweep, the chip move and Reveal, so it has to show the booked
  // wins itself.
  if (steps.clear) {
    co_await steps.clear();
  } else {
    if (boardCards_ != nullptr) boardCards_->MoveAllCardToPot();
    if (chips_ != nullptr && result.compareResult != CardHandCompareResult::Lose) chips_->MoveAllChipToUser(won);
    Reveal();
  }
  if (ResultBanner() != nullptr) ResultBanner()->HideAll();
  // The default clearing awaits nothing, so this pause is the time its movements get before the
  // round ends.
  if (steps.closing > 0) co_await Wait(steps.closing);
  EndRound({.won = won, .folded = false});
}

}  // namespace baize

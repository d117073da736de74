/*
 * Keeps a list of named spots and hands each call made by name to that spot's own stack, with
 * chips no stake bought held in a list apart. Wins are paid before chips are moved, because a
 * payout adds to what the later move carries away.
 */
#include "tablekit/house_chip_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace baize {

void HouseChipView::AddSpot(std::string name, engine::Node& anchor, bool sideBet) {
  if (HasSpot(name)) throw std::logic_error("a bet spot named twice: " + name);
  // Each spot is held by pointer, so a BetSpot reference stays good when a later AddSpot makes the
  // list grow.
  spots_.push_back({std::move(name), std::make_unique<BetSpot>(*this, anchor), sideBet});
}

bool HouseChipView::HasSpot(std::string_view name) const {
  return std::any_of(spots_.begin(), spots_.end(), [name](const NamedSpot& s) { return s.name == name; });
}

BetSpot& HouseChipView::Spot(std::string_view name) const {
  for (const NamedSpot& s : spots_) {
    if (s.name == name) return *s.spot;
  }
  throw std::logic_error("no bet spot named " + std::string(name));
}

void HouseChipView::AddChipWin(std::vector<Win> wins) { StartRoutine(AnimAddChipWin(std::move(wins)), "wins"); }

engine::Routine HouseChipView::AnimAddChipWin(std::vector<Win> wins) {
  for (const Win& win : wins) {
    if (win.amount > 0) co_await Spot(win.spot).Pay(win.amount);
    // The pause also follows the last win, so two wins add 0.4 seconds of pauses at speed 1.
    co_await engine::Seconds(Scaled(kWinStep));
  }
}

engine::Routine HouseChipView::PaySideBet(std::string_view spot, Money win) {
  if (win <= 0) co_return;
  co_await Spot(spot).Pay(win, listAdditionalWinPos_.empty() ? listTransJackPot_ : listAdditionalWinPos_);
}

engine::Routine HouseChipView::PayUnstaked(Money win, Money unit, std::vector<engine::Node*> places) {
  if (win <= 0) co_return;
  // Places given by the caller come first, then the additional win places, then the jackpot ones.
  if (places.empty()) places = listAdditionalWinPos_.empty() ? listTransJackPot_ : listAdditionalWinPos_;
  co_await AddChipWinSidebet(win, unit, &unstaked_, std::move(places));
}

void HouseChipView::MoveUnstakedToPlayer(float time) {
  if (!unstaked_.empty()) MoveListChipToUser(unstaked_, true, time, {}, true);
}

void HouseChipView::MoveSpotTo(std::string_view spot, bool toPlayer) {
  if (toPlayer) {
    Spot(spot).SweepToPlayer(true);
  } else {
    Spot(spot).SweepToDealer();
  }
}

void HouseChipView::MoveAllChipToDealer() {
  BaseChipController::MoveAllChipToDealer();
  // Forgetting comes after the base class's move, which may still need the chips.
  for (NamedSpot& s : spots_) s.spot->Forget();
}

void HouseChipView::ResetBet() {
  for (NamedSpot& s : spots_) s.spot->Forget();
  unstaked_.clear();
}

// Builds a new list at each call, so it reflects the side spots' chips at that moment.
ChipStack HouseChipView::UpdateListSideBetChip() {
  ChipStack chips;
  for (const NamedSpot& s : spots_) {
    if (s.sideBet) chips.insert(chips.end(), s.spot->Chips().begin(), s.spot->Chips().end());
  }
  return chips;
}

}  // namespace baize

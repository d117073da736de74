/*
 * Plays the steps that the street tables share, from the stakes leaving the bankroll to the pause
 * after a win. A street's routine runs through timed waits and ends by calling back to offer the
 * next decision.
 */
#include "games/house_poker/street_play_scene.h"

#include <algorithm>
#include <utility>

#include "tablekit/trail_controller.h"

namespace baize {

Money StreetPlayScene::ExpectStakes(std::span<const Money> stakes, int mainBets) {
  const Money ante = StakeAt(stakes, 0);
  // With stakes of 10, 5 and 5 and three main bets, 30 + 5 + 5 = 40 leaves the expected bankroll.
  Money taken = ante * mainBets;
  for (size_t spot = 1; spot < stakes.size(); ++spot) taken += stakes[spot];
  ExpectBankroll(Bankroll() - taken);
  return ante;
}

void StreetPlayScene::PlayDeal(engine::Routine deal) {
  ShowHandMoney();
  HideButtons();
  StartRoutine(std::move(deal));
}

void StreetPlayScene::OfferStreet(int street, bool wake) {
  if (street >= 0 && static_cast<size_t>(street) < streetPlaces_.size()) {
    if (wake && Trail() != nullptr) Trail()->GetNode().SetActive(true);
    TrailTo(streetPlaces_[static_cast<size_t>(street)]);
  }
  ShowDecisions();
  SetReady();
}

engine::Routine StreetPlayScene::PlayStreet(double laid, engine::Routine show, double shown,
                                            std::function<void()> offer) {
  co_await Wait(laid);
  co_await show;
  co_await Wait(shown);
  if (offer) offer();
}

engine::Routine StreetPlayScene::ShowPaidHand(CardHand hand, bool won, bool rowLost, HandPauses pauses, bool alone) {
  // Read before the hand is moved away on the next line.
  const int value = hand.handRank;
  co_await ShowPlayerHand(std::move(hand), won, handLabel_, pauses, [this, value, rowLost, alone] {
    if (pays_ == nullptr) return;
    pays_->ShowHighlight(value, rowLost, alone);
    if (!alone) pays_->ScrollToTop();
  });
}

double StreetPlayScene::WinWait(const Money& win, const Money& ante, double perAnte, double most) {
  // The floor of 1 keeps a zero ante from dividing by zero. A win of 50 on 10 is 5 antes, so 0.5
  // each gives 2.5 seconds unless `most` is lower.
  const double antes = win.ToDouble() / std::max(1.0, ante.ToDouble());
  return std::min(most, perAnte * antes);
}

}  // namespace baize

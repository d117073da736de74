#include "games/house_poker/street_play_scene.h"

#include <algorithm>
#include <utility>

#include "tablekit/trail_controller.h"

namespace baize {

void StreetPlayScene::PlayDeal(engine::Routine deal) {
  ShowHandMoney();
  HideButtons();
  StartRoutine(std::move(deal));
}

void StreetPlayScene::OfferStreet(std::span<const engine::Node* const> places, int street, bool wake) {
  if (street >= 0 && static_cast<size_t>(street) < places.size()) {
    if (wake && Trail() != nullptr) Trail()->GetNode().SetActive(true);
    TrailTo(places[static_cast<size_t>(street)]);
  }
  ShowDecisions();
  SetReady();
}

double StreetPlayScene::WinWait(const Money& win, const Money& ante, double perAnte, double most) {
  const double antes = win.ToDouble() / std::max(1.0, ante.ToDouble());
  return std::min(most, perAnte * antes);
}

}  // namespace baize

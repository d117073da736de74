// StreetPlayScene: the base of the house poker tables whose hand is seen a card a street and paid
// on a fixed table (Bonus Six, and through StreetTableScene Let It Ride and Mississippi Stud). On
// HousePokerTableScene it holds the steps of a street those tables play alike: the deal's answer
// played back, a street's decisions offered at its place, and a win's wait by its size.
//
// How to use it: derive ClosedHandTable<Table, Server, Widgets, StreetPlayScene> (or a
// StreetTable); start the deal's play-back with PlayDeal and offer each street with OfferStreet.
#pragma once

#include <span>

#include "engine/node.h"
#include "engine/routine.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "shell/money.h"

namespace baize {

class StreetPlayScene : public HousePokerTableScene {
 protected:
  using HousePokerTableScene::HousePokerTableScene;

  // The deal's answer: the stakes shown as taken, the betting buttons gone, then `deal` played.
  void PlayDeal(engine::Routine deal);
  // A street's decisions offered: the trail at that street's place among `places` (shown again
  // first when `wake`, after a deal that dismissed it), the buttons shown and taking taps.
  void OfferStreet(std::span<const engine::Node* const> places, int street, bool wake = false);
  // A larger win stays longer: `perAnte` seconds for each ante it is worth, up to `most`.
  static double WinWait(const Money& win, const Money& ante, double perAnte, double most);
};

}  // namespace baize

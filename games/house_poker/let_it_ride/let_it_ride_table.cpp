// The Let It Ride table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"
#include "games/house_poker/let_it_ride/let_it_ride_views.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using Chips = LetItRideChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.a = 94, .b = 94, .step = 0};
constexpr float kSixCardSlide = 83;  // half a card and its gap: the six stay centred on the five's place

}  // namespace

void LetItRideSceneController::BuildWidgets() {
  // A chip on the ante lands on all three bets.
  std::vector<Spot> bets;
  for (const char* bet : Chips::kBets) bets.push_back({bet, std::string(bet) + "Spot", 0});
  const TableFelt laid = LayStreetFelt(widgets_, kTemplate, "letItRide", &LetItRideCardView::SpotsOf, bets, {}, kTrail,
                                       LetItRideMainRows());
  for (int i = 0; i < LetItRideServer::kSpots; ++i) widgets_.betTrans[i] = &laid.felt.Require(bets[i].node);
  widgets_.cards->xDiffMoveListCardToLeft = kSixCardSlide;
  // The settings push the chosen bonus tables to the pays.
  const TableFrame frame =
      BuildStreetFrame(widgets_, laid, "house_poker/LetItRideSettings", "Let It Ride", "Confirm bets",
                       std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet});
  widgets_.withdraw = AddDecision(frame, "withdraw", "Pull bet 1", false, [this] { OnClickWithdraw(); });
  AddDecision(frame, "letItRide", "Let it ride", true, [this] { OnClickContinue(); });
  HouseFeltPrint(laid.felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, *widgets_.chips, frame);
}

FeltPrintText LetItRideSceneController::FeltPrint() {
  using Server = LetItRideServer;
  const int lowest = Server::kLowestPayingPair;
  // Spot 0 stays; the others come back: bets 1 and 2 of three.
  const std::string back = "Bets 1 and " + std::to_string(Server::kSpots - 1);
  const std::string last = std::to_string(Server::kSpots);
  return {
      .title = house_print::Pays(house_print::Sentence(house_print::HandWord(lowest)) + " or better", Server::kTensPay),
      .lines = {back + " can come back, bet " + last + " stays"}};
}

}  // namespace baize

namespace baize::games {

void BuildLetItRideTable(engine::Node& root) {
  engine::Node::Create(root, "letItRideTable").AddComponent<LetItRideSceneController>();
}

}  // namespace baize::games

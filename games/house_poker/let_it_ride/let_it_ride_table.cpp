// The Let It Ride table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include "games/house_poker/let_it_ride/let_it_ride_table.h"

#include <string>
#include <vector>

#include "cards/side_bets.h"
#include "engine/world.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"
#include "games/house_poker/let_it_ride/let_it_ride_views.h"
#include "tablekit/table_frame.h"

namespace baize {

namespace {

using engine::Node;
using Chips = LetItRideChipView;

// The marker stands still right of the ring, between it and the next: circling, it would cross the
// spot's pill and label.
constexpr ClosedHandTableScene::TrailOrbit kTrail{.a = 94, .b = 94, .step = 0};
constexpr float kSixCardSlide = 83;  // half a card and its gap: the six stay centred on the five's place

}  // namespace

void LetItRideSceneController::BuildWidgets() {
  const TableFelt laid = LayFelt(GetWorld(), kTemplate, "letItRide");
  Node& felt = laid.felt;

  // Cards, then chips over them, in the felt's own space so its anchors are their places.
  auto& cards = Node::Create(felt, "cards").AddComponent<LetItRideCardView>();
  cards.SetSpots(LetItRideCardView::SpotsOf(felt));
  LayCardPiles(cards, felt);
  cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  cards.xDiffMoveListCardToLeft = kSixCardSlide;
  widgets_.cards = &cards;

  // A chip on the ante lands on all three bets.
  auto& chips = Node::Create(felt, "chips").AddComponent<Chips>();
  std::vector<Spot> spots;
  for (int i = 0; i < LetItRideServer::kSpots; ++i) {
    spots.push_back({Chips::kBets[i], std::string(Chips::kBets[i]) + "Spot", 0});
    widgets_.betTrans[i] = &felt.Require(spots.back().node);
  }
  spots.push_back({Chips::kThreeCard, "threeCardSpot", 1, true});
  spots.push_back({Chips::kSixCard, "sixCardSpot", 2, true});
  LaySpots(chips, felt, std::move(spots), kTrail);
  widgets_.chips = &chips;
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::Push);
  widgets_.payTable = &AddPayTable<ThreeCardBonusPayoutTable>(felt, LetItRideMainRows());

  widgets_.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
  widgets_.result = &AddResultPanel(laid.ui);
  // No dealer's hand here: the player's hand loses on its own.
  widgets_.result->SetLoseText("You lose");

  // The settings, behind the bar's settings icon; they push the chosen bonus tables to the pays.
  auto& settings =
      Node::Instantiate(laid.top, "house_poker/LetItRideSettings", "settings")
          .AddComponent<BaseSettingPanel>(std::vector<TableSwitch>{TableSwitch::SixCardBet, TableSwitch::ThreeCardBet});
  widgets_.payTable->FollowSettings(settings);
  widgets_.settings = &settings;

  const TableFrame frame =
      BuildFrame("Let It Ride", settings,
                 {.confirmAnte = "Confirm bets",
                  .first = {.name = "ThreeCard", .enter = "Three-card bet", .skip = "No three-card"},
                  .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  widgets_.withdraw = AddDecision(frame, "withdraw", "Pull bet 1", false, [this] { OnClickWithdraw(); });
  widgets_.letItRide = AddDecision(frame, "letItRide", "Let it ride", true, [this] { OnClickContinue(); });
  HouseFeltPrint(felt, nullptr, [] { return FeltPrint(); });
  FinishTable(*server_, chips, frame);
}

FeltPrintText LetItRideSceneController::FeltPrint() {
  using Server = LetItRideServer;
  const int lowest = Server::kLowestPayingPair;
  const std::string last = std::to_string(Server::kSpots);
  std::string back;
  for (int spot = 1; spot < Server::kSpots; ++spot) {
    back += (spot == 1 ? "Bets " : spot + 1 == Server::kSpots ? " and " : ", ") + std::to_string(spot);
  }
  return {.title = house_print::Pays(house_print::Sentence(house_print::HandWord(lowest)) + " or better",
                                     PayOf(Server::LetItRidePayTable(), lowest)),
          .lines = {back + " can come back, bet " + last + " stays"}};
}

}  // namespace baize

namespace baize::games {

void BuildLetItRideTable(engine::Node& root) {
  engine::Node::Create(root, "letItRideTable").AddComponent<LetItRideSceneController>();
}

}  // namespace baize::games

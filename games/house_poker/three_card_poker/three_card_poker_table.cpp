// The Three Card Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"
#include "games/house_poker/three_card_poker/three_card_poker_views.h"

namespace baize {

void ThreeCardPokerSceneController::BuildWidgets() {
  auto& settings =
      LayTable({.name = "threeCardPoker",
                .spots = {{Chips::kAnte, "anteSpot", 0},
                          {Chips::kPlay, "playSpot"},
                          {Chips::kPairPlus, "pairPlusSpot", 1, true},
                          {Chips::kSixCard, "sixCardSpot", 2, true}},
                .signs = SideBetSigns::FlyingAmount,
                .handBet = "playSpot",
                .settings = "house_poker/ThreeCardPokerSettings",
                .switches = {TableSwitch::SixCardBet, TableSwitch::ThreeCardBet, TableSwitch::ShowCardAfterFold},
                .title = "Three Card Poker",
                .texts = {.confirmAnte = "Confirm ante",
                          .first = {.name = "PairPlus", .enter = "Pair plus", .skip = "No pair plus"},
                          .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}},
                .decisions = {FoldButton([this] { OnClickFold(); }),
                              StakeButton(&widgets_.play, "play", "Play", [this] { OnClickPlay(); })},
                .deal = &ThreeCardPokerServer::RequestStartGame});
  // The settings push the chosen six-card and pair plus tables to the pays.
  widgets_.payTable->FollowSettings(settings);
}

FeltPrintText ThreeCardPokerSceneController::FeltPrint() {
  using Server = ThreeCardPokerServer;
  // The ante bonus's best pay is its first, as its pays run best first.
  const int top = Server::kAnteBonusPays[0].second;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAt, true)),
          .lines = {"Ante bonus pays up to " + PaysText(top)}};
}

}  // namespace baize

namespace baize::games {

void BuildThreeCardPokerTable(engine::Node& root) {
  engine::Node::Create(root, "threeCardPokerTable").AddComponent<ThreeCardPokerSceneController>();
}

}  // namespace baize::games

// The Crazy Four Poker table's widgets, made from the kit's templates and its own felt, with every
// part bound to its handler.
#include <string>

#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"
#include "games/house_poker/crazy_four/crazy_four_views.h"
#include "games/house_poker/house_felt_print.h"
#include "games/house_poker/house_poker_tables.h"

namespace baize {

namespace {

constexpr float kSixCardSlide = 50;  // the six clear of the pays on the left and of the hand names on the right

}  // namespace

void CrazyFourPokerSceneController::BuildWidgets() {
  // A chip on the ante lands on the super bonus too.
  auto& settings =
      LayTable({.name = "crazyFourPoker",
                .spots = {{Chips::kAnte, "anteSpot", 0},
                          {Chips::kSuperBonus, "superBonusSpot", 0},
                          {Chips::kPlay, "playSpot"},
                          {Chips::kQueenUp, "queenUpSpot", 1, true},
                          {Chips::kSixCard, "sixCardSpot", 2, true}},
                .handBet = "playSpot",
                .settings = "house_poker/CrazyFourPokerSettings",
                .switches = {TableSwitch::QueenUpBet, TableSwitch::SixCardBet, TableSwitch::ShowCardAfterFold},
                .title = "Crazy Four Poker",
                .texts = {.confirmAnte = "Confirm ante",
                          .first = {.name = "QueenUp", .enter = "Queen Up", .skip = "No Queen Up"},
                          .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}},
                .decisions = {FoldButton([this] { OnClickFold(); }),
                              StakeButton(&widgets_.raise1, "raise1", "Raise", [this] { OnClickBetFlop(1); }),
                              StakeButton(&widgets_.raise3, "raise3", "Raise 3x", [this] { OnClickBetFlop(3); })},
                .deal = &CrazyFourPokerServer::RequestStartGame,
                .dealAntes = 2});  // the super bonus is one more ante
  // The settings push the chosen six-card table to the pays.
  widgets_.payTable->FollowSettings(settings);
  const engine::Node& felt = *widgets_.cards->GetNode().Parent();
  widgets_.cards->sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
  widgets_.cards->xDiffMoveListCardToLeft = kSixCardSlide;
}

FeltPrintText CrazyFourPokerSceneController::FeltPrint() {
  using Server = CrazyFourPokerServer;
  return {.title = house_print::DealerQualifies(house_print::HandWord(Server::kDealerQualifiesAbove + 1)),
          .lines = {"Raise " + std::to_string(Server::kBigRaise) + "x with " +
                    house_print::HandWord(Server::k3xAbove + 1) + " or better"}};
}

}  // namespace baize

namespace baize::games {

void BuildCrazyFourPokerTable(engine::Node& root) {
  engine::Node::Create(root, "crazyFourPokerTable").AddComponent<CrazyFourPokerSceneController>();
}

}  // namespace baize::games

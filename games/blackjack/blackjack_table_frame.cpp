/*
 * Builds the furniture that blackjack tables share: the cloth on the table layer, the kit's frame
 * around it, and the stakes pill with its caption on the game layer. The scene gets them back in
 * one BlackjackFrame, whose stakes and cloth are plain pointers to world nodes and so hold only
 * while those nodes live.
 */
#include "games/blackjack/blackjack_table_frame.h"

#include <string>
#include <utility>

#include "shell/game_identity.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

constexpr float kStakesX = 800;
constexpr float kStakesY = 215;

}  // namespace

BlackjackFrame BuildBlackjackFrame(engine::World& world, GameType game, JackpotFactory jackpot, bool settingsIcon) {
  using engine::Node;
  Node& cloth = Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
  BlackjackFrame built{.frame = BuildTableFrame(world, {.title = std::string(Utility::GetGameNameFromGameType(game)),
                                                        .trayChips = {kBlackjackFirstChip, 25, 100, 500, 1000},
                                                        .jackpot = std::move(jackpot),
                                                        .freeChipsOnBankroll = false,
                                                        .settingsIcon = settingsIcon})};
  // The caption stands 55 units from the pill in y: 215 + 55 puts it at 270, so moving the
  // constants moves both.
  Node& betCaption = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/FeltText", "betCaption");
  betCaption.SetProperty("text", std::string("On the table"));
  betCaption.SetProperty("dim", true);
  betCaption.SetLocalPosition({kStakesX, kStakesY + 55, 0});
  Node& betPill = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/Pill", "bet");
  betPill.SetProperty("money", true);
  betPill.SetLocalPosition({kStakesX, kStakesY, 0});
  built.cloth = &cloth;
  // The money panel is bound to the pill's "text" part.
  built.stakes = &betPill.AddComponent<UserMoneyPanel>("text");
  return built;
}

}  // namespace baize

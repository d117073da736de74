/*
 * Sets up the shared table scene as the classic game, with its own felt, server and statistics
 * page. Play itself runs in the base scene and the server, and the side bets use the base's
 * handling.
 */
#include "games/blackjack/classic/blackjack_scene_controller.h"

#include "engine/node.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/classic/blackjack_layout.h"
#include "games/blackjack/classic/blackjack_server.h"
#include "online/server_data_key.h"
#include "stats/stat_controller.h"

namespace baize {

// The empty waits keep each default of BlackjackWaits, and the base's last argument is left out,
// so its default applies as well.
BlackjackSceneController::BlackjackSceneController()
    : BlackjackTableScene(GameType::BLACKJACK, {.layout = ClassicBlackjackLayout(),
                                                .jackpotKey = ServerDataKey::Blackjack,
                                                .resultsByPot = false,
                                                .noBlackjackText = "No Blackjack",
                                                .dealerBlackjackText = "Blackjack",
                                                .noMatchText = "No Match dealer",
                                                .waits = {}}) {}

// The scene passes itself as the server's listener. The game type and the rules come from
// BlackjackServer's default arguments.
std::unique_ptr<BaseGameServerBlackjack> BlackjackSceneController::CreateServer(engine::World& world) {
  return std::make_unique<BlackjackServer>(world, *this);
}

StatReporter::StatReportBlackjack& BlackjackSceneController::Reporter() const { return StatController::Blackjack(); }

namespace games {
void BuildBlackjackTable(engine::Node& root) { root.AddComponent<BlackjackSceneController>(); }
}  // namespace games

}  // namespace baize

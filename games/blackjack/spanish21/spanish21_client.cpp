#include "games/blackjack/spanish21/spanish21_client.h"

#include "engine/node.h"
#include "games/blackjack/spanish21/spanish21_layout.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "online/server_data_key.h"
#include "stats/stat_controller.h"

namespace baize {

Spanish21Cllient::Spanish21Cllient()
    : BlackjackTableScene(GameType::SPANISH21, {.layout = Spanish21Layout(),
                                                .jackpotKey = ServerDataKey::Spanih21,
                                                .resultsByPot = true,
                                                .noBlackjackText = "No Blacjack",
                                                .dealerBlackjackText = "Blacjack"}) {}

std::unique_ptr<BaseGameServerBlackjack> Spanish21Cllient::CreateServer(engine::World& world) {
  return std::make_unique<Spanish21Server>(world, *this);
}

StatReporter::StatReportBlackjack& Spanish21Cllient::Reporter() const { return StatController::Spanish21(); }

namespace games {
void BuildSpanish21Table(engine::Node& root) { root.AddComponent<Spanish21Cllient>(); }
}  // namespace games

}  // namespace baize

#include "games/blackjack/spanish21/spanish21_client.h"

#include "engine/node.h"
#include "games/blackjack/spanish21/spanish21_layout.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "online/server_data_key.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

BlackjackWaits Spanish21Waits() {
  BlackjackWaits w;
  w.afterDeal = 1.4;
  w.beforeSideBets = 1;
  w.after213 = 0;
  w.afterLabel = 0.75;
  w.peekLead = 0;
  w.naturalAfter = 0.65;
  w.insured = 0.5;
  w.insurancePeek = 2.35;
  w.dealerBlackjack = 0.85;
  w.insurancePaid = 0.75;
  w.insuranceSwept = 0.6;
  w.insuranceClear = 0.5;
  w.insuranceLost = 0.5;
  w.hit = 2;
  w.doubled = 0.75;
  w.holeCard = 0.9;
  w.dealerLabel = 1;
  w.dealerCard = 0.6;
  w.shownOnly = 0.9;
  // A pause of one to 1.3 after each card, the last too.
  w.pauseByTotal = false;
  w.drawPause = 1;
  w.drawJitter = 0.3;
  w.beforeResults = 0.5;
  w.cleanUpLead = 1;
  return w;
}

}  // namespace

Spanish21Cllient::Spanish21Cllient()
    : BlackjackTableScene(GameType::SPANISH21, {.layout = Spanish21Layout(),
                                                .jackpotKey = ServerDataKey::Spanih21,
                                                .resultsByPot = true,
                                                .noBlackjackText = "No Blacjack",
                                                .dealerBlackjackText = "Blacjack",
                                                .noMatchText = "No Match The Dealer bonus",
                                                .waits = Spanish21Waits()}) {}

std::unique_ptr<BaseGameServerBlackjack> Spanish21Cllient::CreateServer(engine::World& world) {
  return std::make_unique<Spanish21Server>(world, *this);
}

StatReporter::StatReportBlackjack& Spanish21Cllient::Reporter() const { return StatController::Spanish21(); }

namespace games {
void BuildSpanish21Table(engine::Node& root) { root.AddComponent<Spanish21Cllient>(); }
}  // namespace games

}  // namespace baize

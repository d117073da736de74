/*
 * Sets up the Spanish 21 table by handing the shared blackjack scene its felt, texts and pauses,
 * and by overriding which server and which statistics it uses. The play itself runs in the base
 * scene, which reaches this game's parts through the two overrides.
 */
#include "games/blackjack/spanish21/spanish21_client.h"

#include "engine/node.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/spanish21/spanish21_layout.h"
#include "games/blackjack/spanish21/spanish21_server.h"
#include "online/server_data_key.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

// Starts from the defaults of BlackjackWaits, so a pause not set here keeps the family's value.
BlackjackWaits Spanish21Waits() {
  BlackjackWaits w;
  w.afterDeal = 1.4;
  w.beforeSideBets = 0;
  w.beforeLabel = 0;
  w.naturalEnd = 0.65;
  w.matchLead = 1;
  w.afterLabel = 0.75;
  w.aceLead = 1;
  w.peekLead = 0.5;
  w.peek = 1.85;
  w.peekBlackjack = 2.2;
  w.noBlackjack = 0.85;
  w.beforeButtons = 0.5;
  w.insured = 0.5;
  w.insuranceLead = 0.5;
  w.insurancePeek = 1.85;
  w.dealerBlackjack = 0.5;
  w.insurancePaid = 0.75;
  w.insuranceSwept = 0.6;
  w.insuranceClear = 0.5;
  w.insuranceLost = 0.5;
  w.hitCard = 1.35;
  w.hit = 0.65;
  w.doubled = 0.75;
  // The split hands' cards take 2.7 of the three seconds, and the first hand lights up 0.25 later.
  w.split = 0.55;
  w.standMove = 0.3;
  w.hitMove = 0.25;
  w.doubleMove = 0.5;
  w.surrenderMove = 0.25;
  w.holeCard = 0.9;
  w.dealerLabel = 1;
  w.dealerCard = 0.6;
  w.shownOnly = 0.9;
  // A pause of one to 1.3 after each card, the last too.
  w.pauseByTotal = false;
  w.drawPause = 1;
  w.drawJitter = 0.3;
  w.bustSwept = 1;
  w.beforeResults = 0.5;
  w.cleanUpLead = 1;
  w.shuffleNoticeScaled = false;
  return w;
}

}  // namespace

// Designated initializers must follow the order in which the options struct declares its fields,
// so a new option has to go in at its declared place.
Spanish21Cllient::Spanish21Cllient()
    : BlackjackTableScene(GameType::SPANISH21, {.layout = Spanish21Layout(),
                                                .jackpotKey = ServerDataKey::Spanih21,
                                                .resultsByPot = true,
                                                .noBlackjackText = "No Blacjack",
                                                .dealerBlackjackText = "Blacjack",
                                                .noMatchText = "No Match The Dealer bonus",
                                                .waits = Spanish21Waits()}) {}

// The server gets this table by reference as its listener, so the table must outlive any use the
// server makes of it.
std::unique_ptr<BaseGameServerBlackjack> Spanish21Cllient::CreateServer(engine::World& world) {
  return std::make_unique<Spanish21Server>(world, *this);
}

StatReporter::StatReportBlackjack& Spanish21Cllient::Reporter() const { return StatController::Spanish21(); }

namespace games {
// Takes only the root node, so a caller can build the table without knowing its class.
void BuildSpanish21Table(engine::Node& root) { root.AddComponent<Spanish21Cllient>(); }
}  // namespace games

}  // namespace baize

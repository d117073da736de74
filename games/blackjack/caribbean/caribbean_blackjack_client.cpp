/*
 * Sets up the shared blackjack table scene for the Caribbean game and plays out its poker bet on
 * screen. The constructor hands the base scene its layout, texts, waits and bet panel, and the
 * overrides supply the server, the statistics page and the pay table. The poker bet reaches
 * PlaySideBet already settled, as a kind and a multiple of the stake. The routine decides no pay:
 * it ranks the cards again only to choose which of them to light.
 */
#include "games/blackjack/caribbean/caribbean_blackjack_client.h"

#include <string>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "cards/sprite_card.h"
#include "engine/node.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/caribbean/caribbean_blackjack_layout.h"
#include "games/blackjack/caribbean/caribbean_blackjack_server.h"
#include "games/blackjack/caribbean/caribbean_pay_table.h"
#include "online/server_data_key.h"
#include "shell/hand_texts.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

// Waits of PlaySideBet alone. A win takes 0.5 + 1.2 + 1.0 + 0.6 = 3.3 of them, a push or a loss
// skips kPokerPaid and takes 2.3; the highlight and the chips' pay are awaited on top.
constexpr double kPokerLead = 0.5;
constexpr double kPokerLit = 1.2;  // the five cards lit and named, before the pay
constexpr double kPokerPaid = 1.0;
constexpr double kPokerAfter = 0.6;

BlackjackWaits CaribbeanWaits() {
  // Starts from the family's defaults, so a wait not set here keeps its value from BlackjackWaits.
  BlackjackWaits w;
  w.afterDeal = 1.6;
  w.beforeSideBets = 0;
  w.beforeLabel = 0.3;
  w.aceLead = 1;
  w.bustSwept = 0.5;
  w.bustRing = 0.5;
  w.naturalEnd = 0.65;
  w.peekLead = 0.5;
  w.peek = 1.85;
  w.peekBlackjack = 2.2;
  w.noBlackjack = 0.85;
  w.beforeButtons = 0.5;
  w.insured = 0.5;
  w.insuranceLead = 0.5;
  w.insurancePeek = 1.85;
  w.hitCard = 1.35;
  w.hit = 0.65;
  w.doubled = 0.75;
  w.split = 0.55;
  w.standMove = 0.3;
  w.hitMove = 0.25;
  w.doubleMove = 0.5;
  w.holeCard = 0.6;
  w.dealerLabel = 1;
  w.dealerCard = 0.6;
  w.pauseByTotal = false;
  w.drawPause = 0.7;
  w.drawJitter = 0.3;
  w.beforeResults = 0.5;
  w.cleanUpLead = 1;
  return w;
}

// Of the five poker cards, those that make the hand: the pair of a pair, the top card of a high
// card, every card of a straight or better.
std::vector<SpriteCard*> MakingCards(const std::vector<SpriteCard*>& five) {
  // The ranker works on card ids, so the sprites become ids first and the ids it picks are matched
  // back to sprites at the end.
  std::vector<int> ids;
  for (const SpriteCard* card : five) ids.push_back(card->ID());
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(ids);
  return BlackjackCardView::Among(five, CardHandRanker::GetHighestCards(ids, hand));
}

}  // namespace

CaribbeanBlackjackClient::CaribbeanBlackjackClient()
    : BlackjackTableScene(
          GameType::CARIBBEAN_BLACKJACK,
          {.layout = CaribbeanBlackjackLayout(),
           .jackpotKey = ServerDataKey::CaribbeanBlackjack,
           .resultsByPot = true,
           .noBlackjackText = "No Blackjack",
           .dealerBlackjackText = "Blackjack",
           .noMatchText = "No poker win",
           .settingsRead = BlackjackSettingsRead::None,
           .insuranceAsksWholeBet = true,
           .dealerShownUnlessAllBust = true,
           .waits = CaribbeanWaits()},
          {.sideBets = {{.enterText = "Bet Poker", .skipText = "No Poker", .chosenOnSlider = true, .alwaysOn = true}},
           .hasRebet = false,
           .hasSettings = false,
           .jackpot = PokerJackpot(GameType::CARIBBEAN_BLACKJACK)}) {}

std::unique_ptr<BaseGameServerBlackjack> CaribbeanBlackjackClient::CreateServer(engine::World& world) {
  return std::make_unique<CaribbeanBlackjackServer>(world, *this);
}

StatReporter::StatReportBlackjack& CaribbeanBlackjackClient::Reporter() const {
  return StatController::CaribbeanBlackjack();
}

// PlaySideBet casts the scene's pay table to CaribbeanPayTable without a check, so the type added
// here and that cast must change together.
PayoutPanelController& CaribbeanBlackjackClient::AddPayTable(engine::Node& node) {
  return node.AddComponent<CaribbeanPayTable>(90.0F, 600.0F);
}

// The poker hand's five cards lit and named, its row, then its chips: paid, pushed back or lost.
engine::Routine CaribbeanBlackjackClient::PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake) {
  const Widgets& w = GetWidgets();
  // A reference into r, read again after each wait: the response must outlive the routine.
  const BlackjackSideBetSettled& poker = r.sideBets[static_cast<size_t>(which)];
  const int spot = kSideSpots[which];
  w.strip->MoveTrailToSpot(spot);
  co_await Wait(kPokerLead);
  std::vector<SpriteCard*> five;
  // Only the dealer's first card counts. Every card of both pots is then added, which makes five
  // only while each hand still holds just its two dealt cards.
  if (!w.cards->DealerHand().empty()) five.push_back(w.cards->DealerHand().front());
  for (const int pot : {CaribbeanBlackjackServer::kHand2, CaribbeanBlackjackServer::kHand1}) {
    for (SpriteCard* card : w.cards->Hand(pot)) five.push_back(card);
  }
  co_await w.cards->HighLight(MakingCards(five), poker.returns > 1);
  const std::string name = Utility::GetRankStringFromInt(poker.kind, true);
  // returns includes the stake, so the win is one stake less: a flush at 7 to 1 returns 8, and a
  // stake of 10 wins 70. On a loss this would be minus the stake, so it is used only where returns
  // is above 1.
  const Money win = stake * (poker.returns - 1);
  if (poker.returns > 1) {
    w.strip->ShowTextWin(name);
    static_cast<CaribbeanPayTable&>(*w.payTable).HighLight(poker.kind, poker.returns);
    SideBetWon(win);
  } else if (poker.returns == 1) {
    // A push names its hand on the win plate; the notice says the stake comes back.
    w.strip->ShowTextWin(name);
    // The notice is timed by the same kPokerLit as the wait below, multiplied here by Speed().
    Dealer("Poker bet push", static_cast<float>(kPokerLit * Speed()));
  } else {
    w.strip->ShowNoWinObject(name, true);
  }
  co_await Wait(kPokerLit);
  if (poker.returns > 1) {
    co_await w.chips->PaySideBet(spot, win);
    w.strip->ShowTempWinObject(win);
    w.strip->ShowWinPanel();
    w.strip->UpdateWinPanelMoney(win);
    co_await Wait(kPokerPaid);
  }
  // The two flags part three cases: a win passes true and true, a push true and false, a loss
  // false and false.
  w.chips->SweepSideBet(spot, poker.returns >= 1, poker.returns > 1);
  SideStakeSettled(which);
  if (poker.returns >= 1) {
    // The whole return, stake included: 80 for that flush, and the bare 10 on a push.
    Shown(stake * poker.returns);
  } else {
    ShowHandMoney();
  }
  w.cards->UnHighLight();
  w.strip->HideSideBetResult();
  if (poker.returns > 1) w.strip->HideWinPanel();
  co_await Wait(kPokerAfter);
}

namespace games {
void BuildCaribbeanBlackjackTable(engine::Node& root) { root.AddComponent<CaribbeanBlackjackClient>(); }
}  // namespace games

}  // namespace baize

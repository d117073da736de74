// PokerWarGameController: the Poker War table. The betting between hands is the house flow: an
// ante, then the perfect-match bet asked (skip deals at once), no rebet; both stakes are stored as
// the last bets, and a hand without the side bet keeps the older one. The server books every stake
// and win when it decides; the table plays its answers back: the deal, the trade (which needs two
// antes in the bankroll, its own and room for a raise), the raise (one ante), then the dealer's
// cards, the perfect match by its pay table, the comparison and the banner. The balance label
// holds each booked win back until its step shows it, so leaving the table at any moment loses
// nothing, and leaving at a decision forfeits what lies on the felt.
#pragma once

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/baccarat_war/house_card_table.h"
#include "games/baccarat_war/poker_war/poker_war_server.h"
#include "games/baccarat_war/poker_war/poker_war_views.h"
#include "games/baccarat_war/row_pay_table.h"

namespace baize {

// The widgets of the table, made from its template in Awake.
struct PokerWarWidgets : ClosedHandWidgets<PokerWarCardView, PokerWarChipController, RowPayTable> {
  engine::Button* trade = nullptr;  // kept out of the decisions after a trade
};

class PokerWarGameController : public HouseCardTable<PokerWarGameController, PokerWarServer, PokerWarWidgets>,
                               public PokerWarListener {
 public:
  static constexpr const char* kTemplate = "tables/PokerWar";
  static constexpr const char* kNoMatches = "No matches";

  // Pauses of the play-back, seconds at speed 1.
  // From a trade's or a raise's chips to its show, the same at every speed.
  static constexpr double kChipsLaid = 1;
  static constexpr double kBeforeTurn = 0.45;
  static constexpr double kNoSideBet = 0.5;
  static constexpr double kAfterSideBet = 1.5;
  static constexpr double kBeforeLabel = 1.95;
  static constexpr double kLabelToSound = 0.5;
  static constexpr double kResultShown = 1.5;
  static constexpr double kChipsGone = 0.95;

  PokerWarGameController();

  // The player's decisions, as the buttons call them.
  void OnClickTrade();
  void OnClickStand();
  void OnClickRaise();

 protected:
  // No second trade.
  bool DecisionShown(const engine::Button& button) const override;

  void OnResponse(PokerWarDealResponse response) override;
  void OnResponse(PokerWarTradeResponse response) override;
  void OnResponse(PokerWarResultResponse response) override;

 private:
  void BuildWidgets() override;
  // The hand waits for a stand or a raise.
  bool Deciding() const { return server_->GetCurrentRound() != PokerWarRound::None; }

  engine::Routine AnimStartGame(PokerWarDealResponse deal);
  engine::Routine AnimTrade(PokerWarTradeResponse trade);
  engine::Routine AnimEndGame(PokerWarResultResponse result);
  engine::Routine AnimPerfectMatch(const PokerWarResultResponse& result);
};

}  // namespace baize

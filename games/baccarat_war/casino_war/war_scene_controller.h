// WarGameController: the Casino War table. The betting between hands is the kit's house flow:
// the ante, then the tie bet asked about and staked in chips; no rebet, no fee, and only the ante
// stored as the last bet, the tie bet's last-bet button opening on it as well. The server books
// what each request decides; the table plays the answers back: the deal (the ante settled on
// unequal cards, the tie bet on equal ones, only revealed here), then at equal cards war, through
// the flow's bankroll test, or surrender. The balance label holds each booked win back until its
// step shows it, so closing the table at any moment loses nothing.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/baccarat_war/casino_war/war_server.h"
#include "games/baccarat_war/casino_war/war_views.h"
#include "games/baccarat_war/house_card_table.h"
#include "games/baccarat_war/row_pay_table.h"

namespace baize {

struct WarWidgets : ClosedHandWidgets<WarCardView, WarChipView, RowPayTable> {
  engine::Button* war = nullptr;
};

class WarGameController : public HouseCardTable<WarGameController, WarServer, WarWidgets>, public WarListener {
 public:
  static constexpr const char* kTemplate = "tables/CasinoWar";
  static constexpr const char* kTieWin = "Tie Win";
  static constexpr const char* kNoTie = "No Tie";
  // The pay table's rows, in order.
  enum class PayRow { HigherCard, TieBet, WarWon, WarTied, Surrender };

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kDealt = 1;
  static constexpr double kEqualNamed = 0.5;
  static constexpr double kWarLaid = 1;
  static constexpr double kBeforeName = 0.45;
  static constexpr double kNamed = 2.45;
  static constexpr double kNameGone = 0.25;
  static constexpr double kWinChips = 1.25;
  static constexpr double kLoseShown = 1.15;
  static constexpr double kSwept = 0.95;

  WarGameController();

  void OnClickWar();
  void OnClickSurrender();

 protected:
  void Awake() override;

  // The ante's last bet opens both spots; only the ante is stored.
  std::vector<Money> InitialRemembered() const override;
  bool StoresSideBets() const override { return false; }

  void OnResponse(WarDealResponse response) override;
  void OnResponse(WarEndResponse response) override;
  void OnResponse(WarSurrenderResponse response) override;

 private:
  void BuildWidgets() override;

  engine::Routine AnimStartGame(WarDealResponse deal);
  engine::Routine AnimTieBet(const WarDealResponse& deal);
  engine::Routine AnimWar(WarEndResponse end);
  engine::Routine AnimSurrender(WarSurrenderResponse surrender);
  // A surrender ends lost, whatever the tie bet won; a settled hand won when the round paid.
  engine::Routine AnimEndGame(WarEndGameType outcome, Money winMoney);
};

}  // namespace baize

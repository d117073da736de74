// The Poker War table's widgets, made from the kit's templates and its own felt, with every part
// bound to its handler.
#include <vector>

#include "games/baccarat_war/poker_war/poker_war_scene_controller.h"
#include "games/baccarat_war/war_tables.h"

namespace baize {

// The felt comes first, since the cards, chips, side-bet signs and pay table are all put on it.
// The frame is made from the same laid table, and the decisions need that frame, so they follow it
// and FinishTable closes the build.
void PokerWarGameController::BuildWidgets() {
  using T = PokerWarPerfectMatchType;
  constexpr int kPayTableWidth = 620;  // wide enough for the longest row's name
  const TableFelt laid =
      LayTable("pokerWar", {.title = "Perfect match pays " + PaysText(PokerWarServer::RateOf(T::PerfectBothCard)),
                            .lines = {"Dealer's higher card counts", "Equal ranks push"}});
  engine::Node& felt = laid.felt;
  // One player spot is enough: AnimTradeCard deals the new card to the same spot 0 that the spent
  // card leaves. The dealer's two spots are the rows 0 and 1 that AnimStartGame deals to.
  AddCards(felt).SetSpots({.player = {&felt.Require("userCard0")},
                           .dealer = {&felt.Require("dealerCard0"), &felt.Require("dealerCard1")},
                           .board = {}});
  AddChips(felt, {{Chips::kAnte, "anteSpot", 0},
                  {Chips::kPerfectMatch, "perfectMatchSpot", kSideBetSpot, true},
                  {Chips::kTrade, "tradeSpot"},
                  {Chips::kRaise, "raiseSpot"}});
  widgets_.misc = &AddSideBetMisc(felt, SideBetSigns::FlyingAmount);
  // Pays are read from the server's rates, so the rows follow any change there; a rate of 5 would
  // read "5 to 1".
  const auto pays = [](T type) { return RowPayTable::ToOne(PokerWarServer::RateOf(type)); };
  // A row's position here is the index that RowPayTable's Item and Light take, so moving a row
  // changes which one an index lights.
  widgets_.payTable = &AddRowPayTable(felt, "Perfect match",
                                      {{"Perfect match both cards", pays(T::PerfectBothCard)},
                                       {"Match both cards", pays(T::BothCard)},
                                       {"Perfect match one card", pays(T::PerfectOneCard)},
                                       {"Match one card", pays(T::OneCard)},
                                       {"No match", "Lose"}});
  widgets_.payTable->SetWidth(kPayTableWidth);

  const TableFrame frame =
      AddFrame(laid, "resultLabel", "Poker War",
               {.confirmAnte = "Confirm ante",
                .first = {.name = "PerfectMatch", .enter = "Perfect match", .skip = "No perfect match, deal"}});
  // Only the trade button is kept in widgets_. The handlers capture this, so they must not run
  // after the controller is gone.
  widgets_.trade = AddDecision(frame, "trade", "Trade", false, [this] { OnClickTrade(); });
  AddDecision(frame, "stand", "Stand", false, [this] { OnClickStand(); });
  AddDecision(frame, "raise", "Raise", true, [this] { OnClickRaise(); });
  FinishTable(frame);
}

}  // namespace baize

namespace baize::games {

void BuildPokerWarTable(engine::Node& root) { AddTableTo<PokerWarGameController>(root, "pokerWarTable"); }

}  // namespace baize::games

// StreetTableScene: the base of the house poker tables whose five cards lie in one row and whose
// hand is decided street by street, each decision turning a card, beside a three-card and a
// six-card bonus (Let It Ride, Mississippi Stud). On HousePokerTableScene it holds what those
// tables do alike: the betting rules with both bonuses switched in the settings, the deal's bonus
// stakes kept for their shows until the hand's end, and the felt and frame they lay alike.
//
// How to use it: derive StreetTable<Table, Server, Widgets>; in BuildWidgets lay the felt with
// LayStreetFelt, then the frame with BuildStreetFrame, then add the decisions.
#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/node.h"
#include "games/house_poker/house_poker_table_scene.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "tablekit/house_betting_flow.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/table_frame.h"

namespace baize {

class StreetTableScene : public HousePokerTableScene {
 public:
  // The flow's spots of the bonuses.
  static constexpr int kThreeCardSpot = 1;
  static constexpr int kSixCardSpot = 2;

  // The flow with both bonuses asked in turn when switched on, without pauses between its steps.
  static HouseBettingRules BonusRules(GameType game);

 protected:
  using HousePokerTableScene::HousePokerTableScene;

  // The deal's stakes: the ante's returned, the bonuses' kept for their shows.
  Money KeepStakes(std::span<const Money> stakes);
  const Money& ThreeCardStake() const { return threeCardStake_; }
  const Money& SixCardStake() const { return sixCardStake_; }

  // The felt from its template and on it, in this order: the row's card view at the spots the
  // game reads from the felt, with its piles and the bonus card's place (sixCardPos); the chip view
  // with the main spots, both bonuses' and the hand's spots; the side-bet signs; the pay table of
  // the five's rows over both bonus tables; the hand label and the result panel, whose loss names
  // no dealer.
  template <class W>
  TableFelt LayStreetFelt(W& w, const char* feltTemplate, const char* name,
                          HouseRowCardView::Spots (*cardSpots)(const engine::Node& felt), std::vector<Spot> mainSpots,
                          const std::vector<Spot>& handSpots, TrailOrbit orbit, const MainPayRows& rows) {
    using Cards = std::remove_pointer_t<decltype(w.cards)>;
    using Chips = std::remove_pointer_t<decltype(w.chips)>;
    const TableFelt laid = LayFelt(GetWorld(), feltTemplate, name);
    engine::Node& felt = laid.felt;
    // Cards, then chips over them, in the felt's own space so its anchors are their places.
    auto& cards = engine::Node::Create(felt, "cards").AddComponent<Cards>();
    cards.SetSpots(cardSpots(felt));
    LayCardPiles(cards, felt);
    cards.sixCardPos.position = felt.Require("sixCardPos").LocalPosition();
    w.cards = &cards;
    auto& chips = engine::Node::Create(felt, "chips").AddComponent<Chips>();
    mainSpots.push_back({Chips::kThreeCard, "threeCardSpot", kThreeCardSpot, true});
    mainSpots.push_back({Chips::kSixCard, "sixCardSpot", kSixCardSpot, true});
    mainSpots.insert(mainSpots.end(), handSpots.begin(), handSpots.end());
    LaySpots(chips, felt, std::move(mainSpots), orbit);
    w.chips = &chips;
    w.misc = &AddSideBetMisc(felt, SideBetSigns::Push);
    w.payTable = &AddPayTable<std::remove_pointer_t<decltype(w.payTable)>>(felt, rows);
    w.userHand = &AddSlidingHandLabel(felt.Require("userHandLabel"));
    w.result = &AddResultPanel(laid.ui);
    w.result->SetLoseText("You lose");
    return laid;
  }

  // The settings from their template behind the bar's settings icon, pushing the chosen bonus
  // tables to the pays, and the frame with the standard betting buttons, both bonuses' among them.
  template <class W, class... Args>
  TableFrame BuildStreetFrame(W& w, const TableFelt& laid, const char* settingsTemplate, const std::string& title,
                              const char* confirmAnte, Args&&... settingsArgs) {
    using Settings = std::remove_pointer_t<decltype(w.settings)>;
    auto& settings = engine::Node::Instantiate(laid.top, settingsTemplate, "settings")
                         .AddComponent<Settings>(std::forward<Args>(settingsArgs)...);
    w.payTable->FollowSettings(settings);
    w.settings = &settings;
    return BuildFrame(title, settings,
                      {.confirmAnte = confirmAnte,
                       .first = {.name = "ThreeCard", .enter = "Three-card bet", .skip = "No three-card"},
                       .second = {.name = "SixCard", .enter = "Six-card bet", .skip = "No six-card, deal"}});
  }

  // The hand is over: the bonuses' stakes with it.
  void ResetRoundWidgets() override;

 private:
  Money threeCardStake_;
  Money sixCardStake_;
};

// A street table that owns its server and its widgets (see ClosedHandTable).
template <class Table, class GameServer, class GameWidgets>
using StreetTable = ClosedHandTable<Table, GameServer, GameWidgets, StreetTableScene>;

}  // namespace baize

// StreetTableScene: the base of the house poker tables whose five cards lie in one row and whose
// hand is decided street by street, each decision turning a card, beside a three-card and a
// six-card bonus (Let It Ride, Mississippi Stud). On StreetPlayScene it holds what those
// tables do alike: the betting rules with both bonuses switched in the settings, the deal's bonus
// stakes kept for their shows until the hand's end, the felt and frame they lay alike, and both
// bonuses' shows on the five.
//
// How to use it: derive StreetTable<Table, Server, Widgets>, whose card view is a StreetCardView
// and whose pay table a ThreeCardBonusPayoutTable; in BuildWidgets lay the felt with
// LayStreetFelt, then the frame with BuildStreetFrame, then add the decisions.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/side_bets.h"
#include "engine/node.h"
#include "games/house_poker/street_card_view.h"
#include "games/house_poker/street_play_scene.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "stats/base_stat_reporter.h"
#include "tablekit/house_betting_flow.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/side_bet_payout_panels.h"
#include "tablekit/table_frame.h"

namespace baize {

class StreetTableScene : public StreetPlayScene {
 public:
  // The flow's spots of the bonuses.
  static constexpr int kThreeCardSpot = 1;
  static constexpr int kSixCardSpot = 2;

  // The flow with both bonuses asked in turn when switched on, without pauses between its steps,
  // and a chip on the ante landing on `anteSpots` bets.
  static HouseBettingRules BonusRules(GameType game, int anteSpots = 1);

  // The six-card show's pauses after its lead-in, seconds at speed 1: the card dealt, the six lit,
  // the hand logged.
  static constexpr double kSixCardDealt = 0.65;
  static constexpr double kSixCardLit = 0.5;
  static constexpr double kSixCardLogged = 0.25;

  // How a table shows its three-card bonus, seconds at speed 1: the pause at its spot before the
  // hand lights, or while it lights (lightAtOnce); whether another win of the answer waits for its
  // own show, so that only this bonus's is revealed (laterWin); whether the pay table goes dark
  // after; and the last pause.
  struct ThreeCardSteps {
    double start = 0;
    bool lightAtOnce = false;
    bool laterWin = false;
    bool darkensPays = false;
    double end = 0;
  };
  // How a table shows its six-card bonus: the pause at its spot before the banner and labels go,
  // the lost stake's way to the dealer, whether the bonus card and the light go before the trail
  // does, and the last pause (none at 0).
  struct SixCardSteps {
    double start = 0;
    double toDealer = 0;
    bool cardToPile = false;
    double end = 0;
  };

 protected:
  using StreetPlayScene::StreetPlayScene;

  // The deal's stakes: the bonuses' kept for their shows, the bankroll expected to fall by them and
  // `mainBets` antes (ExpectStakes), the ante returned.
  Money KeepStakes(std::span<const Money> stakes, int mainBets);
  const Money& ThreeCardStake() const { return threeCardStake_; }
  const Money& SixCardStake() const { return sixCardStake_; }

  // The felt from its template (LayRowFelt): the row's card view at the spots the game reads from
  // the felt, with the bonus card's place (sixCardPos); the chip view with the main spots, both
  // bonuses' and the hand's spots; the side-bet signs; the pay table of the five's rows over both
  // bonus tables; the hand label and the result panel.
  template <class W>
  TableFelt LayStreetFelt(W& w, const char* feltTemplate, const char* name,
                          HouseRowCardView::Spots (*cardSpots)(const engine::Node& felt), std::vector<Spot> mainSpots,
                          const std::vector<Spot>& handSpots, TrailOrbit orbit, const MainPayRows& rows) {
    mainSpots.push_back({"threeCard", "threeCardSpot", kThreeCardSpot, true});
    mainSpots.push_back({"sixCard", "sixCardSpot", kSixCardSpot, true});
    mainSpots.insert(mainSpots.end(), handSpots.begin(), handSpots.end());
    const TableFelt laid =
        LayRowFelt(w, feltTemplate, name, cardSpots, std::move(mainSpots), orbit, SideBetSigns::Push, rows);
    w.cards->sixCardPos.position = laid.felt.Require("sixCardPos").LocalPosition();
    cards_ = w.cards;
    pays_ = w.payTable;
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

  // The three-card bonus, when staked, named `name` (its biggest win told to `reporter`): the
  // trail at its spot, the hand lit among the five, the named show, the lights out.
  engine::Routine PlayThreeCardBonus(ThreeCardBetResult result, std::string name, ThreeCardSteps steps,
                                     StatReporter::BaseStatReporter& reporter);
  // The six-card bonus on the five and one more card, when staked: the banner and labels gone, the
  // card dealt, the six's best lit and logged as the player's best hand, then the named show.
  engine::Routine PlaySixCardOnFive(SixCardBonusResult result, SixCardSteps steps);
  // The hand's close once its five are out, seconds at speed 1: the jackpot booked with the answer,
  // the three-card bonus when it is shown here (`threeCard`), the table's show of the main bets
  // (`main`), the six-card bonus, every booked win shown, `rest` (none at 0), then the hand's end
  // with `pile` for the cards to settle.
  struct HandClose {
    PokerJackpotWin jackpot{};
    std::function<engine::Routine()> threeCard{};
    std::function<engine::Routine()> main{};
    SixCardBonusResult sixCard{};
    SixCardSteps six{};
    double rest = 0;
    double pile = 0;
    RoundEnd end{};
  };
  engine::Routine PlayHandClose(HandClose close);
  // A bonus's chips have left the felt, just before the flow settles its spot.
  virtual void BonusChipsLeft(int /*spot*/) {}

  // The hand is over: the bonuses' stakes with it.
  void ResetRoundWidgets() override;

 private:
  std::function<void()> AfterChipsLeft(int spot, std::function<void()> settle);

  Money threeCardStake_;
  Money sixCardStake_;
  StreetCardView* cards_ = nullptr;
  ThreeCardBonusPayoutTable* pays_ = nullptr;
};

// A street table that owns its server and its widgets (see ClosedHandTable).
template <class Table, class GameServer, class GameWidgets>
using StreetTable = ClosedHandTable<Table, GameServer, GameWidgets, StreetTableScene>;

}  // namespace baize

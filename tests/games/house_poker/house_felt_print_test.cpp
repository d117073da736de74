// The felt print of every house poker table: its words hold the pays its server pays and the
// dealer's rule it plays, and a setting that changes a rule changes the print, also on the felt.
#include "games/house_poker/house_felt_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/world.h"
#include "games/house_poker/bonus_six/bonus_six_scene_controller.h"
#include "games/house_poker/boston5/boston5_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_scene_controller.h"
#include "games/house_poker/caribbean_stud/caribbean_stud_views.h"
#include "games/house_poker/crazy_four/crazy_four_scene_controller.h"
#include "games/house_poker/high_card_flush/high_card_flush_scene_controller.h"
#include "games/house_poker/jubilee_draw/jd_scene_controller.h"
#include "games/house_poker/let_it_ride/let_it_ride_scene_controller.h"
#include "games/house_poker/mississippi_stud/mis_stud_scene_controller.h"
#include "games/house_poker/three_card_holdem/three_card_holdem_scene_controller.h"
#include "games/house_poker/three_card_poker/three_card_poker_scene_controller.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_scene_controller.h"
#include "tablekit/setting_panel.h"
#include "tablekit/table_settings.h"
#include "tests/cards/card_names.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

using testing::C;

// Each line starts after a newline, so a search can hit a phrase in the title or in a line, but
// not one broken over two lines.
std::string Text(const FeltPrintText& print) {
  std::string text = print.title;
  for (const std::string& line : print.lines) text += "\n" + line;
  return text;
}

// Expected pays go through PaysText, so the cases give numbers and leave the wording to that one
// function.
std::string Pays(int64_t win, int64_t stake = 1) { return PaysText(win, stake); }

// What a hand of these cards pays, to 1, by the server's own scoring.
int ThreeCardAnteBonus(std::vector<int> ids) {
  return ThreeCardPokerServer::AnteBonusMultiple(ThreeCardPokerServer::ThreeCardHand(ids).handRank);
}

// Where a case builds its words from a server constant or from scored cards, a pay changed at the
// server alone makes the search fail. Words typed out by hand, such as those of BonusSix, do not
// move with the server.
TEST(HouseFeltPrint, EachTablePrintsThePaysItsServerPays) {
  using CrazyFour = CrazyFourPokerServer;
  // Gives the net win to 1, with -1 for a lost stake. The vector parameter lets the calls pass a
  // braced list.
  const auto letItRide = [](std::vector<int> five) { return LetItRideServer::kPays.OfCards(five); };
  struct Case {
    const char* table;
    FeltPrintText print;
    std::vector<std::string> holds;
  };
  // C takes ranks from 2 to 14, the ace being 14, so 14, 13, 12 of one suit is the highest
  // straight flush and stands for the top ante bonus. Boston5 subtracts the tie's units from the
  // win's to get what a win adds, and sets that against the tie's units: units of 5 and 2, say,
  // would go in as 3 against 2.
  const std::vector<Case> cases = {
      {"ThreeCardPoker",
       ThreeCardPokerSceneController::FeltPrint(),
       {"Ante bonus pays up to " + Pays(ThreeCardAnteBonus({C(14, 's'), C(13, 's'), C(12, 's')}))}},
      {"CaribbeanStud",
       CaribbeanStudSceneController::FeltPrint(/*powerPlay=*/true),
       {"Power play pays " + Pays(PokerStudServer::kPowerPlayMultiple)}},
      {"CrazyFourPoker",
       CrazyFourPokerSceneController::FeltPrint(),
       {"Raise " + std::to_string(CrazyFour::kBigRaise) + "x with a pair of aces or better"}},
      {"LetItRide",
       LetItRideSceneController::FeltPrint(),
       {"A pair of tens or better pays " + Pays(letItRide({C(10, 's'), C(10, 'h'), C(2, 'd'), C(5, 'c'), C(8, 's')})),
        "bet " + std::to_string(LetItRideServer::kSpots) + " stays"}},
      {"MisStud",
       MisStudSceneController::FeltPrint(),
       {"Jacks or better pays " + Pays(MisStudServer::kHandPays.OfCards(
                                      std::vector{C(11, 's'), C(11, 'h'), C(2, 'd'), C(5, 'c'), C(8, 's')})),
        "to " + std::to_string(MisStudServer::kMaxStreetBet) + "x"}},
      {"BonusSix", BonusSixSceneController::FeltPrint(), {"on three antes", "Insurance of half the ante"}},
      {"Boston5",
       Boston5SceneController::FeltPrint(),
       {"A win pays " + Pays(Boston5Server::kWinUnits - Boston5Server::kTieUnits, Boston5Server::kTieUnits)}},
      {"JubileeDraw", JdSceneController::FeltPrint(), {"Ante pays " + Pays(1) + " on a straight or better"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_FALSE(c.print.title.empty());
    EXPECT_LE(c.print.lines.size(), 3U);
    // Phrases are searched for one by one, so their order in the print is free, and a missing one
    // is named without hiding the next.
    for (const std::string& part : c.holds) EXPECT_NE(Text(c.print).find(part), std::string::npos) << part;
  }
  // The pays the server really pays at the edges the print names: the ante bonus pays no more
  // than its top, and a pair just below a paying one loses or pushes.
  EXPECT_EQ(ThreeCardAnteBonus({C(9, 's'), C(8, 's'), C(7, 's')}),
            ThreeCardAnteBonus({C(14, 's'), C(13, 's'), C(12, 's')}));
  EXPECT_EQ(letItRide({C(9, 's'), C(9, 'h'), C(2, 'd'), C(5, 'c'), C(8, 's')}), -1);
  // Tens are the top of the push range, one rank under the paying jacks: 0 gives the stake back
  // with no win.
  EXPECT_EQ(MisStudServer::kHandPays.OfCards(std::vector{C(10, 's'), C(10, 'h'), C(2, 'd'), C(5, 'c'), C(8, 's')}), 0);
  // Fives are one rank under the bottom of that range and lose, which marks the lower edge of the
  // printed sixes to tens.
  EXPECT_EQ(MisStudServer::kHandPays.OfCards(std::vector{C(5, 's'), C(5, 'h'), C(2, 'd'), C(9, 'c'), C(8, 's')}), -1);
  EXPECT_NE(Text(MisStudSceneController::FeltPrint()).find("Sixes to tens push"), std::string::npos);
  // The same kind of edge for this table's sixes: they give a factor of 1, while fives give the
  // separate value kLoses.
  EXPECT_EQ(BonusSixServer::kFactors.OfCards(std::vector{C(6, 's'), C(6, 'h'), C(2, 'd'), C(9, 'c'), C(8, 's')}), 1);
  EXPECT_EQ(BonusSixServer::kFactors.OfCards(std::vector{C(5, 's'), C(5, 'h'), C(2, 'd'), C(9, 'c'), C(8, 's')}),
            BonusSixServer::kLoses);
  EXPECT_NE(Text(BonusSixSceneController::FeltPrint()).find("A pair of sixes or better"), std::string::npos);
}

// The hand the print names qualifies the dealer at the server, and the hand just below it does not.
TEST(HouseFeltPrint, TheDealersRuleIsTheHandTheServerQualifies) {
  const auto threeCard = [](std::vector<int> ids) { return ThreeCardPokerServer::ThreeCardHand(ids); };
  struct Case {
    const char* table;
    std::string print;
    const char* hand;
    bool qualifies;
    bool below;
  };
  // The two hands of a row lie on either side of the rule. Jack, ten and eight in mixed suits is
  // the best jack high, because jack, ten and nine would be a straight; threes with an ace are the
  // best pair under fours. CaribbeanStud's server answers the opposite question, so its results
  // are negated. The HighCardFlush hands hold three spades and at most two of another suit, so the
  // spades decide, nine high against eight high.
  const std::vector<Case> cases = {
      {"ThreeCardPoker", ThreeCardPokerSceneController::FeltPrint().title, "queen high",
       ThreeCardPokerServer::IsDealerQualified(threeCard({C(12, 's'), C(7, 'h'), C(2, 'd')}).handRank),
       ThreeCardPokerServer::IsDealerQualified(threeCard({C(11, 's'), C(10, 'h'), C(8, 'd')}).handRank)},
      {"ThreeCardHoldem", ThreeCardHoldemSceneController::FeltPrint().title, "a pair of fours",
       ThreeCardHoldemServer::IsDealerQualified(threeCard({C(4, 's'), C(4, 'h'), C(2, 'd')})),
       ThreeCardHoldemServer::IsDealerQualified(threeCard({C(3, 's'), C(3, 'h'), C(14, 'd')}))},
      {"CaribbeanStud", CaribbeanStudSceneController::FeltPrint({}).title, "ace-king",
       !PokerStudServer::IsNotQualified(std::vector{C(14, 's'), C(13, 'h'), C(4, 'd'), C(3, 'c'), C(2, 's')}),
       !PokerStudServer::IsNotQualified(std::vector{C(14, 's'), C(12, 'h'), C(4, 'd'), C(3, 'c'), C(2, 's')})},
      {"HighCardFlush", HighCardFlushSceneController::FeltPrint().title, "a nine-high three-card flush",
       HighCardFlushServer::IsDealerQualified(HighCardFlushServer::HandOf(
           {C(9, 's'), C(4, 's'), C(2, 's'), C(13, 'h'), C(11, 'h'), C(12, 'd'), C(10, 'c')})),
       HighCardFlushServer::IsDealerQualified(HighCardFlushServer::HandOf(
           {C(8, 's'), C(4, 's'), C(2, 's'), C(13, 'h'), C(11, 'h'), C(12, 'd'), C(10, 'c')}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_NE(c.print.find(std::string("Dealer qualifies with ") + c.hand), std::string::npos) << c.print;
    EXPECT_TRUE(c.qualifies);
    EXPECT_FALSE(c.below);
  }
  // CrazyFour's rule takes a bare rank instead of cards, so it stays out of the table above: 13 is
  // the king and 12 the queen.
  EXPECT_NE(CrazyFourPokerSceneController::FeltPrint().title.find("king high"), std::string::npos);
  EXPECT_TRUE(CrazyFourPokerServer::IsDealerQualified(13));
  EXPECT_FALSE(CrazyFourPokerServer::IsDealerQualified(12));
  EXPECT_NE(UltimateTexasHoldemSceneController::FeltPrint().title.find("with a pair or better"), std::string::npos);
}

TEST(HouseFeltPrint, ThePowerPlaySettingChangesThePrint) {
  // The first check proves that the searched words are the ones the print uses, so the second
  // cannot pass on a misspelt phrase.
  EXPECT_NE(Text(CaribbeanStudSceneController::FeltPrint(/*powerPlay=*/true)).find("Power play"), std::string::npos);
  EXPECT_EQ(Text(CaribbeanStudSceneController::FeltPrint(/*powerPlay=*/false)).find("Power play"), std::string::npos);
}

// On the felt itself: the power-play switch in the settings re-prints the table's cloth at once.
class CaribbeanStudPrintTest : public testing::DrivenTable<CaribbeanStudSceneController> {
 protected:
  engine::Node& Named(engine::Layer layer, std::string_view name) {
    return driver_->GetWorld().LayerRoot(layer).Require(name);
  }
  std::string Lines() { return std::get<std::string>(Named(engine::Layer::Table, "feltPrint").Property("lines")); }
  // Then a frame, which carries the print to the felt's view.
  void SwitchPowerPlay() {
    // The panel's handler is called directly, with no tap and no step to bring the panel up. One
    // call flips the setting, so two restore it.
    Named(engine::Layer::TopUi, "settings").GetComponent<BaseSettingPanel>()->OnClickSwitch(TableSwitch::PowerPlayBet);
    Expect("wait 0.1");
  }
};

TEST_F(CaribbeanStudPrintTest, ThePowerPlaySwitchReprintsTheFelt) {
  Open(GameType::CARIBEAN_POKER, 1000);
  const std::string on = Lines();
  // The table has to open with the power play on; ASSERT stops here otherwise, since the later
  // steps would run the wrong way round.
  ASSERT_NE(on.find(house_print::Pays("Power play", PokerStudServer::kPowerPlayMultiple)), std::string::npos) << on;
  SwitchPowerPlay();
  EXPECT_EQ(Lines().find("Power play"), std::string::npos) << Lines();
  SwitchPowerPlay();
  // Compares the whole text, so the second flip must bring back all the lines and not just the
  // power play.
  EXPECT_EQ(Lines(), on);
}

}  // namespace
}  // namespace baize

// What each table of the family prints on its cloth: the pays and rules its server plays, as they
// reach the felt's print.
#include "tablekit/felt_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "games/baccarat_war/baccarat/baccarat_server.h"
#include "games/baccarat_war/casino_war/war_server.h"
#include "games/baccarat_war/hi_lo/hi_lo_server.h"
#include "games/baccarat_war/poker_war/poker_war_server.h"
#include "games/baccarat_war/red_dog/red_dog_server.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

class BaccaratWarFeltPrint : public testing::DrivenTable<BaseGameScene> {
 protected:
  // The print's title over its lines, as the felt holds them; empty when the felt has no print.
  std::string Printed() const {
    const engine::Node* print = driver_->GetWorld().LayerRoot(engine::Layer::Table).Find("feltPrint");
    if (print == nullptr) return {};
    return std::get<std::string>(print->Property("title")) + "\n" + std::get<std::string>(print->Property("lines"));
  }
};

TEST_F(BaccaratWarFeltPrint, EachTablePrintsThePaysItsServerPays) {
  // The least and the most a right guess multiplies by, over every up card and both guesses.
  Money least = HiLoServer::GetPayOutHigh(2);
  Money most = least;
  for (int point = 2; point <= 12; ++point) {
    for (const Money& factor : {HiLoServer::GetPayOutHigh(point), HiLoServer::GetPayOutLow(point)}) {
      least = std::min(least, factor);
      most = std::max(most, factor);
    }
  }
  // A Player win credits the stake and its pay; a tie with the tie bet credits both stakes, the
  // Player pay and the tie's.
  const int tiePays = BaccaratServer::kTieCredit - 2 - BaccaratServer::kPlayerPays;
  const int four = testing::Cards("4s").front();
  const int six = testing::Cards("6h").front();
  struct Case {
    GameType game;
    std::vector<std::string> holds;
  };
  const Case cases[] = {
      {GameType::BACCARAT, {"Player pays " + PaysText(BaccaratServer::kPlayerPays), "Tie pays " + PaysText(tiePays)}},
      {GameType::WAR, {"Tie pays " + PaysText(WarServer::kTiePays)}},
      {GameType::RED_DOG,
       {"Three of a kind pays " + PaysText(RedDogServer::kTripsPays),
        "spread of one pays " + PaysText(RedDogServer::SpreadPay(RedDogServer::SpreadOf(four, six)))}},
      {GameType::HIGH_LOW, {"Pays \u00d7" + least.ToString() + " to \u00d7" + most.ToString()}},
      {GameType::POKER_WAR,
       {"Perfect match pays " + PaysText(PokerWarServer::RateOf(PokerWarServer::MatchOf(0, 0, 0)))}},
  };
  for (const Case& c : cases) {
    Open(c.game, 1000);
    const std::string printed = Printed();
    ASSERT_FALSE(printed.empty()) << static_cast<int>(c.game) << ": no print on the felt";
    for (const std::string& words : c.holds) {
      EXPECT_NE(printed.find(words), std::string::npos) << printed << "\nlacks: " << words;
    }
  }
}

}  // namespace
}  // namespace baize

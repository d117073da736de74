// What each board table prints on its cloth: the pays its server pays, as they reach the felt.
#include "tablekit/felt_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cards/card_hand_ranker.h"
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_slot_type.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

class BoardFeltPrint : public testing::DrivenTable<BaseGameScene> {
 protected:
  const engine::Node* FeltNode(std::string_view name) const {
    return driver_->GetWorld().LayerRoot(engine::Layer::Table).Find(name);
  }
  std::string Text(std::string_view node, const std::string& property) const {
    const engine::Node* found = FeltNode(node);
    return found == nullptr ? std::string{} : std::get<std::string>(found->Property(property));
  }
  // The print's title over its lines; empty when the felt has no print.
  std::string Printed() const { return Text("feltPrint", "title") + "\n" + Text("feltPrint", "lines"); }
};

// What the server pays a spot on these five cards, to 1.
int PokerBoPays(PokerBoBetSlot slot, std::string_view five) {
  const std::vector<int> cards = testing::Cards(five);
  return PokerBoServer::SpotFactor(slot, cards, CardHandRanker::CalculateHandRankFromListCardID(cards).handRank);
}

// The even-money pay, and whether a triple takes big and small or pays them, as the board settles
// a triple of fives.
TEST_F(BoardFeltPrint, SicBoPrintsItsEvenMoneyPayAndWhatATripleDoesToIt) {
  Open(GameType::SICBO, 1000);
  const std::string printed = Printed();
  const std::vector<SicboBetSlotType> fives = WinningSpots({5, 5, 5});
  const bool tripleWinsBig = std::find(fives.begin(), fives.end(), SicboBetSlotType::BIG) != fives.end();
  for (const std::string& words : {"Big and small pay " + PaysText(WinFactor(SicboBetSlotType::BIG, {4, 5, 6})),
                                   std::string(tripleWinsBig ? "A triple wins them too" : "Both lose to any triple")}) {
    EXPECT_NE(printed.find(words), std::string::npos) << printed << "\nlacks: " << words;
  }
}

// Roulette poker's cloth prints every pay on its spots and its straight-up table: each reads what
// the server pays for a hand of that kind.
TEST_F(BoardFeltPrint, RoulettePokerSpotsPrintWhatTheServerPaysTheirHands) {
  Open(GameType::POKER_Bo, 1000);
  struct Case {
    const char* spot;
    PokerBoBetSlot slot;
    const char* five;
  };
  const Case spots[] = {
      {"highCard", PokerBoBetSlot::High_Card, "2s 5h 7d 9c Jh"},
      {"pair", PokerBoBetSlot::Pair, "2s 2h 7d 9c Jh"},
      {"twoPair", PokerBoBetSlot::TwoPair, "2s 2h 7d 7c Jh"},
      {"threeOfKind", PokerBoBetSlot::ThreeOfKind, "2s 2h 2d 9c Jh"},
  };
  for (const Case& c : spots) {
    EXPECT_EQ(Text(c.spot, "pays"), PaysText(PokerBoPays(c.slot, c.five))) << c.spot;
  }
  // Two to five of a suit, and their pays, on each suit spot.
  const std::string suit = "2\u00b73\u00b74\u00b75 pay " +
                           std::to_string(PokerBoPays(PokerBoBetSlot::Spades, "2s 5s 7d 9c Jh")) + "\u00b7" +
                           std::to_string(PokerBoPays(PokerBoBetSlot::Spades, "2s 5s 7s 9c Jh")) + "\u00b7" +
                           std::to_string(PokerBoPays(PokerBoBetSlot::Spades, "2s 5s 7s 9s Jh")) + "\u00b7" +
                           std::to_string(PokerBoPays(PokerBoBetSlot::Spades, "2s 5s 7s 9s Js"));
  for (const char* name : {"spades", "clubs", "diamonds", "hearts"}) EXPECT_EQ(Text(name, "pays"), suit) << name;

  const int straight = PokerBoPays(PokerBoBetSlot::StraightUp, "5s 6h 7d 8c 9h");
  const int royal = PokerBoPays(PokerBoBetSlot::StraightUp, "Ts Js Qs Ks As");
  EXPECT_EQ(Text("straightUp", "pays"), std::to_string(straight) + " to " + PaysText(royal));
  const std::string rows = Text("payTable", "rows");
  for (const auto& [name, five] : {std::pair{"Five of a kind", "9s 9h 9d 9c 9s"},
                                   {"Royal flush", "Ts Js Qs Ks As"},
                                   {"Full house", "9s 9h 9d 4c 4s"},
                                   {"Straight", "5s 6h 7d 8c 9h"}}) {
    const std::string row =
        std::string(name) + "|" + std::to_string(PokerBoPays(PokerBoBetSlot::StraightUp, five)) + ":1";
    EXPECT_NE(rows.find(row), std::string::npos) << rows << "\nlacks: " << row;
  }
}

}  // namespace
}  // namespace baize

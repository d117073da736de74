// The house-way engine: the low hand each of the ten ways sets for the hands their rules name,
// the swaps that reach the set hands, the recorded texts, and over random deals the shape every
// setting must have.
#include "games/pai_gow/paigow_ai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "cards/hand_strength.h"
#include "games/pai_gow/pai_gow_split.h"
#include "tests/games/pai_gow/pai_gow_cards.h"

namespace baize {
namespace {

using testing::PaiGowCards;
using testing::RanksOf;

// The engine on seven cards, the first two dealt as the two-card row.
PaigowAi SetBy(PaiGowAiType way, std::string_view text) {
  const std::vector<int> seven = PaiGowCards(text);
  PaigowAi ai;
  ai.Init(way, std::span(seven).first(2), std::span(seven).subspan(2));
  ai.CalculateMove();
  return ai;
}

std::string LowOf(PaiGowAiType way, std::string_view text) { return RanksOf(SetBy(way, text).List2Card()); }

// The low hand of every way, in the order Canterbury, Foxwoods, British Columbia, Great Britain,
// Santa Ana, Harborlight Plaza, Four Queens, Golden Nugget, MGM Grand, Flamingo Tallwick.
struct EveryWayCase {
  const char* cards;
  std::array<const char*, kHouseWayCount> lows;
};

TEST(PaigowAi, EachWaySetsTheLowHandItsRulesName) {
  const EveryWayCase cases[] = {
      {"9s 9c 9d 9h Kc 5d 2s", {"99", "K5", "99", "K5", "99", "K5", "99", "99", "99", "99"}},
      {"9s 9c 5d 5h Ac 7s 3d", {"A3", "A3", "55", "A7", "A7", "A7", "A7", "A7", "A7", "55"}},
      {"7s 7c 7d 2h 2c Ad Ks", {"22", "22", "AK", "AK", "22", "AK", "AK", "AK", "AK", "AK"}},
      {"Ks Kc 4d 4h Ac 9s 2d", {"44", "44", "A9", "A9", "44", "A9", "A9", "A9", "A9", "A9"}},
      {"As Ac Ad Ah Jk Ks Kc", {"AA", "KK", "KK", "KK", "AA", "KK", "KK", "KK", "KK", "KK"}},
      // Shared by all: no pair, one pair, trips, three pairs, two trips.
      {"2s 5c 7d 9h Jc Qd Ks", {"QJ", "QJ", "QJ", "QJ", "QJ", "QJ", "QJ", "QJ", "QJ", "QJ"}},
      {"2s 2c 7d 9h Jc Qd Ks", {"KQ", "KQ", "KQ", "KQ", "KQ", "KQ", "KQ", "KQ", "KQ", "KQ"}},
      {"As Ac Ad 9h Jc 4d 2s", {"AJ", "AJ", "AJ", "AJ", "AJ", "AJ", "AJ", "AJ", "AJ", "AJ"}},
      {"8s 8c 8d 9h Jc 4d 2s", {"J9", "J9", "J9", "J9", "J9", "J9", "J9", "J9", "J9", "J9"}},
      {"8s 8c 5d 5h Jc Jd 2s", {"JJ", "JJ", "JJ", "JJ", "JJ", "JJ", "JJ", "JJ", "JJ", "JJ"}},
      {"8s 8c 8d 5h 5c 5d 2s", {"88", "88", "88", "88", "88", "88", "88", "88", "88", "88"}},
  };
  for (const EveryWayCase& c : cases) {
    for (int way = 0; way < kHouseWayCount; ++way) {
      EXPECT_EQ(LowOf(PaiGowAiTypeOf(way), c.cards), c.lows[static_cast<size_t>(way)]) << c.cards << ", way " << way;
    }
  }
}

struct WayCase {
  PaiGowAiType way;
  const char* cards;
  const char* low;
};

TEST(PaigowAi, SetsTheHandsOfEachWaysOwnRules) {
  using W = PaiGowAiType;
  const WayCase cases[] = {
      {W::Canterbury, "5s 6c 7d 8h 9c Kd 3s", "K3"},
      {W::Canterbury, "3s 4c 5d 6h 7c 8d 9s", "98"},
      {W::Canterbury, "5s 5c 6d 7h 8c 9d Ts", "55"},
      {W::Canterbury, "8s 8c 5d 5h Ac Js 3d", "A3"},
      {W::Canterbury, "9s 9c 6d 6h Ac Js 3d", "AJ"},
      {W::Canterbury, "9s 9c 6d 6h Ac Ts 3d", "66"},
      {W::Canterbury, "5s 5c 5d 5h Ac 9s 2d", "A2"},
      {W::Canterbury, "7s 7c 7d 7h Ac Ks 2d", "AK"},
      {W::Canterbury, "7s 7c 7d 7h Ac 9s 2d", "77"},
      {W::Canterbury, "Ts Tc Td Th Ac Ks 2d", "TT"},
      {W::Foxwoods, "Js Jc Jd Jh 5c 5s 2d", "55"},
      {W::Foxwoods, "9s 9c 9d 9h Kc 7s 3d", "K7"},
      {W::Foxwoods, "9s 9c 9d 9h Qc 7s 3d", "99"},
      {W::Foxwoods, "9s 9c 4d 4h Ac 7s 3d", "A3"},
      // An ace and a pair of queens beside a six-card flush: another flush frees the pair.
      {W::Foxwoods, "2h 5h 8h 9h Qh Ah Qc", "QQ"},
      {W::Foxwoods, "2h 5h 8h 9h Th Ah Tc", "AT"},
      {W::BritishColumbia, "As Ac Ad Ah Kc Ks Kd", "KK"},
      {W::BritishColumbia, "As Ac Ad Ah Qc Qs Qd", "AA"},
      {W::BritishColumbia, "2s 2c 7d 7h 7c As Kd", "AK"},
      {W::BritishColumbia, "5s 5c 3d 3h Ac Ks 8d", "33"},
      {W::BritishColumbia, "5s 5c 3d 3h Kc Qs 8d", "KQ"},
      {W::GreatBritain, "9s 9c 9d 9h Kc 5s 2d", "K5"},
      {W::GreatBritain, "9s 9c 9d 9h Qc 5s 2d", "99"},
      {W::GreatBritain, "Ks Kc Kd Kh 8c 8s 3d", "88"},
      {W::GreatBritain, "7s 7c 7d 2h 2c Qs Kd", "22"},
      {W::GreatBritain, "5s 5c 3d 3h Kc 9s 4d", "K9"},
      {W::GreatBritain, "Ts Tc 3d 3h Kc 9s 4d", "K9"},
      {W::GreatBritain, "Js Jc 3d 3h Kc 9s 4d", "33"},
      {W::GreatBritain, "5s 6c 7d 8h 9c Td Ts", "TT"},
      {W::GreatBritain, "6s 7c 8d 9h Tc Td 2s", "T2"},
      {W::SantaAna, "9s 9c 6d 6h Ac Qs 3d", "AQ"},
      {W::SantaAna, "9s 9c 6d 6h Ac Ts 3d", "66"},
      {W::SantaAna, "4s 4c 4d 4h Kc Ks 2d", "44"},
      {W::HarborlightPlaza, "5s 5c 3d 3h Ac 9s 4d", "A9"},
      {W::HarborlightPlaza, "9s 9c 9d 9h Kc 5s 2d", "K5"},
      {W::FourQueens, "As Ac Ad Ah 9c 9s 2d", "99"},
      {W::FourQueens, "As Ac Ad Ah 4c 4s 2d", "AA"},
      {W::FourQueens, "8s 8c 8d 8h Ac Qs 3d", "AQ"},
      {W::FourQueens, "8s 8c 8d 8h Ac 9s 3d", "88"},
      {W::FourQueens, "Ks Kc Kd Kh Tc Ts 2d", "TT"},
      {W::FourQueens, "Ks Kc Kd Kh 9c 9s 2d", "KK"},
      {W::FourQueens, "Ks Kc Kd 2h 2c As 7d", "A7"},
      {W::FourQueens, "Ks Kc Kd 2h 2c Qs 7d", "22"},
      {W::FourQueens, "Qs Qc 9d 9h Ac 7s 3d", "99"},
      {W::FourQueens, "6s 6c 4d 4h Kc 9s 2d", "K9"},
      {W::FourQueens, "8s 8c 3d 3h Ac Js 2d", "AJ"},
      {W::FourQueens, "8h 9h Th Jh Qh Jc Ts", "TT"},
      // The pair goes low only when the five left still make the straight or flush.
      {W::FourQueens, "3s Ts Ks 2s 5s 2h 8h", "82"},
      {W::FourQueens, "5s 6d 7c 8h 9s 9c Kd", "K9"},
      {W::FourQueens, "2s 5s 8s Ts Ks 7d 7h", "77"},
      {W::MgmGrand, "8s 8c 8d Kh Kc 4s 4d", "KK"},
      {W::MgmGrand, "7s 7c 7d 2h 2c As Kd", "AK"},
      {W::MgmGrand, "5s 5c 3d 3h Qc 9s 4d", "Q9"},
      {W::MgmGrand, "9s 9c 3d 3h Qc 8s 4d", "33"},
      {W::MgmGrand, "5s 6c 7d 7h 7c 8s 9d", "77"},
      {W::MgmGrand, "8s 9c Td Jh Qc Ks Kd", "KK"},
      {W::MgmGrand, "Qs Qc Qd Qh 9c 5s 2d", "QQ"},
      {W::MgmGrand, "Th Jh Qh Kh Ah Kc 2d", "AQ"},
      {W::GoldenNugget, "Ks Kc Kd Kh 5c 5s 2d", "KK"},
      {W::GoldenNugget, "Ks Kc Kd Kh Tc Ts 2d", "TT"},
      {W::GoldenNugget, "As Ac Ad Ah 8c 8s 8d", "88"},
      {W::GoldenNugget, "9s 9c 5d 5h Ac 7s 3d", "A7"},
      {W::GoldenNugget, "Qs Qc 6d 6h Ac 7s 3d", "66"},
      {W::GoldenNugget, "9s 9c 5d 5h Kc 7s 3d", "55"},
      {W::GoldenNugget, "Js 9s 6s 4s 2s Jd 6c", "66"},
      {W::FlamingoTallwick, "As Ac Ad Ah 5c 5s 2d", "AA"},
      {W::FlamingoTallwick, "As Ac Ad Ah 8c 8s 2d", "88"},
      {W::FlamingoTallwick, "As Ac Ad Ah 8c 8s 8d", "AA"},
      {W::FlamingoTallwick, "Ks Kc Kd Kh Tc Ts 3d", "TT"},
      {W::FlamingoTallwick, "Ks Kc Kd Kh 9c 9s 3d", "KK"},
      {W::FlamingoTallwick, "8s 8c 8d 8h Ac Js 3d", "AJ"},
      {W::FlamingoTallwick, "8s 8c 8d 8h Ac Ts 3d", "88"},
      {W::FlamingoTallwick, "Js Jc 4d 4h Ac 9s 2d", "A9"},
      {W::FlamingoTallwick, "Js Jc 6d 6h Ac 9s 2d", "66"},
      {W::FlamingoTallwick, "9h 9c 4h 4d Ah 2h 7h", "44"},
      {W::FlamingoTallwick, "6s 6c 6d 2h 2c Ks 4d", "K4"},
  };
  for (const WayCase& c : cases) {
    EXPECT_EQ(LowOf(c.way, c.cards), c.low) << c.cards << ", way " << static_cast<int>(c.way);
  }
}

TEST(PaigowAi, SwapsTheJokerOutOfTheLowRowByTheCardItPlaysAs) {
  const PaigowAi ai = SetBy(PaiGowAiType::Canterbury, "Jk 2c 5h 6h 8h 9h Ks");
  EXPECT_EQ(ai.JokerPlayAsCardID(), PaiGowCards("7h").front());
  ASSERT_EQ(ai.ListMove().size(), 1u);
  EXPECT_EQ(ai.ListMove()[0], (PaiGowMove{PaiGowCards("7h")[0], PaiGowCards("Ks")[0]}));
  const PaiGowRows set = ai.SetRows();
  EXPECT_EQ(set.two, PaiGowCards("Ks 2c"));
  EXPECT_EQ(set.five, PaiGowCards("5h 6h 8h 9h Jk"));
  EXPECT_EQ(RanksOf(ai.List2Card()), "K2");
}

// The joker plays the ace of spades beside the ace of spades: two cards of one id, each found
// once, the real one by its id and the joker as the card it plays as.
TEST(PaigowAi, SwapsBothCardsOfOneIdWhenTheJokerDoublesTheAceOfSpades) {
  const PaigowAi ai = SetBy(PaiGowAiType::Canterbury, "Jk 3c As Kd 9c 7h 2d");
  EXPECT_EQ(ai.JokerPlayAsCardID(), 0);
  EXPECT_EQ(RanksOf(ai.List2Card()), "K9");
  EXPECT_EQ(RanksOf(ai.List5Card()), "AA732");
  const PaiGowRows set = ai.SetRows();
  EXPECT_EQ(RanksOf(set.two), "K9");
  EXPECT_EQ(RanksOf(set.five), "*A732");
}

TEST(PaigowAi, KeepsTheDealtRowsWithoutMoves) {
  const PaigowAi ai = SetBy(PaiGowAiType::Foxwoods, "Qd Jc 2s 5c 7d 9h Ks");
  EXPECT_TRUE(ai.ListMove().empty());
  EXPECT_EQ(ai.JokerPlayAsCardID(), -1);
  EXPECT_EQ(RanksOf(ai.List7Card()), "KQJ9752");
}

TEST(PaigowAi, ShowsTheFirstTwoCompleteHeadingsWithTheirSentences) {
  // Four Queens, a straight with two pairs: a heading for the straight and one sentence, then
  // the two-pair rule's sentence without a heading of its own.
  const PaigowAi twoSentences = SetBy(PaiGowAiType::FourQueens, "5s 6c 7d 8h 9c 9d 5h");
  EXPECT_EQ(twoSentences.ProcessStringRule(), (std::vector<std::string>{"Straight"}));
  EXPECT_EQ(twoSentences.ProcessString().size(), 2u);
  EXPECT_EQ(twoSentences.GetProcessRule(),
            "<b><color=#ffa500ff>Straight:</color></b>\nStraight with 2 pair - play the 2 pair rule.");
  // A heading that ends in its own colon is shown with a second one.
  const PaigowAi twoPair = SetBy(PaiGowAiType::Foxwoods, "9s 9c 4d 4h Ac 7s 3d");
  EXPECT_EQ(twoPair.GetProcessRule().substr(0, 33), "<b><color=#ffa500ff>Two Pair::</c");
  // Santa Ana's straight with two pairs: two complete blocks.
  const PaigowAi two = SetBy(PaiGowAiType::SantaAna, "5s 6c 7d 8h 9c 9d 5h");
  EXPECT_EQ(two.GetProcessRule(),
            "<b><color=#ffa500ff>Straight:</color></b>\nAlways play the Straight, unless there are two pair, if so "
            "apply the two pair rule\n<b><color=#ffa500ff>Two Pair::</color></b>\nLow/Low or Low/Medium - Split "
            "unless there is an Ace or King.");
  EXPECT_EQ(two.GetHouseWayName(), "Santa Ana Star");
  EXPECT_EQ(SetBy(PaiGowAiType::HarborlightPlaza, "5s 6c 7d 8h 9c 9d 5h").GetHouseWayName(), "Canterbury");
  EXPECT_EQ(SetBy(PaiGowAiType::FlamingoTallwick, "5s 6c 7d 8h 9c 9d 5h").GetHouseWayName(), "Canterbury");
}

TEST(PaigowAi, AWayOutsideTheTenPlaysCanterbury) {
  EXPECT_EQ(PaiGowAiTypeOf(12), PaiGowAiType::Canterbury);
  EXPECT_EQ(PaiGowAiTypeOf(-1), PaiGowAiType::Canterbury);
  EXPECT_EQ(PaiGowAiTypeOf(9), PaiGowAiType::FlamingoTallwick);
}

// A joker that completes a straight flush by pairing a ten to a king makes no pair to keep high:
// in the five-card row alone it completes nothing, and the ace beside a king would beat that row.
TEST(PaigowAi, AJokerThatPairsAFaceCardLeavesEveryWaysSplitValid) {
  for (const char* seven : {"7d Jc Jk Kc Th Ac Qc", "Ts Jk Jd Qd 4c Ad Kd", "Kh Js Ah Jk 5c Th Qh"}) {
    const std::vector<int> cards = PaiGowCards(seven);
    const auto two = std::span(cards).first(2), five = std::span(cards).subspan(2);
    PaigowAi ai;
    for (int way = 0; way < kHouseWayCount; ++way) {
      ai.Init(PaiGowAiTypeOf(way), two, five);
      ai.CalculateMove();
      const PaiGowRows set = ApplyMoves(two, five, ai.ListMove(), ai.JokerPlayAsCardID());
      EXPECT_TRUE(IsValidSplit(set.two, set.five)) << "way " << way << ": " << seven;
    }
  }
}

// Every way on 10,000 random deals: two cards and five, the seven's own, a split no row reading can
// call foul, and the swaps reach the set hands from the dealt rows.
TEST(PaigowAi, EveryWaySetsEveryDealIntoAValidSplitOfItsOwnCards) {
  std::mt19937 random(2026);
  PaigowAi ai;
  for (int deal = 0; deal < 10000; ++deal) {
    const std::array<int, 7> seven = testing::RandomSeven(random);
    const auto two = std::span(seven).first(2), five = std::span(seven).subspan(2);
    for (int way = 0; way < kHouseWayCount; ++way) {
      ai.Init(PaiGowAiTypeOf(way), two, five);
      ai.CalculateMove();
      std::string where = "way " + std::to_string(way) + ":";
      for (const int id : seven) where += " " + std::to_string(id);
      ASSERT_EQ(ai.List2Card().size(), 2u) << where;
      ASSERT_EQ(ai.List5Card().size(), 5u) << where;
      std::vector<int> own = ai.List2Card();
      own.insert(own.end(), ai.List5Card().begin(), ai.List5Card().end());
      std::vector<int> played = ai.List7Card();
      std::ranges::sort(own);
      std::ranges::sort(played);
      ASSERT_EQ(own, played) << where;
      ASSERT_GE(cards::StrengthOf(ai.List5Card()), cards::StrengthOf(ai.List2Card())) << where;
      const PaiGowRows set = ApplyMoves(two, five, ai.ListMove(), ai.JokerPlayAsCardID());
      ASSERT_TRUE(IsValidSplit(set.two, set.five)) << where;
      for (auto [row, hand] : {std::pair{set.two, ai.List2Card()}, std::pair{set.five, ai.List5Card()}}) {
        std::ranges::replace(row, kJokerCardId, ai.JokerPlayAsCardID());
        std::ranges::sort(row);
        std::ranges::sort(hand);
        ASSERT_EQ(row, hand) << where;
      }
      ASSERT_FALSE(ai.GetProcessRule().empty()) << where;
    }
  }
}

}  // namespace
}  // namespace baize

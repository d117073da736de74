// Every ring table's cloth names its game, its limit and the forced bets the server really takes,
// and follows the settings a hand is dealt on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/ring/omaha/omaha_poker_game_controller.h"
#include "games/ring/stud5/stud5_game_controller.h"
#include "games/ring/texas_holdem/texas_holdem_game_controller.h"
#include "shell/game_identity.h"
#include "shell/money_text.h"
#include "tests/games/ring/fake_ring_view.h"
#include "tests/games/ring/ring_felt.h"

namespace baize {
namespace {

bool Holds(const FeltPrintText& print, const std::string& words) {
  return std::ranges::any_of(print.lines,
                             [&words](const std::string& line) { return line.find(words) != std::string::npos; });
}

// The forced bets on the felt once a hand is dealt: the smallest and the largest round bet.
template <class Felt>
std::pair<Money, Money> PostedBets(Felt& felt) {
  Money least = Money::Max();
  Money most;
  for (const RingPlayer& player : felt.Server().Players()) {
    const Money bet = felt.Server().RoundBet(player.id);
    if (bet > 0) least = std::min(least, bet);
    most = std::max(most, bet);
  }
  return {least, most};
}

// Deals one hand on the settings the view holds, and stops at its deal.
template <class Felt>
void Deal(Felt& felt) {
  felt.Play([] { return true; });
}

TEST(RingFeltPrint, HoldemAndOmahaPrintTheBlindsTheServerPostsAndTheirLimit) {
  for (const int64_t stake : {10, 250}) {
    SCOPED_TRACE(stake);
    testing::RingFelt<TexasHoldemGameController, testing::FakeHoldemView> holdem("TexasHoldem", 100'000, {100'000}, {});
    holdem.view.settings = {.stake = stake, .playerCount = 2, .turnDuration = 15, .maxRaise = 3, .aiLevelIndex = 0};
    Deal(holdem);
    const auto [small, big] = PostedBets(holdem);
    EXPECT_EQ(holdem.view.printed.title, Utility::GetGameNameFromGameType(GameType::TEXAS_HOLDEM));
    EXPECT_TRUE(Holds(holdem.view.printed, "No limit")) << holdem.view.printed.lines.front();
    EXPECT_TRUE(Holds(holdem.view.printed, Utility::ConvertMoneyNormal(small) + "/" + Utility::ConvertMoneyNormal(big)))
        << holdem.view.printed.lines.front();
  }
}

TEST(RingFeltPrint, OmahasSwitchesChangeItsPrintAtTheNextHand) {
  testing::RingFelt<OmahaPokerGameController, testing::FakeOmahaView> omaha("OmahaPoker", 100'000, {100'000}, {});
  const struct {
    bool potLimit;
    bool highLow;
    const char* limit;
  } cases[] = {{true, true, "Pot limit"}, {false, false, "No limit"}, {true, false, "Pot limit"}};
  for (const auto& [potLimit, highLow, limit] : cases) {
    SCOPED_TRACE(limit + std::string(highLow ? ", high-low" : ""));
    omaha.view.settings = {
        .stake = 20, .playerCount = 2, .turnDuration = 15, .maxRaise = 3, .potLimit = potLimit, .highLow = highLow};
    Deal(omaha);
    ASSERT_EQ(omaha.Server().IsPotLimit(), potLimit);
    const auto [small, big] = PostedBets(omaha);
    const FeltPrintText& print = omaha.view.printed;
    EXPECT_TRUE(Holds(print, limit));
    EXPECT_TRUE(Holds(print, Utility::ConvertMoneyNormal(small) + "/" + Utility::ConvertMoneyNormal(big)));
    EXPECT_EQ(Holds(print, "High-low"), omaha.Server().IsHighLow());
    omaha.Play();  // the hand played out, the next dealt on the next settings
  }
}

TEST(RingFeltPrint, StudPrintsTheAnteItTakes) {
  testing::RingFelt<Stud5GameController, testing::FakeStudView> stud("Stud5", 100'000, {100'000}, {});
  stud.view.settings = {40, 2, 30, Stud5Variants::ONE_DOWN_THREE_UP_ONE_DOWN};
  Deal(stud);
  EXPECT_TRUE(Holds(stud.view.printed, "Ante " + Utility::ConvertMoneyNormal(stud.Server().Stake())));
  EXPECT_EQ(stud.Server().Stake(), Money(40));
}

}  // namespace
}  // namespace baize

// Rounds of the tiny table with the real dialogs, drawn by the real renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tests/support/qt_stage.h"
#include "tests/tablekit/table_fakes.h"
#include "tests/tablekit/tiny_table.h"

namespace baize {
namespace {

using testing::TinyTable;
using Cards = std::vector<int>;

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// A server whose answers a test sets.
struct ScriptedServer final : BaseGameServer {
  using BaseGameServer::BaseGameServer;
  PokerJackpotType GetPokerJackpotType() const override { return jackpot; }
  HigherHandMoney GetHigherHandRankWinMoney() const override { return money; }
  PokerJackpotType jackpot = PokerJackpotType::None;
  HigherHandMoney money;
};

// A table on the felt: its widgets, the layers beside it, and the look's dialogs.
struct Felt {
  explicit Felt(int64_t potValue = 2'500'003) : pot(potValue) {}
  // The check runs at the end of each loop pass, before the members are destroyed, so a warning
  // logged during a case fails that case while its SCOPED_TRACE still names it.
  ~Felt() { EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning(); }

  engine::World& World() { return stage.World(); }
  TinyTable& Open(const std::string& scene) {
    return testing::OpenTable(World(), scene, {&money, &tray, &chips, &pot, &speed});
  }
  void Seconds(double seconds) { stage.Frames(static_cast<int>(std::lround(seconds * 60))); }
  // Must come before the Deal tap, because RequestDeal draws both cards inside that tap, the
  // player's first and then the dealer's.
  void Stack(const Cards& cards) {
    World().SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(cards)));
  }
  // The message box that waits for a tap, if one does.
  DialogItem* OpenDialog() {
    for (DialogItem* item : DialogManager::GetInstance().Items()) {
      if (item->IsOpen()) return item;
    }
    return nullptr;
  }
  void CloseTable() {
    World().Scenes().Register("Menu", [](engine::Node&) {});
    World().Scenes().Load("Menu");
    Seconds(0.1);
  }

  // Members are destroyed in reverse order, so the stage declared below goes before these widgets,
  // whose addresses Open hands to the table.
  testing::FakeMoneyPanel money;
  testing::FakeChipTray tray;
  testing::FakeJackpotChips chips;
  testing::FakeJackpotPanel pot;
  testing::FakeSpeedPanel speed;
  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
  testing::FakeLayers layers;
};

// Booking and showing are checked apart: the tap alone has to settle stake, fee, payout and
// jackpot, and the seconds after it may only play the result back, so both Bankroll checks expect
// the same figure.
TEST(TablePlay, ARoundTakesItsStakeAndFeeAndPaysItsWinTheMomentTheServerDecides) {
  struct Case {
    const char* name;
    Cards cards;  // the player's, the dealer's
    Money payout;
    Money jackpot;
  };
  // A card's rank comes from card / 4, with 0 counted as the ace: 48 / 4 = 12 is a king, 5 / 4 = 1
  // a two, and 20 and 21 both give 5, a six. The payout includes the stake, so a push returns 100
  // and a win 200.
  const Case cases[] = {
      {"king beats two", {48, 5}, 200, 0},
      {"two loses to three", {4, 8}, 0, 0},
      {"sixes push", {20, 21}, 100, 0},
      {"the ace of spades also wins a tenth of the pot", {0, 48}, 200, 250'000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Felt felt;
    TinyTable& table = felt.Open("StudPoker");
    const Money before = Bankroll();
    table.PlaceBet(100);
    felt.Stack(c.cards);
    table.DealButton().Tap();
    const Money booked = before - 100 - GameSetting::JackpotBetMoney + c.payout + c.jackpot;
    // No frame has run since the tap: OnClickDeal, RequestDeal and OnResponse run in one call, and
    // OnResponse evaluates WinJackpotPoker before it starts the routine.
    EXPECT_EQ(Bankroll(), booked);
    const BankrollLedger& books = BankrollLedger::Get();
    EXPECT_EQ(books.stakes, 100);
    EXPECT_EQ(books.fees, GameSetting::JackpotBetMoney);
    EXPECT_EQ(books.payouts, c.payout + c.jackpot);
    // The fee of 2 enters the pot before the cards are drawn, so the tenth is taken from
    // 2,500,005. Its half chip is dropped, and 250,000 leaves the pot.
    EXPECT_EQ(felt.pot.pot, 2'500'005 - c.jackpot.ToInt64());

    felt.Seconds(1.1);
    if (c.jackpot > 0) {
      DialogItem* dialog = felt.OpenDialog();
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->Message(), "You have Straight Flush and won 250000 chip from jackpot!");
      dialog->OnClickOK();
      // AnimDeal awaits the jackpot show before it asks for the rate panel and calls SetReady, so
      // the show has to run out before the checks below.
      felt.Seconds(10);
    }
    ASSERT_EQ(table.revealed.size(), 1U);
    EXPECT_EQ(table.revealed[0].playerCard, c.cards[0]);
    EXPECT_EQ(table.revealed[0].dealerCard, c.cards[1]);
    EXPECT_EQ(Bankroll(), booked);
    EXPECT_EQ(felt.money.displayed, booked);
    EXPECT_EQ(UserController::GetInstance().LastBet(0), 100);
    EXPECT_EQ(felt.layers.rate.counted, 1);
    EXPECT_EQ(felt.layers.rate.asked, c.payout > 100 ? 1 : 0);
    EXPECT_TRUE(table.IsReady());
  }
}

// Money is settled before its show begins, so closing the table may cut the show short but must
// change neither the bankroll nor the pot.
TEST(TablePlay, ADecidedWinIsNeverLostWhenTheTableClosesDuringItsShow) {
  struct Case {
    const char* name;
    const char* scene;
    Cards cards;  // none: the newest-game award instead of a round
    double closeAfter;
    bool atDialog;
    Money gain;
    int64_t potAfter;
  };
  // A won hand brings 100 on top of the stake and costs the fee of 2, hence 100 - 2. The award
  // comes without a round, so no fee reaches the pot.
  const Case cases[] = {
      {"a win, mid play-back", "StudPoker", {48, 5}, 0.5, false, 100 - 2, 2'500'005},
      {"a straight-flush jackpot, at its dialog", "StudPoker", {0, 48}, 1.5, true, 250'000 + 100 - 2, 2'250'005},
      {"the newest game's award, at its dialog",
       "PokerWar",
       {},
       1,
       true,
       GameSetting::CHIP_AWARD_PLAY_NEW_GAME,
       2'500'003},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Felt felt;
    TinyTable& table = felt.Open(c.scene);
    const Money before = Bankroll();
    if (c.cards.empty()) {
      table.CheckPlayNewGame();
      // The second call must add nothing, since the gain expected below is a single award.
      table.CheckPlayNewGame();
    } else {
      table.PlaceBet(100);
      felt.Stack(c.cards);
      table.DealButton().Tap();
    }
    felt.Seconds(c.closeAfter);
    EXPECT_EQ(felt.OpenDialog() != nullptr, c.atDialog);
    felt.CloseTable();
    // Gives anything left running from the closed table time to act, so a second payment would
    // show up in the bankroll.
    felt.Seconds(12);
    EXPECT_EQ(Bankroll(), before + c.gain);
    EXPECT_EQ(BankrollLedger::Get().Net(), c.gain) << "every chip that moved is on the books";
    EXPECT_EQ(felt.pot.pot, c.potAfter);
  }
}

// The win is booked first. The show then holds at its dialog until the tap, lays the chips out,
// sends them off and at last counts them into the money panel.
TEST(TablePlay, TheJackpotShowWaitsForTheTapThenLaysOutSendsAndCountsTheChipsAtTheTablesSpeed) {
  struct Case {
    PokerJackpotType type;
    int64_t pot;
    int speedLevel;
    int64_t win;
    double chipTime;
    double extraWait;
    const char* message;
  };
  using T = PokerJackpotType;
  // For straight flush, royal and super royal, wins up to 50,000 fit a chip time of 4 + win /
  // 10,000: 12,345 gives 5.2345 and 50,000 gives 9. Larger wins do not, with 5 for 250,000. An
  // empty pot still brings a dialog, for a win of 0.
  const Case cases[] = {
      {T::StraightFlush, 2'500'005, 2, 250'000, 5, 1.3, "You have Straight Flush and won 250000 chip from jackpot!"},
      {T::StraightFlush, 500'000, 2, 50'000, 9, 1.3, nullptr},
      {T::StraightFlush, 20'000'000, 2, 2'000'000, 9, 1.3, nullptr},
      {T::StraightFlush, 123'450, 0, 12'345, 5.2345, 1.3, nullptr},
      {T::RoyalFlush, 0, 2, 0, 4, 1.3, "You have Royal Flush and won 0 chip from jackpot!"},
      {T::SuperRoyal, 7'777, 4, 7'777, 4.7777, 1.3, "You have Royal Flush and won 7777 chip from jackpot!"},
      {T::FourOfKind, 5'000, 2, 3'000, 1.2, 0.4, "You have Four of a kind and won 3000 chip from jackpot!"},
      {T::FullHouse, 5'000, 3, 200, 1.1, 0.2, "You have Full House and won 200 chip from jackpot!"},
      {T::Flush, 5'000, 2, 100, 1, 0, "You have Flush and won 100 chip from jackpot!"},
  };
  constexpr double kFrame = 1.0 / 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " on " << c.pot);
    Felt felt(c.pot);
    felt.speed.level = c.speedLevel;
    TinyTable& table = felt.Open("StudPoker");
    ScriptedServer server(felt.World());
    server.jackpot = c.type;
    table.SetController(&server, &felt.chips, &felt.pot);
    const Money before = Bankroll();

    const BaseGameScene::PokerJackpotWin win = table.WinJackpotPoker();
    EXPECT_EQ(win.win, c.win);
    EXPECT_EQ(Bankroll(), before + c.win);
    EXPECT_EQ(felt.pot.pot, c.pot - c.win);
    if (c.message != nullptr) EXPECT_EQ(win.message, c.message);
    EXPECT_EQ(felt.layers.analytics.log.back(), "jackpot " + std::to_string(static_cast<int>(c.type)));
    // The bankroll already holds the win, but the table leaves it out of the available money until
    // the chips are counted, which the last check of the loop confirms.
    EXPECT_EQ(table.GetAvailableMoney(), before);

    table.StartRoutine(table.AnimWinJackpotPoker(win));
    felt.Seconds(3);
    EXPECT_TRUE(felt.chips.laidOut.empty());
    DialogItem* dialog = felt.OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), win.message);
    dialog->OnClickOK();
    const double tapped = felt.World().GetClock().GameTime();
    const double speed = table.Speed();
    // The 1.5 is the 0.5 before the chips move plus the 1 before they are counted. The first row
    // gives 0.1 + 1.5 + 1.3 + 5 = 7.9, times the speed. The fake's kLayOut is not scaled, and the
    // last 0.5 is slack.
    felt.Seconds((0.1 + 1.5 + c.extraWait + c.chipTime) * speed + testing::FakeJackpotChips::kLayOut + 0.5);

    ASSERT_EQ(felt.chips.laidOut.size(), 1U);
    EXPECT_EQ(felt.chips.laidOut[0], std::make_pair(c.type, Money(c.win)));
    EXPECT_NEAR(felt.chips.laidOutAt - tapped, testing::FakeJackpotChips::kLayOut, 0.1 * speed + 2 * kFrame);
    EXPECT_NEAR(felt.chips.movedAt - felt.chips.laidOutAt, (0.5 + c.extraWait) * speed, 2 * kFrame);
    EXPECT_FLOAT_EQ(felt.chips.moveTime, static_cast<float>(c.chipTime));
    EXPECT_NEAR(felt.money.incAt - felt.chips.movedAt, (1 + c.chipTime) * speed, 2 * kFrame);
    EXPECT_EQ(felt.money.increased, std::vector<Money>{c.win});
    EXPECT_EQ(table.GetAvailableMoney(), before + c.win);
  }
}

// The script's jackpot stays None and the show is started all the same: it has to pass without a
// dialog, a count or a change to the pot.
TEST(TablePlay, NoJackpotHandBooksNothingAndShowsNothing) {
  Felt felt(1'000);
  TinyTable& table = felt.Open("StudPoker");
  ScriptedServer server(felt.World());
  table.SetController(&server, &felt.chips, &felt.pot);
  const Money before = Bankroll();
  const BaseGameScene::PokerJackpotWin win = table.WinJackpotPoker();
  EXPECT_EQ(win.type, PokerJackpotType::None);
  table.StartRoutine(table.AnimWinJackpotPoker(win));
  felt.Seconds(1);
  EXPECT_EQ(Bankroll(), before);
  EXPECT_EQ(felt.pot.pot, 1'000);
  EXPECT_EQ(felt.OpenDialog(), nullptr);
  EXPECT_TRUE(felt.money.increased.empty());
}

TEST(TablePlay, TheHigherHandOfferShowsWhatOneMoreCardCouldMakeAndHearsTheAnswer) {
  Felt felt;
  TinyTable& table = felt.Open("CrazyFourPoker");
  ScriptedServer server(felt.World());
  server.money = {300, 100};
  // Fives and kings: the two kings left would fill the house.
  table.StartRoutine(table.ShowCanHaveHigherHandPanel({16, 48, 51, 19}, {49, 50}, &server));
  felt.Seconds(0.2);
  const testing::FakeHigherHandOffer& offer = felt.layers.higherHand;
  EXPECT_EQ(offer.shown, 1);
  EXPECT_EQ(offer.offered, (HigherHands{{PokerHandType::FullHouse, {49, 50}}, {PokerHandType::FourOfKind, {}}}));
  EXPECT_EQ(offer.money, std::make_pair(Money(300), Money(100)));
  // Sorted by rank number; the exchange sort leaves the two kings as it met them.
  EXPECT_EQ(offer.cards, std::make_pair(Cards{16, 19, 51, 48}, Cards{49, 50}));

  // The answer arrives over the bus: true reaches the table's
  // OnSuccessWatchAdsHigherHandRankPanel, while false opens a dialog that closes without a tap.
  felt.World().Bus().Broadcast(MessengerDefine::HigherHandRankPanelWatchResult, true);
  EXPECT_EQ(table.acceptedOffers, 1);
  EXPECT_EQ(felt.OpenDialog(), nullptr);
  felt.World().Bus().Broadcast(MessengerDefine::HigherHandRankPanelWatchResult, false);
  ASSERT_NE(felt.OpenDialog(), nullptr);
  EXPECT_EQ(felt.OpenDialog()->Message(), "You canceled");
  felt.Seconds(5.1);
  EXPECT_EQ(felt.OpenDialog(), nullptr);
  EXPECT_EQ(table.acceptedOffers, 1);
}

}  // namespace
}  // namespace baize

// The progressive jackpot on a table: the local pot before the cloud answers, the shared pot in
// the stored tree (no set-up) and on a shared server, the floor, the ceiling and the prizes as a
// table books them.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <variant>

#include "online/cloud_data_connector.h"
#include "online/etcd_cloud_database.h"
#include "online/server_data_manager.h"
#include "shell/dialog_manager.h"
#include "shell/money_text.h"
#include "shell/user_controller.h"
#include "tablekit/jackpot_panel_controller.h"
#include "tests/online/cloud_test_support.h"
#include "tests/online/etcd_server.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"
#include "tests/tablekit/table_fakes.h"
#include "tests/tablekit/tiny_table.h"

namespace baize {
namespace {

using engine::Node;
using testing::TinyTable;

// Path of the pot that the panel displays. Tests seed it before a table exists and read it back
// through ReadPot, so a check sees the stored number and not just the panel's own copy.
const std::vector<std::string> kOverall = {"Jackpot", "Current", "Overall"};
// Path of the one game's tally, which moves by the same fees and prizes as the overall pot but is
// stored as a separate number.
const std::vector<std::string> kJubilee = {"Jackpot", "Current", "JubileeDraw"};

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// The read is answered later, so the world is stepped until the request finishes. The limit of 600
// frames keeps a read that never finishes from hanging the test. The stepping also moves the
// world's clock, so a timed change of the pot may fall inside a read.
AnyValue ReadPot(testing::TestWorld& world, std::vector<std::string> path) {
  const int64_t id = ServerDataManager::RequestGetData(std::move(path));
  for (int i = 0; i < 600 && !ServerDataManager::IsFinish(id); ++i) world.Frames(1);
  return ServerDataManager::GetObject(id);
}

std::string Shown(const Node& pill) { return std::get<std::string>(pill.Property("amount")); }

// A Jubilee Draw table with the real panel on its top bar's pill, started and given time to go live.
struct PotTable {
  // The scene builder captures this and fills the three pointers, so they are null until the scene
  // is loaded and stepped, and the object has to stay where it was constructed. Init therefore
  // comes after the Step. The settle time then lets the panel hear from the cloud.
  explicit PotTable(testing::TestWorld& world, double settle = 1.5) {
    world->Scenes().Register("JubileeDraw", [this](Node& root) {
      pill = &Node::Create(root, "jackpot");
      panel = &pill->AddComponent<JubileeDrawJackpotController>(GameType::JUBILEE_DRAW, pill, nullptr);
      table = &Node::Create(root, "table").AddComponent<TinyTable>(TinyTable::Widgets{.pot = panel});
    });
    world->Scenes().Load("JubileeDraw");
    world->Step();
    panel->Init();
    world->StepSeconds(settle);
  }
  // One round whose player card is the ace of spades wins the straight-flush jackpot.
  void Deal(testing::TestWorld& world, bool jackpot) {
    table->PlaceBet(10);
    // The stacked random has to be in place before the deal button is tapped. Card 0 comes first
    // and is the player's ace of spades; with 8 in front the round has no jackpot.
    world->SetRandom(std::make_unique<testing::StackedRandom>(
        testing::StackedRandom::Dealing(jackpot ? std::vector<int>{0, 4} : std::vector<int>{8, 4})));
    table->DealButton().Tap();
    // The first wait lets the jackpot message open, HideAll puts it away, and the long wait plays
    // out the rest of the round so that its result is in revealed.
    world->StepSeconds(1.2);
    DialogManager::HideAll();
    world->StepSeconds(15);
  }
  Node* pill = nullptr;
  JubileeDrawJackpotController* panel = nullptr;
  TinyTable* table = nullptr;
};

TEST(JackpotPanel, PrizesAndMessagesFollowThePotAndNoneIsBelowZero) {
  testing::FakeJackpotPanel pot(12'345);
  // A tenth of 12,345 is 1234.5, and the half chip is dropped. The message has to quote the same
  // whole number that is paid.
  EXPECT_EQ(pot.GetPokerJackpotWinMoney(PokerJackpotType::StraightFlush), 1234);
  EXPECT_EQ(pot.GetDescriptionPoker(PokerJackpotType::StraightFlush),
            "You have Straight Flush and won 1234 chip from jackpot!");
  EXPECT_EQ(pot.GetPokerJackpotWinMoney(PokerJackpotType::SuperRoyal), 12'345);
  // A flush pays a fixed 100, unlike the straight flush and the super royal, which pay a share of
  // the pot.
  EXPECT_EQ(pot.GetPokerJackpotWinMoney(PokerJackpotType::Flush), 100);
  EXPECT_EQ(pot.GetBlackjackJackpotWinMoney(BlackjackJackPot::FOUR_RED_BLACK_A), 12'345);
  EXPECT_EQ(pot.GetDescriptionBlackjack(BlackjackJackPot::THREE_A_SAME_SUIT),
            "You have Three Suited Aces and won 5000 chip from jackpot!");
  EXPECT_EQ(pot.GetDescriptionPoker(PokerJackpotType::None), "");
  // A pot of -94 would give a whole-pot prize of -94 and a tenth of about -9. Both come out as 0,
  // so a win can't charge the player.
  testing::FakeJackpotPanel overdrawn(-94);
  EXPECT_EQ(overdrawn.GetPokerJackpotWinMoney(PokerJackpotType::RoyalFlush), 0);
  EXPECT_EQ(overdrawn.GetPokerJackpotWinMoney(PokerJackpotType::StraightFlush), 0);

  // Hands with no jackpot of their own map to None, among them FlushHeart and FiveAce, although
  // they sit close to paying hands.
  EXPECT_EQ(HandTypeToPokerJackpotType(PokerHandType::Straight), PokerJackpotType::None);
  EXPECT_EQ(HandTypeToPokerJackpotType(PokerHandType::Flush), PokerJackpotType::Flush);
  EXPECT_EQ(HandTypeToPokerJackpotType(PokerHandType::FlushHeart), PokerJackpotType::None);
  EXPECT_EQ(HandTypeToPokerJackpotType(PokerHandType::FiveAce), PokerJackpotType::None);
  EXPECT_EQ(HandTypeToPokerJackpotType(PokerHandType::SuperRoyal), PokerJackpotType::SuperRoyal);
}

TEST(JackpotPanel, WithoutACloudTheTableCountsItsOwnPotFromZeroAndNeverBelow) {
  testing::TestWorld world;
  PotTable table(world);
  EXPECT_FALSE(table.panel->IsLive());
  EXPECT_EQ(Shown(*table.pill), "");
  // Each fee adds 2, so two of them show 4. The flush prize of 100 is then larger than the pot,
  // which stops at 0 instead of reaching -96.
  table.panel->BetJackpot();
  table.panel->BetJackpot();
  EXPECT_EQ(Shown(*table.pill), "4");
  // A flush pays its fixed prize whatever the pot; the pot stops at 0.
  table.panel->ReduceBy(table.panel->GetPokerJackpotWinMoney(PokerJackpotType::Flush));
  EXPECT_EQ(table.panel->CurrentValue(), 0);
  table.panel->BetJackpot();
  // Taken after the fee, so the comparison covers the prize alone. The royal flush takes the whole
  // pot of 2, and ReduceBy lowers only the pot: crediting the player is left to the caller.
  const Money before = Bankroll();
  table.panel->ReduceBy(table.panel->GetPokerJackpotWinMoney(PokerJackpotType::RoyalFlush));
  EXPECT_EQ(table.panel->CurrentValue(), 0);
  EXPECT_EQ(Bankroll(), before);
}

TEST(JackpotPanel, OnTheStoredTreeFeesAndPrizesMoveChipsBetweenBankrollAndPotUntilTheReseed) {
  testing::TestWorld world;
  ServerDataManager::Init(false);
  // Seeded before the table is built, and above the floor, so the panel goes live on this number
  // and doesn't reseed it.
  ServerDataManager::SetData(12'345, kOverall);
  PotTable table(world);
  ASSERT_TRUE(table.panel->IsLive());
  EXPECT_EQ(Shown(*table.pill), "12345");
  // Fees and prizes only move chips between bankroll and pot, so this sum may change by nothing
  // but the result of the main bet.
  const auto total = [&] { return Bankroll() + table.panel->CurrentValue(); };
  const Money start = total();

  table.Deal(world, true);  // fee 2, then a tenth of 12,347
  EXPECT_EQ(ReadPot(world, kOverall), AnyValue(12'347 - 1234));
  // The tally starts at 5002, not at the 12,345 of the shared pot, and takes the same fee and
  // prize: 5002 + 2 - 1234 = 3770.
  EXPECT_EQ(ReadPot(world, kJubilee), AnyValue(5002 + 2 - 1234));
  ASSERT_EQ(table.table->revealed.size(), 1U);
  const Money round = table.table->revealed[0].payout - table.table->revealed[0].stake;
  EXPECT_EQ(total(), start + round);

  const Money before = Bankroll();
  const int64_t royal = table.panel->GetPokerJackpotWinMoney(PokerJackpotType::RoyalFlush);
  EXPECT_EQ(royal, 11'113);
  // Pays the royal flush by hand in the two steps a payout needs: the pot gives up 11,113 and the
  // bankroll is credited with the same amount. Leaving out either step would break the total.
  table.panel->ReduceBy(royal);
  UserController::GetInstance().BankRoll(before + royal);
  EXPECT_EQ(total(), start + round);
  // The empty pot is readable for a moment before the floor lifts it to 5002. The total is checked
  // ahead of that, because the reseed adds chips that no bankroll paid.
  EXPECT_EQ(ReadPot(world, kOverall), AnyValue(0));
  world->StepSeconds(1);
  EXPECT_EQ(ReadPot(world, kOverall), AnyValue(5002));
  EXPECT_EQ(Shown(*table.pill), "5002");
}

TEST(JackpotPanel, AMissingPotReadsZeroAndTheFloorSeedsBothNodes) {
  struct Case {
    const char* name;
    AnyValue pot;  // none deletes the node
    int64_t after;
  };
  // The floor is 5000 and is itself allowed: 4999 is lifted to 5002, while 5000 stays as it is.
  const Case cases[] = {{"missing", AnyValue{}, 5002}, {"under the floor", 4999, 5002}, {"at the floor", 5000, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestWorld world;
    ServerDataManager::Init(false);
    ServerDataManager::SetData(c.pot, kOverall);
    ServerDataManager::SetData(AnyValue{}, kJubilee);
    PotTable table(world, 1.1);
    ASSERT_TRUE(table.panel->IsLive());
    world->StepSeconds(1);
    EXPECT_EQ(ReadPot(world, kOverall), AnyValue(c.after));
    // The game's node was deleted above, and its new value is checked just in the cases where the
    // pot is lifted.
    if (c.after == 5002) {
      EXPECT_EQ(ReadPot(world, kJubilee), AnyValue(5002));
    }
    EXPECT_EQ(table.panel->CurrentValue(), c.after);
  }
}

TEST(JackpotPanel, AWholeRealNumberIsACountAndAnyOtherReportIsIgnored) {
  testing::TestWorld world;
  ServerDataManager::Init(false);
  ServerDataManager::SetData(12'345, kOverall);
  PotTable table(world);
  ASSERT_EQ(table.panel->CurrentValue(), 12'345);
  struct Report {
    AnyValue value;
    int64_t pot;
  };
  // The order matters, since an ignored report must leave the number before it. The real 12,400.0
  // is taken as a count; 12.5, the text and infinity then leave 12,400 standing, and 13,000 shows
  // that the panel still listens.
  for (const Report& r : {Report{12'400.0, 12'400}, Report{12.5, 12'400}, Report{"abc", 12'400},
                          Report{std::numeric_limits<double>::infinity(), 12'400}, Report{int64_t{13'000}, 13'000}}) {
    table.panel->OnValueChanged(r.value);
    EXPECT_EQ(table.panel->CurrentValue(), r.pot);
    EXPECT_EQ(Shown(*table.pill), Utility::ConvertMoneyNormal(r.pot));
  }
}

TEST(JackpotPanel, AReportAboveTheCeilingIsShownAndTheCeilingWritten) {
  testing::TestWorld world;
  ServerDataManager::Init(false);
  // The ceiling is stored before the table is built, and the 7000 arrives while the panel is live,
  // so it is the panel's reaction that brings the node down to 6000.
  ServerDataManager::SetData(6000, {"Jackpot", "Config", "Max"});
  PotTable table(world);
  ServerDataManager::SetData(7000, kOverall);
  world->StepSeconds(0.1);
  EXPECT_EQ(ReadPot(world, kOverall), AnyValue(6000));
  EXPECT_EQ(ReadPot(world, kJubilee), AnyValue(5002)) << "the game's tally is not capped";
}

TEST(JackpotPanel, OnASharedServerTwoPlayersPayingAtOnceLoseNoFee) {
  if (testing::EtcdServer::Binary().empty()) GTEST_SKIP() << "no etcd binary";
  testing::EnsureQtApp();
  testing::EtcdServer server;
  ASSERT_TRUE(server.Start());
  // Each call makes a separate database client for the same server. Both deliver their answers on
  // the main thread's queue, so one drain serves the two players.
  const auto client = [&] {
    EtcdSettings settings;
    settings.address = server.Address();
    return std::make_unique<EtcdCloudDatabase>(settings, CloudDataConnector::MainThread());
  };
  testing::TestWorld world;
  // The etcd client has to be in use before Init, so that the starting pot is set up on the
  // server, where the second client can see it.
  CloudDataConnector::Use(client());
  ServerDataManager::Init(false);
  const CloudPath overall = CloudDataConnector::GetRef(kOverall, CloudDataConnector::RootRef());
  auto other = client();  // the second player's app
  ASSERT_TRUE(testing::DrainUntil(CloudDataConnector::MainThread(), [&] {
    return testing::ReadNow(*other, CloudDataConnector::MainThread(), overall).value == AnyValue(5002);
  }));
  // No settle time here: the answers come from a real server, so the wait below drains the queue
  // and steps the world together.
  PotTable table(world, 0);
  ASSERT_TRUE(testing::DrainUntil(CloudDataConnector::MainThread(), [&] {
    world.Frames(1);
    return table.panel->IsLive() && table.panel->CurrentValue() == 5002;
  }));

  // Each round both players pay in the same instant.
  constexpr int kFees = 25;
  int answered = 0;
  for (int i = 0; i < kFees; ++i) {
    table.panel->BetJackpot();
    // Both fees are under way before either is answered. If they were written as read-then-set,
    // one would overwrite the other and the pot would end 2 short.
    other->Add(overall, 2, [&answered](DataTransactionResult) { ++answered; });
    ASSERT_TRUE(testing::DrainUntil(CloudDataConnector::MainThread(), [&] { return answered == i + 1; }));
  }
  // The counter covers the second player's fees alone, so the panel's own are awaited through its
  // value: 5002 + 4 * 25 = 5102.
  ASSERT_TRUE(testing::DrainUntil(CloudDataConnector::MainThread(),
                                  [&] {
                                    world.Frames(1);
                                    return answered == kFees && table.panel->CurrentValue() == 5002 + 4 * kFees;
                                  }))
      << "the pot shows " << table.panel->CurrentValue();
  // Reads through the second client, which shows that the server holds the sum and not just the
  // panel.
  EXPECT_EQ(testing::ReadNow(*other, CloudDataConnector::MainThread(), overall).value, AnyValue(5002 + 4 * kFees));
}

}  // namespace
}  // namespace baize

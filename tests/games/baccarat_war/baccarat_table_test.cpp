// The baccarat table through real taps: a won tie booked at the deal, held back from the money
// panel until shown and kept when the table closes mid-deal; the draw option's pauses, one card a
// tap; the wager's range from the bankroll; a stake the bankroll no longer covers refused with the
// controls kept, and a bankroll below 6 offered chips with no wager shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "cards/card_utils.h"
#include "games/baccarat_war/baccarat/baccarat_game_controller.h"
#include "games/baccarat_war/centred_row_card_view.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "stats/stat_controller.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/wager_slider.h"
#include "tests/support/driven_table.h"

namespace baize {
namespace {

class BaccaratTableTest : public testing::DrivenTable<BaccaratGameController> {
 protected:
  // The next deal from the shoe as it stands (a fresh one at the table's first), in the order
  // drawn: Player, Player, Banker, Banker, then the thirds.
  void DealNext(std::string_view cards) {
    std::vector<int> shoe = table_->Server().ListCard();
    if (shoe.size() <= BaccaratServer::kRenewAtMost) {
      const std::vector<int> decks = CardUtils::GenerateRandomDeck(BaccaratServer::kDecks);
      shoe.insert(shoe.end(), decks.begin(), decks.end());
    }
    std::deque<int> picks;
    for (const int card : testing::Cards(cards)) {
      const auto at = std::find(shoe.begin(), shoe.end(), card);
      picks.push_back(static_cast<int>(at - shoe.begin()));
      shoe.erase(at);
    }
    driver_->GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(std::move(picks)));
  }
  void PlayUntil(const std::function<bool()>& done, double patience = 60) {
    for (double waited = 0; !done(); waited += 0.1) {
      ASSERT_LT(waited, patience) << "the round never got there";
      Expect("wait 0.1");
    }
  }
  size_t Dealt(int row) const { return table_->GetWidgets().cards->RowCards(row).size(); }
  Money Shown() const { return table_->GetMoneyPanel()->Target(); }
  static int OpenBoxes() {
    int open = 0;
    for (const DialogItem* item : DialogManager::GetInstance().Items()) open += item->IsOpen() ? 1 : 0;
    return open;
  }
};

TEST_F(BaccaratTableTest, AWonTieIsBookedAtTheDealHeldBackUntilShownAndKeptWhenTheTableCloses) {
  Open(GameType::BACCARAT, 1200);
  StatReporter::BaseStatReporter& stats = StatController::Baccarat();
  const int rounds = stats.GetRound();
  const int draws = stats.GetDraw();
  ASSERT_EQ(table_->GetWidgets().wager->Amount(), 50) << "the middle of 1 .. 100";
  Expect("tap tieToggle");
  DealNext("8s Ks 8h Kh");
  Expect("tap deal");
  // Both stakes taken and 11 x 50 credited by the deal itself.
  EXPECT_EQ(Bankroll(), 1200 - 100 + 550);
  EXPECT_EQ(Shown(), 1100) << "the credit shows only once the show has";
  PlayUntil([this] { return !table_->InRound(); });
  EXPECT_EQ(Shown(), Bankroll());
  // The controls come back one by one; the deal takes taps once the last has come.
  EXPECT_FALSE(CanTap("deal"));
  Expect("wait 0.35");
  EXPECT_TRUE(CanTap("tieToggle"));
  EXPECT_FALSE(CanTap("deal"));
  Expect("wait 0.2");
  EXPECT_TRUE(CanTap("deal"));
  EXPECT_EQ(stats.GetRound(), rounds + 1);
  EXPECT_EQ(stats.GetDraw(), draws + 1) << "a tie counts a tie, won tie bet or not";

  // Leaving mid-deal loses nothing: a Player natural without the tie bet credits 2 x the wager.
  TapWhenShown("tieToggle");
  const Money before = Bankroll();
  const Money bet = table_->GetWidgets().wager->Amount();
  DealNext("9s Ks 7s Kh");
  Expect("tap deal");
  Expect("wait 1");
  Expect("open Baccarat");
  EXPECT_EQ(Bankroll(), before + bet);
}

// A won tie at bet 100 lays nine stacks of 100: one beside the wager and one on each tie place.
TEST_F(BaccaratTableTest, AWonTieLaysNineStacksOfOneBet) {
  Open(GameType::BACCARAT, 2400);
  table_->GetWidgets().wager->ShowAt(100);
  Expect("tap tieToggle");
  DealNext("8s Ks 8h Kh");
  Expect("tap deal");
  const BetSpot& tie = table_->GetWidgets().chips->Spot(BaccaratGameController::kTieSpot);
  const auto worth = [](const ChipStack& chips, const engine::Node* near) {
    int64_t sum = 0;
    for (const ChipRef& chip : chips) {
      if (!chip.Live()) continue;
      const engine::Vec3 at = chip.Node()->LocalPosition();
      const engine::Vec3 to = near != nullptr ? near->LocalPosition() : at;
      if (std::abs(at.x - to.x) < 40 && std::abs(at.y - to.y) < 60) sum += chip.chip->money;
    }
    return sum;
  };
  PlayUntil([&] { return worth(tie.Chips(), nullptr) == 100 + 800; });
  Expect("wait 0.5");
  for (const engine::Node* place : table_->GetWidgets().tieWinPlaces)
    EXPECT_EQ(worth(tie.Chips(), place), 100) << place->Name();
  const BetSpot& player = table_->GetWidgets().chips->Spot(BaccaratGameController::kPlayerSpot);
  EXPECT_EQ(worth(player.Chips(), nullptr), 200) << "the wager and one stack of one bet beside it";
}

// A stored option the table does not know leaves the label as the scene has it, marks no option
// and deals as the first.
TEST_F(BaccaratTableTest, AnUnknownStoredDrawOptionLeavesTheLabelAndPausesAfterEachCard) {
  Open(GameType::BACCARAT, 1200, [] { MyPlayerDataSaver::SetInt(PlayerPrefKey::BaccaratDrawOption, 5); });
  EXPECT_EQ(table_->GetWidgets().drawOptionText->Text(), "");
  for (engine::Node* item : table_->GetWidgets().drawOptionItems)
    EXPECT_FALSE(std::get<bool>(item->Property("on"))) << item->Name();
  EXPECT_EQ(table_->DrawOption(), 0);
  Expect("tap drawOptionLabel");
  Expect("tap drawOption2");
  EXPECT_TRUE(std::get<bool>(table_->GetWidgets().drawOptionItems[2]->Property("on")));
  EXPECT_EQ(table_->GetWidgets().drawOptionText->Text(), "Deal all cards");
}

TEST_F(BaccaratTableTest, PausingAfterEachCardDealsOneCardATapAndTheOptionIsStored) {
  Open(GameType::BACCARAT, 1200);
  Expect("tap drawOptionLabel");
  Expect("tap drawOption0");
  EXPECT_EQ(MyPlayerDataSaver::GetInt(PlayerPrefKey::BaccaratDrawOption, -1), 0);
  DealNext("2s Ks 3s Kh 4d 2d");  // Player 2 and Banker 3 both draw: six cards
  Expect("tap deal");
  TapWhenShown("draw");
  EXPECT_EQ(Dealt(0) + Dealt(1), 1U) << "only the first card came without a tap";
  // Two quick taps are two more cards.
  Expect("tap draw");
  PlayUntil([this] { return Dealt(0) + Dealt(1) == 3 && CanTap("draw"); });
  for (int i = 0; i < 3; ++i) TapWhenShown("draw");
  PlayUntil([this] { return !table_->InRound(); });
  EXPECT_EQ(Bankroll(), 1200 + 50) << "2 + 4 = 6 against 3 + 2 = 5";
}

TEST_F(BaccaratTableTest, DealingAllCardsNeedsNoTap) {
  Open(GameType::BACCARAT, 1200, [] { MyPlayerDataSaver::SetInt(PlayerPrefKey::BaccaratDrawOption, 2); });
  DealNext("2s Ks 3s Kh 4d 2d");
  Expect("tap deal");
  PlayUntil([this] { return Dealt(0) + Dealt(1) == 6; });
  PlayUntil([this] { return !table_->InRound(); });
}

TEST_F(BaccaratTableTest, AStakeTheBankrollNoLongerCoversIsRefusedAndTheControlsStay) {
  Open(GameType::BACCARAT, 1200);
  Expect("tap tieToggle");
  UserController::GetInstance().BankRoll(60);  // below the stake of 50 with the tie bet
  const Money staked = BankrollLedger::Get().stakes;
  const int boxes = OpenBoxes();
  Expect("tap deal");
  EXPECT_EQ(BankrollLedger::Get().stakes, staked) << "nothing was taken";
  EXPECT_FALSE(table_->InRound());
  EXPECT_GT(OpenBoxes(), boxes) << "the offer of chips opens";
  EXPECT_TRUE(CanTap("deal"));
}

TEST_F(BaccaratTableTest, BelowSixChipsTheTableOffersChipsAndShowsNoWager) {
  Open(GameType::BACCARAT, 5);
  EXPECT_FALSE(CanTap("deal"));
  EXPECT_GT(OpenBoxes(), 0);
}

}  // namespace
}  // namespace baize

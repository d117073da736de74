// Stand-ins for the table kit's widgets and for the layers the table bases call, each keeping
// what it was asked; and a random source that a test stacks the deck with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "engine/world.h"
#include "online/cloud_read.h"
#include "tablekit/jackpot_panel.h"
#include "tablekit/table_kit_hooks.h"
#include "tablekit/table_widgets.h"

namespace baize::testing {

// Picks the given indices, in order, then plays fair.
class StackedRandom final : public engine::Random {
 public:
  // The base gets a fixed seed, so the draws after the stacked ones are the same in each run.
  explicit StackedRandom(std::deque<int> picks) : Random(1), picks_(std::move(picks)) {}
  int Range(int min, int max) override {
    if (picks_.empty()) return Random::Range(min, max);
    const int pick = picks_.front();
    picks_.pop_front();
    // The upper bound is exclusive. A pick outside the range fails the test but is still used up
    // and returned, as EXPECT_TRUE does not stop the run.
    EXPECT_TRUE(pick >= min && pick < max) << pick << " outside [" << min << ", " << max << ")";
    return pick;
  }

  // The indices that deal these cards, in order, from a fresh ordered deck (ids 0 .. deckSize - 1).
  static std::deque<int> Dealing(const std::vector<int>& cards, int deckSize = 52) {
    // Each pick is a place in the deck as it stands after the earlier cards were taken out. For
    // {1, 48}, card 1 lies at 1; with it gone, card 48 has moved down to 47, so the picks are 1
    // and 47. This fits a dealer that removes each drawn card and keeps the rest in order. Every
    // card asked for must be in the deck and be named once.
    std::vector<int> deck(deckSize);
    for (int i = 0; i < deckSize; ++i) deck[i] = i;
    std::deque<int> picks;
    for (const int card : cards) {
      const auto at = std::find(deck.begin(), deck.end(), card);
      picks.push_back(static_cast<int>(at - deck.begin()));
      deck.erase(at);
    }
    return picks;
  }

 private:
  std::deque<int> picks_;
};

// Does no counting up: displayed jumps to the final value with each call, so a test can read it
// without waiting.
struct FakeMoneyPanel final : MoneyPanel {
  void UpdateMoneyValue(const Money& value, bool isWinMoney) override {
    shown.push_back(value);
    displayed = value;
    wins += isWinMoney ? 1 : 0;
  }
  void Inc(const Money& increasedValue) override {
    increased.push_back(increasedValue);
    displayed += increasedValue;
    // Game time of the latest increase; it stays -1 as long as none has come.
    incAt = engine::World::Current().GetClock().GameTime();
  }
  // Returns a reference to the live field, so a caller that keeps the reference sees later changes
  // too.
  const Money& Target() const override { return displayed; }
  Money displayed;  // where the counting ends
  std::vector<Money> shown;
  std::vector<Money> increased;
  int wins = 0;
  double incAt = -1;
};

// Keeps one entry per update, the newest at the back, so a test can check how often the tray was
// told as well as what.
struct FakeChipTray final : ChipTray {
  void UpdateChipBetAvailStatus(const Money& userMoney) override { affordable.push_back(userMoney); }
  std::vector<Money> affordable;
};

// Lays its chips out in a second of game time and notes when each step came.
struct FakeJackpotChips final : JackpotChips {
  static constexpr double kLayOut = 1;
  // The request is noted at once and the finish a second later: started at 2, it sets laidOutAt to
  // 3. A caller that moves the chips without waiting for the routine leaves movedAt below
  // laidOutAt.
  engine::Routine AddChipJackPot(PokerJackpotType type, Money money) override {
    laidOut.emplace_back(type, money);
    co_await engine::Seconds(kLayOut);
    laidOutAt = Now();
  }
  void MoveJackpotChip(float time) override {
    moveTime = time;
    movedAt = Now();
  }
  // Reads the clock of the current world, so a world must exist whenever a step is noted.
  static double Now() { return engine::World::Current().GetClock().GameTime(); }
  std::vector<std::pair<PokerJackpotType, Money>> laidOut;
  double laidOutAt = -1;
  double movedAt = -1;
  float moveTime = -1;
};

struct FakeJackpotPanel final : JackpotPanel {
  explicit FakeJackpotPanel(int64_t value = 0) : pot(value) {}
  int64_t CurrentValue() const override { return pot; }
  // Subtracts without a floor, so the pot goes negative if more is taken than it holds.
  void ReduceBy(int64_t value) override { pot -= value; }
  int64_t pot;
};

struct FakeSpeedPanel final : SpeedPanel {
  int GetCurrentSpeed() const override { return level; }
  int level = 2;
};

// The cloud, holding values by path ("Config/ConfigVersion"); a path it lacks answers nothing.
struct FakeCloud final : CloudReader {
  // Answers before it returns, so the callback runs inside the caller's own call. The parts are
  // joined with slashes, {"Config", "ConfigVersion"} becoming "Config/ConfigVersion", and the read
  // is noted even when the path has no value.
  void RequestGetData(std::vector<std::string> path, std::function<void(AnyValue)> done) override {
    std::string joined;
    for (const std::string& part : path) joined += (joined.empty() ? "" : "/") + part;
    reads.push_back(joined);
    const auto found = values.find(joined);
    done(found == values.end() ? AnyValue{} : found->second);
  }
  std::map<std::string, AnyValue> values;
  std::vector<std::string> reads;
};

struct FakeAnalytics final : TableAnalytics {
  void LogSessionStart() override { log.push_back("start"); }
  void LogSessionEnd() override { log.push_back("end"); }
  void LogJackPotWin(PokerJackpotType type) override { log.push_back("jackpot " + std::to_string(int(type))); }
  // One list for all events, so that a test can check their order and not just that they came.
  std::vector<std::string> log;
};

struct FakeAds final : AdSettings {
  void SetAdsPriority(AdProvider provider) override { priorities.push_back(provider); }
  void ConfigAdReward(int adRewardType, int interval) override { rewards.emplace_back(adRewardType, interval); }
  std::vector<AdProvider> priorities;
  std::vector<std::pair<int, int>> rewards;
};

struct FakeRate final : RatePrompt {
  void IncreaseCounter() override { ++counted; }
  void RequestShow() override { ++asked; }
  int counted = 0;
  int asked = 0;
};

struct FakeNotices final : TableNotices {
  void CheckChangeLogIsolate() override { log.push_back("change log isolate"); }
  void CheckChangeLog() override { log.push_back("change log"); }
  engine::Routine InitListGameInfo() override {
    log.push_back("game list");
    // Makes this a coroutine that ends without waiting for a frame.
    co_return;
  }
  std::vector<std::string> log;
};

struct FakeBankrollOffer final : BankrollOptionOffer {
  void CheckAndShow() override { ++shown; }
  int shown = 0;
};

struct FakeHigherHandOffer final : HigherHandOffer {
  // The parameters are values because the routine outlives the call. They are stored before the
  // wait, so a test can read them while the routine still has a frame to go.
  engine::Routine SetInfo(HigherHands higherHands, Money winMoney, Money loseMoney, std::vector<int> hand,
                          std::vector<int> cardsLeft) override {
    offered = std::move(higherHands);
    money = {winMoney, loseMoney};
    cards = {std::move(hand), std::move(cardsLeft)};
    co_await engine::NextFrame();
  }
  void Show() override { ++shown; }
  HigherHands offered;
  std::pair<Money, Money> money;
  std::pair<std::vector<int>, std::vector<int>> cards;
  int shown = 0;
};

// The layers beside the bases, connected for as long as it lives; make it after the world.
struct FakeLayers {
  // The hooks get bare pointers to the members below, which is why the object must stay in place
  // and outlive whatever calls through them.
  FakeLayers() {
    TableKitHooks& hooks = TableKitHooks::Get();
    OnlineHooks::Get().cloudReader = &cloud;
    hooks.analytics = &analytics;
    hooks.ads = &ads;
    hooks.rate = &rate;
    hooks.notices = &notices;
    hooks.bankrollOption = &bankrollOffer;
    hooks.higherHand = &higherHand;
  }
  // Clears the table kit's hooks as a whole, including any that a test set itself.
  ~FakeLayers() { TableKitHooks::Get() = {}; }
  // A copy would clear the hooks when it died, cutting off the original that is still in use.
  FakeLayers(const FakeLayers&) = delete;
  FakeLayers& operator=(const FakeLayers&) = delete;

  FakeCloud cloud;
  FakeAnalytics analytics;
  FakeAds ads;
  FakeRate rate;
  FakeNotices notices;
  FakeBankrollOffer bankrollOffer;
  FakeHigherHandOffer higherHand;
};

}  // namespace baize::testing

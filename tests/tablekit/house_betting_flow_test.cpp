#include "tablekit/house_betting_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace baize {
namespace {

// Records what the flow asks of its table; delayed steps wait until the test runs them.
class FakeHost : public HouseBettingHost {
 public:
  Money bankroll = 1000;
  std::optional<Buttons> buttons;
  bool trayShown = false;
  Money onTable;
  Money available;
  std::vector<Money> spotChips = std::vector<Money>(4);
  std::vector<Money> needed;  // every not-enough-money offer
  int fees = 0;
  std::vector<std::vector<Money>> deals;
  std::vector<std::function<void()>> pending;
  std::vector<double> waits;   // the seconds of every delayed step, in order
  std::vector<bool> unscaled;  // whether each of them ignores the speed
  int trail = -1;

  void ShowBettingButtons(const Buttons& b) override { buttons = b; }
  void HideButtons() override { buttons.reset(); }
  void ShowTray(bool shown) override { trayShown = shown; }
  void TrailTo(int spot) override { trail = spot; }
  void ShowStakes(const Money& table, const Money& avail) override {
    onTable = table;
    available = avail;
  }
  void PlaceChips(int spot, const Money& /*added*/, const Money& total) override { spotChips[spot] = total; }
  void ClearChips(int spot) override { spotChips[spot] = 0; }
  void NotEnoughMoney(const Money& amount) override { needed.push_back(amount); }
  void After(double seconds, std::function<void()> step) override { Delay(seconds, false, std::move(step)); }
  void AfterUnscaled(double seconds, std::function<void()> step) override { Delay(seconds, true, std::move(step)); }
  void Delay(double seconds, bool fixed, std::function<void()> step) {
    waits.push_back(seconds);
    unscaled.push_back(fixed);
    pending.push_back(std::move(step));
  }
  Money Bankroll() const override { return bankroll; }
  void TakeFee() override { ++fees; }
  void Deal(std::span<const Money> stakes, bool /*byRebet*/) override {
    deals.emplace_back(stakes.begin(), stakes.end());
    // The server takes every stake at the deal.
    for (const auto& s : stakes) bankroll -= s;
  }
  void RunPending() {
    while (!pending.empty()) {
      auto step = std::move(pending.front());
      pending.erase(pending.begin());
      step();
    }
  }
};

// A table with two chip side bets, like the hold'em house game with a bonus and a five-card bet.
struct Table {
  bool bonusOn = true;
  bool c5On = true;
  FakeHost host;
  HouseBettingFlow flow;

  explicit Table(bool bonus = true, bool c5 = true, std::vector<Money> remembered = {44, 44, 44},
                 bool shortReturns = false)
      : bonusOn(bonus), c5On(c5), flow(Rules(shortReturns), host) {
    flow.Open(remembered);
  }
  HouseBettingRules Rules(bool shortReturns) {
    HouseBettingRules rules;
    rules.shortDealReturnsChips = shortReturns;
    rules.sideBets = {
        {HouseSideBet::Stake::Chips, HouseSideBet::WhenSkipped::RemembersAnte, [this] { return bonusOn; }},
        {HouseSideBet::Stake::Chips, HouseSideBet::WhenSkipped::KeepsLast, [this] { return c5On; }}};
    return rules;
  }
  // Ante, then the side bets as far as they are asked: enter and stake, or skip.
  void Play(const Money& ante, const Money& bonus, const Money& c5) {
    flow.OnChip(ante);
    flow.OnOk();
    host.RunPending();
    while (flow.Phase() == HousePhase::Ask) {
      const Money& side = flow.Spot() == 1 ? bonus : c5;
      if (side > 0) {
        flow.OnEnter();
        flow.OnChip(side);
        flow.OnOk();
      } else {
        flow.OnSkip();
      }
      host.RunPending();
    }
  }
};

TEST(HouseBettingFlow, EachSwitchSettingAsksOnlyWhatIsOnAndDealsTheStakesPlaced) {
  struct Case {
    bool bonus, c5;
    std::vector<Money> dealt;
  };
  for (const Case& c : {Case{true, true, {10, 5, 7}}, Case{true, false, {10, 5, 0}}, Case{false, true, {10, 0, 7}},
                        Case{false, false, {10, 0, 0}}}) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " c5 " << c.c5);
    Table t(c.bonus, c.c5);
    t.Play(10, 5, 7);
    ASSERT_EQ(t.host.deals.size(), 1U);
    EXPECT_EQ(t.host.deals[0], c.dealt);
    EXPECT_EQ(t.host.fees, 1);
    EXPECT_EQ(t.flow.Phase(), HousePhase::Hand);
    EXPECT_FALSE(t.host.buttons.has_value());
    EXPECT_FALSE(t.host.trayShown);
    EXPECT_EQ(t.flow.PendingStakes(), 0);
  }
}

// Only the last side bet's own answers are the deal button; a confirmation or a "no" that deals
// because nothing is left to ask is a short start.
TEST(HouseBettingFlow, ADealKnowsWhetherTheDealButtonOrAShortStartMadeIt) {
  struct Case {
    bool bonus, c5;
    Money bonusStake, c5Stake;
    HouseDealPath path;
  };
  using P = HouseDealPath;
  for (const Case& c : {Case{true, true, 5, 7, P::DealButton}, Case{true, true, 0, 0, P::DealButton},
                        Case{false, true, 0, 7, P::DealButton}, Case{true, false, 5, 0, P::ShortStart},
                        Case{true, false, 0, 0, P::ShortStart}, Case{false, false, 0, 0, P::ShortStart}}) {
    SCOPED_TRACE(testing::Message() << "bonus " << c.bonus << " c5 " << c.c5 << " stakes " << c.bonusStake.ToString()
                                    << "/" << c.c5Stake.ToString());
    Table t(c.bonus, c.c5);
    t.Play(10, c.bonusStake, c.c5Stake);
    ASSERT_EQ(t.host.deals.size(), 1U);
    EXPECT_EQ(t.flow.LastDealPath(), c.path);
  }
  Table t;
  t.Play(10, 5, 7);
  t.flow.EndHand();
  t.flow.OnRebet();
  t.host.RunPending();
  ASSERT_EQ(t.host.deals.size(), 2U);
  EXPECT_EQ(t.flow.LastDealPath(), P::Rebet);
}

TEST(HouseBettingFlow, EveryStakeIsTestedAgainstTheWholeTotalAndARefusalChangesNothing) {
  Table t;
  t.host.bankroll = 100;
  t.flow.OnChip(60);
  t.flow.OnChip(50);  // 110 > 100
  EXPECT_EQ(t.host.needed, std::vector<Money>{110});
  EXPECT_EQ(t.flow.Stake(0), 60);
  EXPECT_EQ(t.host.available, 40);
  EXPECT_EQ(t.host.onTable, 60);

  // The bankroll shrinks from outside after the chips are placed (bankroll management).
  t.host.bankroll = 5000;
  t.flow.OnChip(4000);
  t.host.bankroll = 100;
  t.flow.OnOk();
  t.host.RunPending();
  t.flow.OnSkip();  // bonus skipped
  t.host.RunPending();
  t.flow.OnSkip();  // no C5: the deal
  EXPECT_TRUE(t.host.deals.empty());
  EXPECT_EQ(t.host.fees, 0);
  EXPECT_EQ(t.host.needed.back(), 4060);
  // The bets and their buttons stay in place.
  EXPECT_EQ(t.flow.Stake(0), 4060);
  ASSERT_TRUE(t.host.buttons.has_value());
  EXPECT_EQ(t.host.buttons->phase, HousePhase::Ask);
}

TEST(HouseBettingFlow, TheShortStartTestsTheBankrollAndGivesTheButtonsBack) {
  Table t(false, false);
  t.host.bankroll = 5000;
  t.flow.OnChip(5000);
  t.host.bankroll = 100;
  t.flow.OnOk();
  t.host.RunPending();
  EXPECT_TRUE(t.host.deals.empty());
  EXPECT_EQ(t.host.needed, std::vector<Money>{5000});
  EXPECT_EQ(t.flow.Phase(), HousePhase::Ante);
  ASSERT_TRUE(t.host.buttons.has_value());
  EXPECT_EQ(t.flow.Stake(0), 5000);
}

TEST(HouseBettingFlow, AShortDealOnAnyPathReturnsEveryChipAndReopensAnEmptyAnte) {
  // The bankroll falls to 100 from outside after 4000 was placed; each path then tries to deal.
  enum class Path { SkipLastAsk, ConfirmLastSide, ConfirmAnteAlone, DealButton, Rebet };
  for (const Path path :
       {Path::SkipLastAsk, Path::ConfirmLastSide, Path::ConfirmAnteAlone, Path::DealButton, Path::Rebet}) {
    SCOPED_TRACE(static_cast<int>(path));
    const bool sides = path != Path::ConfirmAnteAlone;
    Table t(sides, sides, {4000, 30, 30}, true);
    t.host.bankroll = 5000;
    if (path == Path::Rebet) {
      t.host.bankroll = 4050;
      t.flow.Refresh();
      t.flow.OnRebet();  // 4000 + 30 + 30 > 4050
    } else {
      t.flow.OnChip(4000);
      if (path == Path::ConfirmAnteAlone) {
        t.host.bankroll = 100;
        t.flow.OnOk();
      } else {
        t.flow.OnOk();
        t.host.RunPending();
        t.flow.OnEnter();
        t.flow.OnChip(20);  // on the bonus
        t.host.bankroll = 100;
        if (path == Path::DealButton) {
          t.flow.OnDeal();
        } else {
          t.flow.OnOk();
          t.host.RunPending();
          if (path == Path::SkipLastAsk) {
            t.flow.OnSkip();
          } else {
            t.flow.OnEnter();
            t.host.bankroll = 5000;
            t.flow.OnChip(5);
            t.host.bankroll = 100;
            t.flow.OnOk();
          }
        }
      }
    }
    t.host.RunPending();
    EXPECT_TRUE(t.host.deals.empty());
    EXPECT_EQ(t.host.fees, 0);
    EXPECT_FALSE(t.host.needed.empty());
    EXPECT_EQ(t.flow.Phase(), HousePhase::Ante);
    EXPECT_EQ(t.flow.Total(), 0);
    EXPECT_EQ(t.host.spotChips, std::vector<Money>(4));
    EXPECT_EQ(t.host.onTable, 0);
    EXPECT_EQ(t.host.available, t.host.bankroll);
    ASSERT_TRUE(t.host.buttons.has_value());
    EXPECT_TRUE(t.host.buttons->showRebet);
  }
}

TEST(HouseBettingFlow, EveryDealRemembersItsStakesSoARebetRepeatsTheLastHand) {
  Table t(true, false);
  t.host.bankroll = 10000;
  t.Play(1000, 0, 0);
  t.flow.EndHand();
  t.Play(10, 0, 0);  // dealt by the short start after the skipped bonus
  t.flow.EndHand();
  EXPECT_EQ(t.flow.Remembered()[0], 10);
  EXPECT_EQ(t.flow.Remembered()[1], 10);  // a skipped bonus remembers the ante
  EXPECT_EQ(t.flow.Remembered()[2], 44);  // a skipped C5 keeps what it had
  t.flow.OnRebet();
  t.host.RunPending();
  ASSERT_EQ(t.host.deals.size(), 3U);
  EXPECT_EQ(t.host.deals[2], (std::vector<Money>{10, 0, 0}));
}

TEST(HouseBettingFlow, RebetLeavesOutSideBetsThatAreOffAndTestsOnlyWhatItPlaces) {
  Table t(false, false, {50, 44, 44});
  t.host.bankroll = 100;
  t.flow.OnRebet();
  EXPECT_TRUE(t.host.needed.empty());
  EXPECT_EQ(t.flow.Phase(), HousePhase::Pending);
  t.flow.OnChip(10);  // ignored while the rebet is on its way
  t.host.RunPending();
  ASSERT_EQ(t.host.deals.size(), 1U);
  EXPECT_EQ(t.host.deals[0], (std::vector<Money>{50, 0, 0}));

  Table on(true, true, {50, 44, 44});
  on.host.bankroll = 137;
  on.flow.OnRebet();
  EXPECT_EQ(on.host.needed, std::vector<Money>{138});
  EXPECT_TRUE(on.host.deals.empty());
  EXPECT_EQ(on.flow.Phase(), HousePhase::Ante);
}

// A side bet whose rebet stakes its remembered amount: a hand dealt without it (or while it was
// off) does not lose it, and a rebet after the bet is switched back on stakes it again.
TEST(HouseBettingFlow, ARebetOfARememberedSideBetStakesItsLastStakeAboveZero) {
  bool on = true;
  FakeHost host;
  host.bankroll = 10000;
  HouseBettingRules rules;
  rules.sideBets = {{.stake = HouseSideBet::Stake::Chips,
                     .skipped = HouseSideBet::WhenSkipped::KeepsLast,
                     .isOn = [&on] { return on; },
                     .rebetsRemembered = true}};
  HouseBettingFlow flow(rules, host);
  flow.Open(std::vector<Money>{100, 0});
  const auto rebet = [&] {
    flow.EndHand();
    flow.OnRebet();
    host.RunPending();
    return host.deals.back();
  };
  flow.OnChip(100);
  flow.OnOk();
  host.RunPending();
  flow.OnEnter();
  flow.OnChip(25);
  flow.OnOk();
  EXPECT_EQ(host.deals.back(), (std::vector<Money>{100, 25}));
  flow.EndHand();
  flow.OnChip(100);
  flow.OnOk();
  host.RunPending();
  flow.OnSkip();  // a hand without the side bet
  EXPECT_EQ(host.deals.back(), (std::vector<Money>{100, 0}));
  EXPECT_EQ(rebet(), (std::vector<Money>{100, 25}));
  on = false;
  EXPECT_EQ(rebet(), (std::vector<Money>{100, 0}));
  on = true;
  EXPECT_EQ(rebet(), (std::vector<Money>{100, 25})) << "switched on after a hand without it";
}

// A side phase that offers the rebet: it stakes the bet's remembered amount beside the ante in
// place and deals; with nothing remembered it deals the ante alone.
TEST(HouseBettingFlow, ARebetInASidePhaseAddsTheRememberedSideStakeAndDeals) {
  for (const Money remembered : {Money(25), Money()}) {
    FakeHost host;
    HouseBettingRules rules;
    rules.rebetsFromSidePhase = true;
    rules.sideBets = {{}};
    HouseBettingFlow flow(rules, host);
    flow.Open(std::vector<Money>{100, remembered});
    flow.OnChip(60);
    flow.OnOk();
    host.RunPending();
    flow.OnEnter();
    ASSERT_TRUE(host.buttons.has_value());
    EXPECT_TRUE(host.buttons->showRebet);
    EXPECT_EQ(host.buttons->showLastBet, remembered > 0);
    flow.OnRebet();
    host.RunPending();
    ASSERT_EQ(host.deals.size(), 1U);
    EXPECT_EQ(host.deals[0], (std::vector<Money>{60, remembered}));
  }
}

TEST(HouseBettingFlow, ClearAndLastBetActOnThePhasesSpot) {
  Table t;
  t.flow.OnChip(10);
  t.flow.OnOk();
  t.host.RunPending();
  t.flow.OnEnter();
  ASSERT_TRUE(t.host.buttons.has_value());
  EXPECT_TRUE(t.host.buttons->showLastBet);
  t.flow.OnLastBet();
  EXPECT_EQ(t.flow.Stake(1), 44);
  EXPECT_EQ(t.host.onTable, 54);
  EXPECT_FALSE(t.host.buttons->showLastBet);
  t.flow.OnLastBet();  // only on an empty spot
  EXPECT_EQ(t.flow.Stake(1), 44);
  t.flow.OnClear();
  EXPECT_EQ(t.flow.Stake(1), 0);
  EXPECT_EQ(t.flow.Stake(0), 10);
  EXPECT_EQ(t.host.spotChips[1], 0);
  EXPECT_EQ(t.host.available, 990);
}

// A table whose chips remember the ante offers the cleared ante at once, and keeps it as the
// last bet; without the rule a clear offers the last dealt ante.
TEST(HouseBettingFlow, AChipCanMakeTheAnteSoFarTheRememberedOne) {
  for (const bool rule : {true, false}) {
    SCOPED_TRACE(rule ? "chips remember" : "deals remember");
    FakeHost host;
    HouseBettingRules rules;
    rules.hasRebet = false;
    rules.chipRemembersAnte = rule;
    HouseBettingFlow flow(rules, host);
    flow.Open(std::vector<Money>{44});
    flow.OnChip(25);
    flow.OnChip(5);
    flow.OnClear();
    ASSERT_TRUE(host.buttons.has_value());
    EXPECT_TRUE(host.buttons->showLastBet);
    EXPECT_EQ(flow.Remembered()[0], rule ? 30 : 44);
    flow.OnLastBet();
    EXPECT_EQ(flow.Stake(0), rule ? 30 : 44);
  }
}

// A table with pauses after a clear and a last bet shows the stakes at once and its buttons only
// after the pause; a chip meanwhile shows them itself. Without pauses they show at once.
TEST(HouseBettingFlow, ClearAndLastBetBringTheButtonsBackAfterTheTablesPauses) {
  struct Case {
    double clearDelay, lastBetDelay;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 0.5}}) {
    SCOPED_TRACE(testing::Message() << "pauses " << c.clearDelay << ", " << c.lastBetDelay);
    FakeHost host;
    HouseBettingRules rules;
    rules.clearDelay = c.clearDelay;
    rules.lastBetDelay = c.lastBetDelay;
    HouseBettingFlow flow(rules, host);
    flow.Open(std::vector<Money>{20});
    const bool paused = c.clearDelay > 0;
    flow.OnChip(10);
    flow.OnClear();
    EXPECT_EQ(host.onTable, 0);
    EXPECT_EQ(host.available, 1000);
    EXPECT_EQ(host.buttons.has_value(), !paused);
    EXPECT_EQ(host.waits, paused ? std::vector<double>{1} : std::vector<double>{});
    host.RunPending();
    ASSERT_TRUE(host.buttons.has_value());
    EXPECT_TRUE(host.buttons->showLastBet);
    flow.OnLastBet();
    EXPECT_EQ(host.onTable, 20);
    EXPECT_EQ(host.buttons.has_value(), !paused);
    EXPECT_EQ(host.waits, (paused ? std::vector<double>{1, 0.5} : std::vector<double>{}));
    host.RunPending();
    ASSERT_TRUE(host.buttons.has_value());
    EXPECT_FALSE(host.buttons->showLastBet);
    // A chip within the pause shows the buttons at once; the pause's end changes nothing.
    flow.OnClear();
    flow.OnChip(5);
    ASSERT_TRUE(host.buttons.has_value());
    host.RunPending();
    EXPECT_EQ(flow.Stake(0), 5);
    EXPECT_FALSE(host.buttons->showLastBet);
  }
}

// A table may keep the step's pause and the last bet's on the clock while the clear's follows
// the speed, and move the trail to the side bet as the step to its ask begins.
TEST(HouseBettingFlow, UnscaledPausesAndALeadingTrailAreEachTablesChoice) {
  for (const bool chosen : {false, true}) {
    SCOPED_TRACE(chosen ? "chosen" : "by default");
    FakeHost host;
    HouseBettingRules rules;
    rules.sideBets = {HouseSideBet{}};
    rules.clearDelay = 1;
    rules.lastBetDelay = 0.5;
    rules.stepDelay = 0.25;
    rules.stepDelayUnscaled = chosen;
    rules.lastBetDelayUnscaled = chosen;
    rules.trailLeadsStep = chosen;
    HouseBettingFlow flow(rules, host);
    flow.Open(std::vector<Money>{20});
    flow.OnLastBet();
    host.RunPending();
    flow.OnClear();
    host.RunPending();
    flow.OnChip(10);
    flow.OnOk();
    EXPECT_EQ(host.trail, chosen ? 1 : 0) << "the trail before the ask";
    host.RunPending();
    EXPECT_EQ(flow.Phase(), HousePhase::Ask);
    EXPECT_EQ(host.trail, 1);
    EXPECT_EQ(host.waits, (std::vector<double>{0.5, 1, 0.25}));
    EXPECT_EQ(host.unscaled, (std::vector<bool>{chosen, false, chosen}));
  }
}

// A table that hid the betting for a show of its own (a repeat the bankroll then refused) gets
// the phase back; in a hand there is nothing to show.
TEST(HouseBettingFlow, ReshowGivesTheBettingBackOnlyWhileBetting) {
  Table t;
  t.host.bankroll = 10;
  t.host.HideButtons();
  t.host.trayShown = false;
  t.flow.OnLastBet();
  EXPECT_EQ(t.host.needed, std::vector<Money>{44}) << "the last bet is refused";
  EXPECT_FALSE(t.host.buttons.has_value());
  t.flow.Reshow();
  ASSERT_TRUE(t.host.buttons.has_value());
  EXPECT_TRUE(t.host.buttons->showLastBet);
  EXPECT_TRUE(t.host.trayShown);

  t.host.bankroll = 1000;
  t.Play(10, 0, 0);
  ASSERT_EQ(t.flow.Phase(), HousePhase::Hand);
  t.host.HideButtons();
  t.flow.Reshow();
  EXPECT_FALSE(t.host.buttons.has_value());
}

TEST(HouseBettingFlow, InputThePhaseDoesNotOfferIsIgnored) {
  FakeHost host;
  HouseBettingFlow flow({}, host);
  flow.OnChip(10);  // before the table opens betting
  EXPECT_EQ(flow.Stake(0), 0);
  flow.Open(std::vector<Money>{25});
  flow.OnDeal();  // no ante
  flow.OnRebet();
  host.RunPending();
  ASSERT_EQ(host.deals.size(), 1U);  // the rebet of 25
  flow.OnChip(10);
  flow.OnRebet();
  flow.OnClear();
  flow.OnDeal();
  EXPECT_EQ(host.deals.size(), 1U);
  EXPECT_EQ(flow.Stake(0), 25);
}

TEST(HouseBettingFlow, HandBetsAreTestedAloneAndShownWithTheStakes) {
  Table t(false, false);
  t.Play(10, 0, 0);
  t.host.bankroll = 15;
  EXPECT_FALSE(t.flow.CanBet(20));
  EXPECT_EQ(t.host.needed.back(), 20);
  EXPECT_TRUE(t.flow.CanBet(15));
  t.flow.AddHandBet(15);
  EXPECT_EQ(t.flow.OnTable(), 25);
  t.flow.EndHand();
  EXPECT_EQ(t.flow.OnTable(), 0);
  EXPECT_EQ(t.flow.Phase(), HousePhase::Ante);
  EXPECT_TRUE(t.host.trayShown);
}

TEST(HouseBettingFlow, SettledBetsLeaveTheStakesOnTheFeltOneByOne) {
  Table t;
  t.Play(10, 5, 7);
  t.flow.AddHandBet(20);
  EXPECT_EQ(t.flow.OnTable(), 42);
  t.flow.Settled(1);
  EXPECT_EQ(t.flow.OnTable(), 37);
  t.flow.SettledMainBets();
  EXPECT_EQ(t.flow.OnTable(), 7) << "the second side bet is still to be settled";
  t.flow.Settled(2);
  EXPECT_EQ(t.flow.OnTable(), 0);
}

TEST(HouseBettingFlow, AntesOnSeveralSpotsFixedSideStakesAndAReserveCountInEveryTest) {
  FakeHost host;
  host.bankroll = 100;
  HouseBettingRules rules;
  rules.anteSpots = 2;
  rules.reserveAntes = 2;
  rules.hasRebet = false;
  rules.sideBets = {{HouseSideBet::Stake::HalfAnte}};
  HouseBettingFlow flow(rules, host);
  flow.Open({});
  flow.OnChip(30);  // 2 x 30 + a reserve of 60 > 100
  EXPECT_EQ(host.needed, std::vector<Money>{120});
  flow.OnChip(20);  // 40 + 40
  EXPECT_EQ(flow.Total(), 40);
  flow.OnOk();
  host.RunPending();
  flow.OnEnter();  // half an ante: 10, and on to the deal
  host.RunPending();
  ASSERT_EQ(host.deals.size(), 1U);
  EXPECT_EQ(host.deals[0], (std::vector<Money>{20, 10}));
}

// A chosen stake is the picker's amount at the yes, tested against the whole total; none deals
// without it.
TEST(HouseBettingFlow, AChosenSideStakeIsThePickersAmountAndNoneDealsWithout) {
  struct Case {
    Money picked;
    Money bankroll;
    std::vector<Money> dealt;  // empty: refused
  };
  const Case cases[] = {{5, 100, {10, 5}}, {0, 100, {10, 0}}, {85, 100, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picked.ToDouble());
    FakeHost host;
    host.bankroll = c.bankroll;
    HouseBettingRules rules;
    rules.anteSpots = 2;
    rules.hasRebet = false;
    rules.sideBets = {{.stake = HouseSideBet::Stake::Chosen, .chosen = [&c] { return c.picked; }}};
    HouseBettingFlow flow(rules, host);
    flow.Open({});
    flow.OnChip(10);
    flow.OnOk();
    host.RunPending();
    ASSERT_EQ(flow.Phase(), HousePhase::Ask);
    flow.OnEnter();
    host.RunPending();
    if (c.dealt.empty()) {
      EXPECT_TRUE(host.deals.empty());
      EXPECT_EQ(host.needed, std::vector<Money>{105});
      EXPECT_EQ(flow.Phase(), HousePhase::Ask);
    } else {
      ASSERT_EQ(host.deals.size(), 1U);
      EXPECT_EQ(host.deals[0], c.dealt);
    }
  }
}

}  // namespace
}  // namespace baize

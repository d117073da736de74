// Hands of Jubilee Draw played at the real table through real taps, on a stacked deck.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_registry.h"
#include "engine/node.h"
#include "engine/qt/qt_host.h"
#include "engine/world.h"
#include "games/house_poker/jubilee_draw/jd_scene_controller.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tests/cards/card_names.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"
#include "tests/tablekit/table_fakes.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

using testing::C;

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

// The table opened by the driver with 1,000 chips (in the collection, or as the game's own
// edition), its next deal stacked.
struct JdTable {
  explicit JdTable(std::vector<int> cards, bool edition = false) : driver(Options(edition)) {
    UserController::GetInstance().BankRoll(1000);
    if (!edition) EXPECT_EQ(driver.Execute("open JubileeDraw"), "ok");
    Wait(3);
    // The edition opens asking how much of the collection's chips to bring: the default.
    if (edition) EXPECT_EQ(driver.Execute("tap confirm"), "ok");
    driver.GetWorld().SetRandom(std::make_unique<testing::StackedRandom>(testing::StackedRandom::Dealing(cards)));
  }
  static drive::DriverOptions Options(bool edition = false) {
    testing::EnsureQtApp();
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.games = std::vector<app::GameEntry>(app::BuiltInGames().begin(), app::BuiltInGames().end());
    if (edition) options.edition = "JubileeDraw";
    return options;
  }
  JdSceneController& Table() const { return *dynamic_cast<JdSceneController*>(BaseGameScene::Instance()); }
  void Wait(double seconds) { driver.Execute("wait " + std::to_string(seconds)); }
  // Taps the button as soon as it can be tapped, within a minute of play.
  void Tap(const std::string& name) {
    for (int i = 0; i < 240; ++i) {
      if (driver.Execute("tap " + name) == "ok") return;
      Wait(0.25);
    }
    ADD_FAILURE() << name << " never came up";
  }
  // Ante 10, then the bonus and C5 stakes (0: the bet is declined).
  void Deal(int bonus, int c5) {
    Tap("chip10");
    Tap("okAnte");
    Tap(bonus > 0 ? "enterBonusBet" : "noBetBonus");
    if (bonus > 0) {
      Tap("chip" + std::to_string(bonus));
      Tap("okBonus");
    }
    if (c5 > 0) {
      Tap("enterC5Bet");
      Tap("chip" + std::to_string(c5));
      Tap("deal");
    } else {
      Tap("noBetC5");
    }
  }
  // Bets every street, tapping the jackpot's message away if one comes.
  void BetEveryStreet() {
    Tap("bet");
    for (int i = 0; i < 80 && driver.Execute("buttons").find(" check") == std::string::npos; ++i) {
      driver.Execute("tap confirm");
      Wait(0.25);
    }
    Tap("bet");
    Tap("bet");
  }
  const MoneyPanel& Balance() const { return *Table().GetMoneyPanel(); }
  // Plays the show out: the table is back to betting.
  void Settle() {
    for (int i = 0; i < 400 && Table().Flow().Phase() != HousePhase::Ante; ++i) Wait(0.25);
    Wait(3);
  }

  drive::Driver driver;
};

// Ah Jh against 2d 7c, the board 3h 8h 5h Kc Qd: the flush wins, the bonus pays 20 to 1, the C5
// 6 to 1 and the jackpot 100 for the flush on the flop; a fold keeps only the side bets.
const std::vector<int> kFlushOnTheFlop = {C(14, 'h'), C(11, 'h'), C(2, 'd'),  C(7, 'c'), C(3, 'h'),
                                          C(8, 'h'),  C(5, 'h'),  C(13, 'c'), C(12, 'd')};

// A change of the bankroll from outside during the show (free chips, say) keeps the hand's
// booked wins held back: the balance still counts them in only as the show reaches them.
TEST(JdTable, ABankrollChangeFromOutsideRevealsNoWinBeforeItsShow) {
  for (const bool fold : {false, true}) {
    SCOPED_TRACE(fold ? "a fold" : "all bets");
    JdTable table(kFlushOnTheFlop);
    table.Deal(5, 5);
    if (fold) {
      table.Tap("fold");
    } else {
      table.BetEveryStreet();
    }
    const Money shown = table.Balance().Target();
    table.driver.GetWorld().Bus().Broadcast(MessengerDefine::OnChangeBankroll);
    EXPECT_EQ(table.Balance().Target(), shown);
    table.Settle();
    EXPECT_EQ(table.Balance().Target(), Bankroll());
  }
}

TEST(JdTable, EveryWinIsBookedWhenDecidedAndOnlyRevealedByTheShow) {
  struct Case {
    const char* what;
    bool fold;
    bool leaveAtOnce;
    Money expected;
  };
  const Case cases[] = {
      {"all bets, played out", false, false, 1278},
      {"all bets, the table closed after the river bet", false, true, 1278},
      {"a fold, played out", true, false, 1118},
      {"a fold, the table closed at once", true, true, 1118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JdTable table(kFlushOnTheFlop);
    table.Deal(5, 5);
    if (c.fold) {
      table.Tap("fold");
    } else {
      table.BetEveryStreet();
    }
    if (c.leaveAtOnce) {
      EXPECT_EQ(table.driver.Execute("scene TestScene"), "ok");
      EXPECT_EQ(Bankroll(), c.expected);
      continue;
    }
    table.Wait(0.5);
    EXPECT_EQ(Bankroll(), c.expected) << "booked with the decision";
    EXPECT_LT(table.Balance().Target(), c.expected) << "the balance waits for the show";
    table.Settle();
    EXPECT_EQ(Bankroll(), c.expected);
    EXPECT_EQ(table.Balance().Target(), c.expected);
    // At the hand's end every spot shows its current stake: none.
    const ChipController& chips = *table.Table().GetWidgets().chips;
    EXPECT_EQ(chips.ShownChipCount(), 0U);
    for (const char* spot : {"ante", "flop0", "flop1", "turn", "river", "bonus", "c5"}) {
      EXPECT_EQ(chips.Spot(spot).Total(), 0) << spot;
    }
  }
}

// A hint that is not shown does not hop: a table waiting on the player keeps no hidden motion.
TEST(JdTable, WaitingOnThePlayerRunsNoHiddenMotion) {
  JdTable table(kFlushOnTheFlop);
  EXPECT_EQ(table.driver.GetWorld().Tweens().Count(), 0U) << "waiting for the ante";
  table.Deal(0, 0);
  table.Tap("bet");
  for (int i = 0; i < 80 && table.driver.Execute("buttons").find(" check") == std::string::npos; ++i) {
    table.driver.Execute("tap confirm");
    table.Wait(0.25);
  }
  table.Wait(5);
  ASSERT_NE(table.driver.Execute("buttons").find(" check"), std::string::npos) << "waiting at the turn";
  EXPECT_EQ(table.driver.GetWorld().Tweens().Count(), 0U) << "waiting at the turn, no hint shown";
}

// In the game's own edition, hints on as a new player has them: the deal's offer marks the button
// its advice names, hopping, and the marker goes, its hop with it, at the tap.
TEST(JdTable, TheDealsAdviceMarksItsButtonUntilTheTap) {
  struct Case {
    std::vector<int> cards;
    bool fold;
  };
  const Case cases[] = {
      {{C(2, 'h'), C(5, 'd'), C(9, 'c'), C(9, 'd'), C(3, 's'), C(8, 'c'), C(4, 'h'), C(13, 'c'), C(12, 'd')}, true},
      {kFlushOnTheFlop, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fold ? "fold advised" : "bet advised");
    JdTable table(c.cards, true);
    table.Deal(0, 0);
    for (int i = 0; i < 80 && table.driver.Execute("buttons").find(" fold") == std::string::npos; ++i) table.Wait(0.25);
    table.Wait(0.5);
    const std::vector<engine::Node*>& hints = table.Table().GetWidgets().hints;  // over fold, then bet
    ASSERT_EQ(hints.size(), 2U);
    EXPECT_EQ(hints[0]->ActiveInHierarchy(), c.fold);
    EXPECT_EQ(hints[1]->ActiveInHierarchy(), !c.fold);
    EXPECT_GT(table.driver.GetWorld().Tweens().Count(), 0U) << "the marker hops";
    table.driver.Execute("tap cancel");  // the edition's change log, put away
    table.Tap(c.fold ? "fold" : "bet");
    EXPECT_FALSE(hints[0]->ActiveSelf());
    EXPECT_FALSE(hints[1]->ActiveSelf());
  }
}

// A royal flush on the flop is the player's hand at every street, and at the C5 show too.
TEST(JdTable, ARoyalFlushCountsOnceAHandWithOrWithoutAC5Stake) {
  for (const int c5 : {0, 5}) {
    SCOPED_TRACE(c5);
    JdTable table(
        {C(14, 's'), C(13, 's'), C(2, 'd'), C(7, 'c'), C(12, 's'), C(11, 's'), C(10, 's'), C(4, 'h'), C(3, 'd')});
    const int before = StatController::PokerDJ().GetRoyalFlushCount();
    table.Deal(0, c5);
    table.BetEveryStreet();
    table.Settle();
    EXPECT_EQ(StatController::PokerDJ().GetRoyalFlushCount(), before + 1);
  }
}

// A lost side bet says so. A lost C5 bet lights the lost row as a loss, the C5 rows in view; a
// lost bonus bet lights no row, since the hand is in none of them.
TEST(JdTable, ALostSideBetSaysSoAndLightsOnlyItsLoss) {
  struct Case {
    const char* name;
    std::vector<int> cards;
    int bonus, c5;
    const char* told;
    bool lostRowLit;
    Money after;
  };
  const Case cases[] = {
      // Kh Kd against Qc Jd, the board 2s 7h 9c 4d 3s: a pair wins, the ante pushes.
      {"c5",
       {C(13, 'h'), C(13, 'd'), C(12, 'c'), C(11, 'd'), C(2, 's'), C(7, 'h'), C(9, 'c'), C(4, 'd'), C(3, 's')},
       0,
       5,
       "No C5 Win",
       true,
       1000 - 2 - 5 + 40},
      // 9s 4h against Qh Ad, the board 3d 8d Kc Qs 3c: the dealer's queens win.
      {"bonus",
       {C(9, 's'), C(4, 'h'), C(12, 'h'), C(14, 'd'), C(3, 'd'), C(8, 'd'), C(13, 'c'), C(12, 's'), C(3, 'c')},
       5,
       0,
       "No Bonus Win",
       false,
       1000 - 2 - 5 - 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JdTable table(c.cards);
    table.Deal(c.bonus, c.c5);
    table.BetEveryStreet();
    const HouseClassPayTable& pays = *table.Table().GetWidgets().payTable;
    const PayoutTableItem* lostRow = pays.Item(PokerPayOutPanelController::Lost);
    bool told = false;
    bool lostLit = false;
    bool otherLit = false;
    float scrolledTo = 1;
    for (int i = 0; i < 400 && table.Table().Flow().Phase() != HousePhase::Ante; ++i) {
      table.Wait(0.1);
      told = told || table.driver.Execute("texts").find(c.told) != std::string::npos;
      for (const PayoutTableItem* row : pays.Items()) {
        otherLit = otherLit || row->WinLit() || (row != lostRow && row->LoseLit());
      }
      if (!lostLit && lostRow->LoseLit()) {
        lostLit = true;
        scrolledTo = pays.ScrollPosition();
      }
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(lostLit, c.lostRowLit);
    if (c.lostRowLit) EXPECT_EQ(scrolledTo, 0) << "the pays show the C5 rows at the end";
    EXPECT_FALSE(otherLit) << "no other row lit";
    EXPECT_EQ(Bankroll(), c.after);
  }
}

// A side bet cleared while its chip is still in the air shows nothing when the chip lands.
TEST(JdTable, ASideBetClearedInFlightStaysEmpty) {
  JdTable table(kFlushOnTheFlop);
  table.Tap("chip10");
  table.Tap("okAnte");
  table.Tap("enterBonusBet");
  table.Tap("chip25");
  EXPECT_EQ(table.driver.Execute("tap clearBet"), "ok");
  table.Wait(2);
  EXPECT_TRUE(table.Table().GetWidgets().chips->Spot("bonus").Chips().empty());
  EXPECT_EQ(table.Table().Flow().Stake(JdSceneController::kBonusSpot), 0);
  EXPECT_EQ(table.Table().GetWidgets().chips->ShownChipCount(), 1U) << "the ante's chip alone";
}

// The settings offer the hints and the cards after a fold only where they act: in the edition.
TEST(JdTable, TheSettingsOfferTheEditionsOwnSwitchesOnlyInTheEdition) {
  for (const bool edition : {false, true}) {
    SCOPED_TRACE(edition ? "edition" : "collection");
    drive::DriverOptions options = JdTable::Options();
    if (edition) options.edition = "JubileeDraw";
    drive::Driver driver(options);
    if (!edition) EXPECT_EQ(driver.Execute("open JubileeDraw"), "ok");
    driver.Execute("wait 3");
    EXPECT_EQ(driver.Execute("tap settings"), "ok");
    driver.Execute("wait 1");
    const std::string texts = driver.Execute("texts");
    EXPECT_NE(texts.find("C5 bet"), std::string::npos) << texts;
    EXPECT_EQ(texts.find("Hints") != std::string::npos, edition) << texts;
    EXPECT_EQ(texts.find("Cards after a fold") != std::string::npos, edition) << texts;
  }
}

// Rects in the window of the shown items that pass, shrunk to what they draw.
std::vector<QRectF> ShownRects(QQuickItem* root, const std::function<bool(QQuickItem*)>& pick, double inset = 0) {
  std::vector<QRectF> rects;
  testing::Walk(root, [&](QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0 || !pick(item)) return;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    rects.push_back(r.adjusted(r.width() * inset, r.height() * inset, -r.width() * inset, -r.height() * inset));
  });
  return rects;
}

// With every main bet won, the win stacks and the amount won stand clear of the stakes written
// over the spots, and the bonus pays show every row without a scroll.
TEST(JdTable, WinsStandClearOfTheStakesOverTheSpots) {
  JdTable table(kFlushOnTheFlop);
  QQuickItem* root = table.driver.Host().Window().contentItem();
  const auto payRows = ShownRects(root, [](QQuickItem* item) { return item->objectName() == "scroll"; });
  ASSERT_EQ(payRows.size(), 1U);
  int bonusRows = 0;
  testing::Walk(root, [&](QQuickItem* item) {
    if (!testing::IsA(item, "PayTable") || item->property("title").toString() != "Bonus pays") return;
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    EXPECT_TRUE(payRows[0].contains(r)) << "the bonus pays reach past the panel's edge";
    bonusRows = item->property("entries").toList().size();
  });
  EXPECT_EQ(bonusRows, 8);

  table.Deal(0, 0);
  table.BetEveryStreet();
  table.Wait(9);  // the result is up and every win stack has landed
  const auto pills =
      ShownRects(root, [](QQuickItem* item) { return testing::IsA(item, "Pill") && testing::Inside(item, "BetSpot"); });
  ASSERT_EQ(pills.size(), 4U);  // ante, flop, turn, river
  // Chips are square painted sprites; the disc fills a little less than the square.
  const auto chips = ShownRects(
      root,
      [](QQuickItem* item) {
        return QByteArray(item->metaObject()->className()) == "QQuickPaintedItem" &&
               std::abs(item->width() - item->height()) < 1;
      },
      0.05);
  const auto amount = ShownRects(root, [](QQuickItem* item) {
    return item->objectName() == "winText" && testing::Inside(item, "GameResultPanel");
  });
  ASSERT_EQ(amount.size(), 1U);
  EXPECT_GT(chips.size(), 4U);
  for (const QRectF& pill : pills) {
    for (const QRectF& chip : chips) EXPECT_FALSE(pill.intersects(chip)) << "a chip covers a stake";
    EXPECT_FALSE(pill.intersects(amount[0])) << "the amount won covers a stake";
  }
}

// The table keeps the look's floors while betting, deciding and showing a result: text large
// enough, taps within reach, one gold button at a time; and at every shape of window its bars
// hold to the window's edges with everything else inside.
TEST(JdTable, TheFeltKeepsTheLookFloorsThroughAHand) {
  JdTable table(kFlushOnTheFlop);
  const auto check = [&table](const char* when) {
    SCOPED_TRACE(when);
    table.Wait(0.5);  // a tapped chip springs back
    testing::CheckFloors(table.driver.Host().Window().contentItem(), {.fewestGold = 0, .kitScene = false});
    testing::CheckAtEveryShape(table.driver.Host().Window(), [&table] { table.Wait(0.1); });
  };
  table.Tap("chip10");
  check("betting");
  table.Deal(0, 5);
  table.Tap("bet");
  table.Wait(1);
  check("deciding");
  table.Wait(6);
  table.driver.Execute("tap confirm");
  table.Tap("bet");
  table.Tap("bet");
  table.Wait(9);
  check("the result");
}

}  // namespace
}  // namespace baize

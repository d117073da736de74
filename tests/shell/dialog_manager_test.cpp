// The dialogs on the real renderer and the real look: taps go where a finger would go.
#include "shell/dialog_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/qt/qt_view_factory.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/ui_hooks.h"
#include "shell/user_controller.h"
#include "tests/support/qt_stage.h"
#include "tests/support/test_world.h"
#include "tools/drive/pointer.h"

namespace baize {
namespace {

using engine::Node;

// Counts the two bus messages a dialog can end in: one asks for the money panel to be refreshed,
// the other offers a video to watch. The tests click real boxes and then compare these counts with
// the user's balance and refills.
class DialogTest : public ::testing::Test {
 public:
  DialogTest() : stage({}, false, BAIZE_SOURCE_ASSETS) {
    stage.World().Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [this] { ++refreshes; });
    stage.World().Bus().AddListener<>(MessengerDefine::WatchAdsReceiveMoney, [this] { ++watchOffers; });
  }
  // Runs after each test's body while the stage is still alive, so a warning logged anywhere in
  // the test fails it.
  ~DialogTest() override {
    EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
  }
  // Where a part is drawn now, in window coordinates; its row may have moved it.
  QPointF Drawn(const Node& part) { return drive::CheckReach(stage.Host().Window(), part).at; }
  // A real press on a part of a box, where it is drawn.
  void Click(const Node& part) {
    // The place is looked up at the moment of the click, and the frame after it lets the press
    // take effect before the test goes on.
    drive::Click(stage.Host().Window(), Drawn(part));
    stage.Frames(1);
  }
  // Rounds to the nearest frame, so 0.2 s is 12 frames even if the product falls a hair short of
  // it.
  void Seconds(double s) { stage.Frames(static_cast<int>(std::lround(s * 60))); }
  // The box on top: the one that took the latest message.
  static DialogItem& Newest() {
    const engine::Node& manager = DialogManager::GetInstance().GetNode();
    // Later children are drawn over earlier ones, so the search runs from the last child back and
    // takes the first that is a pooled box. Counting down inside the condition keeps the unsigned
    // index from wrapping when there are no children.
    for (size_t i = manager.ChildCount(); i-- > 0;) {
      for (DialogItem* item : DialogManager::GetInstance().Items()) {
        if (&item->GetNode() == manager.Child(i)) return *item;
      }
    }
    // Reached when no pooled box is found; the bankroll box is kept apart from Items().
    return DialogManager::GetInstance().NotEnoughMoneyBankrollPanel();
  }
  static Node& Ok(DialogItem& item) { return item.GetNode().Require("confirm"); }

  testing::QtStage stage;
  int refreshes = 0;
  int watchOffers = 0;
};

TEST_F(DialogTest, RefillsPayTheAllowanceThenOfferToWatch) {
  struct Case {
    const char* name;
    const char* storedLastBet;  // nothing stored: a fresh store
    int64_t pays;
  };
  for (const Case& c : {Case{"fresh store", nullptr, 9371}, Case{"a last bet of 0 stored", "0", 9369}}) {
    SCOPED_TRACE(c.name);
    // Each stage has its own store and user. The refills spent here don't touch the fixture's
    // stage, whose ten are still complete after the loop.
    testing::QtStage fresh({}, false, BAIZE_SOURCE_ASSETS);
    // Written before the user controller is first asked for in this stage. A stored 0 isn't the
    // same as nothing stored: it pays two chips less.
    if (c.storedLastBet != nullptr) MyPlayerDataSaver::SetString(PlayerPrefKey::UserLastBet, c.storedLastBet);
    UserController& user = UserController::GetInstance();
    ASSERT_EQ(user.BankRoll(), GameSetting::DEFAULT_MONEY);
    DialogManager::ShowNotEnoughMoney(100);
    EXPECT_EQ(user.BankRoll(), GameSetting::DEFAULT_MONEY + c.pays);
    // The refill is taken off before the text is made, so the first of ten already reads 9/10.
    EXPECT_EQ(Newest().Message(), "9/10 \nYou receive a free refill of " + std::to_string(c.pays) + " chips");
  }
  UserController& user = UserController::GetInstance();
  // No frame passes between the calls, so none of these boxes can close and be used again.
  for (int i = 0; i < 10; ++i) DialogManager::ShowNotEnoughMoney(100);
  // At 9371 each, ten refills come to 93,710, which leaves 2,345 for the starting balance.
  EXPECT_EQ(user.BankRoll(), 96'055);
  EXPECT_EQ(user.TimeRefillMoney(), 0);
  EXPECT_EQ(Newest().Message(), "0/10 \nYou receive a free refill of 9371 chips");
  DialogManager::ShowNotEnoughMoney(100);
  EXPECT_EQ(user.BankRoll(), 96'055) << "the eleventh pays nothing";
  DialogItem& runOut = Newest();
  EXPECT_EQ(runOut.Message(), "0/10 \nYou have run out of money refill time\nPlease watch an ads to receive chips!");
  // Forty frames are two thirds of a second: the box has grown in, and the refill boxes are still
  // far from their five seconds.
  stage.Frames(40);
  Click(Ok(runOut));
  EXPECT_EQ(watchOffers, 1);
  // Ten refill boxes and the one that offers the video.
  EXPECT_EQ(DialogManager::GetInstance().Items().size(), 11U) << "one box for each message open at once";
}

// Every way of closing must send the refresh message exactly once. The four cases spend four of
// the ten refills, so each of them gets a paying box.
TEST_F(DialogTest, ARefillBoxAsksForTheMoneyPanelOnceHoweverItCloses) {
  struct Case {
    const char* name;
    std::function<void(DialogTest&, DialogItem&)> close;
  };
  const Case cases[] = {
      {"OK", [](DialogTest& t, DialogItem& box) { t.Click(Ok(box)); }},
      {"OK twice in one frame",
       [](DialogTest& t, DialogItem& box) {
         // Tapped on the button directly, since a click by pointer lets a frame pass and the two
         // could not fall into the same one.
         Ok(box).GetComponent<engine::Button>()->Tap();
         Ok(box).GetComponent<engine::Button>()->Tap();
         t.stage.Frames(1);
       }},
      {"OK twice, a frame apart",
       [](DialogTest& t, DialogItem& box) {
         t.Click(Ok(box));
         t.Click(Ok(box));
       }},
      {"closing by itself", [](DialogTest& t, DialogItem&) { t.Seconds(5.1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One fixture serves all the cases, so the count starts again for each.
    refreshes = 0;
    DialogManager::ShowNotEnoughMoney(100);
    DialogItem& box = Newest();
    stage.Frames(40);  // grown in
    // The refill was paid on opening, so the balance is read after that; closing must leave it as
    // it is.
    const Money paid = UserController::GetInstance().BankRoll();
    c.close(*this, box);
    // Covers the fade, which must be over before IsShown turns false.
    Seconds(1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(UserController::GetInstance().BankRoll(), paid) << "paid when it opened, never again";
  }
}

TEST_F(DialogTest, AClosingBoxTakesNoTapAndLetsNoneThroughToTheTable) {
  Node& deal = Node::Instantiate(stage.Layer(engine::Layer::GameUi), "kit/ActionButton", "deal");
  int deals = 0;
  deal.GetComponent<engine::Button>()->AddOnClick([&] { ++deals; });
  int paid = 0;
  DialogItem& box = DialogManager::Show("You have receive 6218", 0, [&] { ++paid; });
  stage.Frames(40);
  // Kept as a fixed point in the window: the later taps land where the finger was, whatever has
  // become of the button.
  const QPointF ok = Drawn(Ok(box));
  // The click point is in window coordinates, but nodes are placed in canvas units, hence the
  // conversion.
  deal.SetWorldPosition(stage.Host().Views().SceneToCanvas(ok));  // right under the OK
  stage.Frames(1);

  Click(Ok(box));
  EXPECT_TRUE(box.IsShown()) << "fading out";
  // The button goes dead as soon as the fade begins, while the box can still be seen.
  EXPECT_FALSE(Ok(box).GetComponent<engine::Button>()->CanTap());
  drive::Click(stage.Host().Window(), ok);
  stage.Frames(1);
  // A third tap, later in the same fade, must also reach neither the box's action nor the table.
  Seconds(0.2);
  drive::Click(stage.Host().Window(), ok);
  stage.Frames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(deals, 0) << "the second tap of a double tap must not deal";
  Seconds(0.5);
  EXPECT_FALSE(box.IsShown());
  Click(deal);
  EXPECT_EQ(deals, 1) << "once the box has gone, the table takes taps again";
}

TEST_F(DialogTest, ASelfClosingBoxCancelsAndTheFreedBoxIsUsedAgain) {
  int oks = 0;
  int cancels = 0;
  DialogItem& first = DialogManager::Show("first", 5, [&] { ++oks; }, true, [&] { ++cancels; });
  // Opened while the first is still up, so it needs a box of its own.
  DialogItem& second = DialogManager::Show("second");
  EXPECT_NE(&first, &second);
  EXPECT_TRUE(first.GetNode().Require("cancel").ActiveSelf()) << "two buttons";
  EXPECT_FALSE(second.GetNode().Require("cancel").ActiveSelf()) << "one button";
  // 4.9 s and then 0.2 s step across the five seconds given to the first box.
  Seconds(4.9);
  EXPECT_EQ(cancels, 0);
  Seconds(0.2);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(oks, 0) << "a box that closes itself cancels";
  // Lets the fade finish. Before that the box isn't free, and a new message would need a third
  // one.
  Seconds(0.6);
  DialogItem& third = DialogManager::Show("third");
  EXPECT_EQ(&third, &first) << "free again once faded out";
  EXPECT_EQ(DialogManager::GetInstance().Items().size(), 2U);
}

// Stands in for the bankroll panel: counts how often it is opened and checks that both flags
// arrive as false.
struct RecordingPanel : BankrollPanel {
  int shown = 0;
  void Show(bool showCurrentBankroll, bool isShowFirstTime) override {
    EXPECT_FALSE(showCurrentBankroll);
    EXPECT_FALSE(isShowFirstTime);
    ++shown;
  }
};

TEST_F(DialogTest, WithBankrollManagementOneBoxAsksToOpenThePanel) {
  RecordingPanel panel;
  UiHooks::Get().bankrollPanel = &panel;
  UserController::GetInstance().EnableBankroll(true);
  DialogManager::ShowNotEnoughMoney(150'000);
  DialogItem& box = DialogManager::GetInstance().NotEnoughMoneyBankrollPanel();
  EXPECT_EQ(box.Message(), "Not enough chip in your bankroll!\nYou need 150K chip.\nOpen bankroll management?");
  // The box is asked for again at 3 s and looked at 7.5 s after it first opened. Had the first
  // five seconds kept running it would be closed by now; counted from the second call it has half
  // a second left.
  Seconds(3);
  DialogManager::ShowNotEnoughMoney(2000);
  EXPECT_TRUE(DialogManager::GetInstance().Items().empty()) << "always the same box";
  EXPECT_EQ(box.Message(), "Not enough chip in your bankroll!\nYou need 2000 chip.\nOpen bankroll management?");
  Seconds(4.5);
  EXPECT_TRUE(box.IsOpen()) << "its five seconds start again";
  Click(Ok(box));
  EXPECT_EQ(panel.shown, 1);

  Seconds(1);
  // Opens the box anew after the first answer has closed it, this time to leave through the free
  // chips button.
  DialogManager::ShowNotEnoughMoney(2000);
  stage.Frames(40);
  Click(box.GetNode().Require("freeChips"));
  EXPECT_EQ(watchOffers, 1);
  EXPECT_FALSE(box.IsOpen());
  EXPECT_EQ(panel.shown, 1) << "free chips closes it without its action";
  EXPECT_EQ(UserController::GetInstance().TimeRefillMoney(), 10) << "no refill is spent";
}

struct RecordingReward : MoneyPanelReward {
  int rewards = 0;
  void Reward() override { ++rewards; }
};

// Video poker speaks of credits and the money panel of chips, but both draw on the same ten
// refills: the first leaves 9, the second 8. Once these have run out, OK on the money panel's box
// calls the reward hook, while video poker sends the watch message.
TEST_F(DialogTest, TheVideoPokerAndMoneyPanelFlowsDifferInWordsTimesAndTheirRunOutOffer) {
  RecordingReward reward;
  UiHooks::Get().moneyPanelReward = &reward;
  DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
  DialogItem& credits = Newest();
  EXPECT_EQ(credits.Message(), "9/10 \nYou receive a free refill of 9371 credits");
  DialogManager::ShowDialogClickUserMoneyPanel();
  DialogItem& chips = Newest();
  EXPECT_EQ(chips.Message(), "8/10 \nYou receive a free refill of 9371 chips");
  // Longer than the five seconds after which an ordinary refill box closes.
  Seconds(6);
  EXPECT_TRUE(credits.IsOpen()) << "neither closes by itself";
  EXPECT_TRUE(chips.IsOpen());
  Click(Ok(chips));
  Seconds(0.6);  // the box on top holds taps back until it has gone
  Click(Ok(credits));
  EXPECT_EQ(refreshes, 2);

  // Goes straight to the run-out messages without opening a box for each refill left.
  UserController::GetInstance().TimeRefillMoney(0);
  Seconds(1);
  DialogManager::ShowDialogClickUserMoneyPanel();
  DialogItem& offer = Newest();
  EXPECT_TRUE(offer.GetNode().Require("cancel").ActiveSelf()) << "two buttons";
  stage.Frames(40);
  Click(Ok(offer));
  EXPECT_EQ(reward.rewards, 1);
  // The reward came through the hook alone; the message stays unsent until the video poker box
  // below.
  EXPECT_EQ(watchOffers, 0);

  DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
  DialogItem& noCredit = Newest();
  EXPECT_EQ(noCredit.Message(),
            "0/10 \nYou have run out of credit refill time\nPlease watch an ads to receive credit!");
  Seconds(6);
  ASSERT_TRUE(noCredit.IsOpen());
  Click(Ok(noCredit));
  EXPECT_EQ(watchOffers, 1);
}

// A table's test runs without a renderer; its short bankroll must still be met the same way.
TEST(DialogsWithoutARenderer, RunTheSameFlowsOnStandInParts) {
  testing::TestWorld world;
  int refreshes = 0;
  world->Bus().AddListener<>(MessengerDefine::RequestGetMoneyAfterWatchAds, [&] { ++refreshes; });
  DialogManager::ShowNotEnoughMoney(100);
  EXPECT_EQ(UserController::GetInstance().BankRoll(), GameSetting::DEFAULT_MONEY + 9371);
  DialogItem& box = *DialogManager::GetInstance().Items().front();
  auto& ok = *box.GetNode().Find("confirm")->GetComponent<engine::Button>();
  // Both taps come before any frame has passed since the box opened, and only one of them may
  // count. With no window to click in, they go to the button itself.
  ok.Tap();
  ok.Tap();
  world->StepSeconds(1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(box.IsShown());
  EXPECT_EQ(world->GetLog().WarningCount(), 0U) << world->GetLog().LastWarning();
}

}  // namespace
}  // namespace baize

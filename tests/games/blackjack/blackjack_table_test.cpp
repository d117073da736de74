// Rounds played through the classic and Spanish 21 tables on a stacked shoe: the betting, the one
// play-back of each round and the figures the panels show, drawn by the real renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_settings.h"
#include "games/blackjack/classic/blackjack_scene_controller.h"
#include "games/blackjack/spanish21/spanish21_client.h"
#include "shell/bankroll_ledger.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "stats/stat_reporters.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/hand_rank_item.h"
#include "tablekit/speed_panel_controller.h"
#include "tests/cards/card_names.h"
#include "tests/games/blackjack/blackjack_table_harness.h"

namespace baize {
namespace {

using testing::Bankroll;
using testing::C;
using testing::Table;

TEST(BlackjackTable, ChipsTappedBeforeBettingOpensAreIgnored) {
  for (const bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish 21" : "classic");
    Table t(spanish);
    for (int i = 0; i < 8; ++i) {
      t.Chip(25);
      t.Seconds(0.2);
    }
    t.Seconds(2);
    EXPECT_EQ(t.table->Flow().Total(), 0);
    EXPECT_EQ(t.table->GetWidgets().chips->ChipsAt(0), 0U);
    EXPECT_TRUE(t.Offers(BlackjackButton::Rebet)) << "the empty bet's buttons, not a placed bet's";
    EXPECT_EQ(t.MoneyShown(), Bankroll());
    t.Chip(25);
    EXPECT_EQ(t.table->Flow().Total(), 25);
    EXPECT_TRUE(t.Offers(BlackjackButton::OkBet));
  }
}

// The bankroll falls below the chips placed (the bankroll panel can lower it): whichever path
// deals, the deal is refused, the chips go back and betting starts again on an empty bet.
TEST(BlackjackTable, ADealTheBankrollNoLongerCoversReturnsTheChips) {
  enum class Path { SkipSideBet, Rebet };
  for (const bool spanish : {false, true}) {
    for (const Path path : {Path::SkipSideBet, Path::Rebet}) {
      SCOPED_TRACE(std::string(spanish ? "Spanish 21" : "classic") + (path == Path::Rebet ? " rebet" : " skip"));
      Table t(spanish, true, false, 20'000);
      t.Open();
      const BankrollLedger booked = BankrollLedger::Get();
      if (path == Path::Rebet) {
        UserController::GetInstance().BankRoll(40);  // the remembered 44 is more
        t.table->Flow().OnRebet();
      } else {
        t.Chip(10'000);
        UserController::GetInstance().BankRoll(5'000);
        t.table->Flow().OnOk();
        t.Seconds(1);
        t.table->Flow().OnSkip();
      }
      t.Seconds(1);
      EXPECT_TRUE(t.DialogOpen());
      DialogManager::HideAll();  // its free chips, if any, are paid as it opens
      EXPECT_EQ(t.table->Server().Phase(), BlackjackPhase::Betting);
      EXPECT_EQ(BankrollLedger::Get().stakes, booked.stakes) << "nothing staked";
      EXPECT_EQ(BankrollLedger::Get().fees, booked.fees) << "no fee";
      EXPECT_EQ(t.table->Flow().Phase(), HousePhase::Ante);
      EXPECT_EQ(t.table->Flow().Total(), 0);
      EXPECT_EQ(t.table->GetWidgets().chips->Stake(0), 0);
      EXPECT_EQ(t.MoneyShown(), Bankroll());
    }
  }
}

// Only what a step stakes is asked of the bankroll: insurance half the bet, a rebet the side bets
// that are on.
TEST(BlackjackTable, OnlyWhatWillBeStakedIsAskedOfTheBankroll) {
  {
    SCOPED_TRACE("insurance of a bet of 100 with 58 left");
    Table t(false, false, false, 160);
    t.Open();
    t.Stack({C(10, 's'), C(7, 'h'), C(14, 'c'), C(9, 'd')});
    t.Bet(100);
    t.PlayOn();
    ASSERT_TRUE(t.Offers(BlackjackButton::Insurance));
    EXPECT_EQ(Bankroll(), 58);
    t.table->OnClickInsurrance();
    EXPECT_FALSE(t.DialogOpen());
    EXPECT_EQ(Bankroll(), 8);
    t.PlayOn();
    EXPECT_TRUE(t.Offers(BlackjackButton::Hit));
  }
  {
    SCOPED_TRACE("a rebet with the Match the Dealer bet off");
    Table t(false, false, false, 110);
    UserController::GetInstance().LastBet(0, 100);
    UserController::GetInstance().LastBet(1, 500);
    t.Open();
    t.table->Flow().OnRebet();
    t.Seconds(0.5);
    EXPECT_FALSE(t.DialogOpen());
    EXPECT_EQ(t.table->Server().GetLastMatchDealerBet(), 0);
    EXPECT_EQ(Bankroll(), 8);
  }
}

// A natural with a Match the Dealer win: one sequence, the side bet shown before the natural and
// the clean-up after both; the money panel counts each pay in only once it is shown, and what the
// server decided is booked even if the table closes at once.
TEST(BlackjackTable, ANaturalWithASideBetWinPlaysAsOneSequenceAndIsBookedAtOnce) {
  // A-K against K-5: 3:2 on 10 is 15; the king matches the dealer's king, 4 to 1 on 10.
  const std::deque<int> cards = {C(14, 's'), C(13, 's'), C(13, 'h'), C(5, 'd')};
  const Money net = Money(-10 - 10 - 2 + 25 + 50);
  for (const bool closeAtOnce : {false, true}) {
    SCOPED_TRACE(closeAtOnce ? "closed at once" : "played out");
    Table t(false, true, false, 1'000);
    t.Open();
    t.Stack(cards);
    t.Bet(10, 10);
    EXPECT_EQ(Bankroll(), net + 1'000) << "every pay booked with the deal";
    EXPECT_EQ(t.MoneyShown(), 1'000 - 22) << "no pay shown yet";
    EXPECT_EQ(t.table->StakesInPlay(), 20);
    if (closeAtOnce) {
      t.stage.World().Scenes().Register("Menu", [](engine::Node&) {});
      t.stage.World().Scenes().Load("Menu");
      t.Seconds(0.5);
      EXPECT_EQ(Bankroll(), net + 1'000);
      continue;
    }
    // The Match win counts up under its text while its chips are paid.
    const engine::Node* winPanel = t.table->GetWidgets().strip->GetNode().Find("winPanel");
    ASSERT_NE(winPanel, nullptr);
    bool winShown = false;
    for (int i = 0; i < 36; ++i) {
      t.Seconds(0.25);
      winShown = winShown || (winPanel->ActiveInHierarchy() && winPanel->Text() == "40");
    }
    EXPECT_TRUE(winShown);
    EXPECT_EQ(t.table->StakesInPlay(), 10) << "the Match bet has been shown settled";
    EXPECT_EQ(t.roundsEnded, 0);
    t.PlayOn();
    EXPECT_EQ(t.roundsEnded, 1);
    EXPECT_EQ(t.table->CleanUps(), 1);
    EXPECT_FALSE(t.endedWhilePlaying);
    EXPECT_EQ(t.sideChipsAtEnd, 0U);
    EXPECT_EQ(t.MoneyShown(), Bankroll());
    t.Seconds(10);
    EXPECT_EQ(t.roundsEnded, 1) << "the round cleans up once";
  }
}

// Three aces win their jackpot with the request that decides the hand: it is credited at once,
// shown when the play-back reaches it, and kept if the table closes first.
TEST(BlackjackTable, AnAceJackpotIsCreditedWithItsHandAndShownAfterItsDialog) {
  // A-A hits an ace: three aces of three suits, 500 from the jackpot; 13 loses to 6-9-5.
  const std::deque<int> cards = {C(14, 's'), C(14, 'h'), C(6, 'd'), C(9, 'c'), C(14, 'd'), C(5, 's')};
  const Money net = Money(-10 - 2 + 500);
  for (const bool closeAtOnce : {false, true}) {
    SCOPED_TRACE(closeAtOnce ? "closed at once" : "played out");
    Table t(false, false, false, 1'000);
    t.Open();
    t.Stack(cards);
    t.Bet(10);
    t.PlayOn();
    t.table->OnClickHit();
    t.PlayOn();
    t.table->OnClickStand();
    EXPECT_EQ(Bankroll(), net + 1'000);
    if (closeAtOnce) {
      t.stage.World().Scenes().Register("Menu", [](engine::Node&) {});
      t.stage.World().Scenes().Load("Menu");
      t.Seconds(0.5);
      EXPECT_EQ(Bankroll(), net + 1'000);
      continue;
    }
    DialogItem* dialog = nullptr;
    for (int i = 0; i < 80 && dialog == nullptr; ++i) {
      t.Seconds(0.25);
      for (DialogItem* item : DialogManager::GetInstance().Items()) {
        if (item->IsOpen()) dialog = item;
      }
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Message(), "You have Three Different Suit Aces and won 500 chip from jackpot!");
    EXPECT_EQ(t.MoneyShown(), Bankroll() - 500) << "the prize waits for its show";
    t.Seconds(5);
    EXPECT_EQ(t.roundsEnded, 0) << "the round waits for the dialog";
    dialog->OnClickOK();
    t.Seconds(1);
    EXPECT_FALSE(t.table->GetWidgets().chips->JackpotChipList().empty()) << "the prize's chips are laid out";
    EXPECT_EQ(t.MoneyShown(), Bankroll() - 500) << "and counted in once they have gone to the player";
    t.PlayOn();
    EXPECT_EQ(t.roundsEnded, 1);
    EXPECT_EQ(Bankroll(), net + 1'000);
    EXPECT_EQ(t.MoneyShown(), Bankroll());
  }
}

// 6-5 against a 7 up, in each table's order of dealing.
std::deque<int> ElevenAgainstSeven(bool spanish) {
  if (spanish) return {C(7, 'c'), C(9, 'd'), C(6, 's'), C(5, 'h'), C(9, 'c')};
  return {C(6, 's'), C(5, 'h'), C(7, 'c'), C(9, 'd'), C(9, 'c')};
}

// Settings apply at once: a side bet switched off after the main bet is placed is not asked for,
// and a speed chosen mid-round reaches the play-back's widgets.
TEST(BlackjackTable, SettingsAndSpeedChangedMidRoundApplyAtOnce) {
  for (const bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish 21" : "classic");
    Table t(spanish, true, false, 1'000);
    t.Open();
    t.Stack(ElevenAgainstSeven(spanish));
    t.Chip(10);
    BlackjackSettings off = t.table->Server().Settings();
    off.enableMatchDealer = false;
    t.table->Server().SetSettings(off);
    t.table->Flow().OnOk();
    t.Seconds(1);
    EXPECT_NE(t.table->Flow().Phase(), HousePhase::Ask) << "Match the Dealer is off";
    t.PlayOn();
    ASSERT_TRUE(t.Offers(BlackjackButton::Double));
    EXPECT_EQ(Bankroll(), 1'000 - 10 - 2);

    auto* speed =
        t.stage.World().LayerRoot(engine::Layer::GameUi).Require("speedMarks").GetComponent<SpeedPanelController>();
    ASSERT_NE(speed, nullptr);
    const float before = t.table->Speed();
    speed->OnClickChangeSpeed();
    EXPECT_NE(t.table->Speed(), before);
    EXPECT_EQ(t.table->GetWidgets().cards->Speed(), t.table->Speed());
    EXPECT_EQ(t.table->GetWidgets().strip->Speed(), t.table->Speed());
    t.table->OnClickStand();
    t.PlayOn();
    EXPECT_EQ(t.roundsEnded, 1);
    EXPECT_EQ(t.MoneyShown(), Bankroll());
  }
}

// A lost Match the Dealer bet is worded by each game its own way.
TEST(BlackjackTable, ALostMatchTheDealerBetShowsItsGamesNotice) {
  for (const bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish 21" : "classic");
    Table t(spanish, true, false, 1'000);
    t.Open();
    t.Stack(ElevenAgainstSeven(spanish));
    t.Bet(10, 5);
    engine::Node& notice = t.stage.World().LayerRoot(engine::Layer::GameUi).Require("noWinSign");
    std::string shown;
    for (int i = 0; i < 40 && shown.empty(); ++i) {
      t.Seconds(0.25);
      if (notice.ActiveInHierarchy()) shown = notice.Text();
    }
    EXPECT_EQ(shown, spanish ? "No Match The Dealer bonus" : "No Match dealer");
  }
}

// The bet panel shows the stakes in play: a doubled 10 shows 20, and a side bet settled at the
// deal does not come back with the double.
TEST(BlackjackTable, TheBetPanelShowsTheStakesInPlay) {
  for (const bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish 21" : "classic");
    Table t(spanish, true, false, 1'000);
    t.Open();
    // Classic deals the player first, Spanish 21 the dealer; 6-5 against a 7 up, no match.
    if (spanish) {
      t.Stack({C(7, 'c'), C(9, 'd'), C(6, 's'), C(5, 'h'), C(9, 'c')});
    } else {
      t.Stack({C(6, 's'), C(5, 'h'), C(7, 'c'), C(9, 'd'), C(9, 'c')});
    }
    t.Bet(10, 5);
    t.PlayOn();
    ASSERT_TRUE(t.Offers(BlackjackButton::Double));
    EXPECT_EQ(t.table->StakesInPlay(), 10);
    t.table->OnClickDouble();
    t.Seconds(0.5);
    EXPECT_EQ(t.table->StakesInPlay(), 20);
    t.PlayOn();
    EXPECT_EQ(t.roundsEnded, 1);
    EXPECT_EQ(t.table->StakesInPlay(), 0);
    EXPECT_EQ(t.MoneyShown(), Bankroll());
  }
}

// The dealer's draws are shown only while a hand is left to beat: after a bust the Spanish 21
// dealer still draws, unseen, and the classic dealer does not draw at all.
TEST(BlackjackTable, TheDealerDrawsInSightOnlyAgainstAHandLeftToBeat) {
  struct Case {
    bool spanish;
    bool hit;  // K-6 hits a king and busts; else it stands on 16
    size_t dealerCardsShown;
  };
  for (const Case& c : {Case{true, true, 2}, Case{true, false, 3}, Case{false, true, 2}, Case{false, false, 3}}) {
    SCOPED_TRACE(std::string(c.spanish ? "Spanish 21" : "classic") + (c.hit ? " bust" : " stand"));
    Table t(c.spanish, false, false, 1'000);
    t.Open();
    // Dealer 6-9 draws a 5 to 20.
    std::deque<int> later = {C(5, 's')};
    if (c.hit) later.push_front(C(13, 'd'));
    t.Stack(t.DrawOrder({C(13, 's'), C(6, 'h')}, {C(6, 'd'), C(9, 'c')}, later));
    t.Bet(10);
    t.PlayOn();
    if (c.hit) {
      t.table->OnClickHit();
    } else {
      t.table->OnClickStand();
    }
    size_t most = 0;
    int labelsSeen = 0;
    for (int i = 0; i < 160 && t.roundsEnded == 0; ++i) {
      t.Seconds(0.25);
      const BlackjackCardView& cards = *t.table->GetWidgets().cards;
      most = std::max(most, cards.DealerHand().size());
      // The dealer's total stands just left of the dealer's cards, however many there are.
      const engine::Node& label = t.table->GetWidgets().strip->DealerLabel()->GetNode();
      if (!label.ActiveInHierarchy() || cards.DealerHand().empty()) continue;
      const float firstX = cards.DealerHand().front()->GetNode().LocalPosition().x;
      const auto count = static_cast<int>(cards.DealerHand().size());
      // Not once the cards are swept away to the left.
      if (firstX < BlackjackCardView::HandPlaces(cards.Layout().dealer, count).front().position.x - 1) continue;
      ++labelsSeen;
      const float cardsLeft = firstX - CardView::kWidth * cards.Layout().dealer.scale / 2;
      const float labelRight = label.Parent()->LocalPosition().x + label.LocalPosition().x + label.ContentSize().x / 2;
      EXPECT_LE(labelRight, cardsLeft + 1);
      EXPECT_GE(labelRight, cardsLeft - 130);
    }
    EXPECT_EQ(t.roundsEnded, 1);
    EXPECT_EQ(most, c.dealerCardsShown);
    if (c.dealerCardsShown > 2) EXPECT_GT(labelsSeen, 0);
  }
}

// Each game's pauses, from the deal to the first buttons, and from a split to its first hand's:
// a ten up without a blackjack lifts the hole card while the table waits (classic 1.5 + 1 + 2.85;
// Spanish 21 1.4 + 0.75 + 0.5 + 1.85, then its notice 0.85 and 0.5). A split of 8-8: classic
// shows each new hand's card and total in turn (0.5, 0.5, 1, 0.5, 0.5), Spanish 21 takes three
// seconds for both and lights the first hand 0.25 later; a stand moves on 0.3 later in both.
TEST(BlackjackTable, ThePeekAndASplitOfferTheirButtonsAtEachGamesOwnTime) {
  struct Case {
    const char* name;
    bool spanish;
    bool split;
    double buttonsAt;
  };
  const Case cases[] = {{"classic peek", false, false, 5.35},
                        {"Spanish 21 peek", true, false, 5.85},
                        {"classic split", false, true, 3},
                        {"Spanish 21 split", true, true, 3.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t(c.spanish, false, false, 1'000);
    t.Open();
    if (c.split) {
      t.Stack(t.DrawOrder({C(8, 's'), C(8, 'h')}, {C(9, 'd'), C(7, 'c')}, {C(3, 'c'), C(2, 'd')}));
    } else {
      t.Stack(t.DrawOrder({C(9, 's'), C(7, 'h')}, {C(13, 'd'), C(7, 'c')}));
    }
    t.Chip(10);
    t.table->Flow().OnOk();
    for (int frames = 0; !t.table->IsPlayingBack() && frames < 120; ++frames) t.stage.Frames(1);
    ASSERT_TRUE(t.table->IsPlayingBack());
    const double dealt = t.SecondsUntilButtons();
    EXPECT_TRUE(t.Offers(BlackjackButton::Hit));
    if (!c.split) {
      EXPECT_NEAR(dealt, c.buttonsAt, 0.1);
      EXPECT_TRUE(t.table->GetWidgets().cards->DealerHand()[1]->IsCardBack());
      continue;
    }
    ASSERT_TRUE(t.Offers(BlackjackButton::Split));
    t.table->OnClickSplit();
    EXPECT_NEAR(t.SecondsUntilButtons(), c.buttonsAt, 0.1);
    EXPECT_EQ(t.table->Server().GetCurrentPot(), 1);
    EXPECT_EQ(t.table->GetWidgets().cards->Hand(2).size(), 2U);
    // The trail goes to the second hand at once, its buttons a moment later.
    t.table->OnClickStand();
    EXPECT_NEAR(t.SecondsUntilButtons(), 0.3, 0.05);
    EXPECT_EQ(t.table->Server().GetCurrentPot(), 2);
  }
}

// What each round counts: classic a round a deal with one result (a split's by its banner, a
// surrender no loss); Spanish 21 a round a pot, a lone surrender a round alone.
TEST(BlackjackTable, EachRoundCountsItsStatistics) {
  struct Counts {
    int rounds, wins, losses, pushes, surrenders, blackjacks, busts;
    bool operator==(const Counts&) const = default;
  };
  const auto counts = [](const StatReporter::StatReportBlackjack& r) {
    return Counts{r.GetRound(),          r.GetWin(),   r.GetLose(), r.GetDraw(), r.GetSurrenderCount(),
                  r.GetBlackjackCount(), r.GetBusted()};
  };
  struct Case {
    const char* name;
    bool spanish;
    std::deque<int> cards;  // in the server's order of drawing
    std::string script;
    Counts added;
  };
  const Case cases[] = {
      {"classic win", false, {C(13, 's'), C(9, 'd'), C(13, 'c'), C(8, 'd')}, "S", {1, 1, 0, 0, 0, 0, 0}},
      {"classic surrender", false, {C(13, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd')}, "R", {1, 0, 0, 0, 1, 0, 0}},
      {"classic split of a win and a loss",
       false,
       {C(8, 's'), C(8, 'd'), C(13, 'c'), C(7, 'h'), C(13, 'd'), C(6, 'd')},
       "PSS",
       {1, 0, 0, 1, 0, 0, 0}},
      {"classic natural", false, {C(14, 's'), C(13, 'd'), C(9, 'c'), C(7, 'd')}, "", {1, 1, 0, 0, 0, 1, 0}},
      {"classic bust", false, {C(13, 's'), C(6, 'd'), C(9, 'c'), C(8, 'd'), C(13, 'h')}, "H", {1, 0, 1, 0, 0, 0, 1}},
      {"Spanish split of a win and a loss",
       true,
       {C(9, 'c'), C(8, 'h'), C(8, 's'), C(8, 'd'), C(13, 'c'), C(6, 'd')},
       "PSS",
       {2, 1, 1, 0, 0, 0, 0}},
      {"Spanish lone surrender", true, {C(9, 'c'), C(8, 'h'), C(13, 's'), C(6, 'd')}, "R", {1, 0, 0, 0, 1, 0, 0}},
      {"Spanish bust", true, {C(9, 'c'), C(8, 'h'), C(13, 's'), C(6, 'd'), C(13, 'h')}, "H", {1, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table t(c.spanish, false, false, 1'000);
    t.Open();
    const StatReporter::StatReportBlackjack& reporter =
        c.spanish ? StatController::Spanish21() : StatController::Blackjack();
    const Counts before = counts(reporter);
    t.Stack(c.cards);
    t.Bet(10);
    t.PlayOn();
    for (const char action : c.script) {
      ASSERT_FALSE(t.Shown().empty()) << action;
      switch (action) {
        case 'H': t.table->OnClickHit(); break;
        case 'S': t.table->OnClickStand(); break;
        case 'P': t.table->OnClickSplit(); break;
        default: t.table->OnClickSurrender(); break;
      }
      t.PlayOn();
    }
    for (int i = 0; i < 200 && t.roundsEnded == 0; ++i) t.Seconds(0.25);
    ASSERT_EQ(t.roundsEnded, 1);
    const Counts after = counts(reporter);
    EXPECT_EQ((Counts{after.rounds - before.rounds, after.wins - before.wins, after.losses - before.losses,
                      after.pushes - before.pushes, after.surrenders - before.surrenders,
                      after.blackjacks - before.blackjacks, after.busts - before.busts}),
              c.added);
  }
}

// Random play through the buttons of both tables: each round cleans up once with nothing left
// playing, the bankroll moves by its books and never below the fee, and after each clean-up the
// money panel shows it.
TEST(BlackjackTable, RandomPlayThroughTheButtonsKeepsEveryRoundToItsBooks) {
  for (const bool spanish : {false, true}) {
    SCOPED_TRACE(spanish ? "Spanish 21" : "classic");
    Table t(spanish, true, true, 600);
    t.Open();
    std::mt19937 random(spanish ? 7 : 5);
    Money before = Bankroll();
    BankrollLedger books = BankrollLedger::Get();
    int rounds = 0;
    for (int step = 0; step < 4000 && rounds < 20; ++step) {
      const std::vector<BlackjackButton> shown = t.Shown();
      if (t.table->Flow().Phase() == HousePhase::Ante && std::uniform_int_distribution<int>(0, 3)(random) == 0) {
        t.Chip(std::uniform_int_distribution<int>(0, 1)(random) == 0 ? 5 : 25);
      } else if (!shown.empty()) {
        const BlackjackButton pick = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(random)];
        if (auto* button = t.table->GetWidgets().buttons->Button(pick)->GetComponent<engine::Button>()) {
          if (button->CanTap()) button->Tap();
        }
      }
      DialogManager::HideAll();
      t.Seconds(std::uniform_real_distribution<double>(0.05, 1.5)(random));
      EXPECT_GE(Bankroll(), -2);
      if (t.roundsEnded > rounds) {
        rounds = t.roundsEnded;
        const BankrollLedger& now = BankrollLedger::Get();
        EXPECT_EQ(Bankroll() - before, now.Net() - books.Net());
        EXPECT_EQ(t.MoneyShown(), Bankroll());
        EXPECT_FALSE(t.endedWhilePlaying);
        EXPECT_EQ(t.table->CleanUps(), rounds);
        before = Bankroll();
        books = now;
      }
    }
    EXPECT_GE(rounds, 10);
  }
}

}  // namespace
}  // namespace baize

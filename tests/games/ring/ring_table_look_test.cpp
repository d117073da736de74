// The ring tables' widgets drawn by the real renderer: a five-card stud table in the middle of a
// betting round (bets, an all-in, a fold, side pots, the user's turn with the raise panel open),
// its payout, and the hold'em layouts at every shape of window. Held to the look's floors, to the
// window's edges, and to the table's own rule that nothing overlaps: seats, fans, bubbles, hand
// names and pots each keep their own place. With BAIZE_SHOTS set to a folder, each is saved there as a PNG.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "cards/card_2d.h"
#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/ring/ring_board_cards.h"
#include "games/ring/ring_button_bar.h"
#include "games/ring/ring_pot_view.h"
#include "games/ring/ring_raise_panel.h"
#include "games/ring/ring_seat_list.h"
#include "games/ring/stud5/stud5_card_controller.h"
#include "games/ring/stud5/stud5_choose_card.h"
#include "games/ring/stud5/stud5_settings.h"
#include "shell/user_controller.h"
#include "tablekit/bars_to_safe_area.h"
#include "tablekit/emoticons.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/window_shapes.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;

int C(int rank, int suit) { return rank * 4 + suit; }  // rank 0 the ace, suits S C D H
Money M(const char* text) { return Money::Parse(text).value(); }

struct Sitter {
  std::string name;
  int id;
  Money moneyLeft;
};

// The drawn box of a shown item, in canvas units.
QRectF Box(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

std::string Describe(QQuickItem* item) {
  const QRectF box = Box(item);
  return QString("%1 at %2,%3 %4x%5")
      .arg(item->metaObject()->className())
      .arg(box.x() - 960)
      .arg(540 - box.y())
      .arg(box.width())
      .arg(box.height())
      .toStdString();
}

QQuickItem* ShownItem(QQuickItem* root, const char* name) {
  if (root->objectName() == name && root->isVisible()) return root;
  for (QQuickItem* child : root->childItems()) {
    if (QQuickItem* found = ShownItem(child, name)) return found;
  }
  return nullptr;
}

void Collect(QQuickItem* item, const char* type, std::vector<QQuickItem*>& found) {
  if (!item->isVisible() || item->opacity() <= 0) return;
  if (testing::IsA(item, type)) found.push_back(item);
  for (QQuickItem* child : item->childItems()) Collect(child, type, found);
}

struct ShotRules {
  int fewestGold = 1;
  bool skipFloors = false;  // a window not at the canvas's own size measures in its pixels
};

class RingTableLookTest : public ::testing::Test {
 protected:
  RingTableLookTest() : stage({}, false, BAIZE_SOURCE_ASSETS) {
    stage.World().Scenes().Register("Stud5", [](Node&) {});
    stage.World().Scenes().Load("Stud5");
    stage.Frames(1);
    Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
    bar = &Node::Instantiate(stage.Layer(Layer::GameUi), "kit/TopBar", "topBar");
    bar->SetProperty("title", std::string("Five-card stud"));
    bar->SetProperty("showJackpot", false);
    dock = &Node::Instantiate(stage.Layer(Layer::GameUi), "kit/Dock", "dock");
    bars = &bar->AddComponent<BarsToSafeArea>(bar->GetRef(), dock->GetRef());
    dock->SetProperty("bankroll", std::string("24,675"));
  }

  void Build(const RingLayout& layout, bool withBoard = false) {
    Node& table = Node::Create(stage.Layer(Layer::GameUi), "table");
    seats = &Node::Create(table, "seats").AddComponent<RingSeatList>();
    seats->SetLayout(layout);
    pot = &RingPotView::Create(table, layout, *seats);
    Node& deal = Node::Create(table, "dealStart");
    deal.SetLocalPosition({0, 420, 0});
    Node& muck = Node::Create(table, "muck");
    muck.SetLocalPosition({0, 300, 0});
    if (withBoard) {
      board = &Node::Create(table, "cards").AddComponent<RingBoardCards>(*seats, muck);
      board->SetLayout(layout);
      board->SetFoldTarget(&pot->PotMoneyTrans());
      board->SetTimeConstant(0.29F, 0.29F, 0.1F);
    } else {
      cards = &Node::Create(table, "cards").AddComponent<Stud5Cards>(*seats, deal, muck);
      cards->SetTimeConstant(0.29F, 0.29F, 0.1F);
    }
    seats->SetSpeed(0.25F, 0.25F, engine::Ease::Linear, engine::Ease::Linear, 0.36F, &pot->PotMoneyTrans());
    pot->SetSpeed(1, 0.2F, engine::Ease::InSine);
    pot->SetSpeedPotItem(0.36F, 0.36F);
    // On the dock under the right thumb, as the tables place them.
    thumb = &bars->CornerHolder(stage.Layer(Layer::GameUi), BarsToSafeArea::Corner::BottomRight, "rightOfDock");
    Node& raiseNode = Node::Instantiate(*thumb, "ring/RaisePanel", "raisePanel");
    raise = &raiseNode.AddComponent<RingRaisePanel>();
    Node& barNode = Node::Instantiate(*thumb, "ring/ButtonBar", "buttons");
    barNode.SetLocalPosition({960 - 48 - 660, -452, 0});
    buttons = &barNode.AddComponent<RingButtonBar>(*raise);
    stage.Frames(2);
  }

  // The raise panel stands on the dock, however tall the game's options make it.
  void OpenRaise(const RingLayout& layout, const Money& min, const Money& max, const Money& pot) {
    raise->SetFoot(layout.raisePanel);
    stage.Frames(1);
    buttons->ShowConfirmRaise();
    raise->Show(min, max, pot, 10, max);
  }

  // What a frame's drawing would settle first: rows and columns lay themselves out only then.
  void Settle() { (void)stage.Host().Window().grabWindow(); }

  void Deal(int seat, const std::vector<int>& ids, int faceDown) {
    for (size_t i = 0; i < ids.size(); ++i) {
      cards->DealCardToSeat(seat, ids[i], static_cast<int>(i) < faceDown && seat != 0, false);
    }
  }

  // Nothing the table places may cover another: each seat's plate, fan, bubble and label, the
  // pot's total and row, the raise panel and the buttons.
  void CheckNoOverlap(const std::vector<const char*>& kinds) {
    Settle();
    std::vector<QQuickItem*> items;
    for (const char* kind : kinds) Collect(stage.Host().Window().contentItem(), kind, items);
    for (size_t a = 0; a < items.size(); ++a) {
      for (size_t b = a + 1; b < items.size(); ++b) {
        if (items[a]->isAncestorOf(items[b]) || items[b]->isAncestorOf(items[a])) continue;
        const QRectF overlap = Box(items[a]).intersected(Box(items[b]));
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << Describe(items[a]) << " meets " << Describe(items[b]);
      }
    }
  }

  // Every card place of every seat's fan, however many cards it holds: the layout's own, so
  // the checks need no cards dealt.
  static std::vector<std::pair<size_t, QRectF>> FanPlaces(const RingLayout& layout) {
    constexpr double kCardWidth = 150;
    constexpr double kCardHeight = 210;
    std::vector<std::pair<size_t, QRectF>> places;
    for (size_t seat = 0; seat < layout.seats.size(); ++seat) {
      const SeatPlace& place = layout.seats[seat];
      const double width = kCardWidth * place.cardScale;
      const double height = kCardHeight * place.cardScale;
      for (int i = 0; i < place.cardCount; ++i) {
        const double x = place.cards.x + (i - (place.cardCount - 1) / 2.0) * place.cardStep;
        places.emplace_back(seat, QRectF(960 + x - width / 2, 540 - place.cards.y - height / 2, width, height));
      }
    }
    return places;
  }

  // The bubbles and hand names stay off every seat's fan.
  void CheckClearOfFans(const RingLayout& layout, const std::vector<const char*>& kinds) {
    Settle();
    std::vector<QQuickItem*> items;
    for (const char* kind : kinds) Collect(stage.Host().Window().contentItem(), kind, items);
    ASSERT_FALSE(items.empty());
    for (const auto& [seat, card] : FanPlaces(layout)) {
      for (QQuickItem* item : items) {
        const QRectF overlap = Box(item).intersected(card);
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << Describe(item) << " meets a card of seat " << seat;
      }
    }
  }

  // At showdown no bubble shows, but the hand names do, beside cards that spread and, at a table
  // with a board, grow for the winner: each name and plate stays off every seat's cards at their
  // largest.
  void CheckShowdownFansClear(const RingLayout& layout) {
    Settle();
    std::vector<QQuickItem*> names;
    Collect(stage.Host().Window().contentItem(), "Pill", names);
    Collect(stage.Host().Window().contentItem(), "Seat", names);
    ASSERT_FALSE(names.empty());
    const double grow = layout.boardCards > 0 ? RingSeat::kWinCardScale : 1.0;
    for (size_t seat = 0; seat < layout.seats.size(); ++seat) {
      const SeatPlace& place = layout.seats[seat];
      const bool spreads = place.showdownScale > 0;
      const double scale = (spreads ? place.showdownScale : place.cardScale) * grow;
      const double step = spreads ? place.showdownStep : place.cardStep;
      const double centre = spreads ? place.showdown.x : place.cards.x;
      for (int i = 0; i < place.cardCount; ++i) {
        const double x = place.cards.x + (centre - place.cards.x + (i - (place.cardCount - 1) / 2.0) * step) * grow;
        const QRectF card(960 + x - 75 * scale, 540 - place.cards.y - 105 * scale, 150 * scale, 210 * scale);
        EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(card))
            << "card " << i << " of seat " << seat << " off the canvas";
        for (QQuickItem* name : names) {
          const QRectF overlap = Box(name).intersected(card);
          EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
              << Describe(name) << " meets the showdown card " << i << " of seat " << seat;
        }
      }
    }
  }

  void Shoot(const std::string& name, ShotRules rules = {}) {
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!rules.skipFloors) {
      testing::CheckFloors(stage.Host().Window().contentItem(), {.fewestGold = rules.fewestGold, .kitScene = false});
    }
    if (const char* folder = std::getenv("BAIZE_SHOTS")) {
      const std::string file = std::string(folder) + "/ring-" + name + ".png";
      EXPECT_TRUE(stage.Host().Window().grabWindow().save(QString::fromStdString(file))) << file;
    }
    EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
  }

  // A stud table on fourth street: the user is to act facing a raise, with the raise panel open.
  void StudMidRound() {
    Build(Stud5TableLayout());
    const std::vector<Sitter> players = {
        {"", 0, 2'345}, {"Mia", 1, 1'480}, {"Hugo", 2, 0}, {"Nora", 3, 905}, {"Leo", 4, 3'120}};
    seats->UpdateAllSeat(players);
    Deal(0, {C(12, 0), C(12, 3), C(8, 1), C(8, 2)}, 1);
    Deal(1, {C(3, 1), C(0, 2), C(11, 2), C(4, 2)}, 1);
    Deal(2, {C(5, 0), C(9, 3), C(9, 0), C(1, 1)}, 1);
    Deal(3, {C(2, 3), C(6, 1), C(2, 0), C(10, 1)}, 1);
    Deal(4, {C(7, 2), C(10, 3), C(0, 0), C(6, 3)}, 1);
    cards->GetListCardOfSeat(0)[0]->DoBlackoutEffect(false, true);
    stage.Frames(2);
    seats->ShowPlayerAction(1, RingAction::RAISE, 240);
    seats->ShowPlayerAction(2, RingAction::ALL_IN, 180);
    seats->ShowPlayerAllinEffect(2);
    seats->ShowPlayerAction(3, RingAction::FOLD, 0);
    seats->ShowFoldEffect(3);
    cards->FoldCardAtSeat(3);
    seats->ShowPlayerAction(4, RingAction::CALL, 240);
    seats->ShowPlayerHandRank(0, 200 + 13);
    pot->UpdateMoney(1'920, false);
    pot->ShowPots({1'460, 460});
    seats->ShowTimelineOfPlayer(0, 30, 30);
    buttons->ShowButton({RingAction::FOLD, RingAction::CALL, RingAction::RAISE, RingAction::ALL_IN}, 240, 2'345);
    OpenRaise(Stud5TableLayout(), 480, 2'345, 1'920);
    stage.Frames(60 * 8);
  }

  // At the canvas's own size, held to the window at every shape, then shot on a phone held
  // sideways (844 x 390 at twice its pixels), where the canvas stands inside a wider window.
  void ShootAtEveryShape(const std::string& name, ShotRules rules, const std::vector<const char*>& apart = {}) {
    Shoot(name, rules);
    testing::CheckAtEveryShape(stage.Host().Window(), [this] { stage.Frames(2); }, [&] { CheckNoOverlap(apart); });
    stage.Host().Window().resize(1688, 780);
    stage.Frames(2);
    Shoot(name + "-phone", {.fewestGold = rules.fewestGold, .skipFloors = true});
    stage.Host().Window().resize(1920, 1080);
    stage.Frames(2);
  }

  void TearDownTable() {
    stage.Layer(Layer::GameUi).Find("table")->Destroy();
    thumb->Destroy();
    board = nullptr;
    cards = nullptr;
    stage.Frames(1);
  }

  // The board's cards stay clear of every bubble, hand name, pot and plate.
  void CheckBoardClear(const RingLayout& layout) {
    Settle();
    std::vector<QQuickItem*> items;
    for (const char* kind : {"Seat", "ActionBubble", "Pill", "PotTotal", "SidePots"}) {
      Collect(stage.Host().Window().contentItem(), kind, items);
    }
    const double width = 150 * layout.boardScale;
    const double height = 210 * layout.boardScale;
    for (int i = 0; i < layout.boardCards; ++i) {
      const engine::Vec2 at = board->BoardPlace(i);
      const QRectF card(960 + at.x - width / 2, 540 - at.y - height / 2, width, height);
      for (QQuickItem* item : items) {
        const QRectF overlap = Box(item).intersected(card);
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << Describe(item) << " meets board card " << i;
      }
    }
  }

  // Seat 0 is the user; the button is the last seat, so seats 0 and 1 post the blinds.
  void HoldemTurn(const RingLayout& layout, int count) {
    bar->SetProperty("title", std::string("Texas Hold'em"));
    Build(layout, true);
    const std::vector<Sitter> all = {{"", 0, 5'000},     {"Maximilian", 1, 880}, {"Hugo", 2, 0},    {"Nora", 3, 4'410},
                                     {"Leo", 4, 96'500}, {"Ama", 5, 2'020},      {"Rafael", 6, 310}};
    const std::vector<Sitter> players(all.begin(), all.begin() + count);
    players_ = count;
    seats->UpdateAllSeat(players);
    const int dealer = count - 1;
    for (int index = 0; index < 2; ++index) {
      for (int seat = 0; seat < count; ++seat)
        board->DealCardToSeat(seat, HoleCard(seat, index), index, dealer, seat == 0);
    }
    for (const int id : {C(0, 0), C(12, 2), C(11, 1), C(10, 3)}) board->DealCommunityCard(id, dealer);
    stage.Frames(60 * 2);
    seats->ShowDealer(dealer);
    seats->ShowPlayerAction(0, RingAction::SMALL_BLIND, 10);
    seats->ShowPlayerAction(1, RingAction::BIG_BLIND, 20);
    seats->ShowPlayerAction(2, RingAction::ALL_IN, 140);
    seats->ShowPlayerAllinEffect(2);
    seats->ShowPlayerAction(3, RingAction::FOLD, 0);
    seats->ShowFoldEffect(3);
    board->FoldCardAtSeat(3);
    seats->ShowPlayerAction(count - 1, RingAction::RAISE, M("96500"));
    if (count > 5) seats->ShowPlayerAction(5, RingAction::CALL, 2'020);
    seats->ShowPlayerHandText(0, "Pair of Twos");
    pot->UpdateMoney(M("101310"), false);
    pot->ShowPots({700, M("100610")});
    seats->ShowTimelineOfPlayer(0, 15, 15);
    raise->SetOptions({.plusMinus = true, .potButtons = true, .snapToSteps = true});
    buttons->ShowButton({RingAction::FOLD, RingAction::CALL, RingAction::RAISE, RingAction::ALL_IN}, 300, 5'000);
    OpenRaise(layout, 600, M("5000"), M("3200"));
    stage.Frames(60 * 4);
  }

  // The last seat holds the ten that makes the straight; the others small cards of their own.
  int HoleCard(int seat, int index) const {
    if (seat == seats->SeatCount() - 1 && seat + 1 == players_) return index == 0 ? C(9, 3) : C(1, 0);
    return C(1 + seat, index == 0 ? 2 : 1);
  }
  int players_ = 0;

  void HoldemShowdown(int winner) {
    buttons->Dismiss(true);
    raise->Dismiss();
    seats->ClearAllSeatEffect();
    seats->ResetActionItemAllSeat();
    board->DealCommunityCard(C(3, 0), winner);
    stage.Frames(60);
    const int count = seats->SeatCount();
    for (int seat = 1; seat < count; ++seat) {
      if (seat == 3) continue;
      board->ShowdownFan(seat, {HoleCard(seat, 0), HoleCard(seat, 1)});
    }
    stage.Frames(60 * 2);
    for (int seat = 0; seat < count; ++seat) {
      if (seat != 3) seats->ShowPlayerHandText(seat, seat == winner ? "Straight" : "Ace High");
    }
    seats->StartRoutine(seats->AnimWinPlayer(winner));
    stage.Frames(60);
    const std::vector<int> straight = {HoleCard(winner, 0), C(0, 0), C(12, 2), C(11, 1), C(10, 3)};
    board->HighlightCards(winner, straight);
    stage.Frames(60 * 2);
    pot->MoveMoneyFromPotToSeat(M("101310"), winner, "MAIN + SIDE POT");
    stage.Frames(50);
  }

  testing::QtStage stage;
  Node* bar = nullptr;
  Node* dock = nullptr;
  BarsToSafeArea* bars = nullptr;
  Node* thumb = nullptr;  // holds the raise panel and the buttons
  RingSeatList* seats = nullptr;
  RingPotView* pot = nullptr;
  Stud5Cards* cards = nullptr;
  RingBoardCards* board = nullptr;
  RingRaisePanel* raise = nullptr;
  RingButtonBar* buttons = nullptr;
};

TEST_F(RingTableLookTest, StudBettingWithTheRaisePanelOpen) {
  StudMidRound();
  // Whose turn it is and what a call costs are on the screen, not left to be guessed.
  EXPECT_TRUE(seats->GetSeat(0).Timeline().Running());
  EXPECT_EQ(std::get<std::string>(buttons->ButtonOf(RingAction::CALL).Property("text")), "CALL 240");
  EXPECT_EQ(raise->Value(), 480);
  ShootAtEveryShape("stud-betting", {},
                    {"Seat", "ActionBubble", "Pill", "PotTotal", "SidePots", "RaisePanel", "ButtonBar"});
  // The panel is opaque, as every popup is: below its cancel, clear of its edge, only its own fill
  // shows, never the felt or its print through it.
  std::vector<QQuickItem*> panels;
  Collect(stage.Host().Window().contentItem(), "RaisePanel", panels);
  ASSERT_EQ(panels.size(), 1U);
  const QRectF panel = Box(panels.front());
  const QPoint inside(static_cast<int>(panel.left() + 30), static_cast<int>(panel.bottom() - 30));
  EXPECT_EQ(stage.Host().Window().grabWindow().pixelColor(inside), QColor("#0E1A16"));
  // A real press at the slider's far end bets exactly the seat's chips, and confirm sends it.
  Money confirmed;
  buttons->onConfirm = [&confirmed](const Money& amount) { confirmed = amount; };
  QQuickItem* slider = ShownItem(stage.Host().Window().contentItem(), "slider");
  ASSERT_NE(slider, nullptr);
  const QRectF track = Box(slider);
  QTest::mouseClick(&stage.Host().Window(), Qt::LeftButton, {},
                    QPoint(static_cast<int>(track.right() - 2), static_cast<int>(track.center().y())));
  stage.Frames(2);
  EXPECT_EQ(raise->GetCurrentRaiseValue(), 2'345);
  EXPECT_EQ(std::get<std::string>(buttons->Confirm().Property("text")), "RAISE TO 2345");
  const QRectF confirm = Box(ShownItem(stage.Host().Window().contentItem(), "confirm"));
  QTest::mouseClick(&stage.Host().Window(), Qt::LeftButton, {}, confirm.center().toPoint());
  stage.Frames(2);
  EXPECT_EQ(confirmed, 2'345);
}

TEST_F(RingTableLookTest, StudPayoutNamesEachPotAndItsWinner) {
  StudMidRound();
  buttons->Dismiss(true);
  seats->ClearAllSeatEffect();
  seats->ResetActionItemAllSeat();
  cards->UpdatePlayerCard(1, {C(3, 1), C(0, 2), C(11, 2), C(4, 2), C(7, 2)});
  cards->UpdatePlayerCard(2, {C(5, 0), C(9, 3), C(9, 0), C(1, 1), C(9, 2)});
  CardHand trips({Card(C(5, 0)), Card(C(9, 3)), Card(C(9, 0)), Card(C(1, 1)), Card(C(9, 2))});
  trips.handRank = 300 + 10;  // three tens
  seats->ShowPlayerHandRank(1, 500 + 14);
  seats->ShowPlayerHandRank(2, trips.handRank);
  cards->HighlightCards(2, CardHandRanker::GetHighestCards(trips.GetListCardID(), trips));
  pot->MoveMoneyFromPotToSeat(1'460, 2, 0);
  stage.Frames(60 * 2 + 30);
  seats->AnimEatMoneyWin(2, 1'460);
  pot->MoveMoneyFromPotToSeat(460, 1, 1);
  stage.Frames(50);
  EXPECT_EQ(pot->PaymentsInFlight(), 1);
  // The won pot's name and amount hide none of the chips, its own or those left in the pot.
  QQuickItem* label = ShownItem(stage.Host().Window().contentItem(), "potWinLabel");
  ASSERT_NE(label, nullptr);
  std::vector<QQuickItem*> sprites;
  Collect(stage.Host().Window().contentItem(), "QQuickPaintedItem", sprites);  // the engine's sprites
  for (QQuickItem* sprite : sprites) {
    if (Box(sprite).contains(Box(label))) continue;  // the felt, beneath everything
    const QRectF overlap = Box(label).intersected(Box(sprite));
    EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
        << Describe(label) << " covers " << Describe(sprite);
  }
  Shoot("stud-payout", {.fewestGold = 0});
}

// A hold'em hand on the turn at a full table: the button, both blinds, a call, an all-in, a fold,
// a raise, two pots, the user to act with the raise panel open at its fullest.
struct HoldemCase {
  const RingLayout* layout;
  int players;
  const char* name;
};

TEST_F(RingTableLookTest, HoldemBettingAtAFullTableAtEveryShapeOfWindow) {
  for (const HoldemCase& c : {HoldemCase{&HoldemLayout5(), 5, "holdem5"}, HoldemCase{&HoldemLayout7(), 7, "holdem7"}}) {
    SCOPED_TRACE(c.name);
    HoldemTurn(*c.layout, c.players);
    EXPECT_EQ(board->BoardCards().size(), 4U);
    EXPECT_EQ(board->ShownCardCount(), static_cast<size_t>(2 * (c.players - 1) + 4)) << "the fold went to the pot";
    CheckBoardClear(*c.layout);
    ShootAtEveryShape(std::string(c.name) + "-betting", {},
                      {"Seat", "ActionBubble", "Pill", "PotTotal", "SidePots", "RaisePanel", "ButtonBar"});
    TearDownTable();
  }
}

// The same hand at its end: the winner stands above the darkened table with its five cards lit
// among its own and the board's, the other hands spread face up, and the pot on its way.
TEST_F(RingTableLookTest, HoldemWinnerAboveTheDarkWithItsFiveCardsLit) {
  for (const HoldemCase& c : {HoldemCase{&HoldemLayout5(), 5, "holdem5"}, HoldemCase{&HoldemLayout7(), 7, "holdem7"}}) {
    SCOPED_TRACE(c.name);
    HoldemTurn(*c.layout, c.players);
    const int winner = c.players - 1;
    HoldemShowdown(winner);
    // The straight: the winner's ten and the board's ace, king, queen and jack; its other hole
    // card and the board's four stay dark.
    int lit = 0;
    for (Card2D* card : board->GetListCardOfSeat(winner)) lit += card->Face().Tint() == CardView::kWhite ? 1 : 0;
    for (Card2D* card : board->BoardCards()) lit += card->Face().Tint() == CardView::kWhite ? 1 : 0;
    EXPECT_EQ(lit, 5);
    EXPECT_TRUE(seats->GetSeat(winner).IsRaised());
    EXPECT_GT(seats->GetSeat(winner).GetNode().SiblingIndex(), seats->BlackMask().SiblingIndex());
    EXPECT_LT(seats->GetSeat(1).GetNode().SiblingIndex(), seats->BlackMask().SiblingIndex());
    CheckNoOverlap({"Seat", "Pill", "PotTotal", "SidePots", "PotWinItem"});
    // The won pot's name and amount, wider than the item that carries them, cover no hand's name.
    QQuickItem* won = ShownItem(stage.Host().Window().contentItem(), "potWinLabel");
    ASSERT_NE(won, nullptr);
    std::vector<QQuickItem*> names;
    for (const char* kind : {"Seat", "Pill", "PotTotal", "SidePots"}) {
      Collect(stage.Host().Window().contentItem(), kind, names);
    }
    for (QQuickItem* name : names) {
      const QRectF overlap = Box(won).intersected(Box(name));
      EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
          << Describe(won) << " meets " << Describe(name);
    }
    ShootAtEveryShape(std::string(c.name) + "-winner", {.fewestGold = 0});
    TearDownTable();
  }
}

// Every seat of every layout at its busiest: the widest bubble, a hand name, two lines of chips,
// the dealer button, the pot with its pots by name (three at stud; two at hold'em, whose bottom
// left has room for no more beside the user), and the raise panel open with all it can hold.
// Nothing may cover anything else.
TEST_F(RingTableLookTest, EveryLayoutKeepsEachThingInItsOwnPlace) {
  struct Case {
    const RingLayout* layout;
    bool potButtons;
    size_t pots;
  };
  // Hold'em's seven all-in levels make six pots.
  for (const Case& c :
       {Case{&Stud5TableLayout(), false, 3}, Case{&HoldemLayout5(), true, 4}, Case{&HoldemLayout7(), true, 6},
        Case{&OmahaLayout5(), true, 4}, Case{&OmahaLayout7(), true, 6}}) {
    // Odd seats bubble while even ones name their hands beside the pots by name; then the other
    // way round beside the total alone, as a hand stands before any side pot.
    for (const int bubbleSeats : {1, 0}) {
      const size_t pots = bubbleSeats == 1 ? c.pots : 1;
      SCOPED_TRACE(c.layout->name + " " + std::to_string(bubbleSeats));
      Build(*c.layout);
      std::vector<Sitter> players;
      for (int i = 0; i < static_cast<int>(c.layout->seats.size()); ++i) {
        players.push_back({"Maximilian", i, M("123456789")});
      }
      seats->UpdateAllSeat(players);
      for (int i = 0; i < seats->SeatCount(); ++i) {
        seats->ShowDealer(i);
        // Hand names only show at the showdown, when no bubble does; the user's shows throughout.
        if (i == 0 || i % 2 == bubbleSeats) {
          seats->ShowPlayerAction(i, RingAction::ALL_IN, M("99999"));
        } else {
          seats->ShowPlayerHandText(i, "Straight Flush");
        }
      }
      seats->ShowPlayerHandText(0, "Three of a Kind");
      pot->UpdateMoney(M("99999"), false);
      pot->ShowPots(std::vector<Money>(pots, M("99999")));
      raise->SetOptions({.plusMinus = c.potButtons, .potButtons = c.potButtons, .snapToSteps = true});
      buttons->ShowButton({RingAction::FOLD, RingAction::CALL, RingAction::RAISE, RingAction::ALL_IN}, 20, 1'200);
      OpenRaise(*c.layout, 20, M("99999"), M("99999"));
      stage.Frames(30);
      CheckNoOverlap({"Seat", "ActionBubble", "Pill", "PotTotal", "SidePots", "RaisePanel"});
      CheckClearOfFans(*c.layout, {"ActionBubble", "Pill", "Seat"});
      // The top row's faces have air under the top bar, and the user's plate above the dock.
      std::vector<QQuickItem*> plates;
      Collect(stage.Host().Window().contentItem(), "Seat", plates);
      ASSERT_EQ(plates.size(), c.layout->seats.size());
      for (QQuickItem* plate : plates) {
        EXPECT_GE(Box(plate).top(), bar->ContentSize().y + 8) << Describe(plate) << " against the top bar";
        EXPECT_LE(Box(plate).bottom(), 1080 - dock->ContentSize().y - 8) << Describe(plate) << " against the dock";
      }
      // So does the turn timer's ring round each face.
      for (int i = 0; i < seats->SeatCount(); ++i) {
        const Node* ring = seats->GetSeat(i).GetNode().Find("timer");
        ASSERT_NE(ring, nullptr);
        const double top = 540 - ring->WorldPosition().y - ring->Size().y / 2;
        EXPECT_GE(top, bar->ContentSize().y + 4) << "the timer of seat " << i << " against the top bar";
      }
      CheckShowdownFansClear(*c.layout);
      // Each bubble is measured with its words: "ALL IN 99,999" is far wider than an empty one.
      std::vector<QQuickItem*> bubbles;
      Collect(stage.Host().Window().contentItem(), "ActionBubble", bubbles);
      for (QQuickItem* bubble : bubbles) EXPECT_GT(Box(bubble).width(), 200) << Describe(bubble);
      // The raise panel, however tall, stands on the dock.
      std::vector<QQuickItem*> panels;
      Collect(stage.Host().Window().contentItem(), "RaisePanel", panels);
      ASSERT_EQ(panels.size(), 1U);
      EXPECT_NEAR(Box(panels[0]).bottom(), 540 - c.layout->raisePanel.y, 1);
      // The pot's stacks at their tallest stay out from under it.
      const double chip = RingChipPile::kChipSize * RingPotView::kPotChipScale;
      const double pileWidth = (c.layout->potAnchors - 1) * c.layout->potStackStep + chip;
      const double pileHeight = (c.layout->potMaxChips - 1) * RingChipPile::kPileChipHeight + chip;
      const QRectF pile(960 + c.layout->pot.x - pileWidth / 2,
                        540 - (c.layout->pot.y + RingPotView::kStackBaseY) - pileHeight + chip / 2, pileWidth,
                        pileHeight);
      const QRectF under = pile.intersected(Box(panels[0]));
      EXPECT_TRUE(under.isEmpty() || under.width() * under.height() < 1) << "the pot's chips run under the raise panel";
      if (bubbleSeats == 1) Shoot(c.layout->name + "-busiest");
      TearDownTable();
    }
  }
}

// A computer seat that has gone all in still reacts: its face beside the avatar leaves the
// all-in ribbon, the bubbles, the dealer button and every card of the fans in view. Neither the
// ribbon, nor an emoticon, nor the button covers any player's face, and the button's letter reads.
TEST_F(RingTableLookTest, AnEmoticonLeavesTheAllInRibbonClear) {
  for (const RingLayout* layout :
       {&Stud5TableLayout(), &HoldemLayout5(), &HoldemLayout7(), &OmahaLayout5(), &OmahaLayout7()}) {
    SCOPED_TRACE(layout->name);
    Build(*layout);
    seats->GetNode().AddComponent<EmoticonHolder>(RingSeatList::EmoticonPictures());
    std::vector<Sitter> players;
    for (int i = 0; i < seats->SeatCount(); ++i) players.push_back({i == 0 ? "" : "Maximilian", i, 0});
    seats->UpdateAllSeat(players);
    stage.Frames(2);
    for (int i = 1; i < seats->SeatCount(); ++i) {
      seats->ShowPlayerAllinEffect(i);
      seats->ShowPlayerAction(i, RingAction::ALL_IN, M("99999"));
      seats->ShowEmoticon(i, EmoticonType::SURPRISE);
    }
    // Every seat's button at once, though a hand has one: each must keep clear where it stands.
    for (int i = 0; i < seats->SeatCount(); ++i) seats->GetSeat(i).ShowDealer();
    stage.Frames(20);
    Settle();
    std::vector<QQuickItem*> seatItems;
    Collect(stage.Host().Window().contentItem(), "Seat", seatItems);
    ASSERT_EQ(seatItems.size(), static_cast<size_t>(seats->SeatCount()));
    std::vector<QQuickItem*> avatars;
    std::vector<QQuickItem*> dealers;
    for (QQuickItem* seat : seatItems) {
      if (QQuickItem* avatar = ShownItem(seat, "avatar")) avatars.push_back(avatar);
    }
    Collect(stage.Host().Window().contentItem(), "DealerButton", dealers);
    ASSERT_EQ(avatars.size(), seatItems.size());
    ASSERT_EQ(dealers.size(), seatItems.size());
    for (QQuickItem* avatar : avatars) {
      for (QQuickItem* seat : seatItems) {
        QQuickItem* ribbon = ShownItem(seat, "allInRibbon");
        if (ribbon == nullptr) continue;
        const QRectF overlap = Box(avatar).intersected(Box(ribbon));
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << "an all-in ribbon " << Describe(ribbon) << " covers the face " << Describe(avatar);
      }
      for (QQuickItem* dealer : dealers) {
        const QRectF overlap = Box(avatar).intersected(Box(dealer));
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << "a dealer button " << Describe(dealer) << " covers the face " << Describe(avatar);
      }
    }
    for (QQuickItem* dealer : dealers) {
      EXPECT_TRUE(QRectF(0, 0, 1920, 1080).contains(Box(dealer))) << Describe(dealer) << " off the canvas";
      // The letter itself, not its line, stands as tall as the look's smallest text.
      QQuickItem* letter = ShownItem(dealer, "dealerLetter");
      ASSERT_NE(letter, nullptr);
      const QFontMetricsF metrics(letter->property("font").value<QFont>());
      EXPECT_GE(metrics.tightBoundingRect(letter->property("text").toString()).height(), 30) << Describe(dealer);
    }
    int faces = 0;
    for (int i = 1; i < seats->SeatCount(); ++i) {
      const Node* face = seats->GetSeat(i).GetNode().Find("emoticon");
      ASSERT_NE(face, nullptr);
      if (!face->ActiveInHierarchy()) continue;
      ++faces;
      const engine::Vec2 at = face->WorldPosition();
      const engine::Vec2 size = face->Size();
      const QRectF box(960 + at.x - size.x / 2, 540 - at.y - size.y / 2, size.x, size.y);
      const double barHeight = bar->ContentSize().y;
      EXPECT_TRUE(QRectF(0, barHeight, 1920, 1080 - barHeight).contains(box))
          << "the face of seat " << i << " is off the felt";
      std::vector<QQuickItem*> others;
      Collect(stage.Host().Window().contentItem(), "ActionBubble", others);
      for (QQuickItem* seat : seatItems) {
        if (QQuickItem* ribbon = ShownItem(seat, "allInRibbon")) others.push_back(ribbon);
      }
      ASSERT_GE(others.size(), 2U * static_cast<size_t>(seats->SeatCount() - 1));
      // Its own face and its neighbours', and every seat's dealer button.
      others.insert(others.end(), avatars.begin(), avatars.end());
      others.insert(others.end(), dealers.begin(), dealers.end());
      for (QQuickItem* other : others) {
        const QRectF overlap = box.intersected(Box(other));
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << "the face of seat " << i << " meets " << Describe(other);
      }
      for (const auto& [seat, card] : FanPlaces(*layout)) {
        const QRectF overlap = box.intersected(card);
        EXPECT_TRUE(overlap.isEmpty() || overlap.width() * overlap.height() < 1)
            << "the face of seat " << i << " meets a card of seat " << seat;
      }
    }
    EXPECT_EQ(faces, seats->SeatCount() - 1);
    Shoot("emoticons-" + layout->name, {.fewestGold = 0});
    stage.Layer(Layer::GameUi).Find("table")->Destroy();
    thumb->Destroy();
    stage.Frames(1);
  }
}

TEST_F(RingTableLookTest, StudSettingsAndTheCardToShow) {
  UserController::GetInstance().BankRoll(24'675);
  Build(Stud5TableLayout());
  Node& panelNode = Node::Instantiate(stage.Layer(Layer::TopUi), "ring/SettingPanel", "settings");
  panelNode.SetLocalPosition({0, 32, 0});
  auto& panel = panelNode.AddComponent<Stud5GameSettingPanel>();
  stage.Frames(2);
  panel.Init();
  panel.Show();
  stage.Frames(30);
  Shoot("stud-settings");
  panel.Dimiss();
  Node& chooserNode = Node::Instantiate(stage.Layer(Layer::TopUi), "stud5/ChooseCard", "chooser");
  chooserNode.SetLocalPosition({0, 60, 0});
  auto& chooser = chooserNode.AddComponent<Stud5ChooseCardController>();
  const std::vector<Sitter> players = {{"", 0, 24'675}, {"Mia", 1, 1'480}, {"Hugo", 2, 990}};
  seats->UpdateAllSeat(players);
  for (int seat = 0; seat < 3; ++seat) Deal(seat, {C(seat + 2, 1), C(seat + 9, 3)}, 2);
  stage.Frames(2);
  chooser.Show(C(2, 1), C(9, 3), 6.5F);
  stage.Frames(60 * 2);
  Shoot("stud-choose-card", {.fewestGold = 0});
  // Opaque like the raise panel: beside the cards only the chooser's own fill shows.
  std::vector<QQuickItem*> shown;
  Collect(stage.Host().Window().contentItem(), "ChooseCard", shown);
  ASSERT_EQ(shown.size(), 1U);
  const QRectF box = Box(shown.front());
  const QPoint inside(static_cast<int>(box.left() + 20), static_cast<int>(box.center().y()));
  EXPECT_EQ(stage.Host().Window().grabWindow().pixelColor(inside), QColor("#0E1A16"));
}

}  // namespace
}  // namespace baize

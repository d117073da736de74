// A small table drawn by the real renderer with the real art: cards dealt from the shoe, fanned,
// turned and lit. BAIZE_SHOTS=folder saves the picture.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cstdlib>

#include "cards/base_card_controller_poker.h"
#include "cards/card_hand_ranker.h"
#include "engine/node.h"
#include "tests/cards/card_names.h"
#include "tests/support/qt_stage.h"

namespace baize {
namespace {

using engine::Layer;
using engine::Node;
using testing::C;

// The deal, the turn and the highlight each get enough frames to finish before the next begins,
// because the checks and the picture at the end look at the settled table.
TEST(CardLook, DealtFannedAndLitCardsShowEveryIndex) {
  testing::QtStage stage({}, false, BAIZE_SOURCE_ASSETS);
  Node::Instantiate(stage.Layer(Layer::Table), "kit/Felt", "felt");
  auto& cards = Node::Create(stage.Layer(Layer::Table), "cards").AddComponent<BaseCardControllerPoker>();
  stage.Frames(1);
  cards.holePos.position = {760, 380, 0};
  cards.startRotation = {0, 0, 30};
  cards.trapPos.position = {-760, 380, 0};

  const std::vector<int> player = {C(9, 's'), C(9, 'h'), C(13, 'd'), C(9, 'c'), C(4, 'h')};
  const std::vector<int> dealer = {C(14, 's'), C(12, 'h')};
  const std::vector<CardPlace> fan = BaseCardController::FanOut(5, {0, -230, 0}, 96, 4);
  const std::vector<CardPlace> dealerPlaces = BaseCardController::FanOut(2, {0, 200, 0}, 170, 0);
  ASSERT_GE(96, BaseCardController::kMinFanSpacing);
  std::vector<SpriteCard*> playerCards;
  std::vector<SpriteCard*> all;
  // The six frames after each card stagger the deal, so the moves start one after another and not
  // all at once.
  for (size_t i = 0; i < player.size(); ++i) {
    SpriteCard& card = cards.GetCard();
    cards.MakeCardReady(card, player[i]);
    card.MoveToPos(fan[i], cards.timeCardMove);
    playerCards.push_back(&card);
    all.push_back(&card);
    stage.Frames(6);
  }
  for (size_t i = 0; i < dealer.size(); ++i) {
    SpriteCard& card = cards.GetCard();
    cards.MakeCardReady(card, dealer[i]);
    card.MoveToPos(dealerPlaces[i], cards.timeCardMove);
    all.push_back(&card);
    stage.Frames(6);
  }
  stage.Frames(30);
  cards.listUserCard = playerCards;
  cards.StartRoutine(cards.ShowListCardFrom(0, 5));
  // This is 240 frames: 42 for each of the five cards being turned, then 30 for the last one to
  // settle.
  stage.Frames(5 * 42 + 30);
  // The player's cards fill indexes 0 to 4, so 5 is the dealer's ace of spades. Index 6, the queen
  // of hearts, is left face down and is checked below.
  all[5]->AnimFlipCard(0);
  stage.Frames(40);
  // Nines of spades, hearts and clubs with a king and a four score as three nines.
  const CardHand hand = CardHandRanker::CalculateHandRankFromListCardID(player);
  cards.StartRoutine(cards.AnimShowHighestCardStandardPoker(hand, true, playerCards, GameType::CRAZY_FOUR));
  stage.Frames(90);

  for (SpriteCard* card : playerCards) EXPECT_FALSE(card->IsCardBack());
  EXPECT_TRUE(all[6]->IsCardBack());
  // Neighbours in the fan overlap by less than a card less its index corner.
  for (size_t i = 1; i < fan.size(); ++i) {
    EXPECT_GE(fan[i].position.x - fan[i - 1].position.x, BaseCardController::kMinFanSpacing);
  }
  QQuickWindow& window = stage.Host().Window();
  const QImage shot = window.grabWindow();
  ASSERT_FALSE(shot.isNull());
  // Without the variable getenv returns null and no file is written, but the grab above is still
  // checked.
  if (const char* folder = std::getenv("BAIZE_SHOTS")) {
    EXPECT_TRUE(shot.save(QString::fromStdString(std::string(folder) + "/baize-cards.png")));
  }
  // Checked last so that it covers the whole run; the text of the last warning is printed on
  // failure.
  EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning();
}

}  // namespace
}  // namespace baize

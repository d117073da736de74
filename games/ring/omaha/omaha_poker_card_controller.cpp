/*
 * Adds two hidden dots to each card, one for a high hand and one for a low, and switches them on
 * by card id. A dot goes out again whenever its card is given a darkened or plain look, so the
 * reset methods only need to set the plain look.
 */
#include "games/ring/omaha/omaha_poker_card_controller.h"

#include <algorithm>

#include "engine/node.h"
#include "games/ring/omaha/omaha_poker_server.h"

namespace baize {

namespace {

using engine::Node;

// A dot in the corner a fan leaves in view, below the index, on any card's face.
constexpr float kMarkSize = 34;
// The centre sits 26 in from two edges and the dot's radius is 17, which leaves 9 of card showing
// around it.
constexpr engine::Vec2 kMarkAt{-CardView::kWidth / 2 + 26, -CardView::kHeight / 2 + 26};
constexpr engine::Color kGold = engine::Color::Hex(0xE8C36A);
constexpr engine::Color kCream = engine::Color::Hex(0xF4EFE2);
constexpr engine::Color kEdge = engine::Color::Hex(0x0B1210);

}  // namespace

void OmahaCard2D::MakeMarks() {
  const auto mark = [this](const char* name, engine::Color fill) {
    Node& made = Node::Create(
        GetNode(), name, engine::RectVisual{.fill = fill, .radius = kMarkSize / 2, .border = kEdge, .borderWidth = 4});
    made.SetSize({kMarkSize, kMarkSize});
    made.SetLocalPosition(kMarkAt);
    made.SetActive(false);
    return &made;
  };
  high_ = mark("highMark", kGold);
  low_ = mark("lowMark", kCream);
}

void OmahaCard2D::HideMarks() {
  for (Node* mark : {high_, low_}) {
    // Both pointers are null until MakeMarks has run, so a look may be set on a card before that.
    if (mark != nullptr) mark->SetActive(false);
  }
}

void OmahaCard2D::DoBlackoutEffect(bool isAnim, bool willDisableHighlightItem) {
  Card2D::DoBlackoutEffect(isAnim, willDisableHighlightItem);
  HideMarks();
}

void OmahaCard2D::DoNormalEffect() {
  Card2D::DoNormalEffect();
  HideMarks();
}

Card2D& OmahaPokerCardController::MakeCard(const std::string& name) {
  auto& card = CardView::Create<OmahaCard2D>(GetNode(), name);
  // ShowHigh and ShowLow use the marks without a null check, so a card must have them before it is
  // handed out.
  card.MakeMarks();
  return card;
}

void OmahaPokerCardController::HighlightCard(int seat, const std::vector<int>& ids, bool isHighHand) {
  for (Card2D* card : CardsOfHand(seat)) {
    auto* marked = dynamic_cast<OmahaCard2D*>(card);
    if (marked == nullptr || std::find(ids.begin(), ids.end(), card->ID()) == ids.end()) continue;
    // Marks add up: nothing is cleared here, and a card in both hands carries both dots.
    if (isHighHand) {
      marked->ShowHigh();
    } else {
      marked->ShowLow();
    }
  }
}

void OmahaPokerCardController::ResetHighLight(int seat) {
  for (Card2D* card : CardsOfHand(seat)) card->DoNormalEffect();
}

void OmahaPokerCardController::ResetHighlightCardPlayer() {
  for (int seat = 0; seat < OmahaPokerServer::MAX_PLAYER; ++seat) {
    for (Card2D* card : GetListCardOfSeat(seat)) card->DoNormalEffect();
  }
  for (Card2D* card : BoardCards()) card->DoNormalEffect();
}

}  // namespace baize

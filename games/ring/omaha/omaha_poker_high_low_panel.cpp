/*
 * Shows the user's low hand as a small row of cards under a caption. Create builds the cards once
 * and leaves the panel hidden; ShowListCardLow then reuses them for each new hand. The isShowing_
 * flag remembers that a hand has been set, apart from whether the panel is visible, so the panel
 * can be hidden and brought back until Reset drops the hand.
 */
#include "games/ring/omaha/omaha_poker_high_low_panel.h"

#include <span>
#include <string>
#include <utility>

#include "engine/node.h"

namespace baize {

namespace {

using engine::Node;

constexpr float kPadding = 14;
constexpr float kCaptionHeight = 40;
constexpr engine::Color kFill{0.043F, 0.071F, 0.063F, 0.78F};
constexpr engine::Color kHairline = engine::Color::Hex(0x8F7A45);

// The ace plays as the lowest card.
int LowRank(int id) { return RankNumberOfId(id, false); }

// The ids by their low rank, lowest first.
std::vector<int> SortLowHand(std::span<const int> ids) {
  std::vector<int> sorted(ids.begin(), ids.end());
  // Only the first HAND_LIMIT ids are put in order; later ones keep their places.
  for (size_t i = 0; i < sorted.size() && i < static_cast<size_t>(CardHand::HAND_LIMIT); ++i) {
    for (size_t j = i + 1; j < sorted.size() && j < static_cast<size_t>(CardHand::HAND_LIMIT); ++j) {
      if (LowRank(sorted[j]) < LowRank(sorted[i])) std::swap(sorted[i], sorted[j]);
    }
  }
  return sorted;
}

}  // namespace

OmahaPokerHighLowPanel& OmahaPokerHighLowPanel::Create(Node& parent, engine::Vec2 at) {
  Node& node = Node::Create(parent, "highLowPanel");
  node.SetLocalPosition(at);
  auto& panel = node.AddComponent<OmahaPokerHighLowPanel>();
  panel.Build();
  node.SetActive(false);
  return panel;
}

void OmahaPokerHighLowPanel::Build() {
  Node& node = GetNode();
  const float cardWidth = CardView::kWidth * kCardScale;
  const float cardHeight = CardView::kHeight * kCardScale;
  // The first and last card centres lie kCards - 1 steps apart, and half a card sticks out at each
  // end, hence one full card width more.
  const engine::Vec2 size{kCardStep * (kCards - 1) + cardWidth + 2 * kPadding,
                          cardHeight + kCaptionHeight + 2 * kPadding};
  Node& back = Node::Create(node, "back",
                            engine::RectVisual{.fill = kFill, .radius = 16, .border = kHairline, .borderWidth = 2});
  back.SetSize(size);
  Node& caption = Node::Instantiate(node, "kit/FeltText", "caption");
  caption.SetProperty("text", std::string("Low"));
  caption.SetLocalPosition({0, size.y / 2 - kPadding - kCaptionHeight / 2 + 4, 0});
  const float cardsY = -size.y / 2 + kPadding + cardHeight / 2;
  for (int i = 0; i < kCards; ++i) {
    Card2D& card = Card2D::Create(node, "low" + std::to_string(i));
    card.GetNode().SetLocalScale(kCardScale);
    // Centres the row on the panel: five cards would stand at -2, -1, 0, 1 and 2 steps.
    card.GetNode().SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(kCards - 1) / 2) * kCardStep, cardsY, 0});
    cards_.push_back(&card);
  }
}

void OmahaPokerHighLowPanel::ShowListCardLow(const CardHand& hand) {
  isShowing_ = true;
  GetNode().SetActive(true);
  const std::vector<int> sorted = SortLowHand(hand.GetListCardID());
  for (size_t i = 0; i < cards_.size(); ++i) {
    Card2D& card = *cards_[i];
    // Cards beyond the hand's length are switched off, so none from a longer earlier hand stays in
    // view.
    card.GetNode().SetActive(i < sorted.size());
    if (i >= sorted.size()) continue;
    card.SetID(sorted[i]);
    card.ShowNoAnim();
    card.DoNormalEffect();
  }
}

std::vector<int> OmahaPokerHighLowPanel::ShownCards() const {
  std::vector<int> ids;
  for (const Card2D* card : cards_) {
    // Reads each card's own flag, so hiding the panel does not change the result.
    if (card->GetNode().ActiveSelf()) ids.push_back(card->ID());
  }
  return ids;
}

void OmahaPokerHighLowPanel::TriggerShow() {
  // Does nothing unless a hand has been set since the last Reset.
  if (isShowing_) GetNode().SetActive(true);
}

// Leaves isShowing_ alone, so that TriggerShow can bring the same cards back.
void OmahaPokerHighLowPanel::TriggerHide() { GetNode().SetActive(false); }

void OmahaPokerHighLowPanel::Reset() {
  isShowing_ = false;
  GetNode().SetActive(false);
}

}  // namespace baize

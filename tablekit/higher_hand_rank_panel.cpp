/*
 * Fills and shows the offer of another card, and deals the cards of its detail rows. A table runs
 * SetInfo, a routine that builds one row per frame, and calls Show to bring the panel up; the taps
 * are wired in Awake. Each row draws the hand at once but deals its strip of completing cards only
 * on the first tap, then keeps them for later taps. A yes leaves as a broadcast on the world's
 * bus, while closing only hides the panel. A running offer number lets a newer filling stop an
 * older one.
 */
#include "tablekit/higher_hand_rank_panel.h"

#include <algorithm>
#include <cstdio>

#include "cards/card_2d.h"
#include "cards/card_utils.h"
#include "cards/high_card_flush_hand_ranker.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "online/ads_manager.h"
#include "shell/color_text.h"
#include "shell/messenger_define.h"
#include "shell/number_rounding.h"
#include "shell/on_demand_panel.h"
#include "shell/overlay_popup.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "tablekit/fade.h"

namespace baize {

namespace {

using engine::Node;

constexpr std::string_view kGreen = "00FF00";

// Uses the part's own button when it has one. Actions are added, not replaced, so wiring the same
// part twice would run both.
void OnTap(Node& part, std::function<void()> action) {
  auto* button = part.GetComponent<engine::Button>();
  if (button == nullptr) button = &part.AddComponent<engine::Button>();
  button->AddOnClick(std::move(action));
}

// Gives a suit just for the four flush types that name one; the plain Flush gives none and is
// handled by the callers' own switches.
std::optional<CardSuit> FlushSuit(PokerHandType type) {
  switch (type) {
    case PokerHandType::FlushSpade: return CardSuit::Spades;
    case PokerHandType::FlushClub: return CardSuit::Clubs;
    case PokerHandType::FlushDiamond: return CardSuit::Diamonds;
    case PokerHandType::FlushHeart: return CardSuit::Hearts;
    default: return std::nullopt;
  }
}

// A card of the offer: face up, at its place in a row.
Card2D& DealCard(Node& parent, int id, float x, float scale) {
  Card2D& card = Card2D::Create(parent);
  card.SetSpeed(1);
  card.SetID(id);
  card.GetNode().SetLocalScale({scale, scale, 1});
  card.GetNode().SetLocalPosition({x, 0, 0});
  card.ShowNoAnim();
  return card;
}

// The x of card i of n in a row `step` apart, centred or from the left edge of width.
float RowX(size_t i, size_t n, float step, bool leftAligned, float width) {
  // With a width of 1000 and a step of 92 the first card sits at -500 + 46 = -454 and the next at
  // -362, so the row starts flush with the left edge.
  if (leftAligned) return -width / 2 + step / 2 + step * static_cast<float>(i);
  // Three cards 104 apart land at -104, 0 and 104. n must be at least 1, since n - 1 is unsigned;
  // the callers ask only from inside a loop over the cards.
  return (static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step;
}

}  // namespace

std::string HigherHandRankDetailItem::GetTextHandType(PokerHandType pokerHandType) {
  // Tests whether a suit is present, not which one it is.
  if (FlushSuit(pokerHandType)) return "Flush";
  switch (pokerHandType) {
    case PokerHandType::RoyalFlush: return "Royal Flush";
    case PokerHandType::StraightFlush: return "Straight Flush";
    case PokerHandType::FourOfKind: return "Four Of Kind";
    case PokerHandType::FullHouse: return "Full House";
    case PokerHandType::Flush: return "Flush";
    case PokerHandType::Straight: return "Straight";
    // A type without a name here leaves the second line of the chance text blank.
    default: return "";
  }
}

std::string HigherHandRankDetailItem::ChanceText(PokerHandType pokerHandType, size_t possible, size_t left) {
  // With no cards left the chance is 0, which avoids a division by zero.
  const float percent =
      left == 0 ? 0 : Utility::ConvertToPercentString(static_cast<float>(possible), static_cast<float>(left));
  char figure[32];
  // %g drops trailing zeros, so 25 prints as "25%" and 4.3 as "4.3%".
  std::snprintf(figure, sizeof figure, "%g%%", static_cast<double>(percent));
  return "You have " + Utility::InsertColorToText(figure, kGreen) + " to have a\n" +
         Utility::InsertColorToText(GetTextHandType(pokerHandType), kGreen);
}

std::vector<int> HigherHandRankDetailItem::GetHIghestHand(PokerHandType pokerHandType,
                                                          const std::vector<int>& listCardID) {
  // For a flush of a named suit each card of that suit is returned in hand order, even when there
  // are more or fewer than five.
  if (const std::optional<CardSuit> suit = FlushSuit(pokerHandType)) {
    std::vector<int> ofSuit;
    for (int id : listCardID) {
      if (CardUtils::GetCardSuit(id) == *suit) ofSuit.push_back(id);
    }
    return ofSuit;
  }
  switch (pokerHandType) {
    case PokerHandType::RoyalFlush:
    case PokerHandType::StraightFlush:
    case PokerHandType::Straight: return HighCardFlushHandRanker::FindHighestStraight(listCardID, true);
    case PokerHandType::FourOfKind:
    // Both types light the cards whose rank the hand holds at least twice; single cards stay out.
    // K 7 K 2 7 gives the ranks K and 7, and then the cards K K 7 7.
    case PokerHandType::FullHouse: {
      std::vector<int> ranks;
      for (int id : listCardID) {
        const int rank = CardUtils::GetCardRankNumber(id, true);
        const auto same = [&](int other) { return CardUtils::GetCardRankNumber(other, true) == rank; };
        // The card counts itself, so 2 means one partner. The search in ranks keeps each rank
        // single; without it both kings would add K and every king would be returned twice.
        if (std::count_if(listCardID.begin(), listCardID.end(), same) >= 2 &&
            std::find(ranks.begin(), ranks.end(), rank) == ranks.end()) {
          ranks.push_back(rank);
        }
      }
      std::vector<int> grouped;
      for (int rank : ranks) {
        for (int id : listCardID) {
          if (CardUtils::GetCardRankNumber(id, true) == rank) grouped.push_back(id);
        }
      }
      return grouped;
    }
    case PokerHandType::Flush: {
      // The hand is ranked first because the flush is read from the ranked result.
      const HighCardFlushCardHand hand = HighCardFlushHandRanker::CalculateHandRank(HighCardFlushCardHand(listCardID));
      std::vector<int> ids;
      for (const Card& card : hand.HighestFlush()) ids.push_back(card.ID());
      return ids;
    }
    // Any other type gives no cards, and SetInfo then darkens the whole hand.
    default: return {};
  }
}

void HigherHandRankDetailItem::Awake() {
  OnTap(Utility::TemplatePart(GetNode(), "row", Utility::PartKind::Button), [this] { OnClickPossibleCard(); });
  OnTap(Utility::TemplatePart(GetNode(), "possibleCards", Utility::PartKind::Button),
        [this] { OnClickClosePossibleCard(); });
}

// May be called again on the same row: it closes the strip, drops the old cards and draws the new
// hand. listPossibleCard completes the hand, and its size over that of listCardLeft is the chance
// shown.
void HigherHandRankDetailItem::SetInfo(PokerHandType pokerHandType, const std::vector<int>& listCardID,
                                       const std::vector<int>& listPossibleCard, const std::vector<int>& listCardLeft) {
  GetNode().SetActive(true);
  Node& strip = Utility::TemplatePart(GetNode(), "possibleCards");
  strip.SetActive(false);
  // The lists hold plain pointers, so each is cleared together with the destruction of its cards.
  for (Card2D* card : possibleCards_) card->GetNode().Destroy();
  possibleCards_.clear();
  // Lets the next tap deal the new cards; left set, the strip would fade in empty.
  didInitPossibleCards_ = false;
  pokerHandType_ = pokerHandType;
  listPossibleCardID_ = listPossibleCard;
  for (Card2D* card : listCard_) card->GetNode().Destroy();
  listCard_.clear();

  Utility::TemplatePart(GetNode(), "chance")
      .SetText(ChanceText(pokerHandType, listPossibleCard.size(), listCardLeft.size()));
  const std::vector<int> lit = GetHIghestHand(pokerHandType, listCardID);
  Node& cards = Utility::TemplatePart(GetNode(), "cards");
  for (size_t i = 0; i < listCardID.size(); ++i) {
    const int id = listCardID[i];
    Card2D& card = DealCard(cards, id, RowX(i, listCardID.size(), kCardStep, false, 0), kCardScale);
    if (std::find(lit.begin(), lit.end(), id) != lit.end()) {
      card.DoHighlightEffect(true);
    } else {
      card.DoBlackoutEffect(true, true);
    }
    listCard_.push_back(&card);
  }
}

void HigherHandRankDetailItem::OnClickPossibleCard() { StartRoutine(AnimPossibleCards()); }

engine::Routine HigherHandRankDetailItem::AnimPossibleCards() {
  Node& strip = Utility::TemplatePart(GetNode(), "possibleCards");
  // A fade out from a recent close would otherwise work against the fade in below.
  Fade::Stop(strip);
  strip.SetActive(true);
  strip.SetGroupAlpha(0);
  Fade::To(strip, 1, timeShowPossibleCard_);
  // Cards already dealt stay in the strip, so a later tap only fades it in.
  if (didInitPossibleCards_) co_return;
  didInitPossibleCards_ = true;
  const size_t n = listPossibleCardID_.size();
  // Nine cards are centred and span 9 * 92 = 828; from ten on the row starts at the strip's left
  // edge.
  const bool leftAligned = n >= kLeftAlignedFrom;
  const float width = strip.ContentSize().x;
  for (size_t i = 0; i < n; ++i) {
    possibleCards_.push_back(
        &DealCard(strip, listPossibleCardID_[i], RowX(i, n, kPossibleStep, leftAligned, width), kPossibleScale));
    // The pause deals the cards one by one: twelve take about 0.6 seconds.
    co_await engine::Seconds(kDealGap);
  }
}

// Closes in half the time it took to open. The cards are kept for the next tap.
void HigherHandRankDetailItem::OnClickClosePossibleCard() {
  Node& strip = Utility::TemplatePart(GetNode(), "possibleCards");
  Fade::Out(strip, timeShowPossibleCard_ / 2);
}

HigherHandRankPanel& HigherHandRankPanel::GetInstance() {
  HigherHandRankPanel& panel = OnDemandPanel<HigherHandRankPanel>::Get(ResourceDefine::HIGHER_HAND_RANK_PANEL_PATH);
  return panel;
}

// Looks the part up by name on each call. The pointer comes from a reference, which is why callers
// use it without a null test.
Node* HigherHandRankPanel::Part(std::string_view name) const { return &Utility::TemplatePart(GetNode(), name); }

void HigherHandRankPanel::Awake() {
  Node& node = GetNode();
  const auto bind = [&node](std::string_view name, std::function<void()> action) {
    OnTap(Utility::TemplatePart(node, name, Utility::PartKind::Button), std::move(action));
  };
  bind("confirm", [this] { OnClickYes(); });
  bind("cancel", [this] { OnClickClose(); });
  bind("detailButton", [this] { OnClickDetail(); });
  node.SetActive(false);
}

HigherHandRankPanelAdsType HigherHandRankPanel::GetAdsType() {
  const AdsManager* ads = AdsManager::GetInstancce();
  // Without an ads manager the offer falls back to the video wording.
  return ads != nullptr && ads->EnableSurveyAds ? HigherHandRankPanelAdsType::SurveyAds
                                                : HigherHandRankPanelAdsType::VideoNetworkReward;
}

std::string HigherHandRankPanel::OfferText(HigherHandRankPanelAdsType type, const Money& winMoney,
                                           const Money& loseMoney) {
  std::string text = type == HigherHandRankPanelAdsType::SurveyAds ? "Do a short survey " : "Watch an video ";
  text += " to draw another card and have a chance to win <color=#00FF00>+" + winMoney.ToString() + "</color>";
  // A loss of 0 leaves the "instead of losing" clause out.
  if (loseMoney > 0) text += " instead of losing <color=#FF0000>-" + loseMoney.ToString() + "</color>";
  return text + " ?";
}

// The arguments are taken by value because the routine goes on over later frames, when the
// caller's own lists may be gone.
engine::Routine HigherHandRankPanel::SetInfo(HigherHands listType, Money winMoney, Money loseMoney,
                                             std::vector<int> listCard, std::vector<int> listCardLeft) {
  // This run's number, compared with offer_ after each frame.
  const int offer = ++offer_;
  Node& detail = *Part("detailPanel");
  detail.SetActive(false);
  Part("detailButton")->SetActive(true);
  Part("moneyText")->SetText(OfferText(GetAdsType(), winMoney, loseMoney));
  // Each offer makes its own rows; the last offer's go.
  for (const auto& item : listDetailItem_) {
    // A row may have gone by itself, so the reference is tested first.
    if (item) item->GetNode().Destroy();
  }
  listDetailItem_.clear();
  const auto self = engine::MakeRef(*this);
  for (const auto& [type, cards] : listType) {
    // A hand that no remaining card completes gets no row.
    if (cards.empty()) continue;
    Node& row = Node::Instantiate(detail, std::string(kItemTemplate), "detailItem");
    auto& item = row.AddComponent<HigherHandRankDetailItem>(kTimeShowPossibleCards);
    listDetailItem_.push_back(engine::MakeRef(item));
    item.SetInfo(type, listCard, cards, listCardLeft);
    co_await engine::NextFrame();
    // The panel may be gone after the wait, so self is tested before its field is read. If run 1
    // waits here while a new offer sets offer_ to 2, run 1 sees 2 against its own 1 and stops; the
    // list then belongs to run 2.
    if (!self || self->offer_ != offer) co_return;
  }
}

// Skips rows that are gone or hidden. The pointers own nothing and last only until the next
// SetInfo destroys the rows.
std::vector<HigherHandRankDetailItem*> HigherHandRankPanel::ShownItems() const {
  std::vector<HigherHandRankDetailItem*> shown;
  for (const auto& item : listDetailItem_) {
    if (item && item->GetNode().ActiveSelf()) shown.push_back(item.get());
  }
  return shown;
}

void HigherHandRankPanel::Show() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
  // OnClickDetail hides this button, so it is brought back here. The detail list is left as it
  // stands; SetInfo is what closes it.
  Part("detailButton")->SetActive(true);
  Utility::ShowOverlay(GetNode());
}

void HigherHandRankPanel::OnClickDetail() {
  Node& detail = *Part("detailPanel");
  // The button gives way to the list until the next SetInfo or Show.
  Part("detailButton")->SetActive(false);
  Fade::In(detail, kTimeShowDetailPanel, 0);
}

// The panel stays open: the table answers the yes.
void HigherHandRankPanel::OnClickYes() {
  // Only a yes is broadcast; closing sends no message.
  GetWorld().Bus().Broadcast(MessengerDefine::HigherHandRankPanelWatchResult, true);
}

void HigherHandRankPanel::OnClickClose() {
  // Takes a reference instead of this, since the panel may be gone by the time the overlay calls
  // back.
  Utility::HideOverlay(GetNode(), [self = engine::MakeRef(*this)] {
    if (HigherHandRankPanel* panel = self.get()) panel->GetNode().SetActive(false);
  });
}

}  // namespace baize

/*
 * Plays the card side of a blackjack round: it takes cards from a pool, lists them per pot and for
 * the dealer, and slides, turns, tints and lights them. Each new card goes through Deal, which
 * appends it to its list and lays the whole fan out again, so a list's order is also its order on
 * the table. Configure must come first, since it sizes the pot lists; the opening deal fills them,
 * and the peek, split and reveal routines work on what it left. Reset empties them for the next
 * round.
 */
#include "games/blackjack/blackjack_card_view.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

constexpr float kPeekLift = 30;
constexpr float kPeekTilt = -60;       // about x: the near edge lifts, drawn foreshortened
constexpr float kRelaySeconds = 0.1F;  // the pause after a card lands, before it turns

// Card IDs 0 to 3 are the aces; a negative ID is no ace.
bool IsAce(const SpriteCard& card) { return card.ID() >= 0 && card.ID() < 4; }

}  // namespace

// Finds where each of count cards lies. Centred, with spacing 40 and three cards, the fan is 80
// wide and the cards stand at anchor.x - 40, anchor.x and anchor.x + 40; with any other growth the
// first card stays on the anchor.
std::vector<CardPlace> BlackjackCardView::HandPlaces(const HandPlace& place, int count) {
  std::vector<CardPlace> places;
  if (count <= 0) return places;
  float spacing = place.spacing;
  if (place.maxWidth > 0 && count > 1) {
    // The fan spans count - 1 gaps plus one full card, so the card's width comes off before the
    // rest is shared out.
    const float room = (place.maxWidth - CardView::kWidth * place.scale) / static_cast<float>(count - 1);
    spacing = std::min(spacing, room);
  }
  // The minimum is applied after the width limit and wins over it: a long hand may run past
  // maxWidth rather than close up further.
  spacing = std::max(spacing, kMinFanSpacing * place.scale);
  const float width = spacing * static_cast<float>(count - 1);
  const float first = place.growth == HandGrowth::Centred ? place.anchor.x - width / 2 : place.anchor.x;
  places.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    places.push_back({.position = {first + spacing * static_cast<float>(i), place.anchor.y, place.anchor.z},
                      .scale = {place.scale, place.scale, 1},
                      .euler = {}});
  }
  return places;
}

void BlackjackCardView::Configure(BlackjackCardLayout layout) {
  layout_ = std::move(layout);
  // One list per pot in the layout, so a pot number indexes layout_.pots, hands_ and splitFrom_
  // alike.
  hands_.assign(layout_.pots.size(), {});
  splitFrom_.assign(layout_.pots.size(), {});
  dealer_.clear();
}

void BlackjackCardView::ConfigureFromShoe(BlackjackCardLayout layout) {
  Configure(std::move(layout));
  holePos.position = {760, 560, 0};
  trapPos.position = {-760, 560, 0};
  startRotation = {0, 0, 30};
  cardScale = {0.8F, 0.8F, 1};
}

void BlackjackCardView::Reset() {
  for (SpriteCard* card : Pool()) {
    card->DoNormalEffect(false);
    card->GetNode().SetActive(false);
  }
  // The lists point at pool cards, so they are emptied along with the hiding; a card left in one
  // would still take a place in the next fan.
  for (auto& hand : hands_) hand.clear();
  for (auto& from : splitFrom_) from.clear();
  dealer_.clear();
}

const std::vector<SpriteCard*>& BlackjackCardView::Hand(int pot) const {
  // The return is a reference, so a pot that is not valid needs an empty list that outlives the
  // call.
  static const std::vector<SpriteCard*> kNone;
  return ValidPot(pot) ? hands_[static_cast<size_t>(pot)] : kNone;
}

void BlackjackCardView::Relay(const std::vector<SpriteCard*>& hand, const HandPlace& place, size_t upTo) {
  const std::vector<CardPlace> places = HandPlaces(place, static_cast<int>(hand.size()));
  for (size_t i = 0; i < upTo && i < hand.size(); ++i) {
    // As long as a deal's slide: a slide still under way must not take the card back after.
    engine::tween::MoveTo(hand[i]->GetNode(), places[i].position, Scaled(timeCardMove));
  }
}

SpriteCard& BlackjackCardView::Deal(std::vector<SpriteCard*>& hand, const HandPlace& place, int id) {
  SpriteCard& card = ReadyCard(id);
  card.GetNode().SetAsLastSibling();  // a later card lies over the one before, its corner clear
  // Added before the places are worked out, so the fan already counts the new card and its place
  // is the last one. In a centred hand with spacing 40, the second card goes to anchor.x + 20 and
  // Relay moves the first to anchor.x - 20.
  hand.push_back(&card);
  const std::vector<CardPlace> places = HandPlaces(place, static_cast<int>(hand.size()));
  SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
  card.MoveToPos(places.back(), Scaled(timeCardMove));
  Relay(hand, place, hand.size() - 1);
  return card;
}

engine::Routine BlackjackCardView::AnimStartGame(std::vector<int> userCards, std::vector<int> dealerCards) {
  return AnimStartGame(std::vector<PotCards>{{.pot = 0, .ids = std::move(userCards)}}, std::move(dealerCards));
}

engine::Routine BlackjackCardView::AnimStartGame(std::vector<PotCards> hands, std::vector<int> dealerCards) {
  // Dropped up front, because the loops below index hands_ and layout_.pots by these numbers
  // unchecked.
  std::erase_if(hands, [this](const PotCards& hand) { return !ValidPot(hand.pot); });
  // The order of the opening cards: (hand, card index), the dealer as hand -1.
  std::vector<std::pair<int, size_t>> order;
  const auto dealerRun = [&] {
    for (size_t i = 0; i < dealerCards.size(); ++i) order.emplace_back(-1, i);
  };
  // For pots 1 and 2 and a dealer with two cards each, dealer last, round by round gives 1, 2, D,
  // 1, 2, D; otherwise whole hands go out as 1, 1, 2, 2, D, D. A hand with fewer cards simply
  // drops out of the later rounds.
  if (layout_.roundByRound) {
    size_t rounds = dealerCards.size();
    for (const PotCards& hand : hands) rounds = std::max(rounds, hand.ids.size());
    for (size_t i = 0; i < rounds; ++i) {
      if (layout_.dealerFirst && i < dealerCards.size()) order.emplace_back(-1, i);
      for (const PotCards& hand : hands) {
        if (i < hand.ids.size()) order.emplace_back(hand.pot, i);
      }
      if (!layout_.dealerFirst && i < dealerCards.size()) order.emplace_back(-1, i);
    }
  } else {
    if (layout_.dealerFirst) dealerRun();
    for (const PotCards& hand : hands) {
      for (size_t i = 0; i < hand.ids.size(); ++i) order.emplace_back(hand.pot, i);
    }
    if (!layout_.dealerFirst) dealerRun();
  }
  for (size_t k = 0; k < order.size(); ++k) {
    const auto [pot, i] = order[k];
    if (pot < 0) {
      Deal(dealer_, layout_.dealer, dealerCards[i]);
    } else {
      // Every pot in order was taken from hands, so the search always finds one.
      const auto& ids =
          std::find_if(hands.begin(), hands.end(), [pot](const PotCards& h) { return h.pot == pot; })->ids;
      Deal(hands_[static_cast<size_t>(pot)], layout_.pots[static_cast<size_t>(pot)], ids[i]);
    }
    co_await engine::Seconds(Scaled(k + 1 < order.size() ? layout_.dealGap : layout_.openingSettle));
  }
  for (const PotCards& hand : hands) {
    for (SpriteCard* card : hands_[static_cast<size_t>(hand.pot)]) {
      card->AnimFlipCard(0);
      co_await engine::Seconds(Scaled(layout_.flipGap));
    }
  }
  // Only the dealer's up card turns here; the others wait for AnimPeek or ShowDealerCards.
  if (!dealer_.empty()) dealer_[0]->AnimFlipCard(0);
}

engine::Routine BlackjackCardView::DealToPot(int pot, int id) {
  if (!ValidPot(pot)) co_return;
  SpriteCard& card = Deal(hands_[static_cast<size_t>(pot)], layout_.pots[static_cast<size_t>(pot)], id);
  // The card's node may be gone once the wait is over, so the flip goes ahead only if this
  // reference still holds.
  engine::NodeRef ref = card.GetNode().GetRef();
  co_await engine::Seconds(Scaled(timeCardMove + kRelaySeconds));
  if (ref) card.AnimFlipCard(0);
}

engine::Routine BlackjackCardView::DealDealer(int id, bool faceUp) {
  SpriteCard& card = Deal(dealer_, layout_.dealer, id);
  engine::NodeRef ref = card.GetNode().GetRef();
  co_await engine::Seconds(Scaled(timeCardMove + kRelaySeconds));
  if (ref && faceUp) card.AnimFlipCard(0);
}

engine::Routine BlackjackCardView::AnimSplit(int pot, int idA, int idB, std::function<void(int)> shown) {
  // Pots form a tree: 0 splits into 1 and 2, 1 into 3 and 4, 2 into 5 and 6. The first card goes
  // to the lower number.
  const int a = 2 * pot + 1;
  const int b = 2 * pot + 2;
  if (!ValidPot(pot) || !ValidPot(b) || hands_[static_cast<size_t>(pot)].size() != 2) co_return;
  std::vector<SpriteCard*> cards = std::move(hands_[static_cast<size_t>(pot)]);
  hands_[static_cast<size_t>(pot)].clear();
  // The split pot's own list is now empty, so its two cards are remembered here for HighLightAces.
  splitFrom_[static_cast<size_t>(pot)] = cards;
  const int targets[2] = {a, b};
  for (int side = 0; side < 2; ++side) {
    const auto target = static_cast<size_t>(targets[side]);
    hands_[target].assign(1, cards[static_cast<size_t>(side)]);
    SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
    cards[static_cast<size_t>(side)]->MoveToPos(HandPlaces(layout_.pots[target], 1)[0], Scaled(timeCardMove));
    co_await engine::Seconds(Scaled(side == 0 ? layout_.splitGap : layout_.splitSettle));
  }
  const int ids[2] = {idA, idB};
  for (int side = 0; side < 2; ++side) {
    // A negative id means no new card for that side, which also skips its shown call and its
    // waits.
    if (ids[side] < 0) continue;
    // Started, not awaited: shown is called splitShowAfter from here, whether or not the card has
    // turned by then.
    StartRoutine(DealToPot(targets[side], ids[side]));
    co_await engine::Seconds(Scaled(layout_.splitShowAfter));
    if (shown) shown(targets[side]);
    if (side == 0) co_await engine::Seconds(Scaled(layout_.splitNextAfter));
  }
}

engine::Routine BlackjackCardView::ShowDealerCards() {
  co_await engine::NextFrame();
  // Starts at 1 because the opening deal already turned card 0. A card that is face up still takes
  // its flipGap.
  for (size_t i = 1; i < dealer_.size(); ++i) {
    if (dealer_[i]->IsCardBack()) dealer_[i]->AnimFlipCard(0);
    co_await engine::Seconds(Scaled(layout_.flipGap));
  }
}

engine::Routine BlackjackCardView::AnimPeek(bool isBlackjack) {
  if (dealer_.size() < 2) co_return;
  SpriteCard& hole = *dealer_[1];
  engine::Node& node = hole.GetNode();
  const engine::NodeRef ref = node.GetRef();
  const float t = Scaled(layout_.peekSeconds);
  // Place and angles are read before the lift, so the card returns exactly to where it lay.
  const engine::Vec3 rest = node.LocalPosition();
  const engine::Vec3 angles = node.LocalEulerAngles();
  co_await engine::NextFrame();
  engine::tween::MoveTo(node, {rest.x, rest.y + kPeekLift, rest.z}, t);
  engine::tween::RotateTo(node, {kPeekTilt, angles.y, angles.z}, t);
  // Twice t covers the lift and an equal hold; with the half t back down, a t of 0.4 makes a peek
  // of 1 second.
  co_await engine::Seconds(t * 2);
  if (!ref) co_return;
  engine::tween::MoveTo(node, rest, t * 0.5F);
  engine::tween::RotateTo(node, angles, t * 0.5F);
  co_await engine::Seconds(t * 0.5F);
  if (ref && isBlackjack) hole.AnimFlipCard(0);
}

engine::Routine BlackjackCardView::HighLightAces(int pot) {
  std::vector<SpriteCard*> aces;
  if (ValidPot(pot)) {
    const auto& own = hands_[static_cast<size_t>(pot)];
    // A pot that has been split holds no cards of its own, so the pair it was split from is
    // searched instead.
    for (SpriteCard* card : own.empty() ? splitFrom_[static_cast<size_t>(pot)] : own) {
      if (IsAce(*card)) aces.push_back(card);
    }
  }
  // With no ace found the list is empty, and HighLight then only darkens the table.
  co_await HighLight(std::move(aces));
}

engine::Routine BlackjackCardView::HighLight(std::vector<SpriteCard*> cards, bool won) {
  // Every visible card is darkened first, then the chosen ones are lit, so the rest stay dark
  // until UnHighLight or Reset.
  for (SpriteCard* card : Pool()) {
    if (card->GetNode().ActiveInHierarchy()) card->DoBlackoutEffect();
  }
  co_await engine::Seconds(layout_.highlightPause);
  for (SpriteCard* card : cards) {
    if (card->GetNode().ActiveInHierarchy()) card->DoHighlightEffect(won);
  }
}

void BlackjackCardView::UnHighLight() {
  for (SpriteCard* card : Pool()) {
    if (card->GetNode().ActiveInHierarchy()) card->DoNormalEffect(true);
  }
}

void BlackjackCardView::TintBusted(int pot) {
  if (!ValidPot(pot)) return;
  for (SpriteCard* card : hands_[static_cast<size_t>(pot)]) {
    engine::tween::ColorTo(card->Face(), layout_.bustTint, layout_.tintSeconds);
  }
}

// Both lists are copies, so the routine keeps its cards even if the hands change while it waits.
engine::Routine BlackjackCardView::LightInTurn(std::vector<SpriteCard*> hand, std::vector<SpriteCard*> lit) {
  for (SpriteCard* card : hand) {
    if (card->GetNode().ActiveInHierarchy()) {
      if (std::find(lit.begin(), lit.end(), card) != lit.end()) {
        card->DoHighlightEffect(true);
      } else {
        card->DoBlackoutEffect();
      }
    }
    // Hidden cards take their gap too, so three cards always last three gaps.
    co_await engine::Seconds(Scaled(kLightGap));
  }
}

// Keeps the hand's order, not that of ids, and returns every match: a hand of 5, 9, 5 asked for 5
// gives both fives.
std::vector<SpriteCard*> BlackjackCardView::Among(const std::vector<SpriteCard*>& hand, std::span<const int> ids) {
  std::vector<SpriteCard*> cards;
  for (SpriteCard* card : hand) {
    if (std::find(ids.begin(), ids.end(), card->ID()) != ids.end()) cards.push_back(card);
  }
  return cards;
}

}  // namespace baize

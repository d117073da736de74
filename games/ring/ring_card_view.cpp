/*
 * Cards live in a pool that only grows, and a card whose own node is inactive is free to be dealt.
 * Dealing takes a card, adds it to its seat's list and places or flies it; the other effects find
 * their cards through those lists. Flights started by Fly, arrival growth and late darkening leave
 * handles behind, so Dismiss can end them before the cards are used again. Routines that wait work
 * on copies of the lists.
 */
#include "games/ring/ring_card_view.h"

#include <algorithm>

#include "engine/world.h"
#include "games/ring/ring_flight.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

using engine::Node;

void RingCardView::SetTimeConstant(float timeCardMove, float timeCardShow, float timeBetweenEachCard) {
  timeCardMove_ = timeCardMove;
  timeCardShow_ = timeCardShow;
  // Only the turn time is passed on to the cards; the move time and the gap are read here when a
  // flight or a sweep starts.
  timeBetweenEachCard_ = timeBetweenEachCard;
  // Cards made before the table gave its timings turn at its pace too.
  for (Card2D* card : pool_) card->SetTimeFlipCard(timeCardShow);
}

void RingCardView::SetSpeed(float speed) {
  speed_ = speed;
  for (Card2D* card : pool_) card->SetSpeedFlipCard(speed);
}

Card2D& RingCardView::GetCard(int seat) {
  Card2D* card = nullptr;
  for (Card2D* pooled : pool_) {
    // Asks for the card's own flag, not the hierarchy's, so a card under a hidden seat still
    // counts as taken.
    if (!pooled->GetNode().ActiveSelf()) {
      card = pooled;
      break;
    }
  }
  if (card == nullptr) {
    card = &MakeCard("card" + std::to_string(pool_.size()));
    card->SetTimeFlipCard(timeCardShow_);
    card->SetSpeedFlipCard(speed_);
    pool_.push_back(card);
  }
  card->GetNode().SetActive(true);
  card->ResetCard();
  card->DoNormalEffect();
  // The list grows here, so a caller that needs the number of cards dealt before this one must
  // read it first.
  cardsOfSeat_[seat].push_back(card);
  return *card;
}

void RingCardView::Prewarm(size_t count) {
  while (pool_.size() < count) {
    Card2D& card = MakeCard("card" + std::to_string(pool_.size()));
    card.SetTimeFlipCard(timeCardShow_);
    card.SetSpeedFlipCard(speed_);
    // Being inactive is what marks a card as free; left active, GetCard would pass it over.
    card.GetNode().SetActive(false);
    pool_.push_back(&card);
  }
}

// A seat gets its entry with its first card, so until then it reads as seat 0 here, just like a
// bad number. The result is the live list, which a routine must copy before it waits.
std::vector<Card2D*>& RingCardView::GetListCardOfSeat(int seat) {
  const auto found = cardsOfSeat_.find(seat);
  return found != cardsOfSeat_.end() ? found->second : cardsOfSeat_[0];
}

size_t RingCardView::ShownCardCount() const {
  return static_cast<size_t>(std::count_if(pool_.begin(), pool_.end(),
                                           [](const Card2D* card) { return card->GetNode().ActiveInHierarchy(); }));
}

void RingCardView::DealCardToSeat(int seat, int cardID, bool isFaceDown, bool doAnimMove, std::function<void()> done) {
  const int dealt = static_cast<int>(cardsOfSeat_[seat].size());
  // Cards past the last anchor share it: with two anchors, the third card has dealt = 2 and gets
  // anchor 1.
  const int anchor = std::min(dealt, seats_->GetSeat(seat).CardCount() - 1);
  if (!doAnimMove) {
    Card2D& card = GetCard(seat);
    card.SetID(cardID);
    RingSeat& place = seats_->GetSeat(seat);
    Node& node = card.GetNode();
    node.SetParent(place.CardGroup(), false);
    node.SetLocalPosition(place.GetCardInCardGroupTrans(anchor).LocalPosition());
    node.SetLocalScale(place.Place().cardScale);
    if (!isFaceDown) card.ShowCard(false);
  } else {
    DealFrom(seat, cardID, anchor, isFaceDown, *dealStart_);
  }
  if (done) done();
}

Card2D& RingCardView::DealFrom(int seat, int cardID, int anchor, bool isFaceDown, const Node& from) {
  Card2D& card = GetCard(seat);
  card.SetID(cardID);
  RingSeat& place = seats_->GetSeat(seat);
  // An index outside the seat's anchors goes to the nearest one; the seat needs at least one
  // anchor for the range to be valid.
  Node& target = place.GetCardInCardGroupTrans(std::clamp(anchor, 0, place.CardCount() - 1));
  Node& node = card.GetNode();
  const float scale = place.Place().cardScale;
  node.SetParent(GetNode(), false);
  node.SetLocalScale(scale * kDealtScale);
  node.SetWorldPosition(from.WorldPosition());
  // The start is set while the card hangs under the view. It then joins the seat's group, because
  // the flight ends at an anchor's local position there.
  node.SetParent(place.CardGroup(), true);
  engine::NodeRef ref = node.GetRef();
  Card2D* view = &card;
  const float grow = arrivalGrow_;
  // For a place of scale 1, the card sets out at 0.6. With no arrival growth it reaches 1 in
  // flight; otherwise it lands at 0.6 and grows to 1 afterwards. The growth time is copied, so a
  // later SetArrivalGrow leaves this flight alone.
  const float flightScale = grow > 0 ? scale * kDealtScale : scale;
  card.MoveToPos(CardPlace{.position = target.LocalPosition(), .scale = {flightScale, flightScale, 1}, .euler = {}},
                 timeCardMove_, [this, ref, view, isFaceDown, grow, scale] {
                   if (!ref) return;
                   // Ended with the flights by Dismiss, so it never grows a card dealt anew.
                   if (grow > 0) flights_.push_back(engine::tween::ScaleTo(*ref, engine::Vec3{scale, scale, 1}, grow));
                   if (!isFaceDown) view->ShowCard(true);
                 });
  return card;
}

void RingCardView::FoldCardAtSeat(int seat) { StartRoutine(AnimFoldCardAtSeat(seat)); }

engine::Routine RingCardView::AnimFoldCardAtSeat(int seat) {
  const std::vector<Card2D*> cards = GetListCardOfSeat(seat);
  for (Card2D* card : cards) {
    if (card->IsCardBack()) {
      card->DoBlackoutEffect(true, true);
    } else {
      card->FoldCard([card] { card->DoBlackoutEffect(true, true); });
    }
    // With a turn time of 0.5 s the next card starts about 0.17 s after this one.
    co_await engine::Seconds(timeCardShow_ / 3);
  }
}

void RingCardView::UpdatePlayerCard(int seat, const std::vector<int>& ids) {
  std::vector<Card2D*>& cards = cardsOfSeat_[seat];
  for (Card2D* card : cards) card->GetNode().SetActive(false);
  for (size_t i = 0; i < ids.size(); ++i) {
    // By now every card in the seat's list is active again, so the pool cannot hand one of them
    // out twice. With two cards and three ids, the first two are reused and the third is dealt,
    // which also lengthens this list.
    if (cards.size() < i + 1) {
      DealCardToSeat(seat, ids[i], false, false);
      continue;
    }
    Card2D& card = *cards[i];
    card.GetNode().SetActive(true);
    // A card already face up with the right id is left as it is, so it does not turn again.
    if (card.IsCardBack() || card.ID() != ids[i]) {
      card.ResetCard();
      card.SetID(ids[i]);
      card.ShowCard(true);
      card.DoNormalEffect();
    }
  }
}

void RingCardView::HighlightCards(int seat, std::vector<int> ids) {
  StartRoutine(AnimHighlightCards(seat, std::move(ids)));
}

// The ids are taken by value because the routine outlives the call that started it. At the default
// pace, seven cards and five ids take 7 x 0.069 + 5 x 0.12, about 1.08 s.
engine::Routine RingCardView::AnimHighlightCards(int seat, std::vector<int> ids) {
  const std::vector<Card2D*> cards = CardsOfHand(seat);
  const HighlightPace pace = pace_;
  for (Card2D* card : cards) {
    card->DoBlackoutEffect(false, true);
    co_await engine::Seconds(pace.darken);
  }
  if (pace.pause > 0) co_await engine::Seconds(pace.pause);
  for (const int id : ids) {
    const auto found = std::find_if(cards.begin(), cards.end(), [id](const Card2D* card) { return card->ID() == id; });
    // An id that none of the cards carries is skipped without a wait.
    if (found == cards.end()) continue;
    (*found)->DoHighlightEffect(seat == 0);
    co_await engine::Seconds(pace.light);
  }
}

void RingCardView::DoBlackoutCardAtSeat(int seat, int cardID) {
  // Finished delays are dropped first, so the list holds little more than what Dismiss still has
  // to cancel.
  std::erase_if(delays_, [](const engine::DelayHandle& delay) { return !delay.Pending(); });
  // The seat's list is read when the delay ends, so the cards it holds at that moment are the ones
  // checked.
  delays_.push_back(GetWorld().Delays().After(kBlackoutDelay, GetNode(), [this, seat, cardID] {
    for (Card2D* card : GetListCardOfSeat(seat)) {
      if (card->ID() == cardID) card->DoBlackoutEffect(true, true);
    }
  }));
}

void RingCardView::Fly(engine::Node& node, engine::Vec2 to, float seconds, std::function<void()> done) {
  std::erase_if(flights_, [](const engine::TweenRef& flight) { return !flight.IsActive(); });
  flights_.push_back(FlyTo(node, to, seconds, engine::Ease::Linear, std::move(done)));
}

float RingCardView::CalculateTimeMoveAllCardToPot() const {
  // Counts a gap after the last card too: four cards with a gap and a move of 1 s give 5 s, while
  // the last one lands at 4 s.
  return timeBetweenEachCard_ * static_cast<float>(ShownCardCount()) + timeCardMove_;
}

float RingCardView::MoveAllCardToPot() {
  // Worked out before the sweep starts, since the count falls as cards land and are hidden.
  const float seconds = CalculateTimeMoveAllCardToPot();
  StartRoutine(AnimMoveAllCardToPot(), "sweep");
  return seconds;
}

engine::Routine RingCardView::AnimMoveAllCardToPot() {
  // Keys come in rising order, so a board kept under a key above the seats is swept last.
  const auto seats = cardsOfSeat_;
  for (const auto& [seat, cards] : seats) {
    for (Card2D* card : cards) {
      Node& node = card->GetNode();
      if (!node.ActiveInHierarchy()) continue;
      engine::NodeRef ref = node.GetRef();
      Fly(node, muck_->WorldPosition(), timeCardMove_, [ref] { ref->SetActive(false); });
      SoundManager::GetInstance().PlaySoundEffect(AudioName::CARD_SLIDE, 1);
      co_await engine::Seconds(timeBetweenEachCard_);
    }
  }
  // Empties the live lists, including anything dealt during the sweep, so the next deal has to
  // wait for its end. The last cards may still be flying; each becomes free only when its flight
  // hides it.
  for (auto& [seat, cards] : cardsOfSeat_) cards.clear();
}

void RingCardView::CleatCardAtSeat(int seat) {
  for (Card2D* card : GetListCardOfSeat(seat)) card->GetNode().SetActive(false);
  cardsOfSeat_[seat].clear();
}

void RingCardView::Dismiss() {
  // Nothing of the last hand may land on a card the next deal takes from the pool: no fold,
  // highlight, spread or sweep, no flight and no late darkening.
  StopAllRoutines();
  for (engine::TweenRef& flight : flights_) flight.Kill();
  flights_.clear();
  for (engine::DelayHandle& delay : delays_) delay.Cancel();
  delays_.clear();
  // Goes through the pool, not the lists, so cards no longer listed are reset too. Back under this
  // view, they no longer hang on a seat that may be replaced.
  for (Card2D* card : pool_) {
    card->GetNode().SetActive(false);
    card->ResetCard();
    card->DoNormalEffect();
    card->GetNode().SetParent(GetNode(), false);
  }
  for (auto& [seat, cards] : cardsOfSeat_) cards.clear();
}

}  // namespace baize

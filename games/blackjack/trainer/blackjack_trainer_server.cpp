/*
 * Builds the hands of a drill, deals them in random order and judges each answer against a
 * strategy table. A card is rank times four plus suit, where rank 0 is the ace, 1 to 8 are two to
 * nine and 9 to 12 the ten-valued cards. RequestStartDrill fills the list and fetches the table,
 * RequestStartHand picks an index into the list, and RequestAction erases at that index when the
 * answer is right. Each answer therefore needs its own RequestStartHand before it and must pass
 * the hand that was dealt.
 */
#include "games/blackjack/trainer/blackjack_trainer_server.h"

#include <algorithm>

#include "engine/world.h"

namespace baize {

namespace {

int Rank(int card) { return card / 4; }
bool Offered(const std::vector<BlackjackAction>& plays, BlackjackAction play) {
  return std::ranges::find(plays, play) != plays.end();
}

}  // namespace

int BlackjackTrainerServer::DealerCard(int slot) {
  // Slots 1..8 two to nine, 9 a ten-valued rank, 10 the ace; never hearts.
  const int rank = slot <= 8 ? slot : slot == 9 ? TenRank() : 0;
  return rank * 4 + Suit(3);
}

TrainerHand BlackjackTrainerServer::HardHand(int total, int dealer) {
  int a = 0;
  int b = 0;
  do {
    // The upper bound is exclusive, so a stays at least 3 below the total and b is never an ace: a
    // total of 5 can only be 2 and 3.
    a = random_.Range(2, std::min(total, 10) - 3 + 1);
    b = total - a;
    // A second card above ten is folded back: 16 drawn as 4 and 12 becomes 6 and 10. Equal values
    // are drawn again, since 6 and 6 would be a pair, but 20 has no other split than ten and ten
    // and must pass.
    if (b >= 11) {
      a = total - 10;
      b = 10;
    }
  } while (a == b && a != 10);
  int first = 0;
  int second = 0;
  // Ten-ten must be two different ranks: a hard 20 is never offered a split.
  do {
    first = RankOfValue(a) * 4 + Suit(3);
    second = RankOfValue(b) * 4 + Suit(3);
  } while (Rank(first) == Rank(second));
  return {first, second, DealerCard(dealer)};
}

// With all three kinds on, the list holds 160 hard, 80 soft and 100 pair hands, 340 in all; with
// none it is empty. Cards are fixed here, so a hand that comes back shows the same ones.
std::vector<TrainerHand> BlackjackTrainerServer::GenerateListHand(bool hard, bool soft, bool pair, int deck) {
  std::vector<TrainerHand> hands;
  if (hard) {
    for (int total = 5; total <= 20; ++total) {
      for (int d = 1; d <= kDealerSlots; ++d) hands.push_back(HardHand(total, d));
    }
  }
  if (soft) {
    for (int rank = 1; rank <= 8; ++rank) {
      // The other rank is never the ace's, so both cards can use all four suits without being the
      // same card.
      for (int d = 1; d <= kDealerSlots; ++d) hands.push_back({Suit(4), rank * 4 + Suit(4), DealerCard(d)});
    }
  }
  if (pair) {
    for (int kind = 0; kind < 10; ++kind) {
      for (int d = 1; d <= kDealerSlots; ++d) {
        // One rank is drawn for both cards, so a ten-valued pair is two jacks, never a jack and a
        // queen, and Split is offered.
        const int rank = kind < 8 ? kind + 1 : kind == 8 ? TenRank() : 0;
        const int first = rank * 4 + Suit(3);
        int second = rank * 4 + Suit(3);
        // Two copies of one card only where the shoe has more than one deck.
        while (deck == 1 && second == first) second = rank * 4 + Suit(3);
        hands.push_back({first, second, DealerCard(d)});
      }
    }
  }
  engine::World::Current().GetLog().Debug("drill hands: " + std::to_string(hands.size()));
  return hands;
}

engine::Routine BlackjackTrainerServer::RequestStartDrill(TrainerDrillSetup setup) {
  setup.rules = setup.rules.Normalised();
  setup_ = setup;
  listHand_ = GenerateListHand(setup.hard, setup.soft, setup.pair, setup.rules.deck);
  // The wait must come before GetTable. Until it ends, the list and set-up are the new drill's
  // while the table pointer is still the earlier one.
  co_await holder_.CheckInitTable(setup.rules);
  currentCorrectActions_ = holder_.GetTable(setup.rules);
  listener_.OnStartDrill(setup_, static_cast<int>(listHand_.size()));
}

void BlackjackTrainerServer::RequestStartHand() {
  if (listHand_.empty()) return;
  // The hand stays in the list; only its index is kept, for RequestAction to erase by.
  currentHandIndex_ = random_.Range(0, static_cast<int>(listHand_.size()));
  listener_.OnStartHand(setup_.timePerRound, listHand_[static_cast<size_t>(currentHandIndex_)]);
}

std::vector<BlackjackAction> BlackjackTrainerServer::GetListAction(const TrainerHand& hand) const {
  std::vector<BlackjackAction> plays = {BlackjackAction::Stand, BlackjackAction::Hit, BlackjackAction::Double};
  if (Rank(hand[0]) == Rank(hand[1])) plays.push_back(BlackjackAction::Split);
  if (setup_.rules.surrenderKind != 0) plays.push_back(BlackjackAction::Surrender);
  return plays;
}

BlackjackAction BlackjackTrainerServer::GetCorrectAction(const TrainerHand& hand) const {
  if (currentCorrectActions_ == nullptr) return BlackjackAction::Stand;
  const std::vector<BlackjackAction> offered = GetListAction(hand);
  // A two-part cell falls back to its second play when the first is not offered: SurrenderHit
  // becomes Hit under rules without surrender.
  auto either = [&](BlackjackAction preferred, BlackjackAction otherwise) {
    return Offered(offered, preferred) ? preferred : otherwise;
  };
  using T = BlackjackTrainerAction;
  using P = BlackjackAction;
  switch (currentCorrectActions_->GetAction(hand, hand[2])) {
    case T::Split: return P::Split;
    case T::Hit: return P::Hit;
    case T::Stand: return P::Stand;
    case T::DoubleHit: return either(P::Double, P::Hit);
    case T::DoubleStand: return either(P::Double, P::Stand);
    case T::SurrenderHit: return either(P::Surrender, P::Hit);
    case T::SurrenderSplit: return either(P::Surrender, P::Split);
    case T::SurrenderStand: return either(P::Surrender, P::Stand);
    case T::None: break;
  }
  return P::Stand;
}

std::string BlackjackTrainerServer::GetActionString(BlackjackAction action) {
  switch (action) {
    case BlackjackAction::Split: return "Split";
    case BlackjackAction::Hit: return "Hit";
    case BlackjackAction::Stand: return "Stand";
    case BlackjackAction::Double: return "Double";
    case BlackjackAction::Surrender: return "Surrender";
    case BlackjackAction::None: break;
  }
  return "";
}

BlackjackTrainerPlayerHandKind BlackjackTrainerServer::ClassifyHand(const TrainerHand& hand) {
  const int a = Rank(hand[0]);
  const int b = Rank(hand[1]);
  if (a == b) return BlackjackTrainerPlayerHandKind::Pair;
  // Cards 2 and 21 have ranks 0 and 5, ace and six, so soft; 36 and 40 have ranks 9 and 10, so
  // hard.
  if ((a == 0 && b >= 1 && b <= 8) || (b == 0 && a >= 1 && a <= 8)) return BlackjackTrainerPlayerHandKind::Soft;
  return BlackjackTrainerPlayerHandKind::Hard;
}

void BlackjackTrainerServer::RequestAction(BlackjackAction action, TrainerHand hand) {
  TrainerHandResult result;
  result.correctAction = GetCorrectAction(hand);
  result.userAction = action;
  // None, as on a time-out, counts as wrong and leaves the hand in the list.
  result.isCorrect = action != BlackjackAction::None && action == result.correctAction;
  // Erasing moves the later hands down, so the index is good for one answer only.
  if (result.isCorrect && currentHandIndex_ < static_cast<int>(listHand_.size())) {
    listHand_.erase(listHand_.begin() + currentHandIndex_);
  }
  result.handKind = ClassifyHand(hand);
  // Counted after the erase, so 0 tells the listener that the drill is over.
  result.handLeft = static_cast<int>(listHand_.size());
  listener_.OnHandResult(hand, result);
}

}  // namespace baize

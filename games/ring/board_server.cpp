/*
 * Runs a hand with shared board cards on top of the ring engine. Starting a hand moves the button,
 * draws the whole board and posts the blinds before the table is told. From then on shown_ alone
 * says how much of the board is open: RoundCards advances it, and the user's current hand is read
 * through it, while the showdown and the computers use all five cards. The button and big blind
 * seats steer the order of turns, so they must be settled before a round is reset.
 */
#include "games/ring/board_server.h"

#include <algorithm>

namespace baize {

namespace {

// Can't be -1: PlaceButton(0) and the first draw both store that as a real value, which Next turns
// into seat 0.
constexpr int kNoHandYet = -2;
// Cards the board shows by the end of each round: none before the flop, then 3, 4 and 5.
constexpr int kShownByRound[] = {0, 3, 4, 5, 5};

// Also brings a button left beyond a smaller table back to seat 0: Next(5, 3) is 0.
int Next(int seat, int seats) { return seat + 1 >= seats ? 0 : seat + 1; }

}  // namespace

BoardServer::BoardServer(engine::World& world, RingRules rules, RingTimer* timer) : RingServerOf(world, rules, timer) {
  dealer_ = kNoHandYet;
}

// With 4 seats the draw is -1 to 3, and the step that follows makes it seat 0, 1, 2, 3 or 0.
int BoardServer::DrawFirstButton(int seats) { return GetRandom().Range(-1, seats); }

RingServer::StartResult BoardServer::RequestStartGame(int playerCount, int64_t stake, float turnDuration, int aiLevel,
                                                      int maxRaise) {
  // Checked before anything changes, so a refused request leaves the level, the button and the
  // running hand as they were.
  if (const StartResult refused = WouldStart(stake); refused != StartResult::Started) return refused;
  aiLevel_ = aiLevel;
  const StartResult result = StartHand(playerCount, stake, turnDuration);
  SetRaiseCap(std::max(maxRaise, 0));
  const int seats = static_cast<int>(players_.size());
  if (dealer_ == kNoHandYet) dealer_ = DrawFirstButton(seats);
  dealer_ = Next(dealer_, seats);
  // With two seats and the button at 0, the small blind is seat 1 and Next wraps the big blind
  // back to 0.
  smallBlind_ = Next(dealer_, seats);
  bigBlind_ = Next(smallBlind_, seats);

  board_.clear();
  for (int i = 0; i < BOARD_CARDS; ++i) board_.push_back(DrawCard());
  shown_ = 0;

  // The turn order starts from the big blind, known only now.
  ResetRound();
  const Money& small = Stake();
  PostBlind(smallBlind_, small);
  PostBlind(bigBlind_, small * BIG_BLIND_STAKES);
  // With a stake of 10 the blinds are 10 and 20, and the levels passed here are 20 and 10.
  SetRoundLevels(small * BIG_BLIND_STAKES, small, RingAction::RAISE);
  OpenBetting();

  // Sent last, so the players in it already have the blinds taken from their money.
  Tell(RingStartResponse{players_, Money(), small, smallBlind_, bigBlind_, dealer_});
  return result;
}

std::vector<RingAction> BoardServer::GetListPossibleAction(int seat) const {
  if (CurrentRound() == PRE_FLOP && seat == bigBlind_) {
    const Money bigBlind = Stake() * BIG_BLIND_STAKES;
    bool allCalled = true;
    // Every seat must have bet exactly the big blind. A raise, or a seat that folded with less in,
    // leaves the choice to the engine's list.
    for (const RingPlayer& player : players_) allCalled = allCalled && RoundBet(player.id) == bigBlind;
    if (allCalled) {
      std::vector<RingAction> option{RingAction::CHECK};
      if (CanRaise(seat)) option.push_back(RingAction::RAISE);
      return option;
    }
  }
  return RingServer::GetListPossibleAction(seat);
}

int BoardServer::FirstTurnIndex() const {
  if (CurrentRound() == PRE_FLOP) return bigBlind_;
  const int seats = static_cast<int>(players_.size());
  // Turns begin after the returned seat. If button 1 has folded and seat 2 is still in, the result
  // is 2, so seat 2 acts last. The step limit ends the search even if every seat has folded.
  int index = dealer_ < 0 || dealer_ >= seats ? 0 : dealer_;
  for (int step = 0; step < seats && players_[static_cast<size_t>(index)].IsFolded(); ++step) {
    index = Next(index, seats);
  }
  return index;
}

std::span<const int> BoardServer::ShownBoard() const {
  // A view into board_, valid until the next hand redraws it.
  return std::span<const int>(board_.data(), std::min(board_.size(), shown_));
}

std::vector<int> BoardServer::GetCurrentUserCard(int seat) const {
  std::vector<int> cards = GetPlayer(seat).hand.GetListCardID();
  const std::span<const int> shown = ShownBoard();
  cards.insert(cards.end(), shown.begin(), shown.end());
  return cards;
}

BoardServer::Hands BoardServer::HandsNow(int seat) const {
  const std::vector<int> hole = GetPlayer(seat).hand.GetListCardID();
  return FindHands(hole, ShownBoard());
}

BoardServer::Hands BoardServer::FindHands(std::span<const int> hole, std::span<const int> board) const {
  Hands hands{FindBestHand(hole, board), CardHand()};
  // Marks that there is no low hand; a high-low game overrides this method.
  hands.low.handRankLow = -1;
  return hands;
}

std::vector<RingRoundCards::Dealt> BoardServer::BoardCardsOf(int round) const {
  std::vector<RingRoundCards::Dealt> cards;
  // Takes the cards between the previous round's count and this one's: indexes 0 to 2 for round 1,
  // 3 for round 2, 4 for round 3. Clamping makes rounds 0 and 4 yield none.
  for (int i = kShownByRound[std::clamp(round - 1, 0, 4)]; i < kShownByRound[std::clamp(round, 0, 4)]; ++i) {
    cards.push_back({RingRoundCards::kBoard, board_[static_cast<size_t>(i)]});
  }
  return cards;
}

RingRoundCards BoardServer::RoundCards(int round, bool runOut) {
  // Set before HandsNow, which reads the board through shown_ and would otherwise miss the new
  // cards.
  shown_ = static_cast<size_t>(kShownByRound[std::clamp(round, 0, 4)]);
  // A run-out step carries no hands for the user, so the search is skipped.
  if (runOut) return {BoardCardsOf(round), round, true, {}, {}};
  Hands user = HandsNow(0);
  return {BoardCardsOf(round), round, false, std::move(user.high), std::move(user.low)};
}

// Decided with the whole board: the pots are paid as the betting ends, before the run-out shows it.
CardHand BoardServer::ShowdownHand(int seat) const {
  const std::vector<int> hole = GetPlayer(seat).hand.GetListCardID();
  return FindBestHand(hole, board_);
}

RingComputerTurn BoardServer::TurnOf(int seat, std::span<const RingAction> legal) const {
  RingComputerTurn turn = RingServer::TurnOf(seat, legal);
  turn.board = board_;
  turn.speed = speed_;
  return turn;
}

std::vector<int> BoardServer::HighlightOf(const CardHand& hand) const { return hand.GetListCardID(); }

}  // namespace baize

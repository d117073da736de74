#include "games/ring/omaha/omaha_poker_server.h"

#include <algorithm>
#include <array>
#include <utility>

#include "games/ring/omaha/omaha_poker_ai.h"
#include "games/ring/ring_chips.h"
#include "shell/game_setting.h"

namespace baize {

namespace {

CardHand NoLowHand() {
  CardHand none;
  none.handRankLow = kNoLowHand;
  return none;
}

}  // namespace

// New computer stacks of 50 to 143 stakes, topped up below 50.
RingRules OmahaPokerServer::Rules() {
  RingRules rules = BoardRules(HOLE_CARDS, GameSetting::OMAHA_POKER_MAX_RAISE);
  rules.newStackMinStakes = 50;
  rules.newStackMaxStakes = 143;
  return rules;
}

OmahaPokerServer::OmahaPokerServer(engine::World& world, RingTimer* timer)
    : BoardServer(world, Rules(), timer), finals_(MAX_PLAYER) {}

RingServer::StartResult OmahaPokerServer::RequestStartGame(int playerCount, int64_t stake, float turnDuration,
                                                           bool isPotLimit, bool isHighLow, int maxRaise) {
  // A refused start leaves the last hand as it ended: its switches, hands and stacks.
  if (const StartResult refused = WouldStart(stake); refused != StartResult::Started) return refused;
  finals_.assign(MAX_PLAYER, std::nullopt);
  potLimit_ = isPotLimit;
  highLow_ = isHighLow;
  SetPotLimit(isPotLimit);
  // A computer keeps its stack in whole chips; one that is short gets a new stack at the deal.
  const Money kept = std::max(Money(stake), Money(1)) * Rules().topUpBelowStakes;
  const size_t seats = static_cast<size_t>(std::clamp(playerCount, MIN_PLAYER, MAX_PLAYER));
  for (size_t seat = 1; seat < players_.size() && seat < seats; ++seat) {
    Money& chips = players_[seat].moneyLeft;
    if (chips >= kept) chips = chips.Round(0);
  }
  return BoardServer::RequestStartGame(playerCount, stake, turnDuration, 0, maxRaise);
}

int OmahaPokerServer::DrawFirstButton(int seats) { return GetRandom().Range(-1, seats - 1); }

std::vector<RingComputerCharacter> OmahaPokerServer::DrawCharacters(int playerCount) {
  return OmahaPokerAI::GetRandomCharacter(playerCount, GetRandom());
}

// The whole board's hands are each seat's final ones, found once a hand.
const OmahaHands* OmahaPokerServer::FinalHandsOf(std::span<const int> hole, std::span<const int> board) const {
  if (board.data() != Board().data() || board.size() != Board().size() || hole.empty()) return nullptr;
  for (const RingPlayer& player : players_) {
    if (!player.hand.listCard.empty() && player.hand.listCard.front().ID() == hole.front()) {
      return &FinalHands(player.id);
    }
  }
  return nullptr;
}

CardHand OmahaPokerServer::FindBestHand(std::span<const int> hole, std::span<const int> board) const {
  if (const OmahaHands* whole = FinalHandsOf(hole, board)) return whole->high;
  return OmahaPokerHandRanker::Find(hole, board, false).high;
}

BoardServer::Hands OmahaPokerServer::FindHands(std::span<const int> hole, std::span<const int> board) const {
  if (const OmahaHands* whole = FinalHandsOf(hole, board)) return {whole->high, highLow_ ? whole->low : NoLowHand()};
  OmahaHands found = OmahaPokerHandRanker::Find(hole, board, highLow_);
  return {std::move(found.high), std::move(found.low)};
}

const OmahaHands& OmahaPokerServer::FinalHands(int seat) const {
  const RingPlayer& player = GetPlayer(seat);
  std::optional<OmahaHands>& hands = finals_.at(static_cast<size_t>(player.id));
  if (!hands) {
    std::array<int, HOLE_CARDS> hole{};
    const size_t count = std::min(hole.size(), player.hand.listCard.size());
    for (size_t i = 0; i < count; ++i) hole[i] = player.hand.listCard[i].ID();
    hands = OmahaPokerHandRanker::Find(std::span<const int>(hole.data(), count), Board(), true);
  }
  return *hands;
}

CardHand OmahaPokerServer::ShowdownLowHand(int seat) const {
  if (!highLow_ || !IsBettingOver() || GetPlayer(seat).IsFolded()) return NoLowHand();
  return FinalHands(seat).low;
}

Money OmahaPokerServer::RoundBets() const {
  Money total;
  for (const RingPlayer& player : players_) total += RoundBet(player.id);
  return total;
}

Money OmahaPokerServer::MaximumAmount(int seat) const {
  const Money reach = RingServer::MaximumAmount(seat);
  if (!potLimit_) return reach;
  // Twice the level as a sum: a decimal product costs many sums, and this runs at every turn.
  const Money& level = GetCurrentRaise();
  const Money limit = seat == kRingUser ? GetCurrentPotMoney() + level : PotMoney() + level + level;
  return std::min(reach, limit);
}

RingServer::ComputerMove OmahaPokerServer::ChooseComputerMove(const RingComputerTurn& turn) {
  const OmahaHands& own = FinalHands(turn.com.id);
  const OmahaHands& opponent = FinalHands(turn.opponent.id);
  const OmahaAiView view{
      .turn = turn,
      .ownHigh = own.high.handRank,
      .ownLow = own.low.handRankLow,
      .opponentHigh = opponent.high.handRank,
      .opponentLow = opponent.low.handRankLow,
      .potMoney = PotMoney(),
      .roundBets = RoundBets(),
      .potLimit = potLimit_,
      .highLow = highLow_,
  };
  return OmahaPokerAI::ChooseMove(view, GetRandom());
}

// The pot's seats still in with the best qualifying low, in pot order; none outside a high-low
// hand or when a single seat is left.
std::vector<int> OmahaPokerServer::LowOfPot(const RingPot& pot) const {
  std::vector<int> best;
  if (!highLow_ || CountPlayingPlayer() < 2) return best;
  int bestValue = kNoLowHand;
  for (const RingPotPlayer& entry : pot.players) {
    if (GetPlayer(entry.id).IsFolded()) continue;
    const int value = FinalHands(entry.id).low.handRankLow;
    if (value < 0 || (bestValue >= 0 && value > bestValue)) continue;
    if (value != bestValue) best.clear();
    bestValue = value;
    best.push_back(entry.id);
  }
  return best;
}

OmahaPotSplit OmahaPokerServer::SplitOf(const RingPot& pot) const {
  OmahaPotSplit split;
  const Money total = pot.Total();
  split.high = BestOfPot(pot);
  if (split.high.empty()) {
    // No seat of this pot is still in: the engine's rule gives it to the first seat that is.
    for (const RingPotShare& share : RingServer::SharePot(pot)) {
      split.high.push_back(share.seat);
      split.highShares.push_back(share.amount);
    }
    return split;
  }
  split.low = LowOfPot(pot);
  if (split.low.empty()) {
    split.highShares = DividePot(total, static_cast<int>(split.high.size()));
    return split;
  }
  const std::vector<Money> halves = DividePot(total, 2);  // the odd chip to the high half
  split.highShares = DividePot(halves[0], static_cast<int>(split.high.size()));
  split.lowShares = DividePot(halves[1], static_cast<int>(split.low.size()));
  return split;
}

std::vector<RingPotShare> OmahaPokerServer::SharePot(const RingPot& pot) const {
  if (pot.Total() <= 0) return {};
  const OmahaPotSplit split = SplitOf(pot);
  std::vector<RingPotShare> shares;
  for (size_t i = 0; i < split.high.size(); ++i) shares.push_back({split.high[i], split.highShares[i], false});
  for (size_t i = 0; i < split.low.size(); ++i) shares.push_back({split.low[i], split.lowShares[i], true});
  return shares;
}

}  // namespace baize

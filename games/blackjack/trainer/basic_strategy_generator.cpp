#include "games/blackjack/trainer/basic_strategy_generator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace baize {

namespace {

// Card values 1 (ace) to 10; index 0 unused.
using Counts = std::array<int, 11>;

struct Hand {
  int hard = 0;  // aces counted 1
  bool ace = false;

  int Total() const { return ace && hard + 10 <= 21 ? hard + 10 : hard; }
  bool Soft() const { return ace && hard + 10 <= 21; }
  Hand With(int value) const { return {hard + value, ace || value == 1}; }
};

// Probabilities of the dealer's final 17, 18, 19, 20, 21 and bust.
using DealerOutcome = std::array<double, 6>;

uint64_t Pack(const Counts& removed) {
  uint64_t key = 0;
  for (int v = 1; v <= 10; ++v) key = key << 5 | static_cast<uint64_t>(removed[v]);
  return key;
}

constexpr DealerOutcome kBust = {0, 0, 0, 0, 0, 1};
constexpr std::array<DealerOutcome, 5> kFinal = {
    {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}}};

double StandAgainst(const DealerOutcome& dealer, int total) {
  double ev = dealer[5];
  for (int k = 17; k <= 21; ++k) {
    if (k < total) ev += dealer[k - 17];
    if (k > total) ev -= dealer[k - 17];
  }
  return ev;
}

// Every play against one up card. Memos are keyed by the cards taken out of the shoe besides the
// up card, so every hand that leaves the same shoe shares the dealer's outcome.
class UpCardCalculator {
 public:
  UpCardCalculator(const BlackjackTrainerRules& rules, int up) : rules_(rules), up_(up) {
    for (int v = 1; v <= 9; ++v) shoe_[v] = 4 * rules.deck;
    shoe_[10] = 16 * rules.deck;
    --shoe_[up];
  }

  int Available(int value) const { return shoe_[value]; }

  // A hand dealt as a pair may split; a hard ten-ten stands in for a hard 20, which may not.
  StrategyCellValues Evaluate(int a, int b, bool pair = true) {
    Counts removed{};
    ++removed[a];
    ++removed[b];
    const Hand hand = Hand{}.With(a).With(b);
    const double blackjack = BlackjackChance(removed);
    StrategyCellValues values;
    values.stand = Unconditional(Stand(removed, hand), 1, blackjack);
    values.hit = Unconditional(Hit(removed, hand), 1, blackjack);
    values.dbl = Unconditional(Double(removed, hand), 2, blackjack);
    if (pair && a == b) values.split = Split(a);
    if (rules_.surrenderKind == 1 || (rules_.surrenderKind == 2 && up_ != 1)) {
      values.surrender = Unconditional(-0.5, 1, blackjack);
    }
    return values;
  }

 private:
  // Without a peek a dealer blackjack takes every stake put up, so a play's worth is its worth
  // against a dealer without one, less the stakes it would lose to one. With a peek the player
  // only ever plays against a dealer without one.
  double Unconditional(double ev, double stake, double blackjack) const {
    if (rules_.peekForBlackjack) return ev;
    return (1 - blackjack) * ev - blackjack * stake;
  }

  // The chance that the hole card makes a dealer blackjack, as dealt with the player's cards.
  double BlackjackChance(const Counts& removed) const {
    if (up_ != 1 && up_ != 10) return 0;
    const int other = up_ == 1 ? 10 : 1;
    int left = 0;
    for (int v = 1; v <= 10; ++v) left += shoe_[v] - removed[v];
    return static_cast<double>(shoe_[other] - removed[other]) / left;
  }

  const DealerOutcome& Dealer(const Counts& removed) {
    const uint64_t key = Pack(removed);
    if (auto it = dealer_.find(key); it != dealer_.end()) return it->second;
    Counts left{};
    int n = 0;
    for (int v = 1; v <= 10; ++v) n += left[v] = shoe_[v] - removed[v];
    DealerOutcome outcome{};
    // The hole card is one that makes no blackjack: without a peek that case is settled apart.
    const int blackjackCard = up_ == 1 ? 10 : up_ == 10 ? 1 : 0;
    const int holes = n - (blackjackCard != 0 ? left[blackjackCard] : 0);
    const Hand up = Hand{}.With(up_);
    drawn_.clear();
    Counts dealt{};
    for (int v = 1; v <= 10; ++v) {
      if (v == blackjackCard || left[v] == 0) continue;
      const double p = static_cast<double>(left[v]) / holes;
      --left[v];
      ++dealt[v];
      const DealerOutcome& from = DealerFrom(left, dealt, n - 1, up.With(v));
      for (size_t k = 0; k < outcome.size(); ++k) outcome[k] += p * from[k];
      --dealt[v];
      ++left[v];
    }
    return dealer_.emplace(key, outcome).first->second;
  }

  // The dealer's final totals from a hand, the shoe less what he has drawn: the same cards drawn
  // in another order reach the same state, so states are kept by the cards drawn.
  const DealerOutcome& DealerFrom(Counts& left, Counts& dealt, int n, Hand hand) {
    const int total = hand.Total();
    if (hand.hard > 21) return kBust;
    if (total >= 17 && !(total == 17 && hand.Soft() && rules_.hitSoft17)) return kFinal[total - 17];
    const uint64_t key = Pack(dealt);
    if (auto it = drawn_.find(key); it != drawn_.end()) return it->second;
    DealerOutcome outcome{};
    for (int v = 1; v <= 10; ++v) {
      if (left[v] == 0) continue;
      const double q = static_cast<double>(left[v]) / n;
      --left[v];
      ++dealt[v];
      const DealerOutcome& from = DealerFrom(left, dealt, n - 1, hand.With(v));
      for (size_t k = 0; k < outcome.size(); ++k) outcome[k] += q * from[k];
      --dealt[v];
      ++left[v];
    }
    return drawn_.emplace(key, outcome).first->second;
  }

  double Stand(const Counts& removed, Hand hand) {
    if (hand.hard > 21) return -1;
    return StandAgainst(Dealer(removed), hand.Total());
  }

  // Each card the shoe still holds, with its chance, once the removed cards are out.
  template <class Fn>
  double Draw(Counts& removed, Fn&& value) const {
    int n = 0;
    for (int v = 1; v <= 10; ++v) n += shoe_[v] - removed[v];
    double ev = 0;
    for (int v = 1; v <= 10; ++v) {
      const int left = shoe_[v] - removed[v];
      if (left == 0) continue;
      ++removed[v];
      ev += static_cast<double>(left) / n * value(v);
      --removed[v];
    }
    return ev;
  }

  // The best of standing and hitting on, for a hand that may no longer double; 21 stands.
  double PlayOn(Counts& removed, Hand hand) {
    if (hand.hard > 21) return -1;
    if (hand.Total() == 21) return Stand(removed, hand);
    const uint64_t key = Pack(removed) | static_cast<uint64_t>(hand.hard) << 50 | static_cast<uint64_t>(hand.ace) << 56;
    if (auto it = playOn_.find(key); it != playOn_.end()) return it->second;
    const double best = std::max(Stand(removed, hand), Hit(removed, hand));
    playOn_.emplace(key, best);
    return best;
  }

  double Hit(Counts& removed, Hand hand) {
    return Draw(removed, [&](int v) { return PlayOn(removed, hand.With(v)); });
  }

  double Double(Counts& removed, Hand hand) {
    return 2 * Draw(removed, [&](int v) { return Stand(removed, hand.With(v)); });
  }

  // Two hands, each the pair card and one drawn; no resplit; split aces take one card each.
  // Each hand's own blackjack losses are in its worth, since a double after the split raises them.
  double Split(int card) {
    Counts removed{};
    removed[card] += 2;
    const double blackjack = BlackjackChance(removed);
    const Hand first = Hand{}.With(card);
    const double one = Draw(removed, [&](int v) {
      const Hand hand = first.With(v);
      const double stand = Unconditional(Stand(removed, hand), 1, blackjack);
      if (card == 1) return stand;
      double best = std::max(stand, Unconditional(Hit(removed, hand), 1, blackjack));
      if (rules_.allowDoubleAfterSplit) best = std::max(best, Unconditional(Double(removed, hand), 2, blackjack));
      return best;
    });
    return 2 * one;
  }

  BlackjackTrainerRules rules_;
  int up_;
  Counts shoe_{};
  std::unordered_map<uint64_t, DealerOutcome> dealer_;
  std::unordered_map<uint64_t, DealerOutcome> drawn_;  // for one shoe at a time
  std::unordered_map<uint64_t, double> playOn_;
};

int UpCardValue(int dealerKey) { return dealerKey == 11 ? 1 : dealerKey; }

// Hard totals are made of two different values (ten-ten for 20), weighted by how often the shoe
// deals each; the plays' worths are averaged over them. A hard hand is never split: hard 20 is
// dealt as two different ten cards, so ten-ten stands in without its split.
StrategyCellValues HardRow(UpCardCalculator& calculator, int total) {
  if (total == 20) return calculator.Evaluate(10, 10, false);
  StrategyCellValues sum;
  double weights = 0;
  for (int a = 2; a <= 10; ++a) {
    const int b = total - a;
    if (b <= a || b > 10) continue;
    const double w = static_cast<double>(calculator.Available(a)) * calculator.Available(b);
    const StrategyCellValues v = calculator.Evaluate(a, b);
    sum.stand += w * v.stand;
    sum.hit += w * v.hit;
    sum.dbl += w * v.dbl;
    if (v.surrender) sum.surrender = sum.surrender.value_or(0) + w * *v.surrender;
    weights += w;
  }
  sum.stand /= weights;
  sum.hit /= weights;
  sum.dbl /= weights;
  if (sum.surrender) *sum.surrender /= weights;
  return sum;
}

StrategyCellValues Cell(UpCardCalculator& calculator, BlackjackTrainerPlayerHandKind kind, int rowKey) {
  switch (kind) {
    case BlackjackTrainerPlayerHandKind::Hard: return HardRow(calculator, rowKey);
    case BlackjackTrainerPlayerHandKind::Soft: return calculator.Evaluate(1, rowKey - 11);
    case BlackjackTrainerPlayerHandKind::Pair: {
      const int card = rowKey == 11 ? 1 : rowKey;
      return calculator.Evaluate(card, card);
    }
  }
  return {};
}

template <class Cells>
void FillColumn(const BlackjackTrainerRules& rules, int column, Cells& cells) {
  UpCardCalculator calculator(rules, UpCardValue(column + 2));
  int row = 0;
  for (int total = 5; total <= 21; ++total, ++row) {
    cells[row][column] = total == 21 ? "S" : BestPlayCode(HardRow(calculator, total));
  }
  for (int key = 13; key <= 21; ++key, ++row) {
    cells[row][column] = key == 21 ? "S" : BestPlayCode(Cell(calculator, BlackjackTrainerPlayerHandKind::Soft, key));
  }
  for (int key = 2; key <= 11; ++key, ++row) {
    cells[row][column] = BestPlayCode(Cell(calculator, BlackjackTrainerPlayerHandKind::Pair, key));
  }
}

constexpr const char* kDealerHead = "\t2\t3\t4\t5\t6\t7\t8\t9\t10\tA";

}  // namespace

StrategyCellValues EvaluateStrategyCell(const BlackjackTrainerRules& rules, BlackjackTrainerPlayerHandKind kind,
                                        int rowKey, int dealerKey) {
  UpCardCalculator calculator(rules.Normalised(), UpCardValue(dealerKey));
  return Cell(calculator, kind, rowKey);
}

std::string BestPlayCode(const StrategyCellValues& values) {
  std::string plain = "S";
  double best = values.stand;
  if (values.hit > best) {
    plain = "H";
    best = values.hit;
  }
  if (values.split && *values.split > best) {
    plain = "P";
    best = *values.split;
  }
  if (values.surrender && *values.surrender > std::max(best, values.dbl)) return "R" + plain;
  if (values.dbl > best) return values.hit > values.stand ? "DH" : "DS";
  return plain;
}

std::string GenerateStrategyTableText(const BlackjackTrainerRules& given) {
  const BlackjackTrainerRules rules = given.Normalised();
  // Cells by row, filled column by column: each up card has its own shoe and memos, so the
  // columns are shared out among a few threads.
  constexpr int kRows = 17 + 9 + 10;
  std::array<std::array<std::string, 10>, kRows> cells;
  std::atomic<int> next = 0;
  auto work = [&] {
    for (int column = next++; column < 10; column = next++) FillColumn(rules, column, cells);
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  std::string text = GetFileName(rules) + "\n";
  auto line = [&](std::string label, int row) {
    text += label;
    for (const std::string& cell : cells[row]) text += "\t" + cell;
    text += "\n";
  };
  text += std::string("Hard") + kDealerHead + "\n";
  int row = 0;
  for (int total = 5; total <= 21; ++total) line(std::to_string(total), row++);
  text += std::string("Soft") + kDealerHead + "\n";
  for (int key = 13; key <= 21; ++key) line("A," + std::to_string(key - 11), row++);
  text += std::string("Pair") + kDealerHead + "\n";
  for (int key = 2; key <= 11; ++key) {
    const std::string card = key == 11 ? "A" : std::to_string(key);
    line(card + "," + card, row++);
  }
  return text;
}

}  // namespace baize

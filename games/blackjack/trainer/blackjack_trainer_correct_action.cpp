/*
 * Turns a strategy text into three nested maps and answers lookups in them. Loading splits the
 * text into lines, a line into cells and a cell into an action, and the line's fixed position
 * decides which group and row key it fills. A lookup runs the other way: RowOf turns the first two
 * cards into a kind and row key, DealerKey turns the up card into a column, and the last GetAction
 * walks the maps. The string views made while loading point into the caller's text; the finished
 * table keeps none of them.
 */
#include "games/blackjack/trainer/blackjack_trainer_correct_action.h"

#include <string>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/blackjack_hand_ranker.h"

namespace baize {

namespace {

// Text with n separators gives n + 1 parts, so empty text gives one empty part and a trailing
// separator an empty last one.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

BlackjackTrainerCorrectAction::Row ReadRow(std::string_view line) {
  BlackjackTrainerCorrectAction::Row row;
  const std::vector<std::string_view> cells = SplitAt(line, '\t');
  // Cell 0 is the row's label, so cell 1 lands on dealer key 2 and cell 10 on key 11, the ace.
  for (size_t k = 1; k < cells.size(); ++k) {
    row[static_cast<int>(k) + 1] = BlackjackTrainerCorrectAction::ParseCode(cells[k]);
  }
  return row;
}

}  // namespace

BlackjackTrainerAction BlackjackTrainerCorrectAction::ParseCode(std::string_view code) {
  using A = BlackjackTrainerAction;
  if (code == "H") return A::Hit;
  if (code == "S") return A::Stand;
  if (code == "P") return A::Split;
  if (code == "DH") return A::DoubleHit;
  if (code == "DS") return A::DoubleStand;
  if (code == "RH") return A::SurrenderHit;
  if (code == "RP") return A::SurrenderSplit;
  return A::SurrenderStand;
}

std::unique_ptr<BlackjackTrainerCorrectAction> BlackjackTrainerCorrectAction::CreateFromText(
    const BlackjackTrainerRules& rules, std::string_view text) {
  std::vector<std::string_view> lines = SplitAt(text, '\n');
  if (lines.size() < 2) lines = SplitAt(text, '\r');
  if (lines.size() < kMinLines) return nullptr;
  auto table = std::make_unique<BlackjackTrainerCorrectAction>(rules);
  Group& hard = table->listCorrectAction_[BlackjackTrainerPlayerHandKind::Hard];
  Group& soft = table->listCorrectAction_[BlackjackTrainerPlayerHandKind::Soft];
  Group& pair = table->listCorrectAction_[BlackjackTrainerPlayerHandKind::Pair];
  for (int n = 2; n <= 18; ++n) hard[n + 3] = ReadRow(lines[static_cast<size_t>(n)]);
  for (int n = 20; n <= 28; ++n) soft[n - 7] = ReadRow(lines[static_cast<size_t>(n)]);
  for (int n = 30; n <= 39; ++n) pair[n - 28] = ReadRow(lines[static_cast<size_t>(n)]);
  return table;
}

bool BlackjackTrainerCorrectAction::CheckCanSplit(std::span<const int> cards) {
  return cards.size() == 2 && CardValue(cards[0]) == CardValue(cards[1]);
}

std::pair<BlackjackTrainerPlayerHandKind, int> BlackjackTrainerCorrectAction::RowOf(std::span<const int> cards) {
  // Needs at least two cards; later ones are ignored.
  const std::span<const int> two = cards.first(2);
  // Exactly one ace: a pair of aces counts two and falls through to the pair test. Ace and six
  // give soft 17.
  if (BlackjackHandRanker::CountAce(two) == 1) {
    const int other = BlackjackHandRanker::IsAceCard(two[0]) ? two[1] : two[0];
    return {BlackjackTrainerPlayerHandKind::Soft, 11 + CardValue(other)};
  }
  if (CheckCanSplit(two)) {
    const int value = CardValue(two[1]);
    // CardValue gives an ace 1, but the table keeps the pair of aces under 11.
    return {BlackjackTrainerPlayerHandKind::Pair, value == 1 ? 11 : value};
  }
  return {BlackjackTrainerPlayerHandKind::Hard, BlackjackHandRanker::Evaluate(two).point};
}

BlackjackTrainerAction BlackjackTrainerCorrectAction::GetAction(std::span<const int> cards, int dealerCard) const {
  const auto [kind, row] = RowOf(cards);
  const int dealer = DealerKey(dealerCard);
  // The test for a current world lets a lookup run where none exists; just the log line is lost.
  if (kind == BlackjackTrainerPlayerHandKind::Hard && engine::World::HasCurrent()) {
    engine::World::Current().GetLog().Debug("Get action: Hard " + std::to_string(row) + " : " + std::to_string(dealer));
  }
  return GetAction(kind, row, dealer);
}

BlackjackTrainerAction BlackjackTrainerCorrectAction::GetAction(BlackjackTrainerPlayerHandKind kind, int rowKey,
                                                                int dealerKey) const {
  const auto group = listCorrectAction_.find(kind);
  if (group == listCorrectAction_.end()) return BlackjackTrainerAction::None;
  const auto row = group->second.find(rowKey);
  if (row == group->second.end()) return BlackjackTrainerAction::None;
  const auto cell = row->second.find(dealerKey);
  return cell == row->second.end() ? BlackjackTrainerAction::None : cell->second;
}

}  // namespace baize

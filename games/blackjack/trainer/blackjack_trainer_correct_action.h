// BlackjackTrainerCorrectAction: one basic-strategy table in memory, for one set of rules, read
// from its text, and the lookup of a two-card hand against an up card. Cells are kept by hand
// kind, row key (hard total 5..21, soft 13..21, pair card 2..11) and dealer key (2..11, ace 11).
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "games/blackjack/trainer/blackjack_trainer_action.h"
#include "games/blackjack/trainer/blackjack_trainer_rules.h"

namespace baize {

class BlackjackTrainerCorrectAction {
 public:
  using Row = std::map<int, BlackjackTrainerAction>;
  using Group = std::map<int, Row>;
  static constexpr int kMinLines = 40;

  explicit BlackjackTrainerCorrectAction(BlackjackTrainerRules rules) : rules_(rules) {}

  // The loader. Lines split at line feeds, or at carriage returns when that gives fewer than two;
  // lines 2..18 hard, 20..28 soft, 30..39 pairs, the others heads; cells split at tabs after the
  // label. None when the text has fewer than 40 lines.
  static std::unique_ptr<BlackjackTrainerCorrectAction> CreateFromText(const BlackjackTrainerRules& rules,
                                                                       std::string_view text);
  // Codes read exactly: H, S, P, DH, DS, RH, RP; any other text is SurrenderStand.
  static BlackjackTrainerAction ParseCode(std::string_view code);

  // Ace 1, two to ten their pips, faces 10.
  static int CardValue(int card) { return card < 40 ? card / 4 + 1 : 10; }
  // An ace up is 11.
  static int DealerKey(int card) { return card < 4 ? 11 : CardValue(card); }
  // Two cards of equal value: ten and king are a pair here.
  static bool CheckCanSplit(std::span<const int> cards);
  // Where the first two cards look up: one ace soft, equal values a pair, else hard.
  static std::pair<BlackjackTrainerPlayerHandKind, int> RowOf(std::span<const int> cards);

  // The cell of a hand; None for a key the table lacks.
  BlackjackTrainerAction GetAction(std::span<const int> cards, int dealerCard) const;
  BlackjackTrainerAction GetAction(BlackjackTrainerPlayerHandKind kind, int rowKey, int dealerKey) const;
  bool IsMatch(const BlackjackTrainerRules& rules) const { return rules_ == rules; }

  const BlackjackTrainerRules& Rules() const { return rules_; }
  const std::map<BlackjackTrainerPlayerHandKind, Group>& ListCorrentAction() const { return listCorrectAction_; }

 private:
  BlackjackTrainerRules rules_;
  std::map<BlackjackTrainerPlayerHandKind, Group> listCorrectAction_;
};

}  // namespace baize

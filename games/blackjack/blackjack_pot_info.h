// BlackjackPotInfo: the small panel over one player pot (a blackjack/PotInfo item). It shows the
// pot's total, a blackjack, a bust, a surrender or the pot's result with its amount, and dims
// while another pot is played, so the hand in play reads at a glance among four.
//
// Interface for the table builder (one per pot; BlackjackResultStrip drives them):
//   Show(rank)                  the total ("Blackjack", the point, "Bust" above 21); a bust is
//                               counted for the game when its labels count busts (a table that
//                               also shows the bust on a counting label must not show it here).
//   ShowText(text)              any text, in the plain tone.
//   ShowSurrender()             "Surrender".
//   ShowOutcome(outcome, amount)  "Win", "Lose" or "Push", the amount after it when not empty.
//   Dim(bool), Hide(), Init()   dimmed while another pot plays; faded out; hidden at once.
// The item's `text` and `tone` (point, blackjack, bust, win, lose, push, surrender) are written here.
#pragma once

#include <string>

#include "engine/component.h"
#include "shell/base_ui_controller.h"
#include "shell/game_type.h"
#include "tablekit/family_hand_values.h"

namespace baize {

enum class PotOutcome { Win, Lose, Push };

class BlackjackPotInfo : public BaseUiController {
 public:
  static constexpr float kDimAlpha = 0.45F;  // still legible, plainly not the hand in play
  static constexpr float kDimSeconds = 0.52F;
  static constexpr float kFadeSeconds = 0.3F;
  static constexpr int kBustPoint = 22;

  explicit BlackjackPotInfo(GameType game) : game_(game) {}

  void Init();
  void Show(const BlackjackHandRank& rank);
  void ShowText(const std::string& text);
  void ShowSurrender();
  void ShowOutcome(PotOutcome outcome, const std::string& amount = {});
  void Dim(bool dim);
  void Hide();

  const std::string& Text() const { return text_; }

 private:
  void Put(std::string text, std::string tone);

  GameType game_;
  std::string text_;
  std::string tone_;
  bool dimmed_ = false;
};

}  // namespace baize

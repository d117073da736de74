/*
 * Writes a pot's words and tone to its node and fades the panel in and out. The show methods all
 * go through Put, so text, tone and fade change together. The dimmed state outlives a change of
 * text, until Dim(false), Hide or Init clears it.
 */
#include "games/blackjack/blackjack_pot_info.h"

#include "stats/stat_controller.h"
#include "tablekit/fade.h"
#include "tablekit/hand_rank_item.h"

namespace baize {

void BlackjackPotInfo::Init() {
  engine::Node& node = GetNode();
  // A fade still running could go on changing the alpha after the reset, so it is stopped first.
  Fade::Stop(node);
  node.SetGroupAlpha(1);
  node.SetActive(false);
  dimmed_ = false;
  text_.clear();
  tone_.clear();
}

void BlackjackPotInfo::Put(std::string text, std::string tone) {
  text_ = std::move(text);
  tone_ = std::move(tone);
  engine::Node& node = GetNode();
  node.SetProperty("text", text_);
  node.SetProperty("tone", tone_);
  Fade::In(node, speed_ * kFadeSeconds, node.ActiveSelf() ? -1 : 0);
  // The fade-in heads for full strength, so a dimmed pot is set back to its dim alpha.
  if (dimmed_) Fade::To(node, kDimAlpha, 0);
}

void BlackjackPotInfo::Show(const BlackjackHandRank& rank) {
  const bool bust = !rank.isBlackjack && (rank.point >= kBustPoint || rank.HandRank == BJHandRank::Burst);
  if (rank.isBlackjack) {
    Put("Blackjack", "blackjack");
  } else if (bust) {
    Put("Bust", "bust");
  } else {
    Put(std::to_string(rank.point), "point");
  }
  // Each call with a bust reports one, so show a bust hand's rank once.
  if (!bust || !GetLabelReport(game_).bust) return;
  if (auto* reporter = dynamic_cast<StatReporter::StatReportBlackjack*>(StatController::GetReporter(game_))) {
    reporter->ReportBusted();
  }
}

void BlackjackPotInfo::ShowText(const std::string& text) { Put(text, "point"); }

void BlackjackPotInfo::ShowSurrender() { Put("Surrender", "surrender"); }

void BlackjackPotInfo::ShowOutcome(PotOutcome outcome, const std::string& amount) {
  static constexpr const char* kWords[] = {"Win", "Lose", "Push"};
  static constexpr const char* kTones[] = {"win", "lose", "push"};
  const auto index = static_cast<size_t>(outcome);
  Put(amount.empty() ? std::string(kWords[index]) : std::string(kWords[index]) + " " + amount, kTones[index]);
}

void BlackjackPotInfo::Dim(bool dim) {
  dimmed_ = dim;
  engine::Node& node = GetNode();
  // A hidden panel only remembers the flag, which the next Put applies.
  if (!node.ActiveSelf()) return;
  Fade::To(node, dim ? kDimAlpha : 1, speed_ * kDimSeconds);
}

void BlackjackPotInfo::Hide() {
  dimmed_ = false;
  Fade::Out(GetNode(), speed_ * kFadeSeconds);
}

}  // namespace baize

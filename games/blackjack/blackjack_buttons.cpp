/*
 * Turns each moment of a round into a set of buttons with at most one gold. The named shows only
 * pick a set; Only does the work of switching the nodes, marking the gold one and ordering the
 * bar. No copy of the set is kept: the nodes' own active flags are the state, and Shown reads it
 * back from them.
 */
#include "games/blackjack/blackjack_buttons.h"

#include <algorithm>

namespace baize {

using B = BlackjackButton;

void BlackjackButtons::Only(const std::vector<BlackjackButton>& set, BlackjackButton gold) {
  // A set still waiting in ShowLater is cancelled before anything is switched, or it would later
  // replace the one shown here.
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  for (int i = 0; i < kCount; ++i) {
    engine::Node* node = nodes_[static_cast<size_t>(i)];
    if (node == nullptr) continue;
    const auto button = static_cast<BlackjackButton>(i);
    const bool shown = std::find(set.begin(), set.end(), button) != set.end();
    node->SetActive(shown);
    if (shown) node->SetProperty("gold", button == gold);
  }
  if (order_ != Order::AsWritten) return;
  // The bar lays its buttons in their nodes' order: each set reads as written, its main action last,
  // under the right thumb.
  for (const BlackjackButton button : set) {
    // Sending each node to the end in turn leaves the shown ones in the set's order, behind the
    // hidden ones: for Stand, Hit the last node is Hit.
    if (engine::Node* node = nodes_[static_cast<size_t>(button)]) node->SetAsLastSibling();
  }
}

void BlackjackButtons::HideAll() { Only({}, B::kCount); }

void BlackjackButtons::Show(std::vector<BlackjackButton> set, BlackjackButton gold) { Only(set, gold); }

void BlackjackButtons::ShowLater(float seconds, std::vector<BlackjackButton> set, BlackjackButton gold) {
  HideAll();
  // The values go in as parameters because those live in the routine's own frame; captures would
  // end with this temporary lambda.
  pending_ = StartRoutine([](BlackjackButtons* self, float wait, std::vector<BlackjackButton> later,
                             BlackjackButton main) -> engine::Routine {
    co_await engine::Seconds(wait);
    // Cleared before the call: Only stops whatever pending_ holds, which would be this very
    // routine.
    self->pending_ = {};
    self->Only(later, main);
  }(this, seconds, std::move(set), gold));
}

std::vector<BlackjackButton> BlackjackButtons::Shown() const {
  std::vector<BlackjackButton> shown;
  for (int i = 0; i < kCount; ++i) {
    const engine::Node* node = nodes_[static_cast<size_t>(i)];
    if (node != nullptr && node->ActiveSelf()) shown.push_back(static_cast<BlackjackButton>(i));
  }
  return shown;
}

void BlackjackButtons::ShowEntry(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({B::LastBet, B::Rebet}, B::Rebet);
  } else {
    Only({B::ClearBet, B::OkBet}, B::OkBet);
  }
}

void BlackjackButtons::ShowAskMatch() { Only({B::NoMatch, B::EnterMatch}, B::EnterMatch); }

void BlackjackButtons::ShowMatch(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({B::LastBet}, B::LastBet);
  } else {
    Only({B::ClearBet, B::OkMatch}, B::OkMatch);
  }
}

void BlackjackButtons::ShowAsk213() { Only({B::No213, B::Enter213}, B::Enter213); }

void BlackjackButtons::Show213(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({B::LastBet}, B::LastBet);
  } else {
    Only({B::ClearBet, B::Deal}, B::Deal);
  }
}

void BlackjackButtons::ShowPlay(bool isShowSplit, bool isShowSurrender, bool isShowDouble) {
  std::vector<BlackjackButton> set;
  if (isShowSurrender) set.push_back(B::Surrender);
  if (isShowSplit) set.push_back(B::Split);
  if (isShowDouble) set.push_back(B::Double);
  set.push_back(B::Stand);
  set.push_back(B::Hit);
  Only(set, B::Hit);
}

void BlackjackButtons::ShowInsurance() { Only({B::Insurance, B::Continue}, B::Continue); }

}  // namespace baize

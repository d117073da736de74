// PaiGowHouseWayPanel: beside the table, a house way applied to seven cards: at the deal for the
// player's cards, at the hand's end for the dealer's. It shows the casino's name, the seven cards
// as dealt with the best five lit (the joker lit when the card it plays as is among them), and
// the rule sentences the engine followed, fading in a part at a time at the table's speed.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "games/pai_gow/paigow_ai.h"
#include "tablekit/table_widgets.h"

namespace baize {

class PaiGowHouseWayPanel : public engine::Component, public SpeedWidget {
 public:
  static constexpr float kFadeIn = 0.35F;
  static constexpr float kCardStep = 0.08F;
  static constexpr float kUnlit = 0.4F;  // the group alpha of a card outside the best five
  static constexpr const char* kDealerTitle = "Dealer's 7 cards hand:";
  static constexpr const char* kPlayerTitle = "Your hand:";

  void SetSpeed(float speed) override { speed_ = speed; }

  // Shows the engine's last result; a result shown again replaces the one under way.
  void UpdateInfo(const PaigowAi& ai, bool isDealer);
  void ClearData();
  void Dismiss(bool now);
  bool Showing() const { return GetNode().ActiveSelf(); }
  // Whether the card shown at a position (0..6) is lit as one of the best five.
  bool Lit(int position) const;

 protected:
  void Awake() override;

 private:
  engine::Routine AnimShow(PaigowAi ai, bool isDealer);

  float speed_ = 1;
  engine::Node* name_ = nullptr;
  engine::Node* title_ = nullptr;
  engine::Node* rules_ = nullptr;
  engine::Node* cardRow_ = nullptr;
  std::array<engine::Node*, 7> cards_{};
  std::array<bool, 7> lit_{};
};

}  // namespace baize

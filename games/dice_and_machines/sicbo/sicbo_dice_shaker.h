// SicboDiceShaker: the dice shaker of the Sic Bo table. A plate and a glass cover drop onto the
// board, the shaker is raised and shaken while the three dice tumble under the glass, the cover is
// thrown off to show them landed on the faces the server rolled, a light rises over them, and the
// result box shows the three faces and their total. The outcome is fixed before the show starts:
// the shaker only shows it. The show lasts kShakeSeconds at every speed of the table.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "games/dice_and_machines/sicbo/sicbo_bet_slot_type.h"

namespace baize {

class SicboDiceShaker : public engine::Component {
 public:
  // The waits of the show, in order; fixed seconds, not scaled by the table's speed.
  static constexpr std::array<double, 12> kSteps = {0.5, 0.4, 0.2, 0.2, 0.1, 0.1, 0.9, 0.4, 0.3, 2.3, 1.9, 0.5};
  static constexpr double kShakeSeconds = 7.8;
  static constexpr float kResultFade = 1;
  static constexpr float kMaskFall = 0.65F;
  static constexpr float kMaskLift = 0.95F;

  // Shows or hides the whole shaker.
  void ShowNow(bool shown);
  // The show, on these dice; it ends as the mask over the board begins to lift.
  engine::Routine DoShakeEffect(SicboDice dice);
  // The result box fades out.
  void HideResultPanel();
  // "11 Points".
  static std::string ResultText(const SicboDice& dice);
  const SicboDice& ShownDice() const { return dice_; }

 protected:
  void Awake() override;

 private:
  void LayDice(int turn);
  void ShowResult();

  engine::Node* mask_ = nullptr;
  engine::Node* bowl_ = nullptr;
  engine::Node* plate_ = nullptr;
  engine::Node* cover_ = nullptr;
  engine::Node* glow_ = nullptr;
  engine::Node* result_ = nullptr;
  engine::Node* resultText_ = nullptr;
  std::array<engine::Node*, 3> dice_nodes_{};
  std::array<engine::Node*, 3> faces_{};
  std::array<engine::Node*, 3> resultFaces_{};
  std::array<engine::Vec3, 3> diceRest_{};
  engine::Vec3 plateRest_{};
  engine::Vec3 coverRest_{};
  engine::Vec3 bowlRest_{};
  SicboDice dice_{1, 1, 1};
};

}  // namespace baize

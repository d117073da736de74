// CardView: what every card view shares, the sprite card of the tables and the canvas card of
// the panels: a face that shows the id or the chosen back, two frames (the player's gold, the
// other cream), colour changes that replace the one under way, and the turn about the upright
// axis in two halves that both the flip and the fold are made of. The kinds differ in their grey,
// their flip time and whether frames fade.
#pragma once

#include <functional>
#include <string>

#include "cards/card.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "shell/base_ui_controller.h"

namespace baize::engine {
class Node;
}

namespace baize {

// Where a card lies: local position, scale and Euler angles, as a place on the table gives them.
struct CardPlace {
  engine::Vec3 position;
  engine::Vec3 scale = engine::Vec3::One();
  engine::Vec3 euler;
};

class CardView : public BaseUiController {
 public:
  static constexpr engine::Color kWhite{1, 1, 1, 1};
  static constexpr float kWidth = 150;
  static constexpr float kHeight = 210;

  // A card node with its shadow, face and two frames, face down; the view added to it.
  template <typename View>
  static View& Create(engine::Node& parent, std::string name = "card") {
    View& view = BuildNode(parent, std::move(name)).template AddComponent<View>();
    view.Bind();
    return view;
  }

  void Awake() override { Bind(); }

  const Card& Value() const { return card_; }
  int ID() const { return card_.ID(); }
  bool IsCardBack() const { return isCardBack_; }

  // Slides, scales and turns to the place over timeMove seconds; callback when the turn ends.
  void MoveToPos(const CardPlace& destination, float timeMove, std::function<void()> callback = {});

  engine::Node& Face() const { return *face_; }
  engine::Node& FrameMyUser() const { return *frameMyUser_; }
  engine::Node& FrameEnemy() const { return *frameEnemy_; }

 protected:
  void SetCard(int id) { card_ = Card(id); }
  void SetBackFlag(bool isBack) { isCardBack_ = isBack; }
  // The sprite of the id, or of the chosen back while face down.
  void ShowSprite();
  void ShowFace();
  void ShowBack();
  void TintTo(engine::Color colour, float seconds);
  void FadeFrame(int which, float alpha, float seconds, bool hideAtEnd);
  void HideFrames();
  // Only one frame shows: the player's (0) or the other (1).
  engine::Node& ShowFrame(bool isMyUser);
  // A quarter turn to edge-on, then the card shows its face (toFace) or its back and turns flat
  // again, keeping its tilt on the table and lifted a little on the way; onFlat at the end.
  engine::Routine Turn(float half, bool toFace, std::function<void()> onFlat = {});

 private:
  static engine::Node& BuildNode(engine::Node& parent, std::string name);
  void Bind();

  Card card_{kEmptyCardSlot};
  bool isCardBack_ = true;
  engine::Node* face_ = nullptr;
  engine::Node* frameMyUser_ = nullptr;
  engine::Node* frameEnemy_ = nullptr;
  engine::TweenRef colourTween_;
  engine::TweenRef frameTweens_[2];
};

}  // namespace baize

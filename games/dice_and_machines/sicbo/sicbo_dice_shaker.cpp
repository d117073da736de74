#include "games/dice_and_machines/sicbo/sicbo_dice_shaker.h"

#include "engine/tween.h"
#include "shell/audio_name.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

constexpr float kDropFrom = 600;      // how far above its rest a part drops from
constexpr float kRaise = 90;          // the shaker lifted to be shaken
constexpr float kSettle = -20;        // and set down a little below its rest
constexpr float kShakeStrength = 28;  // of the shaken shaker's position
constexpr int kTumbleTurns = 9;       // face changes while it is shaken
constexpr Vec3 kCoverThrow{330, 300, 0};
// A landed die's tilt, each its own, so the three never lie square as if placed.
constexpr std::array<float, 3> kLandedTilt = {-12, 7, 16};

Vec3 Plus(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

void SicboDiceShaker::Awake() {
  engine::Node& node = GetNode();
  mask_ = &node.Require("mask");
  bowl_ = &node.Require("bowl");
  plate_ = &bowl_->Require("plate");
  cover_ = &bowl_->Require("cover");
  glow_ = &bowl_->Require("glow");
  result_ = &node.Require("resultPanel");
  resultText_ = &result_->Require("resultText");
  for (size_t i = 0; i < 3; ++i) {
    dice_nodes_[i] = &bowl_->Require("die" + std::to_string(i));
    faces_[i] = &dice_nodes_[i]->Require("face" + std::to_string(i));
    resultFaces_[i] = &result_->Require("result" + std::to_string(i));
    diceRest_[i] = dice_nodes_[i]->LocalPosition();
  }
  plateRest_ = plate_->LocalPosition();
  coverRest_ = cover_->LocalPosition();
  bowlRest_ = bowl_->LocalPosition();
}

void SicboDiceShaker::ShowNow(bool shown) { GetNode().SetActive(shown); }

std::string SicboDiceShaker::ResultText(const SicboDice& dice) {
  return std::to_string(dice[0] + dice[1] + dice[2]) + " Points";
}

// While shaken the dice show a face that changes each turn, never yet the rolled one's order.
void SicboDiceShaker::LayDice(int turn) {
  for (size_t i = 0; i < 3; ++i) {
    const int face = turn < 0 ? dice_[i] : 1 + (turn * 5 + static_cast<int>(i) * 2 + dice_[i]) % 6;
    faces_[i]->SetProperty("face", static_cast<int64_t>(face));
    const float spin = turn < 0 ? kLandedTilt[i] : static_cast<float>((turn * 97 + static_cast<int>(i) * 53) % 360);
    tween::RotateTo(*dice_nodes_[i], {0, 0, spin}, turn < 0 ? 0.25F : 0.1F).SetEase(Ease::OutQuad);
    const float jump = turn < 0 ? 0 : static_cast<float>((turn + static_cast<int>(i)) % 3) * 14;
    tween::MoveTo(*dice_nodes_[i], Plus(diceRest_[i], {0, jump, 0}), 0.1F);
  }
}

void SicboDiceShaker::ShowResult() {
  for (size_t i = 0; i < 3; ++i) resultFaces_[i]->SetProperty("face", static_cast<int64_t>(dice_[i]));
  resultText_->SetText(ResultText(dice_));
  resultText_->SetProperty("text", ResultText(dice_));
  result_->SetActive(true);
  result_->SetGroupAlpha(0);
  tween::GroupFadeTo(*result_, 1, 0.5F);
}

engine::Routine SicboDiceShaker::DoShakeEffect(SicboDice dice) {
  dice_ = dice;
  const auto& step = kSteps;
  // 0: the mask darkens the board; nothing stands on it yet.
  ShowNow(true);
  mask_->SetActive(true);
  mask_->SetGroupAlpha(0.35F);
  tween::GroupFadeTo(*mask_, 1, kMaskFall);
  result_->SetActive(false);
  glow_->SetActive(false);
  for (engine::Node* die : dice_nodes_) die->SetActive(false);
  plate_->SetActive(false);
  plate_->SetLocalPosition(plateRest_);
  cover_->SetActive(false);
  cover_->SetGroupAlpha(1);
  cover_->SetLocalEulerAngles({0, 0, 0});
  bowl_->SetLocalPosition(bowlRest_);
  co_await engine::Seconds(step[0]);

  // 1, 2: the plate drops in, then the cover over it.
  plate_->SetActive(true);
  plate_->SetLocalPosition(Plus(plateRest_, {0, kDropFrom, 0}));
  tween::MoveTo(*plate_, plateRest_, 0.2F).SetEase(Ease::OutCubic);
  co_await engine::Seconds(step[1]);
  cover_->SetActive(true);
  cover_->SetLocalPosition(Plus(coverRest_, {0, kDropFrom, 0}));
  tween::MoveTo(*cover_, coverRest_, 0.2F).SetEase(Ease::OutCubic);
  co_await engine::Seconds(step[2]);

  // 3, 4: it squashes as it lands and springs back.
  for (engine::Node* part : {plate_, cover_}) tween::ScaleTo(*part, Vec3{1, 0.7F, 1}, 0.2F);
  co_await engine::Seconds(step[3]);
  for (engine::Node* part : {plate_, cover_}) tween::ScaleTo(*part, Vec3{1, 1, 1}, 0.2F);
  co_await engine::Seconds(step[4]);

  // 5, 6: raised and shaken, the dice tumbling under the glass.
  tween::MoveTo(*bowl_, Plus(bowlRest_, {0, kRaise, 0}), 0.5F).SetEase(Ease::OutExpo);
  for (engine::Node* die : dice_nodes_) die->SetActive(true);
  LayDice(0);
  SoundManager::GetInstance().PlaySoundEffect(AudioName::SICBO_SHAKE, 1);
  co_await engine::Seconds(step[5]);
  tween::Shake(*bowl_, kShakeStrength, 1);
  for (int turn = 1; turn <= kTumbleTurns; ++turn) {
    LayDice(turn);
    co_await engine::Seconds(step[6] / kTumbleTurns);
  }

  // 7: set down; the dice land on the rolled faces.
  tween::MoveTo(*bowl_, Plus(bowlRest_, {0, kSettle, 0}), 0.1F);
  LayDice(-1);
  co_await engine::Seconds(step[7]);

  // 8, 9: the cover is thrown off and the light rises over the dice.
  tween::MoveTo(*cover_, Plus(coverRest_, kCoverThrow), 0.9F);
  tween::RotateTo(*cover_, {0, 0, -90}, 0.79F);
  tween::GroupFadeTo(*cover_, 0, 0.9F);
  co_await engine::Seconds(step[8]);
  glow_->SetActive(true);
  glow_->SetGroupAlpha(0);
  glow_->SetLocalScale(0.6F);
  tween::GroupFadeTo(*glow_, 1, 1);
  tween::ScaleTo(*glow_, 1.1F, 1).SetEase(Ease::OutQuad);
  co_await engine::Seconds(step[9]);

  // 10: the result box.
  ShowResult();
  co_await engine::Seconds(step[10]);

  // 11, 12: plate and dice fade from the board with the light, and the mask begins to lift.
  for (engine::Node* part : {plate_, dice_nodes_[0], dice_nodes_[1], dice_nodes_[2], glow_}) {
    tween::GroupFadeTo(*part, 0, 0.2F);
  }
  co_await engine::Seconds(step[11]);
  for (size_t i = 0; i < 3; ++i) {
    dice_nodes_[i]->SetActive(false);
    dice_nodes_[i]->SetGroupAlpha(1);
  }
  plate_->SetActive(false);
  plate_->SetGroupAlpha(1);
  cover_->SetActive(false);
  cover_->SetLocalPosition(coverRest_);
  glow_->SetActive(false);
  tween::GroupFadeTo(*mask_, 0, kMaskLift);
}

void SicboDiceShaker::HideResultPanel() {
  if (!result_->ActiveSelf()) return;
  result_->SetGroupAlpha(1);
  tween::GroupFadeTo(*result_, 0, kResultFade).OnComplete([result = result_->GetRef()] {
    if (result) result->SetActive(false);
  });
}

}  // namespace baize

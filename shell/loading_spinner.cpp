/*
 * Turns a node by an angle kept in the world, not in the component. Show and Hide only switch the
 * panel's node; its activation starts and stops Update, which moves the angle on.
 */
#include "shell/loading_spinner.h"

#include "engine/world.h"
#include "shell/on_demand_panel.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"

namespace baize {

namespace {

constexpr float kWrapBelow = -9999;

struct SharedAngle {
  float z = 0;
};

float& Angle() { return engine::World::Current().Singleton<SharedAngle>().z; }

}  // namespace

LoadingSpinner& LoadingSpinner::GetInstance() {
  return OnDemandPanel<LoadingSpinner>::Get(ResourceDefine::LOADING_PREFAB_PATH);
}

float LoadingSpinner::SpinnerZ() { return Angle(); }

void LoadingSpinner::Awake() { spinner_ = Utility::TemplatePart(GetNode(), "spinner").GetRef(); }

void LoadingSpinner::Show() {
  GetNode().SetActive(true);
  GetNode().SetAsLastSibling();
}

void LoadingSpinner::Hide() { GetNode().SetActive(false); }

void LoadingSpinner::Update(float frameTime) {
  float& z = Angle();
  z += frameTime * kDegreesPerSecond;
  // At 296 degrees a second this comes after about 34 seconds of turning.
  if (z < kWrapBelow) z = 0;
  if (spinner_) spinner_->SetLocalEulerAngles({0, 0, z});
}

}  // namespace baize

#include "shell/more_game_guide_panel.h"

#include <optional>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/game_setting.h"
#include "shell/more_game_effect.h"
#include "shell/my_player_data_saver.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "shell/sound_manager.h"

namespace baize {

void MoreGameGuidePanel::Awake() {
  engine::Node& guide = GetNode().Require("panelGuide");
  panelGuide_ = guide.GetRef();
  panelMoreGameButton_ = GetNode().Require("panelMoreGameButton").GetRef();
  if (auto* ok = guide.Require("ok").GetComponent<engine::Button>()) {
    ok->AddOnClick([this] {
      SoundManager::PlayButtonTapSound();
      OnClickOK();
    });
  }
}

void MoreGameGuidePanel::OnClickOK() {
  engine::Node* guide = panelGuide_.get();
  engine::Node* button = panelMoreGameButton_.get();
  if (guide == nullptr || button == nullptr) return;
  if (auto* ok = guide->Require("ok").GetComponent<engine::Button>()) ok->SetInteractable(false);
  engine::Vec3 target = button->LocalPosition();
  if (guide->Parent() != button->Parent() && guide->Parent() != nullptr) {
    const engine::Vec2 from = guide->Parent()->WorldPosition();
    const engine::Vec2 to = button->WorldPosition();
    target = {to.x - from.x, to.y - from.y, 0};
  }
  engine::tween::MoveTo(*guide, target, kShrinkSeconds);
  engine::NodeRef panel = GetNode().GetRef();
  engine::tween::ScaleTo(*guide, kShrinkScale, kShrinkSeconds).OnComplete([panel] {
    if (engine::Node* node = panel.get()) node->SetActive(false);
  });
}

}  // namespace baize

namespace baize::Utility {

namespace {
constexpr float kTapHereSize = 34;
// From the ring's centre to the pulsing word under it, clear of the bar's title.
constexpr engine::Vec3 kTapHereOffset{64, -96, 0};
double Number(const engine::Value& value) {
  const auto* number = std::get_if<double>(&value);
  return number != nullptr ? *number : 0;
}

// Where the look has laid the bar's menu button out now. The bar stretches to the safe area and
// its row follows, so the place is read from the look rather than from where the part began.
std::optional<engine::Vec2> MenuButtonOnCanvas(engine::World& world) {
  engine::Node* menu = world.LayerRoot(engine::Layer::GameUi).Find("menu");
  engine::Node* bar = menu != nullptr ? menu->Parent() : nullptr;
  if (bar == nullptr) return std::nullopt;
  const engine::Vec2 centre = bar->WorldPosition();
  // A template's node has no size of its own: the bar's is what its look draws.
  const engine::Vec2 size = bar->ContentSize();
  const double x = Number(menu->Property("x")) + Number(menu->Property("width")) / 2;
  const double y = Number(menu->Property("y")) + Number(menu->Property("height")) / 2;
  return engine::Vec2{centre.x - size.x / 2 + static_cast<float>(x), centre.y + size.y / 2 - static_cast<float>(y)};
}

}  // namespace

void ShowMoreGameGuide() {
  engine::World& world = engine::World::Current();
  engine::Node& panel = CreateInstance(ResourceDefine::MORE_GAME_GUIDE_PATH, GameSetting::FUNCTION_CANVAS_NAME, true);
  panel.AddComponent<MoreGameGuidePanel>();
  // The note points at the scene's own menu button, wherever the bar holds it on this screen.
  if (engine::Node* marker = panel.Find("panelMoreGameButton")) {
    if (std::optional<engine::Vec2> at = MenuButtonOnCanvas(world)) marker->SetWorldPosition(*at);
  }
  if (engine::Node* marker = panel.Find("panelMoreGameButton")) {
    engine::LabelVisual tap;
    tap.text = world.Texts().Get("guide.tapHere");
    tap.face = engine::FontFace::Title;
    tap.bold = true;
    tap.fontSize = kTapHereSize;
    engine::Node& label = engine::Node::Create(*marker, "tapHere", tap);
    label.SetLocalPosition(kTapHereOffset);
    label.AddComponent<MoreGameEffect>();
  }
  ShowOverlay(panel);
  MyPlayerDataSaver::SetLong(PlayerPrefKey::LastTimeShowMoreGame, VietnamNowTicks());
}

}  // namespace baize::Utility

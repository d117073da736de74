/*
 * Counts calls of IncreaseCounter and opens a rating panel from RequestShow once the count is high
 * enough and the last request is long enough ago. Both work on one State in the world, loaded from
 * the saved player data on first use. Confirming sets didRate, after which neither method does
 * anything more.
 */
#include "online/rate_panel.h"

#include <limits>

#include "engine/widgets.h"
#include "engine/world.h"
#include "online/anal_manager.h"
#include "shell/app_clock.h"
#include "shell/app_links.h"
#include "shell/my_player_data_saver.h"
#include "shell/on_demand_panel.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

namespace Key = PlayerPrefKey;

RatePanel::State& MutableState() { return engine::World::Current().Singleton<RatePanel::State>(); }

// A part that has no Button gets no handler.
void OnTap(engine::Node& root, std::string_view part, std::function<void()> action) {
  if (auto* button = Utility::TemplatePart(root, part, Utility::PartKind::Button).GetComponent<engine::Button>()) {
    button->AddOnClick([action = std::move(action)] {
      SoundManager::PlayButtonTapSound();
      action();
    });
  }
}

}  // namespace

const RatePanel::State& RatePanel::GetState() { return MutableState(); }

RatePanel& RatePanel::GetInstance() { return OnDemandPanel<RatePanel>::Get(ResourceDefine::RATE_PANEL_PREFAB_PATH); }

void RatePanel::Awake() {
  OnTap(GetNode(), "confirm", [this] { OnClickRate(); });
  OnTap(GetNode(), "cancel", [this] { OnClickLater(); });
}

void RatePanel::Init() {
  State& state = MutableState();
  state.isInited = true;
  state.countRequest = MyPlayerDataSaver::GetInt(Key::CountRequestShowRatePanel, 0);
  state.lastTimeRequest = MyPlayerDataSaver::GetLong(Key::LastTimeShowRatePanel, kDefaultLastTime);
  // Only a stored 1 counts as rated; a missing key or another number gives false.
  state.didRate = MyPlayerDataSaver::GetInt(Key::DidRate, 0) == 1;
}

void RatePanel::IncreaseCounter() {
  State& state = MutableState();
  if (!state.isInited) Init();
  // A stored count can be anything; at its top it stays there (it only has to pass a threshold).
  if (!state.didRate && state.countRequest < std::numeric_limits<int>::max()) ++state.countRequest;
}

void RatePanel::RequestShow() {
  State& state = MutableState();
  if (!state.isInited) Init();
  if (state.didRate || state.countRequest < kRoundsBeforeShow) return;
  const int64_t now = Utility::VietnamNowTicks();
  // The count is kept here, so the first request after the quiet time can open the panel without
  // counting anew. A gap of exactly kQuietTicks still waits.
  if (now - state.lastTimeRequest <= kQuietTicks) return;
  // Both are reset before the panel opens, so however the player answers, the next panel needs a
  // new count and a new quiet time.
  state.countRequest = 0;
  state.lastTimeRequest = now;
  SaveData();
  GetInstance().Show();
}

// Writes the whole state, so Init has to run first or defaults would replace the stored values;
// RequestShow sees to that before it opens the panel.
void RatePanel::SaveData() {
  const State& state = MutableState();
  MyPlayerDataSaver::SetInt(Key::CountRequestShowRatePanel, state.countRequest);
  MyPlayerDataSaver::SetLong(Key::LastTimeShowRatePanel, state.lastTimeRequest);
  MyPlayerDataSaver::SetInt(Key::DidRate, state.didRate ? 1 : 0);
}

void RatePanel::Show() {
  GetNode().SetAsLastSibling();
  Utility::ShowOverlay(GetNode());
  AnalManager::GetInstance().LogShowRatePanel();
}

void RatePanel::Hide() { Utility::HideOverlay(GetNode()); }

// didRate stays false, so the panel can come again.
void RatePanel::OnClickLater() {
  Hide();
  AnalManager::GetInstance().LogClickRefuseRatePanel();
}

void RatePanel::OnClickRate() {
  // Set and saved before RequestRate, so the answer is recorded whatever that call does.
  MutableState().didRate = true;
  SaveData();
  Utility::RequestRate();
  Hide();
  AnalManager::GetInstance().LogClickRatePanel();
}

}  // namespace baize

/*
 * Builds and drives a notice that names a game and offers its store page. Show makes the panel
 * from a prefab, attaches the component, and fills it before the overlay appears. Either button
 * first disables both and ends by hiding the overlay; confirm alone opens the stored address.
 */
#include "app/isolate_change_log.h"

#include "engine/rich_text.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/overlay_popup.h"
#include "shell/popup_maker.h"
#include "shell/resource_define.h"
#include "shell/sound_manager.h"

namespace baize::app {

void IsolateChangeLog::Awake() {
  engine::Node& panel = GetNode();
  if (auto* ok = panel.Require("confirm").GetComponent<engine::Button>()) ok->AddOnClick([this] { OnClickOK(); });
  if (auto* cancel = panel.Require("cancel").GetComponent<engine::Button>()) {
    cancel->AddOnClick([this] { OnClickCancel(); });
  }
}

IsolateChangeLog& IsolateChangeLog::Show(const std::string& gameName, const std::string& storeUrl) {
  engine::Node& panel =
      Utility::CreateInstance(ResourceDefine::ISOLATE_CHANGE_LOG_PREFAB_PATH, GameSetting::FUNCTION_CANVAS_NAME, true);
  auto& notice = panel.AddComponent<IsolateChangeLog>();
  // Must come before the overlay shows: storeUrl_ starts empty, and confirm opens whatever it
  // holds.
  notice.SetInfo(gameName, storeUrl);
  notice.SetButtonsEnabled(true);
  Utility::ShowOverlay(panel);
  return notice;
}

std::string IsolateChangeLog::NoticeText(const std::string& gameName) {
  // The label is rich text, so the name is escaped: a tag inside it would otherwise be read as
  // markup and upset the bold, size and colour around it.
  return "We've just release a new casino game:<b><size=55><color=#ffa500ff>\n" + engine::EscapeRichText(gameName) +
         "\n</color></size></b>Please be sure to check it out";
}

void IsolateChangeLog::SetInfo(const std::string& gameName, std::string storeUrl) {
  storeUrl_ = std::move(storeUrl);
  engine::Node& text = GetNode().Require("text");
  engine::LabelVisual label;
  // Starts from the label the node already shows, so its font and other settings survive; a node
  // with another kind of visual gets a default label.
  if (const auto* shown = std::get_if<engine::LabelVisual>(&text.GetVisual())) label = *shown;
  label.rich = true;
  label.text = NoticeText(gameName);
  text.SetVisual(label);
  // No size of the node's own: the text grows to its lines and the frame with it.
  text.SetSize({0, 0});
}

void IsolateChangeLog::SetButtonsEnabled(bool enabled) {
  for (const char* name : {"confirm", "cancel"}) {
    if (auto* button = GetNode().Require(name).GetComponent<engine::Button>()) button->SetInteractable(enabled);
  }
}

void IsolateChangeLog::OnClickOK() {
  // Comes first, so that a second tap cannot open the page again while the overlay is going.
  SetButtonsEnabled(false);
  GetWorld().GetPlatform().OpenUrl(storeUrl_);
  Utility::HideOverlay(GetNode());
}

void IsolateChangeLog::OnClickCancel() {
  SoundManager::PlayButtonTapSound();
  SetButtonsEnabled(false);
  Utility::HideOverlay(GetNode());
}

}  // namespace baize::app

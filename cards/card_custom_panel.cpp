/*
 * Builds the chooser from its template and keeps its marks in step with the back name held by
 * UserController. Awake wires one entry per name in CardsSpriteHolder, and a click stores that
 * entry's name and marks the entries again. The panel holds no choice of its own, so the marks
 * follow the stored name.
 */
#include "cards/card_custom_panel.h"

#include "cards/cards_sprite_holder.h"
#include "engine/widgets.h"
#include "shell/game_setting.h"
#include "shell/overlay_popup.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"

namespace baize {

void CustomCardPanelScrollviewItem::Awake() {
  highlightImage_ = Utility::TemplatePart(GetNode(), "highlight", Utility::PartKind::Plain).GetRef();
  DoHighlight(false);
}

void CustomCardPanelScrollviewItem::DoHighlight(bool isHighlight) {
  if (engine::Node* mark = highlightImage_.get()) mark->SetActive(isHighlight);
}

bool CustomCardPanelScrollviewItem::IsHighlight() const {
  const engine::Node* mark = highlightImage_.get();
  return mark != nullptr && mark->ActiveSelf();
}

CardCustomPanel& CardCustomPanel::Open() {
  engine::Node& node = Utility::CreateInstance(kTemplatePath, GameSetting::FUNCTION_CANVAS_NAME, true);
  CardCustomPanel& panel = node.AddComponent<CardCustomPanel>();
  // The component has to exist before it is shown, because SetData walks the list that Awake
  // fills.
  panel.OnClickShowPanel();
  return panel;
}

void CardCustomPanel::Awake() {
  engine::Node& root = GetNode();
  const auto names = CardsSpriteHolder::CardBackNames();
  for (size_t i = 0; i < names.size(); ++i) {
    // The index ties names to template parts: the first name goes to "back0", the second to
    // "back1". Reordering the names therefore moves the backs among the buttons.
    engine::Node& entry = Utility::TemplatePart(root, "back" + std::to_string(i), Utility::PartKind::Button);
    auto& item = entry.AddComponent<CustomCardPanelScrollviewItem>();
    item.CardBackItemName = std::string(names[i]);
    listItem_.push_back(&item);
    if (auto* button = entry.GetComponent<engine::Button>()) {
      button->AddOnClick([this, &item] {
        SoundManager::PlayButtonTapSound();
        OnClickScrollViewItem(item);
      });
    }
  }
  if (auto* close = Utility::TemplatePart(root, "confirm", Utility::PartKind::Button).GetComponent<engine::Button>()) {
    close->AddOnClick([this] {
      SoundManager::PlayButtonTapSound();
      // The node is destroyed after the overlay has hidden, and ref covers the case that it is
      // gone by then.
      Utility::HideOverlay(GetNode(), [ref = GetNode().GetRef()]() mutable {
        if (ref) ref->Destroy();
      });
    });
  }
}

void CardCustomPanel::OnClickShowPanel() {
  Utility::ShowOverlay(GetNode());
  SetData();
}

void CardCustomPanel::SetData() {
  const std::string& chosen = UserController::GetInstance().CustomCardBackName();
  // A stored name that matches no entry leaves them all unmarked.
  for (CustomCardPanelScrollviewItem* item : listItem_) item->DoHighlight(item->CardBackItemName == chosen);
}

void CardCustomPanel::OnClickScrollViewItem(const CustomCardPanelScrollviewItem& item) {
  // The name must be stored before SetData, which reads it back to place the mark.
  UserController::GetInstance().CustomCardBackName(item.CardBackItemName);
  SetData();
}

}  // namespace baize

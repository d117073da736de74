/*
 * Fills one game's statistics page from the StatPage description of that game. SetData remembers
 * the game, sets the title and reset button, fills the pooled rows and scrolls to the top.
 * OnClickReset clears the reporter and runs SetData again. The row pool is built in Awake, so
 * Awake has to run before SetData.
 */
#include "stats/stat_panel_isolate_controller.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/sound_manager.h"
#include "stats/stat_controller.h"
#include "stats/stat_hooks.h"
#include "stats/stat_info_item.h"
#include "stats/stat_page_view.h"

namespace baize {

void StatPanelIsolateController::Awake() {
  engine::Node& view = GetNode();
  rows_ = NodePool(view.Require("rowScroll").Require("content"), StatInfoItem::kTemplate);
  if (auto* button = view.Require("statReset").GetComponent<engine::Button>()) {
    button->AddOnClick([this] { OnClickReset(); });
  }
}

void StatPanelIsolateController::SetData(GameType type) {
  engine::Node& view = GetNode();
  myGameType_ = type;
  std::optional<StatPage::Page> page = StatPage::IsolatePage(type);
  view.Require("statReset").SetActive(page && page->canReset);
  // A game without a page still gets its name as title, and rows left from an earlier game are
  // hidden.
  if (!page) {
    rows_.HideAll();
    view.SetProperty("title", std::string(Utility::GetGameNameFromGameType(type)));
    return;
  }
  view.SetProperty("title", page->title);
  StatPage::ShowRows(rows_, *page, kRowWidth);
  if (!page->analytics.empty()) StatHooks::LogStatPanel(page->analytics);
  auto* scroll = view.Require("rowScroll").GetComponent<engine::ScrollView>();
  if (scroll == nullptr) return;
  scroll->SetNormalizedPosition(1);
  if (!page->scrollBar) return;
  engine::NodeRef ref = view.GetRef();
  GetWorld().Delays().After(kScrollDelay, view, [ref, scroll] {
    // The delay and the tween can outlive the node, so ref is tested before the raw scroll pointer
    // is used.
    if (!ref) return;
    engine::tween::Value(*ref, scroll->NormalizedPosition(), 1, kScrollSeconds, [ref, scroll](float position) {
      if (ref) scroll->SetNormalizedPosition(position);
    });
  });
}

void StatPanelIsolateController::OnClickReset() {
  // SetData only hides the button; this public method needs its own check.
  if (myGameType_ != GameType::BLACKJACK && myGameType_ != GameType::SPANISH21) return;
  SoundManager::PlayButtonTapSound();
  StatController::GetReporter(myGameType_)->Reset();
  SetData(myGameType_);  // the rows show the cleared figures at once
}

}  // namespace baize

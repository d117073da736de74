// ChangeGAmePanelGameIcon: one game's tile in a menu. In the collection's menu a tap opens that
// game's table once the menu has faded out, and does nothing on the table being played; a
// promoted game of the single-game menu opens its store page instead.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/node.h"
#include "shell/game_type.h"

namespace baize::app {

class ChangeGamePanelNewGameEffect;

class ChangeGAmePanelGameIcon : public engine::Component {
 public:
  // The type of an entry that opens another maker's edition: no game of this build.
  static constexpr GameType kPromotedGame = static_cast<GameType>(33);

  // A game of the collection; isCurrent: its table is the one open now.
  ChangeGAmePanelGameIcon(GameType myGameType, bool isCurrent) : myGameType_(myGameType), isCurrent_(isCurrent) {}

  // The menu shows and hides this tile's light itself; otherwise it runs from the tile's start.
  void LeaveMarkerToMenu() { markerByMenu_ = true; }

  GameType MyGameType() const { return myGameType_; }
  bool IsCurrent() const { return isCurrent_; }
  ChangeGamePanelNewGameEffect* NewGameEffect() const;

  // Fills a promoted entry from stored item `id`; false when the item is not stored whole.
  bool InitInfo(int id);
  void OnClick();
  void OnClickIsolate();
  void SetActiveAdsImage(bool isActive);
  const std::string& StoreUrl() const { return storeUrl_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  GameType myGameType_;
  bool isCurrent_;
  bool markerByMenu_ = false;
  std::string storeUrl_;
};

}  // namespace baize::app

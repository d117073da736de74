// ChangeGamePanelIsolate: a single-game edition's menu in place of the game menu: the game's
// statistics page, the rate and contact buttons, and the maker's other games, kept in the store
// and renewed from the cloud at most every three days, with their pictures kept on the device.
// It also announces a new game of the maker once the cloud names one.
//
// What the cloud fails to answer changes nothing that is kept, and nothing is announced from it.
// The three-day stamp is set only by a run that read the cloud's list version.
//
// It sits on a holder that stays active while its view, a child named "view", is hidden, so
// that its routines run whether the menu is open or not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "shell/game_type.h"

namespace baize::app {

class ChangeGAmePanelGameIcon;

// The statistics page of one game, which the statistics layer connects.
class StatPage {
 public:
  virtual ~StatPage() = default;
  virtual void Fill(engine::Node& page, GameType game) = 0;
};

class ChangeGamePanelIsolate : public engine::Component {
 public:
  static constexpr double kFirstScrollSeconds = 0.25;
  static constexpr double kVersionPoll = 1;
  static constexpr double kItemPoll = 0.2;
  static constexpr double kRatePoll = 0.1;
  static constexpr double kAfterVersionRead = 0.1;
  static constexpr double kFirstInstallWait = 60;
  static constexpr double kBetweenEntries = 0.2;
  static constexpr double kRateButtonDelay = 0.5;
  static constexpr size_t kFewestShown = 3;
  // A promoted game that names no picture of its own gets this one.
  static constexpr const char* kDefaultIconUrl = "https://baize.app/promo/default-icon.png";

  static ChangeGamePanelIsolate* Instance();
  static void SetStatPage(StatPage* page);
  // Whether the menu fills a statistics page for the game; for the others the page is left as
  // it stands.
  static bool HasStatPage(GameType gameType);
  // The game's segment in the cloud tree; 0 stands for the game open now.
  static std::string GetGameNameInServer(GameType gameType);

  // showButton: the top bar's button that opens this menu, if there is one.
  explicit ChangeGamePanelIsolate(engine::Node* showButton);

  void OnClickShow();
  void OnClickHide();
  void OnClickGameIcon();
  void OnClickRate();
  void OnClickContact();

  engine::Routine InitListGameInfo();
  engine::Routine CheckNewGame();
  engine::Routine TriggerRateButton();

  engine::Node& View() const { return *view_; }
  const std::vector<ChangeGAmePanelGameIcon*>& ListGameIcon() const { return listGameIcon_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Downloads items `from` to `to`; the highest item now held whole.
  engine::Routine DownloadItems(int from, int to, std::shared_ptr<int> held);
  void ClearList();
  void ResetStoredList();

  engine::NodeRef showButton_;
  engine::NodeRef view_;
  engine::NodeRef container_;
  engine::NodeRef rateButton_;
  std::vector<ChangeGAmePanelGameIcon*> listGameIcon_;
  bool isFirstStart_ = true;
};

}  // namespace baize::app

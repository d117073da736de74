// BaseGameScene: the base of every table, the scene component that drives one.
//
// It runs the common start of a table scene (money rules, session log, the common bus listeners,
// the cloud checks, the bankroll option), keeps the last bets and the round count when a round
// starts, turns the speed setting into the factor of every wait, books and then shows the poker
// jackpot, offers the higher hand and adds the daily slot tickets. The table says which stakes lie
// on the felt not yet debited, and hears when the bankroll changes from outside (a refill, the
// bankroll panel, a slot spin). Money panel, chip tray, chip view, jackpot panel, speed panel and
// server are each optional. A table sets them in Awake; its own start follows the common one.
// Widgets that follow the speed, and widgets a hand leaves behind, are registered once where the
// table gets them (FollowSpeed, ResetEachHand): ApplySpeed and ResetHandWidgets reach them all.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/messenger.h"
#include "engine/widgets.h"
#include "shell/money.h"
#include "shell/ui_hooks.h"
#include "tablekit/base_game_server.h"
#include "tablekit/jackpot_panel.h"
#include "tablekit/table_widgets.h"

namespace baize {

class BaseGameScene : public engine::Component, public GameSpeedSource {
 public:
  // The table of the open scene: the last one started, while it lives.
  static BaseGameScene* Instance();

  void SetController(BaseGameServer* server, JackpotChips* chipController, JackpotPanel* jackPotPanel);
  void SetUserMoneyPanel(MoneyPanel* panel) { userMoneyPanel_ = panel; }
  void SetChipBetPanel(ChipTray* panel) { chipBetPanel_ = panel; }
  void SetSpeedPanel(SpeedPanel* panel) { speedPanel_ = panel; }

  // 1 without a speed panel; otherwise 1.6, 1.3, 1.0, 0.7, 0.4 for levels 0..4 (and on by 0.3 a
  // level): a lower level is a slower table.
  float GetGameSpeed() const override;
  float Speed() const { return speed_; }
  // Reads the factor of every wait from the speed setting.
  void UpdateSpeed() { speed_ = GetGameSpeed(); }
  // After the speed setting changed: the factor read again and passed to every widget that follows it.
  void ApplySpeed();
  // A named duration of the table, at its speed.
  engine::WaitAwaiter Wait(double seconds) const { return engine::Seconds(seconds * speed_); }

  // The bankroll as the player sees it and can bet it: less the stakes on the felt that are not
  // debited yet, and less a jackpot that is booked but not shown yet.
  Money GetAvailableMoney() const;

  // When a round's cards start to be dealt: counts the round and keeps each bet above 0 as the
  // last bet of its slot (the first four), then writes the store.
  void InitStartGame(std::span<const Money> bets);
  int SessionRoundCount() const { return sessionRoundCount_; }
  // At the end of each round, once its chips are booked and shown; also tells the bus "RoundEnded".
  void RequestShowRatePanel(bool didWin);
  // Tells the bus "RoundEnded" alone, for a round whose end offers no rating.
  void AnnounceRoundEnd();
  // The money panel, for those that hold the table to its books.
  const MoneyPanel* GetMoneyPanel() const { return userMoneyPanel_; }
  // The speed setting, absent at a table without one.
  const SpeedPanel* GetSpeedPanel() const { return speedPanel_; }

  // A table action on a button: a tap runs it once, and then no bound button takes a tap until
  // the table is ready again.
  void AddAction(engine::Button& button, std::function<void()> action);
  void SetReady();
  bool IsReady() const { return ready_; }

  struct PokerJackpotWin {
    PokerJackpotType type = PokerJackpotType::None;
    Money win;
    std::string message;
  };
  // Books the jackpot of the hand the server has just decided, when its answer arrives: reads
  // prize and message from the jackpot panel, credits the bankroll and takes the prize out of the
  // pot, all at once. Nothing without a server or panel, or for None.
  PokerJackpotWin WinJackpotPoker();
  // Shows a booked win: its message until the player taps it, the chips laid out and sent to the
  // player, and last the money panel counting up by it, which until then leaves it out. Closing
  // the table meanwhile loses nothing.
  engine::Routine AnimWinJackpotPoker(PokerJackpotWin win);
  // The chip time and the extra wait of a jackpot win's show, in seconds at speed 1.
  struct JackpotShowTimes {
    double chipTime;
    double extraWait;
  };
  static JackpotShowTimes GetJackpotShowTimes(PokerJackpotType type, const Money& win);

  // Offers one more card when the hand could still beat a straight.
  engine::Routine ShowCanHaveHigherHandPanel(std::vector<int> listCard, std::vector<int> listCardLeft,
                                             BaseGameServer* server);

  // The common listeners; a second call before RemoveCommonListeners does nothing.
  void AddCommonListeners();
  // Logs the session's end and removes them; the table's end does it.
  void RemoveCommonListeners();

  // Chips for opening the newest game, once per app version.
  void CheckPlayNewGame();
  // Whether the collection shows its Ultimate Poker entries (from the cloud, once a run).
  bool ShowUltimateAio() const { return showUltimateAio_; }

 protected:
  void Start() final;
  void OnDestroyed() final;

  // The table's own start, after the common one.
  virtual void OnTableStart() {}
  // The table's own end, before the common one, while the table is still whole: the place to
  // store its last bets as it closes.
  virtual void OnTableEnd() {}
  // Registers, once, widgets whose animations follow the speed; absent ones are skipped.
  template <class... W>
  void FollowSpeed(W*... widgets) {
    (AddWidget(speedWidgets_, widgets, static_cast<SpeedWidget*>(widgets)), ...);
  }
  // Registers, once, widgets a hand leaves behind; absent ones are skipped.
  template <class... W>
  void ResetEachHand(W*... widgets) {
    (AddWidget(handWidgets_, widgets, static_cast<HandWidget*>(widgets)), ...);
  }
  // Puts every widget a hand leaves behind back to rest, in the order registered.
  void ResetHandWidgets();

  // The stakes on the felt that the server has not taken from the bankroll yet.
  virtual Money GetPendingStakes() const { return 0; }
  // The bankroll changed from outside; the base has refreshed the money panel and chip tray.
  virtual void OnBankrollChangedFromOutside() {}
  // The player accepted the higher-hand offer.
  virtual void OnSuccessWatchAdsHigherHandRankPanel() {}
  // Shows GetAvailableMoney on the money panel.
  virtual void OnUserMoneyChange();
  virtual void OnClickGameRulePanel() {}

  BaseGameServer* server_ = nullptr;
  JackpotChips* chipController_ = nullptr;
  JackpotPanel* jackPotPanel_ = nullptr;
  MoneyPanel* userMoneyPanel_ = nullptr;
  ChipTray* chipBetPanel_ = nullptr;
  SpeedPanel* speedPanel_ = nullptr;
  float speed_ = 1;

 private:
  void OnChangeBankroll();
  void HigherHandRankPanelWatchResult(bool accepted);
  void OnSlotMachineFinishCountReceiveTicket();
  engine::Routine ConfigCheck();
  engine::Routine CheckConfigVersion();
  engine::Routine CheckUltimateAio();
  engine::Routine CheckAdNetwork();
  engine::Routine CheckAdReward();
  engine::Routine BankrollOptionStep();

  template <class Widget>
  struct Registered {
    engine::Ref<engine::Component> alive;  // a widget whose node has gone is passed over
    Widget* widget;
  };
  template <class Widget>
  static void AddWidget(std::vector<Registered<Widget>>& list, engine::Component* component, Widget* widget) {
    if (component != nullptr) list.push_back({engine::MakeRef(*component), widget});
  }

  // Books a jackpot as not yet shown until released, by hand or when its show's routine ends or is stopped.
  class UnshownJackpotHold;

  struct CommonListener {
    std::string_view name;
    engine::Messenger::ListenerId id;
  };
  std::vector<CommonListener> commonListeners_;
  std::vector<engine::Ref<engine::Button>> actions_;
  std::vector<Registered<SpeedWidget>> speedWidgets_;
  std::vector<Registered<HandWidget>> handWidgets_;
  Money unshownJackpot_;
  int sessionRoundCount_ = 0;
  bool showUltimateAio_ = false;
  bool ready_ = true;
};

}  // namespace baize

// HiLoSceneController: the Hi-Lo table. The ante is bet between rounds by the house flow (chips,
// clear, last bet, deal); the server takes it at the deal and turns the up card. Each guess is the
// server's at once; the table shows the answer: the cards of the up card's rank discarded, the
// deciding card, the direction it came, the win arriving as chips and the running stake, the
// streak, and the factors of the next up card. A collect is credited by the server and held back
// from the money panel until its chips reach the player, so leaving at any moment loses nothing
// booked; leaving at a pending guess or collect forfeits the stake on the felt.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "games/baccarat_war/hi_lo/hi_lo_server.h"
#include "games/baccarat_war/own_felt_table.h"
#include "tablekit/house_table_scene.h"

namespace baize {

class GameResultPanel;
class HiLoCardView;
class HiLoChipView;
class RichTextLabelItem;
class UserMoneyPanel;

struct HiLoWidgets {
  static constexpr int kFactorRows = 11;  // two to queen
  HiLoCardView* cards = nullptr;
  HiLoChipView* chips = nullptr;
  GameResultPanel* result = nullptr;
  RichTextLabelItem* higherWord = nullptr;  // "Higher", typed in when the answer came higher
  RichTextLabelItem* lowerWord = nullptr;   // "Lower"
  UserMoneyPanel* ante = nullptr;           // the ante while it is bet; the running stake shows in a round
  UserMoneyPanel* stake = nullptr;
  engine::Node* streak = nullptr;
  engine::Node* bestStreak = nullptr;
  engine::Node* factorHigh = nullptr;
  engine::Node* factorLow = nullptr;
  std::array<engine::Node*, kFactorRows> rows = {};
  engine::Button* higher = nullptr;
  engine::Button* lower = nullptr;
  engine::Button* collect = nullptr;
};

class HiLoSceneController final : public OwnFeltTable<HouseTableScene, HiLoSceneController, HiLoServer, HiLoWidgets>,
                                  public HiLoListener {
 public:
  static constexpr const char* kTemplate = "tables/HiLo";
  static constexpr float kCardScale = 1.3F;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kAnswerSeen = 0.64;
  static constexpr double kHighWordShown = 1.17;
  static constexpr double kWinLaid = 0.5;
  static constexpr double kUpCardGone = 0.45;
  static constexpr double kCardMoved = 0.45;
  static constexpr double kReplacedGone = 0.45;
  static constexpr double kNextDealt = 0.5;
  static constexpr double kLossTurned = 0.75;
  static constexpr double kLossWord = 0.77;
  static constexpr double kLossLit = 2.5;
  static constexpr double kCollectShown = 2.15;
  static constexpr float kWinBannerDelay = 1;
  // How fast the direction that came is typed in, against the table's speed.
  static constexpr float kHigherTyping = 0.75F;
  static constexpr float kLowerTyping = 0.45F;
  // The direction that came blinks on its button, in fixed seconds.
  static constexpr float kBlink = 0.13F;
  static constexpr int kBlinks = 15;
  static constexpr float kChosenAlpha = 0.98F;
  static constexpr float kOtherAlpha = 0.35F;

  HiLoSceneController();

  int CurrentStreak() const { return currentStreak_; }

  void OnClickHiLo(bool high);
  void OnClickCollect();

 protected:
  void OnTableEnd() override;

  void RequestDeal(std::span<const Money> stakes) override;
  bool StoresSideBets() const override { return false; }
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;
  void HideButtons() override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void ResetTableWidgets() override;
  void ResetRoundWidgets() override;

  void OnResponse(HiLoDealResponse response) override;
  void OnResponse(HiLoWinResponse response) override;
  void OnResponse(HiLoLoseResponse response) override;
  void OnResponse(HiLoCollectResponse response) override;

 private:
  void BuildWidgets() override;

  engine::Routine AnimStartGame(HiLoDealResponse deal);
  engine::Routine AnimWinBet(HiLoWinResponse win);
  engine::Routine AnimLoseGame(HiLoLoseResponse lose);
  engine::Routine AnimCollect(HiLoCollectResponse collect);
  engine::Routine AnimEndGame(bool collected);

  // Higher and lower shown, taking taps as active says; collect too when offered.
  void SetInGameButtonActive(bool active, bool showCollect);
  // The guess made: the chosen direction stands out, neither takes taps, collect goes.
  void SetHighLowButtonAlpha(bool high);
  void Blink(engine::Button* button);
  void ShowFactors();
  void DismissFactors();
  void ResetFactorHighlight();
  // The direction the answer came, typed in on its own word.
  void ShowWord(bool high);
  void DismissWords();
  void ShowAntePanel(bool shown);
  void ShowStreaks();
  void DismissRoundPanels();

  int currentStreak_ = 0;
  // From the deal to the round's end the ante panel stays down, whatever refreshes the stakes.
  bool anteShown_ = true;
  // A blink still running when the buttons next show would override their alpha.
  engine::TweenRef blink_;
};

}  // namespace baize

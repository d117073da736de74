// ThreeCardBlackjackSceneController: the Three Card Blackjack table. The betting between hands is
// the house flow: an ante, then the Ace Plus bet asked (its "no" deals at once), no rebet, no fee,
// and only the ante stored as the last bet. The server books every stake and win when it decides;
// the table plays its answers back: the deal and the Ace Plus (paid at the deal, only revealed
// here), the hand's value, Play (through the flow's bankroll test) or Fold, and the dealer's
// hand, qualification and result. The balance holds each booked win back until its step shows
// it, so closing the table at any moment loses nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/blackjack/three_card_blackjack/three_card_blackjack_server.h"
#include "tablekit/house_table_scene.h"
#include "tablekit/owning_table.h"

namespace baize {

class BaseMiscController;
class BlackjackCardView;
class BlackjackChipView;
class BlackjackPayoutPanel;
class GameResultPanel;
class HandRankItem;
class RichTextLabelItem;
class SpriteCard;

// The widgets of the table, made in Awake.
struct ThreeCardBlackjackWidgets {
  BlackjackCardView* cards = nullptr;
  BlackjackChipView* chips = nullptr;
  BaseMiscController* misc = nullptr;
  BlackjackPayoutPanel* payTable = nullptr;
  HandRankItem* userHand = nullptr;
  HandRankItem* dealerHand = nullptr;
  RichTextLabelItem* qualifiedText = nullptr;
  GameResultPanel* result = nullptr;
  engine::Button* play = nullptr;
  engine::Button* fold = nullptr;
  const engine::Node* playTrans = nullptr;  // where the trail marks the play bet
};

class ThreeCardBlackjackSceneController final : public OwningTable<HouseTableScene, ThreeCardBlackjackSceneController,
                                                                   ThreeCardBlackjackServer, ThreeCardBlackjackWidgets>,
                                                public ThreeCardBlackjackListener {
 public:
  static constexpr int kAnteSpot = 0;
  static constexpr int kPlaySpot = 1;
  static constexpr int kAcePlusSpot = 7;     // the chip view's first side spot
  static constexpr size_t kAcePlusPays = 0;  // the pay table's section
  static constexpr int kPooledCards = 12;
  static constexpr int kPooledChips = 96;
  static constexpr const char* kNoAces = "No Aces";
  static constexpr const char* kNotQualified = "Dealer not qualified";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kAcePlusLead = 0.5;
  static constexpr double kDealt = 2.5;  // from the deal's start, its cards' flights included
  static constexpr double kAcePlusLit = 0.5;
  static constexpr double kAcePlusNamed = 2;
  static constexpr double kStep = 1;
  static constexpr double kAcePlusPanel = 3;
  static constexpr double kBestLit = 0.75;
  static constexpr double kHandNamed = 0.5;
  static constexpr double kDealerTurned = 1.95;
  static constexpr double kDealerLit = 0.95;
  static constexpr double kDealerNamed = 1.3;
  static constexpr double kTiePause = 1.35;
  static constexpr double kChipsSettle = 0.6;    // a lost stake's flight and a breath, before any win
  static constexpr double kLinePaid = 0.15;      // between a line's win stack and the next step
  static constexpr double kAnteSettled = 0.285;  // plain seconds
  static constexpr double kPlaySettled = 0.57;   // plain seconds
  static constexpr float kWinBannerDelay = 2;
  static constexpr double kResultShown = 2;
  static constexpr double kClearing = 0.2;
  // The notice's typing pace, against the label's own.
  static constexpr float kNoticeTyping = 2;
  // The betting's own pauses before the buttons come back.
  static constexpr double kAfterClear = 1;
  static constexpr double kAfterLastBet = 0.5;

  ThreeCardBlackjackSceneController();

  // The table's decisions, as its buttons call them.
  void OnClickPlay();
  void OnClickFold();

 protected:
  void Awake() override;
  void OnTableStart() override;

  void ResetTableWidgets() override;
  std::vector<Money> InitialRemembered() const override;
  void RequestDeal(std::span<const Money> stakes) override;
  void RequestFreeChips() override;
  void ResetRoundWidgets() override;
  bool StoresSideBets() const override { return false; }
  void HideButtons() override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;

  void OnResponse(ThreeCardBlackjackStartGameResponse response) override;
  void OnResponse(ThreeCardBlackjackEndGameResponse response) override;

 private:
  void BuildWidgets();
  void ShowDecision();

  engine::Routine AnimStartGame(ThreeCardBlackjackStartGameResponse deal);
  engine::Routine AnimAcePlus(const ThreeCardBlackjackStartGameResponse& deal);
  engine::Routine AnimEndGame(ThreeCardBlackjackEndGameResponse end);
  engine::Routine AnimSettle(const ThreeCardBlackjackEndGameResponse& end);

  Money acePlusWin_;  // the round's Ace Plus net win, for its biggest win
};

}  // namespace baize

// BaccaratGameController: the baccarat table. The player sets a wager on the slider (1 to a twelfth
// of the bankroll), may add the tie bet with the toggle, and deals. The server deals and settles
// the whole round in that request; the table holds back what it credited until the show has
// revealed it, so leaving mid-deal loses nothing. The show deals the cards one by one with each
// hand's running total; the draw option says how many are dealt without a tap on Draw: 0 only the
// first, then one a tap; 1 the first four, then a tap for each third card; 2 all of them. Taps
// during a pause each give one more card.
//
// Money: below 6 chips the table opens the not-enough-money offer for 6 and shows no wager until a
// refill; a deal whose stake the bankroll no longer covers opens the offer for that stake and
// keeps the controls.
#pragma once

#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/baccarat_war/baccarat/baccarat_server.h"
#include "games/baccarat_war/own_felt_table.h"
#include "games/baccarat_war/prewarmed_chip_view.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class GameResultPanel;
class HandRankItem;
class CentredRowCardView;
class WagerSlider;

struct BaccaratWidgets {
  CentredRowCardView* cards = nullptr;
  PrewarmedChipView* chips = nullptr;
  GameResultPanel* result = nullptr;
  HandRankItem* playerTotal = nullptr;
  HandRankItem* bankerTotal = nullptr;
  WagerSlider* wager = nullptr;  // on the panel of the slider with its caption and amount
  engine::Toggle* tieBet = nullptr;
  engine::Node* tieBlock = nullptr;
  std::vector<engine::Node*> tieWinPlaces;
  engine::Node* drawOptionLabel = nullptr;  // tapped, it opens the list
  engine::Node* drawOptionText = nullptr;
  engine::Node* drawOptionCaption = nullptr;  // the label's caption over the chosen option
  engine::Node* drawOptionList = nullptr;
  std::vector<engine::Node*> drawOptionItems;
  engine::Button* deal = nullptr;
  engine::Button* draw = nullptr;
};

class BaccaratGameController
    : public OwnFeltTable<RoundTableScene, BaccaratGameController, BaccaratServer, BaccaratWidgets>,
      public BaccaratListener {
 public:
  static constexpr const char* kTemplate = "tables/Baccarat";
  static constexpr const char* kPlayerSpot = "player";
  static constexpr const char* kTieSpot = "tie";
  static constexpr int kTieWinPlaces = 8;
  static constexpr int kLowestBankroll = 6;  // below it no wager is offered
  static constexpr int kWagerShare = 12;     // the wager's top: the bankroll / 12
  static constexpr int kDrawOptions = 3;
  static constexpr int kDefaultDrawOption = 1;

  // Pauses, seconds at speed 1 unless marked.
  static constexpr double kFirstStartPause = 0.2;  // fixed
  static constexpr double kChipsLaid = 0.5;
  static constexpr double kCreditPoll = 0.1;
  static constexpr double kAfterCardMove = 0.25;
  static constexpr double kTotalShown = 0.45;
  static constexpr double kBeforeSettle = 1;
  static constexpr double kTieStackGone = 0.5;
  static constexpr double kResultShown = 0.5;
  static constexpr double kWinStacksShown = 0.95;
  static constexpr double kChipsGone = 0.25;
  static constexpr double kCleared = 0.2;
  static constexpr double kAfterTieStacks = 0.5;  // after the last of a tie's nine stacks
  static constexpr double kRevealStep = 0.1;      // fixed, between two controls coming
  static constexpr float kWinBannerDelay = 2.5F;

  // The draw options: how many cards the deal gives before waiting for a tap on Draw.
  static int CreditsAtStart(int drawOption) { return drawOption == 1 ? 4 : drawOption == 2 ? 6 : 1; }

  BaccaratGameController();

  int DrawOption() const { return drawOption_; }
  bool InRound() const { return inRound_; }

  void OnClickDeal();
  // Each tap is one more card; the button takes the next tap at once.
  void OnClickDraw() {
    ++drawCommandCount_;
    SetReady();
  }
  void OnClickChangeDrawOption(int drawOption);

 protected:
  void FirstStart() override;
  void OnBankrollChangedFromOutside() override;
  void OnResponse(BaccaratDealResponse response) override;

 private:
  void BuildWidgets() override;
  void HideControls();
  // The wager controls for the bankroll now, or the offer of chips below the lowest.
  void ArmWager();
  engine::Routine AnimFirstStart();
  engine::Routine AnimRevealWager();
  engine::Routine AnimAddChipWin(const BaccaratDealResponse& deal);
  engine::Routine AnimRound(BaccaratDealResponse deal);
  engine::Routine AnimDealCard(std::vector<int> hand, size_t index, bool isPlayerCard);
  engine::Routine AnimEndGame(BaccaratDealResponse deal);

  int drawOption_ = kDefaultDrawOption;
  int drawCommandCount_ = 0;
  int playerRow_ = 0;
  int bankerRow_ = 0;
  bool inRound_ = false;
};

}  // namespace baize

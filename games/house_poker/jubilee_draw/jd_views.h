// The widgets of the Jubilee Draw table, each a thin configuration of a shared one: its cards
// (five on the board), its chips (ante, the flop bet as two stacks, turn, river, bonus, C5), the
// side-bet words, the bonus and C5 pay rows and the settings with the two side-bet switches.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cards/card_hand.h"
#include "games/house_poker/house_card_view.h"
#include "games/house_poker/house_class_pay_table.h"
#include "games/house_poker/jubilee_draw/poker_jd_server.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/payout_panel.h"
#include "tablekit/setting_panel.h"

namespace baize {

class CardViewController : public HouseCardView {
 public:
  static constexpr float kFlopGap = 0.2F;   // between the three flop cards
  static constexpr float kBoardGap = 0.3F;  // after each card when the whole board turns

  CardViewController() : HouseCardView(HouseCardLayout::JubileeDraw()) {}

  engine::Routine AnimFlopRound() { return TurnBoardCards(0, 3, kFlopGap, false); }
  void ShowTurnCard() { TurnBoard(3); }
  void ShowRiverCard() { TurnBoard(4); }
  // The board, then the dealer's two cards.
  engine::Routine ShowCardOnFold();
  engine::Routine ShowCommunityCard() { return TurnBoardCards(0, 5, kBoardGap, true); }
};

class ChipController : public HouseChipView {
 public:
  static constexpr const char* kAnte = "ante";
  static constexpr const char* kFlop0 = "flop0";
  static constexpr const char* kFlop1 = "flop1";
  static constexpr const char* kTurn = "turn";
  static constexpr const char* kRiver = "river";
  static constexpr const char* kBonus = "bonus";
  static constexpr const char* kC5 = "c5";
  // Chips the busiest hand can show at once: every stake and win stack, both side-bet rows of
  // win stacks and a jackpot over all its places.
  static constexpr size_t kBusiestHand = 240;

  // The flop bet lies as two halves side by side.
  void AddChipFlop(const Money& money);
  // The showdown's wins: ante, flop bet (split over its two stacks), turn, river.
  void AddChipWin(const std::vector<Money>& listWinMoney);
};

// The words of a won bonus bet, by its class and the two hole cards.
std::string BonusWinText(PokerDJBonusBetWinType type, const std::vector<int>& holeCards);

// The pay table of the two side bets: the bonus rows by class on top, the C5's poker rows below.
ClassPayRows BonusPays();
std::span<const PayoutRowText> C5Rows();

// The settings: the bonus and C5 switches beside the hint and cards-after-fold options.
class PokerJDSettingPanel : public BaseSettingShowHintPanel {
 public:
  PokerJDSettingPanel() : BaseSettingShowHintPanel({TableSwitch::ShowCardAfterFold}) {}

  void Init() override;
  void Show() override;
  bool EnableBonusBet() const { return enableBonusBet_; }
  bool EnableC5Bet() const { return enableC5Bet_; }
  void OnClickEnableBonusBet();
  void OnClickEnableC5Bet();

 protected:
  void BindParts() override;

 private:
  void Mark() const;

  bool enableBonusBet_ = true;
  bool enableC5Bet_ = true;
};

}  // namespace baize

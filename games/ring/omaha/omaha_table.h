// Builds the Omaha table under a scene's root: the felt and bars with the speed setting, the
// seats with four cards each, pots and cards of both layouts (five and seven seats), the raise
// panel with its pot buttons, the action bar with Restart, the high-low panel, the settings
// panel, the rules page, and the controller over them. OmahaWidgets is the Omaha table's view on
// those widgets: the board table's, with Omaha's own card marks, winner looks and timings, and the
// high-low panel, which steps aside while the raise panel is open.
#pragma once

#include "games/ring/omaha/omaha_poker_card_controller.h"
#include "games/ring/omaha/omaha_poker_high_low_panel.h"
#include "games/ring/omaha/omaha_settings.h"
#include "games/ring/omaha/omaha_table_view.h"
#include "games/ring/ring_board_widgets.h"
#include "games/ring/ring_table_parts.h"

namespace baize {

class OmahaWidgets final : public BoardWidgets<OmahaTableView, OmahaPokerGameSettingPanel> {
 public:
  // Seconds at speed 1: the highlight's gaps (the pause between is fixed) and a dealt card's
  // growth on landing.
  static constexpr float kDarkenGap = 0.1F;
  static constexpr float kLightPause = 0.3F;
  static constexpr float kLightGap = 0.14F;
  static constexpr float kArrivalGrow = 0.2F;
  static constexpr float kWinAvatarScale = 2.05F;
  static constexpr float kWinCardScale = 1.2F;

  OmahaWidgets(const RingTableParts<OmahaPokerCardController, OmahaPokerGameSettingPanel>& parts,
               OmahaPokerHighLowPanel& highLow)
      : BoardWidgets(parts), cards_(*parts.cards), highLow_(highLow) {}

  void ApplyTimes(const BoardTimings& times, float speed) override;
  void OpenRaisePanel(const Money& minimum, const Money& maximum, const Money& pot, const Money& stake,
                      const Money& userChips, bool potLimit) override {
    BoardWidgets::OpenRaisePanel(minimum, maximum, pot, stake, userChips, potLimit);
    highLow_.TriggerHide();
  }
  void ShowTurnButtonsAgain() override {
    BoardWidgets::ShowTurnButtonsAgain();
    highLow_.TriggerShow();
  }
  void HideButtons(bool immediately) override {
    BoardWidgets::HideButtons(immediately);
    highLow_.TriggerShow();
  }

  void ResetUsersCards() override { cards_.ResetHighLight(0); }
  void MarkUsersHigh(const std::vector<int>& ids) override { cards_.HighlightCard(0, ids, true); }
  void ShowUsersLow(const CardHand& low) override { highLow_.ShowListCardLow(low); }
  void ResetLowPanel() override { highLow_.Reset(); }
  void ResetWinners() override {
    Widgets().seats->ResetWinPlayer();
    Widgets().seats->DismissLowHand(0, true);
  }
  void ResetCardLooks() override { cards_.ResetHighlightCardPlayer(); }
  void ShowLowHand(int seat, const std::string& digits) override { Widgets().seats->ShowLowHandText(digits, seat); }

 private:
  OmahaPokerCardController& cards_;
  OmahaPokerHighLowPanel& highLow_;
};

}  // namespace baize

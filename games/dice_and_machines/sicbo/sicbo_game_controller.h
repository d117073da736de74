// SicboGameController: the Sic Bo table. The board's betting is the board tables' flow: 52 spots
// staked with the selected chip, double and delete modes, double-all, and the last bet merged
// spot by spot (seeded with 3 on the first fourteen spots of a fresh store). Every stake stays
// on the board until the roll, where the server takes them all and pays each winner; the table
// plays the answer back: the shaker shows the dice, the spots light as won or lost, lost chips go
// to the dealer, each win's chips fly in among its stake's and come back with them, and the total
// paid back rises over the board. The money panel holds that total back until it is shown, so
// leaving at any moment loses nothing. The board's chips lie loose over their spots
// (SicboChipController).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "games/dice_and_machines/board_family_table.h"
#include "games/dice_and_machines/sicbo/sicbo_chip_controller.h"
#include "games/dice_and_machines/sicbo/sicbo_server.h"

namespace baize {

class SicboDiceShaker;

// The widgets of the table, made from its template in Awake; the shaker at the first roll.
struct SicboWidgets {
  SicboDiceShaker* shaker = nullptr;
  engine::Node* winLabel = nullptr;
  engine::Node* winText = nullptr;
};

class SicboGameController
    : public BoardSceneTable<SicboGameController, SicboServer, SicboWidgets, SicboStartGameResponse> {
 public:
  static constexpr const char* kTemplate = "tables/Sicbo";
  static constexpr const char* kShakerTemplate = "tables/SicboShaker";
  static constexpr const char* kLastBetKey = "SicboLastBet";
  // Below this bankroll the table opens with the free-chips offer.
  static constexpr int kLeastBankroll = 14;
  // Chips made at the first start, as many as a busy round shows (stakes, wins and flights), so
  // that a board grown by the merged last bet needs no new ones in the middle of its show.
  static constexpr size_t kPrewarmedChips = 300;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kDeleteLock = SicboChipController::kClearSeconds / 2;  // in real time
  static constexpr float kButtonFade = 0.5F;  // each button's entrance, the next half of it later
  static constexpr double kRepeatSpread = 0.5;
  static constexpr int kSpreadFrom = 10;
  static constexpr double kWinLit = 0.45;
  static constexpr double kSpotLit = 0.345;
  static constexpr double kSpotDark = 0.125;
  static constexpr double kBeforeSweep = 1.5;
  static constexpr double kAfterSweep = 1;
  static constexpr double kWinLaid = 0.75;
  static constexpr double kAfterWins = 1.35;
  static constexpr double kWinBack = 0.15;
  static constexpr double kAfterBack = 0.3;
  static constexpr double kWinShown = 0.95;
  static constexpr double kSpotReset = 0.15;
  static constexpr double kShakerLeaves = 1;
  static constexpr float kChipsUnderMask = 0.35F;
  // The win label: it rises from below its rest, grows by its size's steps and fades.
  static constexpr float kWinRise = 58.25F;
  static constexpr float kWinLeft = 10.25F;
  static constexpr float kWinFadeIn = 0.5F;
  static constexpr float kWinFadeOutDelay = 1.45F;

  SicboGameController();

  SicboChipController& BoardChips() const { return *chips_; }
  // The last bet stored by spot, as the repeat places it.
  static std::vector<Money> StoredLastBet() { return StoredBoardBet(kLastBetKey, kSicboSpotCount); }
  // The win label's growth for a total paid back: 1, then 0.175 more above each of 1,444, 5,000,
  // 12,000 and 19,000.
  static float WinLabelGrowth(const Money& total);
  // A spot's amount as its label prints it.
  static std::string SpotAmountText(const Money& amount);

 protected:
  void BuildWidgets() override;
  void RequestStart(std::span<const Money> stakes) override;
  void ResetTableWidgets() override;
  void OnBettingOpened() override;
  std::unique_ptr<BetSpot> MakeSpot(BaseChipController& chips, engine::Node& place, int spot) override;
  void ClearAllChips() override;
  void OpenNextRound() override;
  engine::Routine PlayAnswer(SicboStartGameResponse result) override;

 private:
  SicboDiceShaker& Shaker();
  engine::Routine AnimWinMoney(Money total);

  SicboChipController* chips_ = nullptr;
  engine::Node* shakerPlace_ = nullptr;
  engine::Vec3 winRest_{};
};

}  // namespace baize

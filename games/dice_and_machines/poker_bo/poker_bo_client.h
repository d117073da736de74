// PokerBoClient: the PokerBo table. On the board table base, which takes the stakes on the nine
// spots (a last bet replaced by each deal, the delete mode behind the clear button, double-all,
// the lock while chips land, the deal refused when the bankroll no longer covers the board), it
// asks its server to deal, takes the jackpot fee after the deal, and plays the answer back: the
// five cards dealt and turned, the hand lit and named, the jackpot, the winning spots lit, the lost
// stakes to the dealer, the wins paid beside their spots with their pays, every chip to the
// player and the win panel, then the cards to the pile and the board open again.
//
// Every win, and the jackpot, is booked when the answer arrives: the play-back only shows them,
// and the money panel leaves them out until the chips reach the player. Each staked spot counts
// as a round in the statistics.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "games/dice_and_machines/board_table_scene.h"
#include "games/dice_and_machines/poker_bo/poker_bo_server.h"

namespace baize {

class BaseJackpotPanelController;
class HandRankItem;
class HouseRowCardView;
class MoneyRunAnimation;

class PokerBoClient final : public BoardTableScene, public PokerBoListener {
 public:
  static constexpr const char* kTemplate = "tables/PokerBo";
  static constexpr const char* kLastBetKey = "PokerBoLasBet";  // + the spot's value
  // The last bet of a table that has none stored.
  static constexpr std::array<int, kPokerBoSpots> kDefaultLastBet = {0, 39, 0, 14, 0, 12, 0, 0, 19};
  static constexpr std::array<int64_t, 9> kTrayChips = {5, 25, 100, 500, 1000, 5000, 25000, 100000, 1000000};

  // The round's pauses, seconds at speed 1.
  static constexpr double kDealt = 2;
  static constexpr double kLit = 1.1;
  static constexpr double kBeforeName = 0.5;
  static constexpr double kNamed = 1;
  static constexpr double kSpotStep = 0.2;
  static constexpr double kAfterCount = 0.65;
  static constexpr double kAfterLight = 1.25;
  static constexpr double kAfterLoss = 0.75;
  static constexpr double kHoldManyWins = 2.185;  // three spots or more
  static constexpr double kHoldStraightUp = 1.5;
  static constexpr double kCardStep = 0.175;
  static constexpr double kRestPause = 0.5;  // unscaled, once the board is open again

  PokerBoClient();
  ~PokerBoClient() override;

  void OnResponse(PokerBoDealResponse response) override;

  PokerBoServer& Server() { return *server_; }
  HouseRowCardView* Cards() const { return cards_; }
  // Pauses at the end of a round: as many seconds as spots won (2.185 from three), and 1.5 more
  // when straight up won.
  static double HoldFor(const std::vector<PokerBoSpotWin>& wins);
  // A spot's win as its label prints it: the win and its pay.
  static std::string WinText(const PokerBoSpotWin& win);

 protected:
  void Awake() override;
  std::vector<Money> InitialRemembered() const override;
  std::vector<int> InitialRememberedOrder() const override;
  void StoreLastBet(std::span<const Money> remembered) override;
  void RequestStart(std::span<const Money> stakes) override;
  void RequestFreeChips() override { server_->RequestGetMoneyAfterWatchAds(); }
  void OnChipChosen(int64_t value) override;
  void OnBettingOpened() override;
  void ShowBoardButtons(bool empty, BoardMode mode) override;
  void ResetRoundWidgets() override;
  void ResetTableWidgets() override;

 private:
  void BuildWidgets();
  engine::Routine AnimEndGame(PokerBoDealResponse response, PokerJackpotWin jackpot);
  void ShowWinPanel(const Money& total);

  std::unique_ptr<PokerBoServer> server_;
  HouseRowCardView* cards_ = nullptr;
  HandRankItem* handLabel_ = nullptr;
  engine::Node* payTable_ = nullptr;
  engine::Node* winPanel_ = nullptr;
  MoneyRunAnimation* winAmount_ = nullptr;
  BaseJackpotPanelController* jackpot_ = nullptr;
  int64_t chosenChip_ = 0;
};

}  // namespace baize

// BanLuckSceneController: the Ban Luck table, where the player banks against six computer seats.
//
// A round: the wager on the slider (1 to a twelfth of the bankroll; below 12 chips the offer of
// chips instead); the seats stake and are dealt, play their turns, and the banker's cards turn;
// the seats the deal decided are shown settled; then the banker hits, reveals one seat, reveals
// all, or escapes on a Free Hand; the settled seats are shown, and the table clears for the next
// wager. The server books every seat as it settles it; the money panel holds each seat's booked
// change back until its result is shown, so leaving at any moment loses nothing and a winning
// seat cannot be dodged. A change of the bankroll from outside (a refill, bankroll management)
// refreshes the panel and, while the wager is being chosen, offers the wager again.
//
// Statistics count every settled seat as a round of the banker, with its win, loss or draw.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/blackjack/ban_luck/ban_luck_server.h"
#include "tablekit/chip_stack.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class BanLuckButtonController;
class BanLuckCardController;
class BanLuckChipController;
class BanLuckComTurnTextAnimation;
class BanLuckComputerSeatController;
class HandRankItem;
class RichTextLabelItem;

class BanLuckSceneController : public RoundTableScene, public BanLuckListener {
 public:
  static constexpr int kSeats = BanLuckServer::kSeats;
  static constexpr int kLeastBankroll = 12;  // a twelfth of it is the most wager
  static constexpr const char* kTemplate = "tables/BanLuck";
  static constexpr int kPooledCards = (kSeats + 1) * BanLuckHandRanker::kMostCards;
  static constexpr int kPooledChips = kSeats * 4 * kMaxChipsPerStack;

  // Pauses of a round, seconds at speed 1.
  static constexpr double kFirstStartPause = 0.6;  // plain seconds
  static constexpr double kBettingNotice = 0.5;
  static constexpr float kBetPauseLeast = 0.2F;
  static constexpr float kBetPauseMost = 0.6F;
  static constexpr double kAfterBetting = 1.84;
  static constexpr double kNoticeGone = 0.5;
  static constexpr double kAfterDeal = 1.0;
  static constexpr double kAfterTurns = 2.0;
  static constexpr double kBeforeBankerCards = 1.0;
  static constexpr double kBankerTurned = 1.3;
  static constexpr double kBankerNamed = 2.2;
  static constexpr double kTurnNamed = 0.2;
  static constexpr double kBetweenComputerCards = 1.0;
  static constexpr double kBeforeAnnounce = 0.5;
  static constexpr double kAnnounced = 1.0;
  static constexpr double kAnnouncedStakes = 2.72;
  static constexpr double kExtraStakes = 1.0;
  static constexpr double kBeforeYourTurn = 0.5;
  static constexpr double kYourTurn = 1.0;
  static constexpr double kSeatTurned = 0.5;
  static constexpr double kAfterResponse = 0.5;
  static constexpr double kHitDealt = 0.5;
  static constexpr double kHitNamed = 0.5;
  static constexpr double kAllShown = 1.0;
  static constexpr double kAfterBankerBlackjack = 1.2;
  static constexpr double kCleared = 0.3;
  static constexpr double kEscapeChips = 0.2;
  // One seat shown alone, and one of all shown together.
  struct SeatPacing {
    double beforeResult;
    double afterResult;
    bool chipTimeScaled;
    double end;
    bool dims;
  };
  static constexpr SeatPacing kOneSeat{1.0, 0.5, false, 0.2, true};
  static constexpr SeatPacing kAllSeats{1.5, 0.45, true, 1.75, false};
  static constexpr double kDimmed = 0.3;
  static constexpr float kHandNameGap = 24;  // between the banker's last card and his hand's name

  struct Widgets {
    BanLuckCardController* cards = nullptr;
    BanLuckChipController* chips = nullptr;
    BanLuckComputerSeatController* seats = nullptr;
    BanLuckButtonController* buttons = nullptr;
    BanLuckComTurnTextAnimation* dots = nullptr;
    HandRankItem* userHand = nullptr;
    RichTextLabelItem* notice = nullptr;
    engine::Button* hit = nullptr;
    engine::Button* revealAll = nullptr;
    engine::Button* freeHand = nullptr;
    engine::Button* ok = nullptr;
  };

  BanLuckSceneController();
  ~BanLuckSceneController() override;

  BanLuckServer& Server() const { return *server_; }
  const Widgets& GetWidgets() const { return widgets_; }

  void OnClickOKSelectWager();
  void OnClickHit();
  void OnClickReveal(int comID);
  void OnClickRevealAll();
  void OnClickEscape();

 protected:
  void Awake() override;
  void FirstStart() override;
  void RequestFreeChips() override { server_->RequestGetMoneyAfterWatchAds(); }
  void OnBankrollChangedFromOutside() override;
  void ResetRoundWidgets() override;

  void OnResponse(BanLuckStartGameResponse response) override;
  void OnResponse(BanLuckHitResponse response) override;
  void OnResponse(BanLuckCheckResponse response) override;
  void OnResponse(BanLuckCheckAllResponse response) override;

 private:
  void BuildWidgets();
  void BindButtons();
  void HideAll();
  void OnSpeedPanelValueChanged();
  // The wager slider, or the offer of chips while the bankroll is short of it.
  void OfferWager(bool reopen);
  void HoldBackResults(const std::vector<BanLuckComResult>& results);
  void ShowBankerTurn(const std::vector<BLComHandInfo>& seats);
  void ShowBankerHand(const BanLuckHandInfo& hand);
  void StayOnTurn();
  bool BankerHoldsFreeHand() const;
  template <class Request>
  bool Answered(Request request) {
    const int before = answers_;
    request();
    return answers_ != before;
  }

  engine::Routine AnimFirstStart(bool loadInterstitial);
  engine::Routine AnimStartGame(BanLuckStartGameResponse response);
  engine::Routine AnimBettingStartGame(std::vector<BLComHandInfo> seats);
  engine::Routine AnimComTurnStartGame(std::vector<BLComHandInfo> seats);
  engine::Routine AnimUserHaveBlackjackStartGame(std::vector<BanLuckComResult> results, BanLuckHandInfo hand);
  engine::Routine AnimUserDontHaveBlackjackStartGame(BanLuckStartGameResponse response);
  engine::Routine AnimPlayerSpecialHand(std::vector<BanLuckComResult> results, BanLuckHandInfo hand);
  engine::Routine AnimResultOfSeat(BanLuckComResult result, SeatPacing pacing);
  engine::Routine AnimShowResultOfAllCom(std::vector<BanLuckComResult> results);
  engine::Routine AnimCheckResponse(BanLuckCheckResponse response);
  engine::Routine AnimCheckAllResponse(BanLuckCheckAllResponse response);
  engine::Routine AnimHandleHit(BanLuckHitResponse response);
  engine::Routine CleanUpAndShowUIAfterGame();
  engine::Routine AnimEscape();
  engine::Routine OpenAfterRound(RoundEnd end);

  std::unique_ptr<BanLuckServer> server_;
  Widgets widgets_;
  std::minstd_rand looks_{4};  // the seats' betting order and pauses are looks: the deal's source stays the deal's
  Money currentWinMoney_;
  Money lastBetMoney_;
  BanLuckHandInfo userHand_;
  std::optional<Money> askedChipsAt_;  // the bankroll the offer of chips was last opened at
  int computerPlaySpeed_ = 2;
  int answers_ = 0;
  bool wagerOffered_ = false;
};

}  // namespace baize

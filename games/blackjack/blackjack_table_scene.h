// BlackjackTableScene: the one table of the blackjack family. It takes the bets through the kit's
// betting flow (the main bet on every dealt pot, then the side bets its options name: Match the
// Dealer and 21+3 when they are on, by default), asks its server to deal and act, and plays the
// server's answers back on the family's widgets. A game of the family is this table with its
// server, its felt, its style (BlackjackTableStyle) and its options (BlackjackTableOptions), and
// where its side bet shows otherwise, its own PlaySideBet and pay table.
//
// The server books every chip inside the request that decides it, so the table never pays: its
// answers are queued and played one after the other by a single play-back (deal, side bets, the
// hand's total, natural, peek or insurance, actions, jackpot, dealer, results, clean-up). A round
// thus cleans up once, after everything it shows, and leaving the table at any moment loses
// nothing the server has decided. Until a pay is shown the money panel leaves it out, so the
// figure never runs ahead of the chips; the bet panel shows the stakes still in play.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "games/blackjack/base_game_server_blackjack.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_table_books.h"
#include "games/blackjack/blackjack_table_frame.h"
#include "games/blackjack/blackjack_table_style.h"
#include "shell/jackpot_types.h"
#include "tablekit/house_table_scene.h"

namespace baize {

class BlackjackButtons;
class BlackjackCardView;
class CustomSlider;
class PayoutPanelController;
class BlackjackChipView;
class BlackjackPayoutPanel;
class BlackjackResultStrip;
class BlackjackSettingPanel;
class GameResultPanel;
namespace StatReporter {
class StatReportBlackjack;
}

// The ace jackpot show in plain seconds: the chips' flight and the extra wait before it.
struct BlackjackJackpotTimes {
  double chipTime = 0;
  double extraWait = 0;
};
BlackjackJackpotTimes GetBlackjackJackpotTimes(BlackjackJackPot kind, const Money& prize);

class BlackjackTableScene : public HouseTableScene, public BlackjackListener, private BlackjackTableBooks {
 public:
  static constexpr double kJackpotPause = 1.5;  // plain seconds, as the prize's show
  static constexpr double kJackpotAfter = 0.5;
  static constexpr double kJackpotSent = 1;
  static constexpr double kDialogPoll = 0.1;
  static constexpr double kSliderSoundGap = 0.1;  // unscaled seconds
  // Plain seconds for the felt's fades (the pot frames' is the longest) before betting reopens.
  static constexpr double kRestFade = BlackjackChipView::kFrameFade + 0.1;
  static constexpr int64_t kFirstChip = kBlackjackFirstChip;
  static constexpr int kPooledCards = 24;
  static constexpr int kPooledChips = 80;

  struct Widgets {
    BlackjackCardView* cards = nullptr;
    BlackjackChipView* chips = nullptr;
    BlackjackButtons* buttons = nullptr;
    BlackjackResultStrip* strip = nullptr;
    PayoutPanelController* payTable = nullptr;  // the side bets' pays
    GameResultPanel* banner = nullptr;          // classic only
  };

  BaseGameServerBlackjack& Server() { return *server_; }
  const BaseGameServerBlackjack& Server() const { return *server_; }
  const BlackjackTableStyle& Style() const { return style_; }
  const Widgets& GetWidgets() const { return widgets_; }
  // The stakes on the felt in a hand: every pot's, the side bets until their result is shown, and
  // an insurance until it is decided.
  Money StakesInPlay() const;
  // Whether the play-back of an answer is running or waiting.
  bool IsPlayingBack() const { return playing_ || !queue_.empty(); }
  // Rounds the play-back has cleaned up since the table opened.
  int CleanUps() const { return cleanUps_; }

  // The play buttons, also for tests that play without taps.
  void OnClickHit();
  void OnClickStand();
  void OnClickDouble();
  void OnClickSplit();
  void OnClickSurrender();
  void OnClickInsurrance();
  void OnClickIgnoreInsurrance();

  void OnResponse(BlackjackStartGameResponse response) override;
  void OnResponse(BjPlayerHaveBlackjackRes response) override;
  void OnResponse(BlackjackInsurranceResponse response) override;
  void OnResponse(BlackjackHitResponse response) override;
  void OnResponse(BlackjackSplitResponse response) override;
  void OnResponse(BlackjackStandResponse response) override;
  void OnResponse(BlackjackSurrenderResponse response) override;
  void OnResponse(BlackjackResultResponse response) override;
  void OnResponse(BlackjackShuffleResponse response) override;
  void OnResponse(BlackjackRefillResponse response) override;

 protected:
  BlackjackTableScene(GameType game, BlackjackTableStyle style, BlackjackTableOptions options = {});

  virtual std::unique_ptr<BaseGameServerBlackjack> CreateServer(engine::World& world) = 0;
  virtual StatReporter::StatReportBlackjack& Reporter() const = 0;
  // The side bets' pay table on its node: Match the Dealer and 21+3 by default.
  virtual PayoutPanelController& AddPayTable(engine::Node& node);
  // A side bet's show at the deal, which (0 or 1) in the server's order, its stake placed; the
  // money panel counts its pay in when shown (Shown). Match the Dealer and 21+3 by default.
  virtual engine::Routine PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake);
  // Whether the first side bet's result waits for the dealer's peek (it names the dealer's hand):
  // with a ten up the peek comes first, with an ace up the insurance and its peek.
  virtual bool SideBetAwaitsPeek(const BlackjackStartGameResponse& /*r*/) const { return false; }
  // The side bets' show as the classic table plays it.
  engine::Routine PlayClassicSideBet(int which, int kind, Money stake, Money win);
  // A pay shown: the money panel counts it in.
  void Shown(const Money& pay);
  // A side bet's win shown: a biggest win alone, and again with the round's result.
  void SideBetWon(const Money& win);
  // A side bet's chips have left the felt: its stake leaves the stakes in play.
  void SideStakeSettled(int which) { sideInPlay_[which] = 0; }
  void Dealer(const std::string& text, float life = 0);
  // The side bets' chip spots, in the server's order.
  static constexpr int kSideSpots[2] = {BlackjackChipView::kMatchSpot, BlackjackChipView::k213Spot};

  void Awake() override;
  void OnTableStart() override;
  void ResetTableWidgets() override;
  void ReadTableSettings() override;
  void RequestDeal(std::span<const Money> stakes) override;
  void RequestFreeChips() override;
  void ResetRoundWidgets() override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;
  void ShowBettingButtons(const Buttons& buttons) override;
  void HideButtons() override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void TrailTo(int spot) override;

 private:
  using Record = std::variant<BlackjackStartGameResponse, BjPlayerHaveBlackjackRes, BlackjackInsurranceResponse,
                              BlackjackHitResponse, BlackjackSplitResponse, BlackjackStandResponse,
                              BlackjackSurrenderResponse, BlackjackResultResponse, BlackjackShuffleResponse>;
  struct Queued {
    Record record;
    Money credit;  // what the request that sent it paid in, on its last record
  };

  // BlackjackTableBooks: the fee and the prizes through the jackpot panel, noted for the play-back.
  void BookFee() override;
  int64_t BookAcePrize(BlackjackJackPot kind) override;

  // Runs a request; what it paid in beyond what it took (staked, and the fees it booked) waits
  // for the play-back.
  template <class Request>
  void Ask(Request request, const Money& staked);
  void Enqueue(Record record);
  engine::Routine PlayBack();
  engine::Routine Play(BlackjackStartGameResponse r);
  engine::Routine Play(BjPlayerHaveBlackjackRes r);
  engine::Routine Play(BlackjackInsurranceResponse r);
  engine::Routine Play(BlackjackHitResponse r);
  engine::Routine Play(BlackjackSplitResponse r);
  engine::Routine Play(BlackjackStandResponse r);
  engine::Routine Play(BlackjackSurrenderResponse r);
  engine::Routine Play(BlackjackResultResponse r);
  engine::Routine Play(BlackjackShuffleResponse r);
  // "Checking for blackjack" and the hole card lifted; peeked is how long the play-back waits
  // from the lift.
  engine::Routine PlayPeek(bool isBlackjack, double lead, double peeked);
  // The trail to the next pot in play, when play moves from this one, and a pause there.
  engine::Routine MoveOn(int from, BlackjackTurn next, double pause);
  engine::Routine PlayJackpots(const BlackjackResultResponse& r);
  engine::Routine PlayDealer(const BlackjackResultResponse& r);
  engine::Routine PlayResultsByPot(const BlackjackResultResponse& r);
  engine::Routine PlayBanner(const BlackjackResultResponse& r);
  engine::Routine CleanUp(bool won);
  void ShowTurn(const BlackjackTurn& turn);
  void OpenSettings();
  // Only the ring of the spot being bet on takes taps; -1: none.
  void EnableRings(int spot);
  void ApplySettings(const BlackjackSettings& settings, bool store);
  void PrintRules();
  std::string ButtonText(int button) const;
  // The chip spots of a flow spot: the ante's are every dealt pot's.
  std::vector<int> ChipSpots(int spot) const;
  int FirstDealtPot() const;
  int AnteSpots() const { return static_cast<int>(style_.layout.dealtPots.size()); }
  // The slider of the side bet asked at this flow spot, hidden for any other.
  void ShowSlider(int spot);
  Money SliderStake() const;
  BlackjackSettings ReadSettings() const;

  BlackjackTableStyle style_;
  BlackjackTableOptions options_;
  Widgets widgets_;
  std::unique_ptr<BaseGameServerBlackjack> server_;
  std::unique_ptr<JackpotPanelBooks> panelBooks_;
  engine::Node* felt_ = nullptr;                    // the cloth its rules are printed on
  BlackjackSettingPanel* settingsPanel_ = nullptr;  // none on a table without settings
  CustomSlider* slider_ = nullptr;                  // none without a side bet chosen on it
  Money sliderMost_;

  std::deque<Queued> queue_;
  bool playing_ = false;
  // The answer's turn to offer once the queue has played: the pot in play and its actions.
  std::optional<BlackjackTurn> turn_;
  bool offerInsurance_ = false;

  int64_t lastChip_ = kFirstChip;
  std::array<std::vector<engine::Node*>, 3> rings_{};
  Money shownEarly_;  // of the credit still to release, shown already (side bets, prizes)
  Money feesBooked_;
  Money jackpotBooked_;
  PokerJackpotWin pokerJackpot_;  // booked with the deal, shown in its play-back
  std::array<Money, BaseGameServerBlackjack::kPotCount> potStakes_{};
  Money sideInPlay_[2];
  Money insuranceInPlay_;
  std::optional<BjPlayerHaveBlackjackRes> natural_;
  bool peeked_ = false;  // the insurance answer has shown the peek, or the deal did
  // A side bet held back for the insurance's peek, with its stake.
  std::optional<std::pair<BlackjackStartGameResponse, Money>> afterPeek_;
  bool sideBetsShown_ = false;  // the deal's play-back showed a side bet
  Money sideWon_;               // what the side bets won this round, for the biggest win
  bool roundOpen_ = false;
  int cleanUps_ = 0;
  std::minstd_rand pauseRandom_{std::random_device{}()};
};

}  // namespace baize

// HorseRaceClient: the horse race table. A round: the deal shows the seven start cards, and an
// icon flies from each to its suit's lane, which then reads its start cards and odds; the skip
// button (the only way on, also once the icons have landed) brings the bet button, and the bet
// button the popup, where the player bets on one horse or several. The confirmed bets go to the
// server, which takes them and books the win at once; the money panel holds that win back until
// the race has shown it. The chips land on the lanes, the start cards go to the discard, and the
// race is turned card by card, each card sending its horse a square on, until one suit has had
// eight. Then the winner's lane lights, each losing bet's chips go to the house, the winning bet
// is paid beside its spot and the banner shows the win; the horses trot home and the deal button
// returns. Pause freezes the whole table (the clock's time scale 0) until resumed, under a mask
// that leaves the bars free: a tap there resumes first, so the menu, a page or a dialog never
// opens under a stopped clock, and the table can be left; leaving also restores the clock. A
// message box that shows by other means (a reward a moment after its offer) resumes the race
// too, and pause waits while one is up: a box frozen half grown would take every tap.
//
// The bets go to the server at the OK, and the round goes on only on its answer: a bet it refuses
// keeps the popup open with the offer of chips.
//
// The statistics count one round a race, one loss for each losing bet and a win for the winning
// one (the banner counts the win and the biggest win, the table the rest).
#pragma once

#include <array>
#include <random>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/dice_and_machines/board_family_table.h"
#include "games/dice_and_machines/horse_race/horse_race_server.h"
#include "tablekit/chip_view.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class GameResultPanel;
class HouseChipView;
class HorseRaceBetPanel;
class HorseRaceCards;
class HorseRaceTrack;

struct HorseRaceWidgets {
  HorseRaceCards* cards = nullptr;
  HorseRaceTrack* track = nullptr;
  HouseChipView* chips = nullptr;
  HorseRaceBetPanel* betPanel = nullptr;
  GameResultPanel* result = nullptr;
  std::array<engine::Node*, 4> labels{};                  // each lane's start cards and odds, by suit
  std::array<engine::Node*, 4> stakes{};                  // the bet on the lane
  std::array<std::vector<engine::Vec3>, 4> chipPlaces{};  // where a bet's stacks may stand
  std::array<std::vector<engine::Vec3>, 4> winPlaces{};   // a win's stacks, one for each unit of odds
  std::array<engine::Vec3, 4> tokenPlaces{};              // each lane's suit token, where its icons land
  std::vector<engine::Node*> startPlaces;
  engine::NodeRef pauseMask;  // over the felt, under the bars
  engine::Button* deal = nullptr;
  engine::Button* skip = nullptr;
  engine::Button* startBet = nullptr;
  engine::Button* okBet = nullptr;
  engine::Button* pause = nullptr;
  engine::Button* resume = nullptr;
};

class HorseRaceClient : public BoardFamilyTable<RoundTableScene, HorseRaceClient, HorseRaceServer, HorseRaceWidgets>,
                        public HorseRaceListener {
 public:
  static constexpr const char* kTemplate = "tables/HorseRace";
  static constexpr const char* kNoBet = "Please place your bet!";
  static constexpr float kNoBetShown = 5;

  // Pauses of a round, seconds at speed 1.
  static constexpr double kFirstStartPause = 0.1;
  static constexpr double kFirstStartDeal = 0.75;
  static constexpr double kIconRise = 0.76;
  static constexpr double kIconFlight = 0.5;
  static constexpr double kIconFade = 0.3;
  static constexpr double kAfterStartCards = 0.15;
  static constexpr double kPoll = 0.1;
  static constexpr double kAfterBet = 0.3;
  static constexpr double kBetChips = 0.5;
  static constexpr double kBetShown = 0.5;
  static constexpr double kBeforeRace = 0.8;
  static constexpr double kWinnerShown = 2;
  static constexpr double kLossSwept = 0.8;
  static constexpr double kWinPaid = 0.8;
  static constexpr float kWinBannerDelay = 1;
  static constexpr double kResultShown = 2;
  static constexpr double kClearing = 1;
  static constexpr double kRoundEnd = 0.5;
  static constexpr float kButtonFade = 0.3F;    // a button's fade in, whatever the speed
  static constexpr float kLabelFade = 0.3F;     // the lanes' labels, at speed 1
  static constexpr double kWinStackStep = 0.3;  // between two stacks of a win
  static constexpr int kBetStacks = 3;          // a bet of 3 or more stands as three stacks

  HorseRaceClient();

  // From the deal until the player has confirmed bets the bankroll covers.
  bool IsBetting() const { return isBetting_; }
  // From the deal to the deal button's return.
  bool InRound() const { return inRound_; }
  const HorseRaceBets& ConfirmedBets() const { return listBetInfo_; }
  bool Paused() const;
  // The chips standing on a suit's bet spot.
  const ChipStack& BetChips(CardSuit suit) const { return betChips_[static_cast<size_t>(suit)]; }

  void OnClickDeal();
  void OnClickSkipIconAnimate();
  void OnClickStartBet();
  void OnClickOkBet();
  void OnClickPause();
  void OnClickResume();

 protected:
  void BuildWidgets() override;
  void FirstStart() override;
  void Update(float frameTime) override;
  void OnTableEnd() override;
  void OnBankrollChangedFromOutside() override;

  void OnResponse(HorseRaceStartResponse response) override;
  void OnResponse(HorseRaceBetResponse response) override;
  void OnResponse(HorseRaceResultResponse response) override;

 private:
  void HideButtons();
  void ShowOnly(engine::Button* button);
  void ShowLabel(size_t suit, int count);
  void FadeLabels(float alpha);
  void StopIcons();
  void ResumeIfPaused();
  void AddChipBet(CardSuit suit, const Money& bet);

  engine::Routine AnimFirstStart();
  engine::Routine AnimStartGame(HorseRaceStartResponse response);
  engine::Routine AnimIcons(std::vector<int> startCards);
  engine::Routine AnimRace(std::vector<int> race);
  engine::Routine AnimEndGame(HorseRaceResultResponse response);

  HorseRaceBets listBetInfo_;
  SuitOdds odds_{};
  std::array<int, 4> startCounts_{};
  std::array<ChipStack, 4> betChips_{};
  std::minstd_rand chipPlaces_{24};  // the chips' places are looks only: the deal's source stays the deal's
  std::vector<engine::Node*> icons_;
  std::vector<int> race_;
  Money heldBack_;
  bool betAnswered_ = false;
  bool isBetting_ = false;
  bool isWaitingBet_ = false;
  bool inRound_ = false;
};

}  // namespace baize

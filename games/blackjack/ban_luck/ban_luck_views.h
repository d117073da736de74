// The Ban Luck table's cards and chips. BanLuckCardController deals the six seats' cards face
// down into their fanned places and the banker's into a row it keeps centred, turns them, and
// sweeps them off. BanLuckChipController stands each seat's stake on its spot, the banker's
// extra stakes beside it when his hand pays double or triple, a winning seat's chips on its win
// spot, and sends a seat's chips to the banker or home; a stack is at most six chips, however
// large the amount (ChipStackValues).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cards/base_card_controller.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "tablekit/chip_view.h"
#include "tablekit/family_hand_values.h"

namespace baize {

class BanLuckCardController : public BaseCardController, public SpeedWidget, public HandWidget {
 public:
  static constexpr int kSeats = 6;
  static constexpr float kDealGapSeat = 0.25F;   // of a card's move, between two seat cards
  static constexpr float kDealGapBanker = 0.5F;  // of a card's move, after each banker card
  static constexpr float kShift = 0.1F;          // the banker's row re-centring
  static constexpr float kTurnGap = 0.2F;        // between two cards turned
  static constexpr float kSweepGap = 0.25F;      // of a card's move, between two swept cards
  static constexpr float kSweepRise = 0.1F;      // each swept card lies this much higher
  static constexpr float kSweepSettle = 1.0F;    // the pile stays this long before it goes

  struct Places {
    std::array<std::vector<CardPlace>, kSeats> seats;  // each seat's card places, in order
    CardPlace banker;                                  // the banker's first card
    float bankerPadding = 130;
  };
  void SetPlaces(Places places) { places_ = std::move(places); }

  void SetSpeed(float speed) override { BaseCardController::SetSpeed(speed); }
  void ResetForNextHand() override { Reset(); }
  void Reset();

  // Two face-down cards to each seat in turn, then two to the banker.
  engine::Routine AnimateStartGame(std::vector<int> banker, std::array<std::vector<int>, kSeats> seats);
  // One more banker card; the row stays centred. Ends when it has settled.
  engine::Routine DealUserCard(int card);
  // The banker's face-down cards turned in order.
  engine::Routine AnimShowUserCard();
  engine::Routine AnimShowComputerCard(int seat);
  // One more card to a seat, into its next place.
  void DealCardToComputer(int seat, int card);
  // Every card on the felt to the pile, face down, one close behind another; the pile lies a
  // moment, then every card is freed and no hand holds any.
  engine::Routine AnimMoveAllCardToPotBanLuck();

  // The right edge of the banker's row once its cards have settled.
  float BankerRowRight() const;

 private:
  engine::Vec3 BankerPlace(size_t index, size_t count) const;

  Places places_;
  std::array<std::vector<SpriteCard*>, kSeats> seatCards_{};
};

class BanLuckChipController : public BaseChipController, public HandWidget {
 public:
  static constexpr int kSeats = 6;
  static constexpr float kStackGap = 0.07F;  // between the chips of one flight

  // Each seat's places, in the chip view's space.
  struct SeatSpots {
    engine::Node* home = nullptr;  // where its chips come from and go home to
    engine::Node* bet = nullptr;
    engine::Node* betTwo = nullptr;  // the banker's second stake
    engine::Node* betThree = nullptr;
    engine::Node* win = nullptr;
  };
  void SetSeats(std::array<SeatSpots, kSeats> seats) { seats_ = seats; }
  void SetBanker(engine::Node* banker) { banker_ = banker; }

  void ResetForNextHand() override { ResetRound(); }
  // Every chip back to the pool and every seat's list emptied; the pool stays.
  void ResetRound();

  void AddChipBetComputer(int seat, const Money& money);
  void AddChipWinComputer(int seat, const Money& money);
  // One more stake beside the seat's, and a third when the factor is 3, flying together.
  void AddChipBetAdditionalComputer(int seat, const Money& money, int factor);
  void MoveChipOfSeatToUser(int seat, bool cashSound);
  void MoveChipOfSeatToOwner(int seat, bool cashSound);
  // How far apart, in the chip move, a seat's chips leave one by one.
  static constexpr float kLeaveGap = 1.0F / 3;

  const ChipStack& SeatChips(int seat) const { return seatChips_[static_cast<size_t>(seat)]; }

 private:
  void AddChipComputer(int seat, engine::Node& from, engine::Node& to, const Money& money);
  // A seat's stack flies in straight, at a fixed pace whatever the speed; only the gaps follow it.
  engine::Routine AnimMoveChipComputer(engine::Vec3 from, engine::Node& to, ChipStack chips);
  // From the top chip down, each leaving a third of a move after the one above, hidden on
  // arrival, with the cash sound on each when asked.
  engine::Routine AnimMoveChipComToTarget(ChipStack chips, engine::Vec3 to, bool cashSound);
  void MoveSeatChips(int seat, engine::Node& to, bool cashSound);

  std::array<SeatSpots, kSeats> seats_{};
  engine::Node* banker_ = nullptr;
  std::array<ChipStack, kSeats> seatChips_{};
};

}  // namespace baize

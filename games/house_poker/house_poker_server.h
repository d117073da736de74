// HousePokerServer: the house poker servers against the dealer that share a board, beneath their
// rules, on HouseBonusServer.
//
// A hand is dealt from a fresh deck: the player's two cards, the dealer's two, then the board.
// Free chips after an advertisement are the same in both games: 100 + the advertisement reward
// between hands, twice the ante + the reward while the pre-flop bet is pending, the ante + the
// reward at any later decision.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "games/house_poker/house_bonus_server.h"
#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/ordered_best_hand.h"
#include "shell/game_type.h"
#include "shell/money.h"

namespace baize {

class HousePokerServer : public HouseBonusServer {
 public:
  JubileeDrawRound GetCurrentRound() const { return CurrentRound<JubileeDrawRound>(); }
  // The player's two cards, kept after the hand until the next deal.
  std::vector<int> GetListUserCard() const { return {userCard0_, userCard1_}; }

  Money FreeChipsAmount() const override;

 protected:
  HousePokerServer(engine::World& world, GameType game, int boardCards)
      : HouseBonusServer(world, game), boardCards_(boardCards) {}

  // A new hand: fresh deck, both bet flags cleared, the ante kept, every card drawn in deal order.
  void DealHand(const Money& anteMoney);
  // The two decisions after the first card or cards are seen, a bet of one ante or a check: at
  // Turn it shows more of the board (the round becomes River, then OnTurnDecided); at River it
  // ends the hand (the round becomes Entry, then ShowDown). Elsewhere nothing happens.
  void Decide(bool bet);
  virtual void OnTurnDecided(bool bet) = 0;
  virtual void ShowDown() = 0;
  // A player's (or the dealer's) two cards followed by the board.
  struct HandCards {
    std::array<int, 7> ids = {};
    size_t count = 0;
    operator std::span<const int>() const { return {ids.data(), count}; }  // NOLINT(google-explicit-constructor)
  };
  HandCards WithBoard(int hole0, int hole1) const;
  // The hand as dealt, for the deal's answer.
  PokerDJStartGameModel Dealt() const;
  // The best hand of two cards with the board over the streets 0 .. street; none before a deal.
  template <size_t N>
  CardHand ScoreStreets(StreetHands<N>& hands, int street, int hole0, int hole1) const {
    return HandDealt() ? hands.Through(street, WithBoard(hole0, hole1)) : CardHand();
  }
  // The jackpot class of the player's two cards with the first three of the board, as one
  // five-card hand.
  PokerJackpotType HoleAndFlopJackpot() const;
  // Whether a hand has been dealt since the table started.
  bool HandDealt() const { return listCommunityCard_.size() == static_cast<size_t>(boardCards_); }

  int userCard0_ = 0;
  int userCard1_ = 0;
  int dealerCard0_ = 0;
  int dealerCard1_ = 0;
  std::vector<int> listCommunityCard_;
  bool isBetTurnRound_ = false;
  bool isBetRiverRound_ = false;

 private:
  int boardCards_;
};

// A house poker server of N-card hands: the player's hand scored street by street over the
// game's candidate lists, the dealer's once. A street's hands are scored once a hand, the first
// time they are asked for.
template <size_t N>
class HousePokerHandServer : public HousePokerServer {
 public:
  using Street = typename StreetHands<N>::Street;

  // The player's best hand after the first, second and third street, and the dealer's best.
  CardHand FindHandRankFlop() { return ScoreStreets(user_, 0, userCard0_, userCard1_); }
  CardHand FindHandRankTurn() { return ScoreStreets(user_, 1, userCard0_, userCard1_); }
  CardHand FindHandRankRiver() { return ScoreStreets(user_, 2, userCard0_, userCard1_); }
  CardHand FindDealerHandRank() { return ScoreStreets(dealer_, 0, dealerCard0_, dealerCard1_); }

 protected:
  HousePokerHandServer(engine::World& world, GameType game, int boardCards, std::span<const Street> userStreets,
                       std::span<const Street> dealerStreets)
      : HousePokerServer(world, game, boardCards), user_(userStreets), dealer_(dealerStreets) {}

  // A new hand: nothing of the last one's scoring is kept.
  void ResetHands() {
    user_.Reset();
    dealer_.Reset();
  }
  // A new hand dealt on these stakes, the ante first: each taken as its own write (none for 0).
  void DealWith(std::initializer_list<Money> stakes) {
    TakeEach(stakes);
    DealHand(*stakes.begin());
    ResetHands();
  }
  // The player's best hand of the streets scored so far against the dealer's.
  CardHandCompareResult CompareBest() const { return CompareHands(user_.Best(), dealer_.Best()); }
  // A showdown's record with both hands of the whole board and their comparison.
  BoardShowdownResult ShowdownHands() {
    BoardShowdownResult showdown;
    showdown.dealerHandRank = FindDealerHandRank();
    showdown.userHandRank = FindHandRankRiver();
    showdown.compareResult = CompareBest();
    return showdown;
  }

 private:
  StreetHands<N> user_;
  StreetHands<N> dealer_;
};

}  // namespace baize

// HousePokerServer: what the house poker servers against the dealer share beneath their rules.
//
// A hand is dealt from a fresh deck: the player's two cards, the dealer's two, then the board.
// Each stake leaves the bankroll and each payout enters it as its own write, in the order the
// game names them (the bankroll damps every gain by itself, and the books see each). A side bet
// pays stake + stake x multiple in one write. The jackpot class is answered only from the
// decision that earns it until the next one, so a table asking at any other moment books nothing.
// Free chips after an advertisement are the same in every game: 100 + the advertisement reward
// between hands, twice the ante + the reward while the pre-flop bet is pending, the ante + the
// reward at any later decision; the bus then hears "RequestGetMoneyAfterWatchAds".
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/ordered_best_hand.h"
#include "shell/money.h"
#include "tablekit/base_game_server.h"

namespace baize {

class HousePokerServer : public BaseGameServer {
 public:
  JubileeDrawRound GetCurrentRount() const { return currentRound_; }
  const Money& GetAnteMoney() const { return anteMoney_; }
  // The player's two cards, kept after the hand until the next deal.
  std::vector<int> GetListUserCard() const { return {userCard0_, userCard1_}; }

  // The class of the player's two cards with the first three of the board, as one five-card
  // hand; None outside the moment the game pays it.
  PokerJackpotType GetPokerJackpotType() const override;

  // Grants the free chips of the current round.
  void RequestGetMoneyAfterWatchAds();
  static Money FreeChipsAmount(JubileeDrawRound round, const Money& ante);

 protected:
  HousePokerServer(engine::World& world, int boardCards) : BaseGameServer(world), boardCards_(boardCards) {}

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
  // The best hand of two cards with the board over the streets 0 .. street; none before a deal.
  template <size_t N>
  CardHand ScoreStreets(StreetHands<N>& hands, int street, int hole0, int hole1) const {
    return HandDealt() ? hands.Through(street, WithBoard(hole0, hole1)) : CardHand();
  }
  // One bankroll write for each amount above 0, in order.
  static void PayEach(std::initializer_list<Money> amounts);
  // A side bet: with a stake and a multiple of 1 or more, stake + stake x multiple in one write.
  // Returns the net win (multiple x stake), 0 when it loses.
  Money SettleSideBet(const Money& stake, int multiple);
  void SetJackpotOpen(bool open) { jackpotOpen_ = open; }
  // Whether a hand has been dealt since the table started.
  bool HandDealt() const { return listCommunityCard_.size() == static_cast<size_t>(boardCards_); }

  int userCard0_ = 0;
  int userCard1_ = 0;
  int dealerCard0_ = 0;
  int dealerCard1_ = 0;
  std::vector<int> listCommunityCard_;
  Money anteMoney_;
  JubileeDrawRound currentRound_ = JubileeDrawRound::Entry;
  bool isBetTurnRound_ = false;
  bool isBetRiverRound_ = false;

 private:
  int boardCards_;
  bool jackpotOpen_ = false;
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
  HousePokerHandServer(engine::World& world, int boardCards, std::span<const Street> userStreets,
                       std::span<const Street> dealerStreets)
      : HousePokerServer(world, boardCards), user_(userStreets), dealer_(dealerStreets) {}

  // A new hand: nothing of the last one's scoring is kept.
  void ResetHands() {
    user_.Reset();
    dealer_.Reset();
  }
  // The player's best hand of the streets scored so far against the dealer's.
  CardHandCompareResult CompareBest() const { return CompareHands(user_.Best(), dealer_.Best()); }

 private:
  StreetHands<N> user_;
  StreetHands<N> dealer_;
};

}  // namespace baize

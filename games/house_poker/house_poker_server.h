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

#include <initializer_list>
#include <vector>

#include "games/house_poker/house_poker_round.h"
#include "shell/money.h"
#include "tablekit/base_game_server.h"

namespace baize {

class HousePokerServer : public BaseGameServer {
 public:
  JubileeDrawRound GetCurrentRount() const { return currentRound_; }
  const Money& GetAnteMoney() const { return anteMoney_; }
  // The player's two cards, then the dealer's, then the board.
  std::vector<int> GetListUserCard() const { return {userCard0_, userCard1_}; }
  std::vector<int> GetListDealerCard() const { return {dealerCard0_, dealerCard1_}; }
  const std::vector<int>& GetListCommunityCard() const { return listCommunityCard_; }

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

}  // namespace baize

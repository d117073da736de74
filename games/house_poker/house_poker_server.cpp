/*
 * Keeps one hand's cards and bets: DealHand stores them, Decide takes the two later decisions, and
 * the scoring and jackpot helpers read the stored cards. Each decision records its flag, takes any
 * stake and moves the round on before the subclass hook runs, so the hook finds all three in
 * place.
 */
#include "games/house_poker/house_poker_server.h"

#include <array>

#include "shell/game_setting.h"

namespace baize {

PokerJackpotType HousePokerServer::HoleAndFlopJackpot() const {
  // Before the first deal the board is empty, and the indexing below would run out of range.
  if (listCommunityCard_.size() < 3) return PokerJackpotType::None;
  const std::array<int, 5> ids = {userCard0_, userCard1_, listCommunityCard_[0], listCommunityCard_[1],
                                  listCommunityCard_[2]};
  return JackpotClassOf(ids);
}

Money HousePokerServer::FreeChipsAmount() const {
  constexpr int kBetweenHands = 100;
  switch (GetCurrentRound()) {
    case JubileeDrawRound::Entry: return GameSetting::DEFAULT_ADS_MONEY + kBetweenHands;
    case JubileeDrawRound::Flop: return GameSetting::DEFAULT_ADS_MONEY + anteMoney_ * 2;
    default: return GameSetting::DEFAULT_ADS_MONEY + anteMoney_;
  }
}

void HousePokerServer::DealHand(const Money& anteMoney) {
  StartHand(anteMoney);
  isBetTurnRound_ = false;
  isBetRiverRound_ = false;
  // Five board cards make nine draws: 0 and 1 to the player, 2 and 3 to the dealer, 4 to 8 to the
  // board.
  const std::vector<int> cards = DealInOrder(4 + boardCards_);
  userCard0_ = cards[0];
  userCard1_ = cards[1];
  dealerCard0_ = cards[2];
  dealerCard1_ = cards[3];
  listCommunityCard_.assign(cards.begin() + 4, cards.end());
}

void HousePokerServer::Decide(bool bet) {
  switch (GetCurrentRound()) {
    case JubileeDrawRound::Turn:
      isBetTurnRound_ = bet;
      if (bet) TakeStake(anteMoney_);
      SetRound(JubileeDrawRound::River);
      OnTurnDecided(bet);
      return;
    case JubileeDrawRound::River:
      isBetRiverRound_ = bet;
      // The round is already Entry when ShowDown runs, so a repeated Decide falls to the default
      // and takes no second stake.
      SetRound(JubileeDrawRound::Entry);
      if (bet) TakeStake(anteMoney_);
      ShowDown();
      return;
    default: return;
  }
}

PokerDJStartGameModel HousePokerServer::Dealt() const {
  return {.userCard0 = userCard0_,
          .userCard1 = userCard1_,
          .dealeerCard0 = dealerCard0_,
          .dealerCard1 = dealerCard1_,
          .listCommunityCard = listCommunityCard_};
}

HousePokerServer::HandCards HousePokerServer::WithBoard(int hole0, int hole1) const {
  HandCards cards;
  cards.ids[0] = hole0;
  cards.ids[1] = hole1;
  cards.count = 2;
  for (const int card : listCommunityCard_) {
    // The array holds seven ids, so board cards past the fifth are left out.
    if (cards.count < cards.ids.size()) cards.ids[cards.count++] = card;
  }
  return cards;
}

}  // namespace baize

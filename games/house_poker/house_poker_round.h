// The round and the answers that the house poker servers against the dealer share.
#pragma once

#include <vector>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "shell/money.h"

namespace baize {

// The decision the player faces next. Entry: no hand in progress (between hands, after a fold,
// and from the moment the last decision is taken). Which of the others a game uses is its own.
enum class JubileeDrawRound : int { Entry = 0, Flop = 1, Turn = 2, River = 3, ShowDown = 4 };

// A hand as dealt: two cards to the player, two to the dealer, the board in the order it is shown.
struct PokerDJStartGameModel {
  int userCard0 = 0;
  int userCard1 = 0;
  int dealeerCard0 = 0;
  int dealerCard1 = 0;
  bool isHintFold = false;  // the fold hint, where the game gives one
  std::vector<int> listCommunityCard;
};

// A street's answer: the bet its decision laid (0 after a check) and the player's best so far.
struct BoardStreetAnswer {
  Money moneyBet;
  CardHand userHandRank;
};

// The settlement of a showdown against the dealer; a game with more to settle extends it.
struct BoardShowdownResult {
  CardHandCompareResult compareResult = CardHandCompareResult::Draw;  // from the player's side
  // The main bets' wins in the game's order on a win, the same stakes negated on a loss, empty on
  // a tie.
  std::vector<Money> listWinMoney;
  CardHand dealerHandRank;
  CardHand userHandRank;
  Money riverBetMoney;
  bool isDealerQualified = false;
};

}  // namespace baize

// The round and the deal record that the house poker servers against the dealer share.
#pragma once

#include <vector>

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

}  // namespace baize

// PaigowAi: the house-way engine. Given a player's or the dealer's seven cards as the two dealt
// rows and a house way, one synchronous call plays the joker, sets the cards into a two-card low
// hand and a five-card high hand by that casino's rules, and records the swaps that turn the
// dealt rows into the set hands and the rule headings and sentences it followed.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cards/card_hand.h"
#include "engine/log.h"
#include "games/pai_gow/pai_gow_ai_type.h"
#include "games/pai_gow/pai_gow_move.h"

namespace baize {

class PaigowAi {
 public:
  // The house way and the dealt rows (two and five ids, the joker 52 among them or not).
  void Init(PaiGowAiType type, std::span<const int> list2Card, std::span<const int> list5Card);
  // Sets the hand; the results below hold until the next call.
  void CalculateMove();

  PaiGowAiType AiType() const { return aiType_; }
  // The swaps from the dealt rows to the set hands, at most two; none when the dealt rows stand.
  const std::vector<PaiGowMove>& ListMove() const { return listMove_; }
  // The set low and high hands (before CalculateMove: the dealt rows). The joker stands as the
  // card it plays as, never as 52; SetRows gives them with the joker.
  const std::vector<int>& List2Card() const { return list2Card_; }
  const std::vector<int>& List5Card() const { return list5Card_; }
  // The dealt rows after ListMove, the joker kept as 52.
  PaiGowRows SetRows() const;
  // The seven as dealt (two-card row, then five-card row), joker included.
  const std::vector<int>& List7CardOrigin() const { return list7CardOrigin_; }
  // The seven ascending by rank (ace high), the joker's card appended last.
  const std::vector<int>& List7Card() const { return list7Card_; }
  // The card the joker plays as; -1 without a joker.
  int JokerPlayAsCardID() const { return jokerPlayAsID_; }
  // The best five of the seven, scored, for the view (made on first use).
  const CardHand& Highest7CardHand() const;

  // The rule headings and sentences recorded, in order; paired by position.
  const std::vector<std::string>& ProcessStringRule() const { return processStringRule_; }
  const std::vector<std::string>& ProcessString() const { return processString_; }
  // The display text of the first two complete heading and sentence pairs, with rich-text tags.
  std::string GetProcessRule() const;
  // The casino's short name for the dealer's panel.
  std::string GetHouseWayName() const;

 private:
  void GenerateMove();

  PaiGowAiType aiType_ = PaiGowAiType::Canterbury;
  std::vector<PaiGowMove> listMove_;
  std::vector<int> dealt2_;
  std::vector<int> dealt5_;
  std::vector<int> list2Card_;
  std::vector<int> list5Card_;
  std::vector<int> list7CardOrigin_;
  std::vector<int> list7Card_;
  int jokerPlayAsID_ = -1;
  mutable CardHand highest7CardHand_;
  mutable bool highestScored_ = false;
  std::vector<std::string> processStringRule_;
  std::vector<std::string> processString_;
};

}  // namespace baize

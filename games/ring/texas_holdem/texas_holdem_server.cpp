#include "games/ring/texas_holdem/texas_holdem_server.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "shell/game_setting.h"

namespace baize {

RingRules TexasHoldemServer::Rules() {
  RingRules rules;
  rules.minSeats = MIN_PLAYER;
  rules.maxSeats = MAX_PLAYER;
  rules.cardsPerSeat = HOLE_CARDS;
  rules.lastRound = RIVER;
  rules.raiseCap = GameSetting::TEXAS_HOLDEM_MAX_RAISE;
  rules.stakesToPlay = STAKES_TO_PLAY;
  rules.topUpBelowStakes = 50;
  rules.newStackMinStakes = 70;
  rules.newStackMaxStakes = 173;
  rules.splitTies = true;
  return rules;
}

TexasHoldemServer::TexasHoldemServer(engine::World& world, RingTimer* timer) : BoardServer(world, Rules(), timer) {}

// Any five of the seven: the ranker keeps the best by the comparer, kickers included.
CardHand TexasHoldemServer::FindBestHand(std::span<const int> hole, std::span<const int> board) const {
  std::vector<int> cards(hole.begin(), hole.end());
  cards.insert(cards.end(), board.begin(), board.end());
  return CardHandRanker::CalculateHandRankFromListCardID(cards);
}

std::vector<Stud5AiCharacter> TexasHoldemServer::DrawCharacters(int playerCount) {
  return std::vector<Stud5AiCharacter>(static_cast<size_t>(playerCount));
}

// A plain legal answer: check when free, else call, else fold.
RingServer::ComputerMove TexasHoldemServer::ChooseComputerMove(int /*seat*/, const std::vector<Stud5Action>& legal) {
  ComputerMove move;
  for (const Stud5Action wanted : {Stud5Action::CHECK, Stud5Action::CALL}) {
    if (std::find(legal.begin(), legal.end(), wanted) != legal.end()) {
      move.action = wanted;
      break;
    }
  }
  move.thinkSeconds = speed_;
  return move;
}

}  // namespace baize

#include "games/ring/texas_holdem/texas_holdem_server.h"

#include <array>

#include "cards/card_hand_ranker.h"
#include "games/ring/texas_holdem/texas_holdem_ai.h"
#include "shell/game_setting.h"

namespace baize {

// New computer stacks of 70 to 173 stakes, topped up below 50.
RingRules TexasHoldemServer::Rules() { return BoardRules(HOLE_CARDS, GameSetting::TEXAS_HOLDEM_MAX_RAISE); }

TexasHoldemServer::TexasHoldemServer(engine::World& world, RingTimer* timer) : BoardServer(world, Rules(), timer) {}

// Any five of the seven: the ranker keeps the best by the comparer, kickers included.
CardHand TexasHoldemServer::FindBestHand(std::span<const int> hole, std::span<const int> board) const {
  std::array<int, HOLE_CARDS + BOARD_CARDS> cards = {};
  size_t count = 0;
  for (const std::span<const int> part : {hole, board}) {
    for (const int id : part) {
      if (count < cards.size()) cards[count++] = id;
    }
  }
  return CardHandRanker::CalculateHandRankFromListCardID(std::span<const int>(cards.data(), count));
}

// aiLevel is the table's roll for this hand, 0 .. 9.
std::vector<RingComputerCharacter> TexasHoldemServer::DrawCharacters(int playerCount) {
  return TexasHoldemAI::GetRandomCharacter(playerCount, AiLevel(), GetRandom());
}

// The seat sees its opponent's hole cards and the whole board; the engine then keeps the amount
// within the seat's reach and drops an action that is not legal.
RingServer::ComputerMove TexasHoldemServer::ChooseComputerMove(const RingComputerTurn& turn) {
  return TexasHoldemAI::ChooseMove(turn, GetRandom());
}

}  // namespace baize

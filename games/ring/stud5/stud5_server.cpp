#include "games/ring/stud5/stud5_server.h"

#include "cards/card_hand_ranker.h"
#include "games/ring/stud5/stud5_ai.h"
#include "shell/game_setting.h"

namespace baize {

// The rest are the ring engine's own: one raise a round before the last, one stake to play.
RingRules Stud5Server::Rules() {
  return {.maxSeats = GameSetting::STUD5_MAX_PLAYER,
          .cardsPerSeat = GameSetting::STUD5_MAX_CARD,
          .lastRound = Stud5AI::LAST_ROUND_INDEX};
}

RingServer::StartResult Stud5Server::RequestStartGame(int playerCount, int64_t stake, float turnDuration,
                                                      Stud5Variants gameVariant) {
  const StartResult result = StartHand(playerCount, stake, turnDuration);
  if (result != StartResult::Started) return result;
  variant_ = gameVariant;
  TakeAntes();
  Tell(RingStartResponse{players_, PotMoney(), Stake()});
  return result;
}

void Stud5Server::RequestOpenCard(int cardID) {
  // Betting opens at the first request, so a later one finds the hand past its deal.
  if (phase_ != Phase::Dealt) return;
  const CardHand& hand = players_[kRingUser].hand;
  const int second = hand.GetCardAtIndex(1).ID();
  OpenBetting(kRevealToFirstTurn);
  // The second card when it is picked; the first for any other id, the first's own included.
  Tell(Stud5RevealResponse{cardID == second ? second : hand.GetCardAtIndex(0).ID()});
}

RingRoundCards Stud5Server::RoundCards(int round, bool runOut) {
  const int place = round + 1;
  const bool hole = variant_ != Stud5Variants::ONE_DOWN_FOUR_UP && place == GameSetting::STUD5_MAX_CARD - 1;
  RingRoundCards cards{{}, round, runOut, {}, {}};
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded()) cards.cards.push_back({player.id, player.hand.GetCardAtIndex(place).ID(), hole, place});
  }
  const RingPlayer& user = players_[kRingUser];
  if (!runOut)
    cards.myHand.handRank = user.IsFolded() ? -1 : Stud5AI::HandView(RingComputerType::Normal, user.hand, round);
  return cards;
}

CardHand Stud5Server::ShowdownHand(int seat) const {
  CardHand hand = players_[static_cast<size_t>(seat)].hand;
  return CardHandRanker::CalculateHandRank(hand);
}

std::vector<RingComputerCharacter> Stud5Server::DrawCharacters(int playerCount) {
  return Stud5AI::GetRandomCharacter(playerCount, GetRandom());
}

RingServer::ComputerMove Stud5Server::ChooseComputerMove(const RingComputerTurn& turn) {
  return Stud5AI::ChooseMove(turn, variant_, GetRandom());
}

}  // namespace baize

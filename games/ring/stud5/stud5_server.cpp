#include "games/ring/stud5/stud5_server.h"

#include <utility>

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

Stud5Server::Stud5Server(engine::World& world, RingTimer* timer) : RingServerOf(world, Rules(), timer) {}

RingServer::StartResult Stud5Server::RequestStartGame(int playerCount, int64_t stake, float turnDuration,
                                                      Stud5Variants gameVariant) {
  const StartResult result = StartHand(playerCount, stake, turnDuration);
  if (result != StartResult::Started) return result;
  variant_ = gameVariant;
  didRevealCard_ = false;
  TakeAntes();
  Tell(RingStartResponse{players_, PotMoney(), Stake()});
  return result;
}

void Stud5Server::RequestOpenCard(int cardID) {
  if (didRevealCard_ || phase_ != Phase::Dealt) return;
  didRevealCard_ = true;
  const CardHand& hand = players_[0].hand;
  const bool oneOfFirstTwo = hand.GetCardAtIndex(0).ID() == cardID || hand.GetCardAtIndex(1).ID() == cardID;
  OpenBetting(kRevealToFirstTurn);
  Tell(Stud5RevealResponse{oneOfFirstTwo ? cardID : hand.GetCardAtIndex(0).ID()});
}

std::vector<RingRoundCards::Dealt> Stud5Server::CardsAt(int position) const {
  const bool hole = variant_ != Stud5Variants::ONE_DOWN_FOUR_UP && position == GameSetting::STUD5_MAX_CARD - 1;
  std::vector<RingRoundCards::Dealt> cards;
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded()) cards.push_back({player.id, player.hand.GetCardAtIndex(position).ID(), hole});
  }
  return cards;
}

void Stud5Server::DealNextRound() {
  const int round = CurrentRound();
  RingRoundCards cards{CardsAt(round + 1), round, false, {}, {}};
  const RingPlayer& user = players_[0];
  cards.myHand.handRank = user.IsFolded() ? -1 : Stud5AI::HandView(RingComputerType::Normal, user.hand, round);
  Send(std::move(cards));
}

void Stud5Server::DealRunOutRound(int round) { Send(RingRoundCards{CardsAt(round + 1), round, true, {}, {}}); }

CardHand Stud5Server::ShowdownHand(int seat) const {
  CardHand hand = players_[static_cast<size_t>(seat)].hand;
  CardHandRanker::CalculateHandRank(hand);
  return hand;
}

std::vector<RingComputerCharacter> Stud5Server::DrawCharacters(int playerCount) {
  return Stud5AI::GetRandomCharacter(playerCount, GetRandom());
}

RingServer::ComputerMove Stud5Server::ChooseComputerMove(int seat, const std::vector<RingAction>& legal) {
  const RingPlayer& com = GetPlayer(seat);
  const RingPlayer& opponent = GetPlayerToCalculateMoveAgainst(seat);
  ComputerMove move;
  move.action = Stud5AI::CalculateAction(opponent, com, legal, CurrentRound(), variant_, GetRandom());
  move.amount =
      Stud5AI::CalculateActionMoney(com, move.action, GetCurrentRaise(), GetLastRaise(), Stake(), CurrentRound());
  move.thinkSeconds =
      Stud5AI::CalculateTimeComThink(RoundAction(), move.action, CurrentRound(), GetPlayer(0).IsFolded(), GetRandom());
  return move;
}

}  // namespace baize

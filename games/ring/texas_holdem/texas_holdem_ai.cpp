#include "games/ring/texas_holdem/texas_holdem_ai.h"

#include <algorithm>
#include <array>
#include <optional>

#include "games/ring/computer_player.h"

namespace baize::TexasHoldemAI {

namespace {

bool Adjusted(int aiLevel) { return aiLevel > 0; }

int IqShift(int aiLevel) { return Adjusted(aiLevel) ? 2 * aiLevel - 10 : 0; }

// The two hole cards, then the board in dealing order; pre-flop, flop, turn, river (and after).
constexpr ComputerPlayer::Sights kSights = {{
    {0, {7, 7, 7, 7}},
    {0, {7, 7, 7, 7}},
    {0, {5, 6, 7, 7}},  // smart: a card ahead of the table
    {0, {2, 5, 6, 7}},  // normal: what the table shows
    {0, {2, 5, 6, 7}},  // with a board, every seat's own cards are all it holds
    {0, {7, 7, 7, 7}},
    {},  // the reckless rank nothing
    {},
}};

}  // namespace

int RollAiLevel(TexasHoldemAiLevel level, engine::Random& random) {
  const int l = static_cast<int>(level);
  return l <= 0 ? 0 : random.Range(0, 2 * l);
}

RingComputerCharacter GetRandomCharacter(int aiLevel, engine::Random& random) {
  constexpr int kLastPoolLevel = 8;
  constexpr int kLastForcedTrashLevel = 3;
  constexpr int kGodPerLevel = 3;
  constexpr int kTrashPerLevel = 4;
  constexpr int kLevels = 10;
  RingComputerCharacter character;  // an extreme hacker until a pick replaces it
  if (!Adjusted(aiLevel)) {
    character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardCast().pool, random);
  } else {
    // Each later pick replaces the kind, and both chances are rolled at every level, so the
    // lowest levels always end in the trash tier and the highest keeps its extreme hacker.
    if (aiLevel >= 3 && aiLevel <= kLastPoolLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardCast().pool, random);
    }
    if (random.Range(0, 100) < kGodPerLevel * aiLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardCast().godTier, random);
    }
    if (random.Range(0, 100) < kTrashPerLevel * (kLevels - aiLevel)) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardCast().trashTier, random);
    }
    if (aiLevel <= kLastForcedTrashLevel) {
      character.Type = ComputerPlayer::Pick(ComputerPlayer::BoardCast().trashTier, random);
    }
  }
  // An IQ of the kind's range, shifted by 2 x aiLevel - 10 above level 0; 2..103 for the pools' kinds.
  character.IQ = ComputerPlayer::IqOf(ComputerPlayer::BoardCast(), character.Type, random) + IqShift(aiLevel);
  return character;
}

std::vector<RingComputerCharacter> GetRandomCharacter(int playerCount, int aiLevel, engine::Random& random) {
  constexpr int kTierShiftLevel = 6;  // from here up the god tier, below it the trash tier
  ComputerPlayer::LineUp lineUp;
  lineUp.maxSeats = 7;
  lineUp.tierPairsAtSeven = 2;
  if (Adjusted(aiLevel)) {
    if (aiLevel < kTierShiftLevel) lineUp.godChance = 0;
    if (aiLevel >= kTierShiftLevel) lineUp.trashChance = 0;
  }
  return ComputerPlayer::DrawCastLineUp(
      playerCount, lineUp, ComputerPlayer::BoardCast(), IqShift(aiLevel),
      [aiLevel, &random] { return GetRandomCharacter(aiLevel, random); }, random);
}

RingAction CalculateAction(const RingComputerTurn& turn, engine::Random& random) {
  if (turn.round < 0 || turn.round > static_cast<int>(TexasHoldemRound::END)) {
    return ComputerPlayer::IsLegal(turn.legal, RingAction::CHECK) ? RingAction::CHECK : RingAction::FOLD;
  }
  const auto situation =
      ComputerPlayer::SeenSituation(turn.opponent, turn.com, turn.board, kSights, turn.round, turn.legal);
  return ComputerPlayer::DecideOnBoard(ComputerPlayer::CharacterOfSeat(turn.com), turn.round, situation, false, random);
}

Money CalculateActionMoney(const RingPlayer& com, RingAction action, const Money& level, const Money& previousLevel,
                           const Money& stake, engine::Random& random) {
  if (const std::optional<Money> sized = ComputerPlayer::SizeAction(com, action, level, previousLevel, stake)) {
    return *sized;
  }
  return random.Range(1, 40);
}

float CalculateTimeComThink(RingAction lastAction, RingAction action, TexasHoldemRound round, bool isSpeedUp,
                            float speed, engine::Random& random) {
  return ComputerPlayer::BoardThinkSeconds(lastAction, action, static_cast<int>(round), isSpeedUp, speed, random);
}

RingComputerMove ChooseMove(const RingComputerTurn& turn, engine::Random& random) {
  RingComputerMove move;
  move.action = CalculateAction(turn, random);
  move.amount = CalculateActionMoney(turn.com, move.action, turn.level, turn.previousLevel, turn.stake, random);
  // A bold IQ can size a raise past the seat's chips; it is then all it has.
  if (move.action == RingAction::BET || move.action == RingAction::RAISE) {
    move.amount = std::min(move.amount, turn.maximum);
  }
  move.thinkSeconds = CalculateTimeComThink(turn.roundAction, move.action, static_cast<TexasHoldemRound>(turn.round),
                                            turn.userFolded, turn.speed, random);
  return move;
}

}  // namespace baize::TexasHoldemAI

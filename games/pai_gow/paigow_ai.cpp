#include "games/pai_gow/paigow_ai.h"

#include "games/pai_gow/house_way_names.h"

namespace baize {

void PaigowAi::Init(PaiGowAiType type, std::span<const int> list2Card, std::span<const int> list5Card) {
  aiType_ = type;
  dealt2_.assign(list2Card.begin(), list2Card.end());
  dealt5_.assign(list5Card.begin(), list5Card.end());
  list2Card_ = dealt2_;
  list5Card_ = dealt5_;
  jokerPlayAsID_ = -1;
}

void PaigowAi::CalculateMove() {}

PaiGowRows PaigowAi::SetRows() const { return ApplyMoves(dealt2_, dealt5_, listMove_, jokerPlayAsID_); }

std::string PaigowAi::GetProcessRule() const { return {}; }

std::string PaigowAi::GetHouseWayName() const { return baize::GetHouseWayName(aiType_); }

void PaigowAi::GenerateMove(std::span<const int>, std::span<const int>) {}

}  // namespace baize

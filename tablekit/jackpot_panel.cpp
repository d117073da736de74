#include "tablekit/jackpot_panel.h"

#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

void JackpotPanel::BetJackpot() {
  Utility::MoveChips(ChipFlow::Fee, GameSetting::JackpotBetMoney);
  ReduceBy(-GameSetting::JackpotBetMoney);
}

int64_t JackpotPanel::GetPokerJackpotWinMoney(PokerJackpotType type) const {
  switch (type) {
    case PokerJackpotType::Flush: return 100;
    case PokerJackpotType::FullHouse: return 200;
    case PokerJackpotType::FourOfKind: return 3000;
    case PokerJackpotType::StraightFlush: return CurrentValue() * 10 / 100;
    case PokerJackpotType::RoyalFlush:
    case PokerJackpotType::SuperRoyal: return CurrentValue();
    case PokerJackpotType::None: return 0;
  }
  return 0;
}

std::string JackpotPanel::GetDescriptionPoker(PokerJackpotType type) const {
  const auto won = [](std::string_view hand, int64_t prize) {
    return "You have " + std::string(hand) + " and won " + std::to_string(prize) + " chip from jackpot!";
  };
  switch (type) {
    case PokerJackpotType::Flush: return won("Flush", 100);
    case PokerJackpotType::FullHouse: return won("Full House", 200);
    case PokerJackpotType::FourOfKind: return won("Four of a kind", 3000);
    case PokerJackpotType::StraightFlush: return won("Straight Flush", GetPokerJackpotWinMoney(type));
    case PokerJackpotType::RoyalFlush:
    case PokerJackpotType::SuperRoyal: return won("Royal Flush", CurrentValue());
    case PokerJackpotType::None: return {};
  }
  return {};
}

}  // namespace baize

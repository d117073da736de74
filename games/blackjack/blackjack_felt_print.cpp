/*
 * Builds the cloth's words from the server's rules as they stand at the call. The text is returned
 * by value, so a table whose settings change must build it again.
 */
#include "games/blackjack/blackjack_felt_print.h"

#include "games/blackjack/base_game_server_blackjack.h"

namespace baize {

std::string BlackjackDealerRule(int standsOn, bool hitsSoft17) {
  // Hitting soft 17 takes the whole line, so standsOn is then not printed.
  if (hitsSoft17) return "Dealer hits soft 17";
  return "Dealer stands on all " + std::to_string(standsOn) + "s";
}

std::string BlackjackInsuranceLine() { return "Insurance pays " + PaysText(BaseGameServerBlackjack::kInsurancePays); }

FeltPrintText BlackjackFeltPrint(const BaseGameServerBlackjack& server) {
  const BlackjackRules& rules = server.Rules();
  FeltPrintText print{
      .title = "Blackjack pays " + PaysText(rules.naturalPays),
      .lines = {BlackjackDealerRule(rules.dealerStandsOn, server.DealerHitsSoft17()), BlackjackInsuranceLine()}};
  if (rules.twentyOnePay != nullptr) print.lines.emplace_back("Player 21 always wins");
  return print;
}

}  // namespace baize

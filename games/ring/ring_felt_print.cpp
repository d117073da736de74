/*
 * Builds the lines printed on a ring table's cloth. The big blind is worked out from the server's
 * own multiple, so the print follows the amounts played; a game's extra lines come after the limit
 * and the forced bets.
 */
#include "games/ring/ring_felt_print.h"

#include <utility>

#include "games/ring/board_server.h"
#include "shell/money_text.h"

namespace baize {

std::string RingBlindsText(const Money& stake) {
  return "Blinds " + Utility::ConvertMoneyNormal(stake) + "/" +
         Utility::ConvertMoneyNormal(stake * BoardServer::BIG_BLIND_STAKES);
}

std::string RingAnteText(const Money& stake) { return "Ante " + Utility::ConvertMoneyNormal(stake); }

FeltPrintText RingFeltPrint(std::string_view name, bool potLimit, const std::string& forcedBets,
                            std::vector<std::string> more) {
  FeltPrintText print{.title = std::string(name), .lines = {potLimit ? "Pot limit" : "No limit", forcedBets}};
  for (std::string& line : more) print.lines.push_back(std::move(line));
  return print;
}

}  // namespace baize

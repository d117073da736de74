#include "games/dice_and_machines/slot_machine/slot_machine_server.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "online/ads_manager.h"
#include "shell/slot_machine_ticket_store.h"

namespace baize {

namespace {

using Symbol = SlotMachineSlotItemType;
using Line = SlotMachineLineType;
using Win = SlotMachineLineWinType;

// The cells of each line as (reel, row).
constexpr std::array<std::array<std::pair<int, int>, 3>, kSlotMachineLines> kLineCells{{
    {{{0, 0}, {1, 0}, {2, 0}}},
    {{{0, 1}, {1, 1}, {2, 1}}},
    {{{0, 2}, {1, 2}, {2, 2}}},
    {{{0, 0}, {1, 1}, {2, 2}}},
    {{{0, 2}, {1, 1}, {2, 0}}},
}};

// Three of a kind, richest first.
constexpr std::array<std::pair<Symbol, Win>, 10> kThreeOfAKind{{
    {Symbol::LOGO, Win::THREE_3_LOGO},
    {Symbol::DIAMOND, Win::THREE_3_DIAMOND},
    {Symbol::BELL, Win::THREE_3_BELL},
    {Symbol::CLOVER, Win::THREE_3_CLOVER},
    {Symbol::MONEY, Win::THREE_3_MONEY},
    {Symbol::SEVEN, Win::THREE_3_SEVEN},
    {Symbol::THREE_STAR, Win::THREE_3_STAR},
    {Symbol::TWO_STAR, Win::THREE_2_STAR},
    {Symbol::ONE_STAR, Win::THREE_1_STAR},
    {Symbol::APPLE, Win::THREE_APPLE},
}};

int CountItemInLine(const std::array<Symbol, 3>& line, Symbol symbol) {
  return static_cast<int>(std::count(line.begin(), line.end(), symbol));
}

}  // namespace

SlotMachineServer::SlotMachineServer(engine::World& world, SlotMachineListener& listener)
    : BaseGameServer(world), listener_(listener), strip_(ReelStrip()) {}

std::vector<Symbol> SlotMachineServer::ReelStrip() {
  std::vector<Symbol> strip;
  for (const Weight& w : kWeights) {
    const int copies = static_cast<int>(std::ceil(w.weight * 200 / 100));
    strip.insert(strip.end(), static_cast<size_t>(std::max(copies, 0)), w.symbol);
  }
  strip.push_back(Symbol::LOGO);
  return strip;
}

std::span<const Symbol> SlotMachineServer::ShownEntries(const std::vector<Symbol>& strip) {
  return std::span<const Symbol>(strip).first(strip.size() - kUnshuffledTail);
}

// The window is what a full shuffle of the shown entries puts first: an entry at a uniform index
// of what is left, three times, taken in order from the list as each draw leaves it. Drawing
// only those three gives the same rows for the same draws, at a fraction of the cost.
SlotMachineWindow SlotMachineServer::DrawWindow(const std::vector<Symbol>& strip) {
  const std::span<const Symbol> shown = ShownEntries(strip);
  engine::Random& random = GetWorld().GetRandom();
  std::array<int, kSlotMachineRows> taken{};
  SlotMachineWindow window{};
  for (int row = 0; row < kSlotMachineRows; ++row) {
    int index = random.Range(0, static_cast<int>(shown.size()) - row);
    // Past each entry already taken, in the order of the strip, the index moves one on.
    std::array<int, kSlotMachineRows> before = taken;
    std::sort(before.begin(), before.begin() + row);
    for (int k = 0; k < row; ++k) {
      if (index >= before[static_cast<size_t>(k)]) ++index;
    }
    taken[static_cast<size_t>(row)] = index;
    window[static_cast<size_t>(row)] = shown[static_cast<size_t>(index)];
  }
  return window;
}

std::array<Symbol, 3> SlotMachineServer::SymbolsOfLine(const SlotMachineWindows& windows, Line line) {
  std::array<Symbol, 3> symbols{};
  const auto& cells = kLineCells[static_cast<size_t>(line)];
  for (size_t i = 0; i < cells.size(); ++i) {
    symbols[i] = windows[static_cast<size_t>(cells[i].first)][static_cast<size_t>(cells[i].second)];
  }
  return symbols;
}

std::array<Win, kSlotMachineLines> SlotMachineServer::GetListWin(const SlotMachineWindows& windows) {
  std::array<Win, kSlotMachineLines> wins{};
  for (int line = 0; line < kSlotMachineLines; ++line) {
    const std::array<Symbol, 3> s = SymbolsOfLine(windows, static_cast<Line>(line));
    wins[static_cast<size_t>(line)] = GetWinOfLine(s[0], s[1], s[2]);
  }
  return wins;
}

Win SlotMachineServer::GetWinOfLine(Symbol a, Symbol b, Symbol c) {
  const std::array<Symbol, 3> line{a, b, c};
  for (const auto& [symbol, win] : kThreeOfAKind) {
    if (CountItemInLine(line, symbol) == 3) return win;
  }
  const int stars = CountItemInLine(line, Symbol::THREE_STAR);
  if (stars == 1 || stars == 2) return Win::ANY_THREE_STAR;
  if (CountItemInLine(line, Symbol::APPLE) == 2) return Win::TWO_APPLE;
  return Win::NONE;
}

int SlotMachineServer::GetWinAwardFactorOfLine(Win winType) {
  const auto index = static_cast<size_t>(winType);
  return index < kLineAward.size() ? kLineAward[index] : 2;
}

void SlotMachineServer::RequestStartGame(int betMoney) {
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->InitAdsStartTime();
  // The ticket goes before the outcome is drawn.
  SlotMachineTicketStore::DecreaseTicket();
  SlotMachineSpinResponse response;
  for (SlotMachineWindow& window : response.windows) window = DrawWindow(strip_);
  response.lineResults = GetListWin(response.windows);
  for (int line = 0; line < kSlotMachineLines; ++line) {
    const Win win = response.lineResults[static_cast<size_t>(line)];
    if (win == Win::NONE) continue;
    const int chips = GetWinAwardFactorOfLine(win) * betMoney;
    // Line by line, as the bankroll damps each gain by itself.
    PayPrize(chips);
    response.lineWins.emplace_back(static_cast<Line>(line), chips);
  }
  listener_.OnResponse(std::move(response));
}

}  // namespace baize

// SlotMachineServer: the rules of the slot machine that opens over every table. A spin costs a
// ticket and stakes no chips; the fixed bet of 100 only scales the awards. Three reels of
// weighted strips, a 3 x 3 window, five lines, each line rated by how many of each symbol it
// shows, and every line's win credited to the bankroll before the spin is answered.
//
// Requests:
//   RequestStartGame(bet)  spends one ticket (free first), draws the window, pays each winning
//                          line as a prize (award x bet), then answers SlotMachineSpinResponse.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "tablekit/base_game_server.h"
#include "tablekit/server_listener.h"

namespace baize {

enum class SlotMachineSlotItemType : uint8_t {
  APPLE,
  TWO_STAR,
  ONE_STAR,
  THREE_STAR,
  SEVEN,
  MONEY,
  CLOVER,
  BELL,
  DIAMOND,
  LOGO,
  NONE,
};

enum class SlotMachineLineType : uint8_t { LINE_0, LINE_1, LINE_2, LINE_3, LINE_4, NONE };

enum class SlotMachineLineWinType : uint8_t {
  TWO_APPLE,
  ANY_THREE_STAR,
  THREE_APPLE,
  THREE_1_STAR,
  THREE_2_STAR,
  THREE_3_STAR,
  THREE_3_SEVEN,
  THREE_3_MONEY,
  THREE_3_CLOVER,
  THREE_3_BELL,
  THREE_3_DIAMOND,
  THREE_3_LOGO,
  NONE,
};

inline constexpr int kSlotMachineLines = 5;
inline constexpr int kSlotMachineReels = 3;
inline constexpr int kSlotMachineRows = 3;

// A reel's window: rows 0 (top), 1, 2.
using SlotMachineWindow = std::array<SlotMachineSlotItemType, kSlotMachineRows>;
using SlotMachineWindows = std::array<SlotMachineWindow, kSlotMachineReels>;

struct SlotMachineSpinResponse {
  SlotMachineWindows windows{};
  // Chips won, one entry per winning line only, in line order.
  std::vector<std::pair<SlotMachineLineType, int>> lineWins;
  // Every line, in line order, NONE included.
  std::array<SlotMachineLineWinType, kSlotMachineLines> lineResults{};
};

using SlotMachineListener = ServerListener<SlotMachineSpinResponse>;

class SlotMachineServer : public BaseGameServer {
 public:
  static constexpr int kBet = 100;

  struct Weight {
    SlotMachineSlotItemType symbol;
    float weight;
  };
  // In the order the symbols lie on a strip; LOGO has no weight and closes the strip.
  static constexpr std::array<Weight, 9> kWeights{{{SlotMachineSlotItemType::APPLE, 25},
                                                   {SlotMachineSlotItemType::ONE_STAR, 30},
                                                   {SlotMachineSlotItemType::TWO_STAR, 25},
                                                   {SlotMachineSlotItemType::THREE_STAR, 2},
                                                   {SlotMachineSlotItemType::SEVEN, 50},
                                                   {SlotMachineSlotItemType::MONEY, 4},
                                                   {SlotMachineSlotItemType::CLOVER, 3},
                                                   {SlotMachineSlotItemType::BELL, 3},
                                                   {SlotMachineSlotItemType::DIAMOND, 3}}};
  // The award factor of each line win, by its value; NONE pays nothing.
  static constexpr std::array<int, 13> kLineAward{2, 10, 20, 50, 80, 100, 150, 200, 400, 500, 1000, 5000, 0};
  // The strip's last entries stay in place under the shuffle, so they never reach the window.
  static constexpr int kUnshuffledTail = 3;

  SlotMachineServer(engine::World& world, SlotMachineListener& listener);

  void RequestStartGame(int betMoney);

  // A reel strip: two copies per unit of weight (a fraction rounds up), in weight order, then LOGO.
  static std::vector<SlotMachineSlotItemType> ReelStrip();
  // The strip's entries that can show in the window: all but the unshuffled tail.
  static std::span<const SlotMachineSlotItemType> ShownEntries(const std::vector<SlotMachineSlotItemType>& strip);
  // The three symbols of a line, reels 0, 1, 2.
  static std::array<SlotMachineSlotItemType, 3> SymbolsOfLine(const SlotMachineWindows& windows,
                                                              SlotMachineLineType line);
  static std::array<SlotMachineLineWinType, kSlotMachineLines> GetListWin(const SlotMachineWindows& windows);
  // The first rule that holds, richest three of a kind first; one or two THREE_STAR come before
  // two APPLE, so THREE_STAR, APPLE, APPLE is ANY_THREE_STAR.
  static SlotMachineLineWinType GetWinOfLine(SlotMachineSlotItemType a, SlotMachineSlotItemType b,
                                             SlotMachineSlotItemType c);
  static int GetWinAwardFactorOfLine(SlotMachineLineWinType winType);

 private:
  // The window of one reel: the first rows of the strip shuffled but for its tail.
  SlotMachineWindow DrawWindow(const std::vector<SlotMachineSlotItemType>& strip);

  SlotMachineListener& listener_;
  // Every spin's strips are built alike, so one serves all three reels.
  std::vector<SlotMachineSlotItemType> strip_;
};

}  // namespace baize

// The frame every blackjack table sits in: the kit's cloth, the kit's frame with the game's title,
// its jackpot (or none) and the family's tray chips, and the stakes in play under their caption at
// the felt's right, clear of every hand, ring and side-bet text of the family's layouts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/world.h"
#include "shell/game_type.h"
#include "tablekit/table_frame.h"

namespace baize {

class UserMoneyPanel;

inline constexpr int64_t kBlackjackFirstChip = 5;

struct BlackjackFrame {
  TableFrame frame;
  UserMoneyPanel* stakes = nullptr;  // the stakes on the felt
  engine::Node* cloth = nullptr;     // the kit's felt, under the cards
};

// The bankroll takes no tap: a blackjack table's free chips are its server's. Without settings the
// bar shows no settings icon.
BlackjackFrame BuildBlackjackFrame(engine::World& world, GameType game, JackpotFactory jackpot,
                                   bool settingsIcon = true);

}  // namespace baize

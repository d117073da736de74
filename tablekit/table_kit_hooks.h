// TableKitHooks: what the bases of the tables ask of the layers that connect to them: analytics, the ad order, the rate
// prompt, the start notices of app/, and the table kit's bankroll-option and higher-hand panels. app/ connects each at
// start-up; a hook left empty does the neutral thing: nothing is logged, shown or offered.
#pragma once

#include <vector>

#include "cards/card_search.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "shell/online_hooks.h"

namespace baize {

// What app/ shows at a table's start: change logs and the single-game edition's list of games.
class TableNotices {
 public:
  virtual ~TableNotices() = default;
  // The single-game edition's change log.
  virtual void CheckChangeLogIsolate() = 0;
  // The collection's change log.
  virtual void CheckChangeLog() = 0;
  // The single-game menu's list of the maker's other games, read from the cloud.
  virtual engine::Routine InitListGameInfo() = 0;
};

// The offer of bankroll management at a single-game edition's table start.
class BankrollOptionOffer {
 public:
  virtual ~BankrollOptionOffer() = default;
  virtual void CheckAndShow() = 0;
};

// The panel that offers one more card for a better hand.
class HigherHandOffer {
 public:
  virtual ~HigherHandOffer() = default;
  virtual engine::Routine SetInfo(HigherHands higherHands, Money winMoney, Money loseMoney, std::vector<int> hand,
                                  std::vector<int> cardsLeft) = 0;
  virtual void Show() = 0;
};

// The panel of the maker's other games, which app/ holds.
class MakerGamesPanel {
 public:
  virtual ~MakerGamesPanel() = default;
  virtual void Show() = 0;
};

struct TableKitHooks {
  TableAnalytics* analytics = nullptr;
  AdSettings* ads = nullptr;
  RatePrompt* rate = nullptr;
  TableNotices* notices = nullptr;
  BankrollOptionOffer* bankrollOption = nullptr;
  HigherHandOffer* higherHand = nullptr;
  MakerGamesPanel* makerGames = nullptr;

  // The hooks of the current world.
  static TableKitHooks& Get();
};

}  // namespace baize

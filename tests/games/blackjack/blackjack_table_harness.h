// One of the family's tables opened in its scene on the real renderer, for tests that play rounds
// through it: a stacked shoe, bets as the buttons place them, and the play-back run to rest.
#pragma once

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/classic/blackjack_scene_controller.h"
#include "games/blackjack/spanish21/spanish21_client.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tests/games/blackjack/blackjack_table_fakes.h"
#include "tests/support/qt_stage.h"

namespace baize::testing {

inline Money Bankroll() { return UserController::GetInstance().BankRoll(); }

struct Table {
  explicit Table(bool spanish, bool match = false, bool bet213 = false, Money bankroll = 10'000) : spanish(spanish) {
    const GameType game = spanish ? GameType::SPANISH21 : GameType::BLACKJACK;
    BlackjackSettings settings;
    settings.enableMatchDealer = match;
    settings.enable213 = bet213;
    settings.Store(game);
    UserController::GetInstance().BankRoll(bankroll);
    const std::string scene(Utility::GetGameSceneNameFromGameType(game));
    stage.World().Scenes().Register(scene, spanish ? games::BuildSpanish21Table : games::BuildBlackjackTable);
    stage.World().Scenes().Load(scene);
    stage.Frames(1);
    table = dynamic_cast<BlackjackTableScene*>(BaseGameScene::Instance());
    stage.World().Bus().AddListener<>(MessengerDefine::RoundEnded, [this] { OnRoundEnded(); });
  }
  ~Table() { EXPECT_EQ(stage.World().GetLog().WarningCount(), 0U) << stage.World().GetLog().LastWarning(); }

  void Seconds(double seconds) { stage.Frames(static_cast<int>(std::lround(seconds * 60))); }
  // Past the table's first start, when betting opens.
  void Open() { Seconds(3); }
  void Stack(std::deque<int> cards) {
    stage.World().SetRandom(std::make_unique<DeckStacker>(table->Server(), std::move(cards)));
  }
  void Chip(int64_t value) { stage.World().Bus().Broadcast(MessengerDefine::ChipBetClick, value); }
  // A main bet, the side bets as far as they are asked (0: skipped), and the deal.
  void Bet(const Money& bet, const Money& match = 0, const Money& bet213 = 0) {
    Chip(bet.ToInt64());
    table->Flow().OnOk();
    Seconds(1);
    for (const Money& side : {match, bet213}) {
      if (table->Flow().Phase() != HousePhase::Ask) break;
      if (side > 0) {
        table->Flow().OnEnter();
        Chip(side.ToInt64());
        table->Flow().OnOk();
      } else {
        table->Flow().OnSkip();
      }
      Seconds(1);
    }
  }
  std::vector<BlackjackButton> Shown() const { return table->GetWidgets().buttons->Shown(); }
  bool Offers(BlackjackButton button) const {
    for (BlackjackButton b : Shown()) {
      if (b == button) return true;
    }
    return false;
  }
  // Plays the play-back on until the table asks for a decision or the round has ended.
  void PlayOn(double most = 60) {
    for (double t = 0; t < most; t += 0.25) {
      Seconds(0.25);
      if (!table->IsPlayingBack() && (table->Flow().IsBetting() || !Shown().empty())) return;
    }
    ADD_FAILURE() << "the play-back did not come to rest";
  }
  // Seconds of play until the table offers buttons (most: give up).
  double SecondsUntilButtons(double most = 10) {
    int frames = 0;
    while (Shown().empty() && frames < most * 60) {
      stage.Frames(1);
      ++frames;
    }
    return frames / 60.0;
  }
  // The opening cards in this game's order of drawing, then the later ones.
  std::deque<int> DrawOrder(const std::deque<int>& player, const std::deque<int>& dealer,
                            const std::deque<int>& later = {}) const {
    std::deque<int> cards = spanish ? dealer : player;
    for (int card : spanish ? player : dealer) cards.push_back(card);
    cards.insert(cards.end(), later.begin(), later.end());
    return cards;
  }
  Money MoneyShown() const { return table->GetMoneyPanel()->Target(); }
  bool DialogOpen() const {
    for (DialogItem* item : DialogManager::GetInstance().Items()) {
      if (item->IsOpen()) return true;
    }
    return DialogManager::GetInstance().NotEnoughMoneyBankrollPanel().IsOpen();
  }
  void OnRoundEnded() {
    ++roundsEnded;
    endedWhilePlaying = endedWhilePlaying || table->IsPlayingBack();
    sideChipsAtEnd += table->GetWidgets().chips->ChipsAt(BlackjackChipView::kMatchSpot);
  }

  bool spanish;
  testing::QtStage stage{{}, false, BAIZE_SOURCE_ASSETS};
  BlackjackTableScene* table = nullptr;
  int roundsEnded = 0;
  bool endedWhilePlaying = false;
  size_t sideChipsAtEnd = 0;
};

}  // namespace baize::testing

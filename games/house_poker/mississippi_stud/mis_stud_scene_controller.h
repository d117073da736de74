// MisStudSceneController: the Mississippi Stud table. The betting between hands is the house
// poker flow: an ante, then the three-card and six-card bonuses asked in turn when switched on, a
// rebet, and all three stakes stored as the last bets. In a hand each street is one, two or three
// antes through the flow's bankroll test, or a fold. The server books every stake and win when it
// decides (the third street settles the hand); the table plays its answers back: the deal, each
// street's card, the five's pay, the bonuses on the community cards and on the five with one
// more, the jackpot on the five, and the fold. In the game's own edition, with hints on, a marker
// shows the advised decision.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/mississippi_stud/mis_stud_server.h"
#include "games/house_poker/mississippi_stud/mis_stud_views.h"
#include "games/house_poker/street_table_scene.h"
#include "tablekit/felt_print.h"
#include "tablekit/setting_panel.h"

namespace baize {

// The widgets of the table, made from its template in Awake.
struct MisStudWidgets
    : ClosedHandWidgets<MisStudCardView, MisStudChipView, ThreeCardBonusPayoutTable, BaseSettingShowHintPanel> {
  std::vector<engine::Button*> streets;  // 1x, 2x, 3x
  engine::Button* fold = nullptr;
  engine::Button* hint = nullptr;
  std::vector<engine::Node*> hints;  // over 1x, 2x, 3x and fold
};

class MisStudSceneController : public StreetTable<MisStudSceneController, MisStudServer, MisStudWidgets> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/MisStud";

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kStreetLaid = 1.03;
  static constexpr double kCardTurned = 0.5;
  static constexpr double kEndStart = 2;
  static constexpr HandPauses kHandPauses{.lit = 0.5, .named = 1.25, .rowLit = 1.25};
  static constexpr double kPushShown = 0.95;
  static constexpr double kLossShown = 0.5;
  static constexpr double kChipsHome = 0.5;
  // Both bonuses are shown after the hand is dealt out; the hand's win waits for its own show.
  static constexpr ThreeCardSteps kThreeCard{.start = 0.5, .laterWin = true, .end = 0.5};
  static constexpr SixCardSteps kSixCard{.start = 1.35, .toDealer = 0.85, .cardToPile = true, .end = 0.5};
  static constexpr double kFoldPause = 1;
  static constexpr double kFoldSweep = 0.5;
  // A fold with a bonus staked: the buttons go, the main stakes go, the rest of the five turn.
  static constexpr double kFoldStart = 0.2;
  static constexpr double kFoldSwept = 1.745;
  static constexpr double kBeforeTurn = 0.5;
  static constexpr double kAfterTurn = 1.25;
  static constexpr double kResetPause = 0.75;
  static constexpr double kPileSettled = 0.5;
  static constexpr float kWinBannerDelayPerAnte = 0.15F;
  static constexpr float kWinBannerMaxWait = 4;

  MisStudSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickBetStreet(int count);
  void OnClickFold();
  void OnTriggerHint();

 protected:
  void RequestDeal(std::span<const Money> stakes) override;
  void ResetRoundWidgets() override;
  void HideButtons() override;
  // A spot's pill goes with its own chips: the bonuses' stay while the hand is paid.
  bool PillShown(const Spot& spot) const override;
  void BonusChipsLeft(int spot) override;
  // The hint button shows only in the game's own edition: there alone it offers the markers.
  bool DecisionShown(const engine::Button& button) const override;

  engine::Routine ShowDeal(StreetDeal deal) override;
  engine::Routine ShowStreet(StreetCard street) override;
  // The end of a played hand, settled by the third street.
  engine::Routine ShowSettled(StreetResult end, PokerJackpotWin jackpot) override;
  engine::Routine ShowFold(StreetFold fold) override;

 private:
  void BuildWidgets() override;
  void ShowStreetButtons();
  void ShowHint();

  // The hand's close, played or folded: the jackpot, the three-card bonus, the main bets' show
  // (`main`), the six-card bonus and the end.
  engine::Routine CloseHand(PokerJackpotWin jackpot, ThreeCardBetResult threeCard, SixCardBonusResult sixCard,
                            std::function<engine::Routine()> main, RoundEnd end);
  engine::Routine AnimMainOutcome(const StreetResult& end);
  engine::Routine AnimEndGameFold(StreetFold fold, PokerJackpotWin jackpot);

  std::array<bool, 3> stakeGone_ = {};  // by spot: its chips have left the felt
};

}  // namespace baize

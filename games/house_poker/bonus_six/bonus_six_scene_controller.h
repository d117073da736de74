// BonusSixSceneController: the Bonus Six table. The betting between hands is the house poker
// flow: an ante, then the insurance of half the ante asked yes or no, and the ante stored as the
// last bet. In a hand each re-bet is one ante and a jackpot fee, tested with the fee against the
// bankroll, or a fold; an insured hand then buys the sixth card for one ante, tested the same way,
// or refuses it. The server books every stake and win when it decides (the second re-bet settles
// an uninsured hand, the purchase or its refusal an insured one); the table plays its answers
// back: the cards one by one, the five's factor, the sixth card, the jackpot on the first five,
// and the fold.
#pragma once

#include <span>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/house_poker/bonus_six/bonus_six_server.h"
#include "games/house_poker/bonus_six/bonus_six_views.h"
#include "games/house_poker/street_play_scene.h"
#include "tablekit/felt_print.h"
#include "tablekit/payout_panel.h"

namespace baize {

// The widgets of the table, made from its template in Awake.
struct BonusSixWidgets : ClosedHandWidgets<BonusSixCardView, BonusSixChipView, PokerPayOutPanelController> {
  engine::Button* rebet = nullptr;
  engine::Button* fold = nullptr;
  engine::Button* buy = nullptr;
  engine::Button* noBuy = nullptr;      // refuses the sixth card beside a paying five
  engine::Button* surrender = nullptr;  // refuses it beside a losing five: no purchase
};

class BonusSixSceneController
    : public ClosedHandTable<BonusSixSceneController, BonusSixServer, BonusSixWidgets, StreetPlayScene> {
 public:
  // What the felt prints, from the rules the server plays.
  static FeltPrintText FeltPrint();

  static constexpr const char* kTemplate = "tables/BonusSix";
  static constexpr int kInsuranceSpot = 1;

  // Pauses of the play-back, seconds at speed 1.
  static constexpr double kInsuranceLaid = 0.5;
  static constexpr double kDealt = 0.5;
  static constexpr double kRebetLaid = 0.5;
  static constexpr double kCardShown = 1;
  static constexpr HandPauses kFivePauses{.lit = 0.5, .named = 0.5, .rowLit = 1.5};
  static constexpr double kSixthLaid = 0.5;
  static constexpr double kSixthShown = 1.5;
  static constexpr double kSixthLit = 1;
  static constexpr double kSixthNamed = 0.75;
  static constexpr double kInsuranceGone = 0.5;
  static constexpr double kWinShown = 0.35;
  static constexpr double kBannerShown = 1.25;
  static constexpr double kChipsHome = 1.15;
  static constexpr double kFoldPause = 0.6;
  static constexpr double kPileSettled = 0.5;
  static constexpr float kWinBannerFade = 2.5F;
  // A larger win stays longer before its banner, up to a cap.
  static constexpr double kWinWaitPerAnte = 0.1;
  static constexpr double kWinMaxWait = 4;

  BonusSixSceneController();

  // The table's actions in a hand, as its buttons call them.
  void OnClickBet();
  void OnClickFold();
  void OnClickYesNoBuyCard(bool buy);

 protected:
  void RequestDeal(std::span<const Money> stakes) override;
  // Only the ante is remembered: the insurance follows it.
  bool StoresSideBets() const override { return false; }
  // Each decision shows its own buttons: the re-bet and the fold, or the sixth card's.
  bool DecisionShown(const engine::Button& button) const override;

  engine::Routine ShowDeal(StreetDeal deal) override;
  engine::Routine ShowStreet(StreetCard bet) override;
  // The settlement's play-back: the fifth card first when the second re-bet settled the hand, the
  // sixth when it was bought.
  engine::Routine ShowSettled(StreetResult settled, PokerJackpotWin jackpot) override;
  engine::Routine ShowFold(StreetFold fold) override;

 private:
  void BuildWidgets() override;
  // A hand bet of one ante with its fee, tested against the bankroll: short, the offer opens and the
  // decision stays.
  bool CoversAnte();

  engine::Routine AnimShowFive(CardHand five);
  engine::Routine AnimSixthCard(const StreetResult& settled);
  engine::Routine AnimEndGame(StreetResult settled, PokerJackpotWin jackpot);

  // The five shown pay: the sixth card's refusal reads "No", else "Surrender".
  bool FivePays() const { return BonusSixServer::kFactors.Of(fiveValue_) >= 1; }

  int fiveValue_ = 0;  // the first five's hand value, set as it is shown
};

}  // namespace baize

// HorseRaceBetPanel: the betting popup of the horse race. One tab bets one amount on one horse
// (the suit picked, spades after each deal), the other an amount on each of several; each amount
// is picked on a slider whose buttons step by a 39th of its maximum (one horse) or a tenth (each
// of several). The several sliders together never reach past the bankroll: each one's maximum is
// the bankroll less the others. Below what a tab needs (3 chips for one horse, 12 for several)
// the panels offer free chips as they are prepared, the several first, and keep their amounts
// within what the bankroll then holds. The panel only gathers the bets; the table confirms them.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "games/dice_and_machines/horse_race/horse_race_server.h"

namespace baize {

class CustomSlider;

class HorseRaceBetPanel final : public engine::Component {
 public:
  static constexpr int kSingleSteps = 39;
  static constexpr int kMultiSteps = 10;
  // The least bankroll each tab opens on; below it the panel offers free chips.
  static constexpr int kSingleLeast = 3;
  static constexpr int kMultiLeast = 12;
  // The one-horse slider's typing sound, at most once in this long.
  static constexpr double kWagerSoundGap = 0.1;
  // A bet order: spades, clubs, diamonds, hearts, as the lanes and the picks stand.
  static constexpr std::array kSuits = {CardSuit::Spades, CardSuit::Clubs, CardSuit::Diamonds, CardSuit::Hearts};

  struct Parts {
    engine::Node* popup = nullptr;
    engine::Slider* tabs = nullptr;
    engine::Node* singlePanel = nullptr;
    engine::Node* multiPanel = nullptr;
    std::array<engine::Node*, 4> picks{};  // by CardSuit
    std::array<engine::Node*, 4> pickOdds{};
    CustomSlider* single = nullptr;
    std::array<CustomSlider*, 4> multi{};  // by CardSuit
    std::array<engine::Node*, 4> multiOdds{};
  };

  explicit HorseRaceBetPanel(Parts parts);

  // After a deal: the odds shown, spades picked, the amounts from the bankroll (the several at
  // none, the one at half).
  void UpdatePanel(const SuitOdds& odds);
  // Free chips arrived: the one-horse amount at half the new bankroll, the several reaching as far
  // as it lets them.
  void ReUpdateBetMoney();
  void Show();
  void Dismiss();
  void HideNow();
  bool Shown() const;

  // The bets of the tab shown: one for the suit picked, or one for each suit above 0.
  HorseRaceBets GetListBet() const;
  void OnClickChooseCardButton(CardSuit suit);
  void OnClickTab(bool multi);

 protected:
  void Awake() override;

 private:
  void UpdateBetMoneySlider();
  void ResetBet();
  void LimitOthers(size_t changed);
  void OnSingleChanged(bool byPlayer);

  Parts parts_;
  CardSuit picked_ = CardSuit::Spades;
  bool multi_ = false;
  double lastWagerSound_ = -1;
};

}  // namespace baize

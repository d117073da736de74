// BlackjackResultStrip: the result strip of every blackjack table, on the table kit's strip (win
// panel, flying amount, no-win notice, win text, trail). It adds the per-pot info panels, the
// trail's place for each spot, the dealer's label, the one side-bet text panel that Match the
// Dealer and 21+3 wins share, and the super bonus sign.
//
// Interface for the table builder:
//   BlackjackResultStrip(base parts, extra, timeFadeIn)  extra: the pot panels (index = pot),
//                               the trail places (index = chip spot: 0..6 pots, 7 Match, 8 21+3),
//                               the dealer's label, the bonus sign; onBust(pot) runs for a busted
//                               or surrendered pot (the table points it at the card view's tint).
//   SetSpeed(s)                 the strip, its panels and the dealer's label, which keeps beside
//                               the dealer's cards (Extra::dealerLeftEdge) whatever its text.
//   Reset() / AnimReset()       at once / faded: panels, texts, trail, label.
//   ShowRankAtPot(rank, pot)    the pot's panel shows the hand; a bust also tints it.
//   ShowDealerRank(rank)        the dealer's label (counts nothing); ShowDealerText(text, life):
//                               a later text always cancels an earlier one's pending hide;
//                               DismissDealerText() hides either.
//   MoveTrailToSpot(spot)       the trail orbits the spot; a pot is also lit, the others dimmed.
//   HighlightPot(pot), HighlightAllPots(), HidePotInfo(pot)
//   ShowOutcome(pot, outcome, amount), ShowSurrender(pot)
//   ShowMatchResult(kind)       kind as the server's Match the Dealer kind (0..4 a win; any other
//                               value: the Extra's no-match text on the no-win notice).
//   Show213Result(winType)      0..3 a win in the shared text panel; any other: "No 21+3 win".
//   HideSideBetResult()         the shared text panel and the notice fade out.
//   ShowSuperBonus()            the "Super Bonus" sign flies in and goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/blackjack/blackjack_pot_info.h"
#include "tablekit/family_hand_values.h"
#include "tablekit/misc_controller.h"

namespace baize {

class HandRankItem;

// The texts of the side-bet wins, by the server's values; empty for anything else.
std::string MatchDealerText(int kind);
std::string SideBet213Text(int winType);

class BlackjackResultStrip : public BaseMiscController {
 public:
  static constexpr float kBonusFly = 0.5F;
  static constexpr float kBonusStay = 0.55F;

  struct Extra {
    std::vector<BlackjackPotInfo*> pots;
    std::vector<engine::Node*> trailPlaces;
    HandRankItem* dealerLabel = nullptr;
    engine::Node* bonusSign = nullptr;
    engine::Node* bonusStart = nullptr;
    engine::Node* bonusFinish = nullptr;
    std::function<void(int)> onBust;
    // Where the dealer's cards begin on the left; the dealer's label keeps just left of them as
    // the hand grows. None: the label stays where the felt put it.
    std::function<float()> dealerLeftEdge;
    std::string noMatchText = "No Match The Dealer bonus";  // each game words its own
  };

  BlackjackResultStrip(Parts parts, Extra extra, float timeFadeIn)
      : BaseMiscController(parts, timeFadeIn), extra_(std::move(extra)) {}

  static constexpr float kDealerLabelGap = 24;

  void SetSpeed(float speed) override;
  void Update(float frameTime) override;
  void Reset() override;
  void AnimReset();

  void ShowRankAtPot(const BlackjackHandRank& rank, int pot);
  void ShowDealerRank(const BlackjackHandRank& rank);
  void ShowDealerText(const std::string& text, float lifeTime);
  void DismissDealerText();
  void MoveTrailToSpot(int spot);
  void HighlightPot(int pot);
  void HighlightAllPots();
  void HidePotInfo(int pot);
  void ShowOutcome(int pot, PotOutcome outcome, const std::string& amount = {});
  void ShowSurrender(int pot);
  void ShowMatchResult(int kind);
  void Show213Result(int winType);
  void HideSideBetResult();
  void ShowSuperBonus();

  BlackjackPotInfo* Pot(int pot) const;
  HandRankItem* DealerLabel() const { return extra_.dealerLabel; }

 private:
  void PlaceDealerLabel();

  Extra extra_;
};

}  // namespace baize

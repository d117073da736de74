/*
 * Plays the three-card and six-card bonuses around a street hand and orders the hand's close.
 * KeepStakes records both stakes at the deal; each bonus show ends at once when its stake is below
 * 1, and ResetRoundWidgets clears them when the hand is over. Wins stay held back from the balance
 * until a show reveals them, so the order of the shows decides when the player sees each sum.
 */
#include "games/house_poker/street_table_scene.h"

#include <utility>

#include "shell/hand_texts.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/misc_controller.h"
#include "tablekit/table_settings.h"

namespace baize {

HouseBettingRules StreetTableScene::BonusRules(GameType game, int anteSpots) {
  HouseBettingRules rules = SwitchedSideBetRules(game, TableSwitch::ThreeCardBet, TableSwitch::SixCardBet);
  rules.anteSpots = anteSpots;
  rules.stepDelay = 0;
  rules.rebetDelay = 0;
  return rules;
}

Money StreetTableScene::KeepStakes(std::span<const Money> stakes, int mainBets) {
  // ExpectStakes counts these two itself from the same list; the kept copies tell the later shows
  // whether to run and on what stake.
  threeCardStake_ = StakeAt(stakes, kThreeCardSpot);
  sixCardStake_ = StakeAt(stakes, kSixCardSpot);
  return ExpectStakes(stakes, mainBets);
}

std::function<void()> StreetTableScene::AfterChipsLeft(int spot, std::function<void()> settle) {
  // `settle` is the callback the stage already had, so the table's hook runs first and the flow's
  // own step still follows.
  return [this, spot, settle = std::move(settle)] {
    BonusChipsLeft(spot);
    settle();
  };
}

engine::Routine StreetTableScene::PlayThreeCardBonus(ThreeCardBetResult result, std::string name, ThreeCardSteps steps,
                                                     StatReporter::BaseStatReporter& reporter) {
  if (threeCardStake_ < 1) co_return;
  TrailTo(kThreeCardSpot);
  const bool won = result.payout > 0;
  if (steps.lightAtOnce) {
    // Started beside this routine, the lighting overlaps the pause; the other branch waits first
    // and then for the lighting to finish.
    if (cards_ != nullptr) cards_->StartRoutine(cards_->LightThreeCard(result.hand, won), "threeCard");
    co_await Wait(steps.start);
  } else {
    co_await Wait(steps.start);
    if (cards_ != nullptr) co_await cards_->LightThreeCard(result.hand, won);
  }
  Money held = won ? result.winMoney : Money();
  // Only this bonus's win is released when another still waits for its own show; releasing
  // everything would give that one away early.
  const auto reveal = [this, &held, laterWin = steps.laterWin] {
    if (laterWin) {
      Release(held);
    } else {
      ReleaseAll();
    }
    // The reveal runs again after the show, so the sum is zeroed to keep that second call from
    // releasing it twice.
    held = 0;
    ShowHandMoney();
  };
  SideBetStage stage = NamedThreeCardShow(kThreeCardSpot, pays_, result.hand.handRank, name, threeCardStake_, reporter);
  stage.reveal = [&reveal](const Money& /*win*/) { reveal(); };
  stage.chipsLeft = AfterChipsLeft(kThreeCardSpot, std::move(stage.chipsLeft));
  // Taken out now because the stage is moved into the show.
  BaseMiscController* misc = stage.misc;
  // Won or lost, the stake leaves the felt with its chips.
  co_await PlaySideBetResult(std::move(stage), ThreeCardOutcome(result, threeCardStake_), kNamedThreeCardPauses);
  // Makes sure of the reveal whether or not the show has called it.
  reveal();
  if (misc != nullptr) misc->Reset();
  if (cards_ != nullptr) cards_->ResetHighlight();
  if (steps.darkensPays && pays_ != nullptr) pays_->ResetHighlight();
  co_await Wait(steps.end);
}

engine::Routine StreetTableScene::PlaySixCardOnFive(SixCardBonusResult result, SixCardSteps steps) {
  if (sixCardStake_ < 1) co_return;
  const CardHand hand = result.hand;
  const bool won = result.payout > 0;
  SideBetStage stage =
      NamedSixCardShow(kSixCardSpot, pays_, hand.handRank, Utility::GetRankStringFromInt(hand.handRank, true));
  stage.chipsLeft = AfterChipsLeft(kSixCardSpot, std::move(stage.chipsLeft));
  const SixCardReveal reveal{.flowSpot = kSixCardSpot,
                             .start = steps.start,
                             .lead =
                                 [this] {
                                   if (ResultBanner() != nullptr) ResultBanner()->HideAll();
                                   DismissLabels();
                                 },
                             .deal = [this, id = result.sixCardId] { return cards_->AnimSixCard(id); },
                             .dealt = kSixCardDealt,
                             .light = [this, hand, won] { return cards_->LightSixCard(hand, won); },
                             .lit = kSixCardLit,
                             // The six cards' best five stand for the player's best hand of the game too.
                             .name = [this, hand] { LogBestHand(hand); },
                             .named = kSixCardLogged};
  co_await PlaySixCardBonus(reveal, std::move(stage), SixCardOutcome(result, sixCardStake_),
                            NamedSixCardPauses(steps.toDealer));
  Reveal();
  if (steps.cardToPile && cards_ != nullptr) {
    cards_->ResetHighlight();
    co_await cards_->MoveSixCardToPot();
  }
  DismissTrail();
  if (steps.end > 0) co_await Wait(steps.end);
}

engine::Routine StreetTableScene::PlayHandClose(HandClose close) {
  co_await AnimWinJackpotPoker(std::move(close.jackpot));
  if (close.threeCard) co_await close.threeCard();
  if (close.main) co_await close.main();
  co_await PlaySixCardOnFive(std::move(close.sixCard), close.six);
  // PlaySixCardOnFive returns before its own reveal when the bonus has no stake, so wins still
  // held are shown here.
  Reveal();
  if (close.rest > 0) co_await Wait(close.rest);
  co_await EndHand(close.pile, close.end);
}

void StreetTableScene::ResetRoundWidgets() {
  StreetPlayScene::ResetRoundWidgets();
  threeCardStake_ = 0;
  sixCardStake_ = 0;
}

}  // namespace baize

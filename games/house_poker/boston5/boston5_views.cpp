/*
 * Shows the hand on the felt and prints what it pays. The deal runs as a list of timed steps over
 * two rows of five, with blanks for the player's last two cards; AnimShow2CardUser fills those in
 * later, so it relies on AnimateStartGame having run. The two bonuses split one list of win
 * places, and the panel asks the server for its bonus figures.
 */
#include "games/house_poker/boston5/boston5_views.h"

#include <array>
#include <cstddef>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "cards/sprite_card.h"
#include "cards/three_card_hand_ranker.h"
#include "games/house_poker/boston5/boston5_server.h"
#include "games/house_poker/house_pay_rows.h"

namespace baize {

namespace {

// The ante bonus on the standard rows; below two pair it pays nothing, and nothing is lost.
constexpr StandardPayRows kAnteBonusRows = StandardRowsWith({"Less", "None"});

struct ThreeRowText {
  const char* rank;
  int lowest;  // the lowest three-card value of the row; the high card row has none
};
// In the order of ThreeRow, because Start uses the enum's numbers as indexes here and in three_.
// The suited A-K-Q has no row: it pays the same 40 as the straight flush.
constexpr std::array<ThreeRowText, Boston5PayoutTable::kThreeRows> kThreeRowTexts = {
    {{"Straight flush", ThreeCardHandRank::STRAIGHT_FLUSH_RANK},
     {"Three of a kind", ThreeCardHandRank::THREE_OF_KIND_RANK},
     {"Straight", ThreeCardHandRank::STRAIGHT_RANK},
     {"Flush", ThreeCardHandRank::FLUSH_RANK},
     {"Pair", ThreeCardHandRank::ONE_PAIR_RANK},
     {"High card", -1}}};

}  // namespace

// The step pauses add up to 2.4 seconds: 1.05 for each row and 0.3 for the three turns. The scene
// controller waits kDealt, 2.9, before going on, so a slower deal needs a longer wait there.
void Boston5CardView::AnimateStartGame(const std::vector<int>& userThree, const std::vector<int>& dealer) {
  std::vector<int> user = userThree;
  user.resize(kCards, kNullCardId);  // backs, until the raise gives them their faces
  TakeCards(user, dealer);
  std::vector<DealStep> steps;
  for (const Row row : {Row::Player, Row::Dealer}) {
    for (int i = 0; i < kCards; ++i) {
      steps.push_back({.row = row, .index = i, .pause = kBetweenCards + (i + 1 == kCards ? kAfterRow : 0)});
    }
  }
  for (int i = 0; i < kUpAtDeal; ++i)
    steps.push_back({.row = Row::Player, .index = i, .turn = true, .pause = kTurnGap});
  StartRoutine(Deal(std::move(steps)), "deal");
}

engine::Routine Boston5CardView::AnimShow2CardUser(std::vector<int> drawn) {
  for (size_t i = 0; i < drawn.size(); ++i) {
    // The faces must be set before the turn below, or the cards would come up still holding the
    // null id.
    if (SpriteCard* card = CardAt(Row::Player, kUpAtDeal + static_cast<int>(i))) card->SetID(drawn[i]);
  }
  co_await TurnCards(Row::Player, kUpAtDeal, kCards, kTurnGap, true);
}

engine::Routine Boston5ChipController::AnimAddChipWin(Money unit) {
  co_await HouseChipView::AnimAddChipWin(
      {{kFirstWager1, unit}, {kFirstWager2, unit}, {kSecondWager1, unit}, {kSecondWager2, unit}});
}

// The last place of each half only closes the list. Nine places give 0 to 3 closed by 4, and 4 to
// 7 closed by 8.
std::vector<engine::Node*> Boston5ChipController::WinPlaces(bool secondHalf) const {
  const std::vector<engine::Node*>& all = listTransJackPot_;
  // With fewer than three places a half would be left without a place for stacks, and an empty
  // list would wrap the subtraction below; both bonuses then share the whole list.
  if (all.size() < 3) return all;
  const size_t usable = all.size() - 1;
  const size_t from = secondHalf ? usable / 2 : 0;
  const size_t to = secondHalf ? usable : usable / 2;
  std::vector<engine::Node*> places(all.begin() + static_cast<std::ptrdiff_t>(from),
                                    all.begin() + static_cast<std::ptrdiff_t>(to));
  places.push_back(all[to]);
  return places;
}

Boston5PayoutTable::Boston5PayoutTable(float yOpen, float yClose)
    : PokerPayOutPanelController(yOpen, yClose, "Ante bonus", kAnteBonusRows) {}

void Boston5PayoutTable::Start() {
  PokerPayOutPanelController::Start();
  // Stops before the Lost row, which keeps its fixed "Less" and "None". The row number also picks
  // the category, so both orders must agree.
  for (int row = 0; row < Lost; ++row) {
    Item(static_cast<Row>(row))
        ->UpdateTextPayout(PayOf(Boston5Server::AnteBonusPays(), kStandardRowCategories[static_cast<size_t>(row)]));
  }
  PayoutSection& three = AddSection("Three-card bonus");
  for (int row = 0; row < kThreeRows; ++row) {
    const ThreeRowText& text = kThreeRowTexts[static_cast<size_t>(row)];
    three_[row] = &AddRow(three, text.rank, text.lowest < 0 ? "Lose" : "");
    if (text.lowest >= 0) three_[row]->UpdateTextPayout(Boston5Server::ThreeCardBonusFactor(text.lowest));
  }
  PayoutSection& showdown = AddSection("Against the dealer");
  // Typed by hand, unlike the rows above: it has to follow kWinUnits and kTieUnits, 9 - 5 = 4 won
  // on 5 staked.
  showdown_[WinRow] = &AddRow(showdown, "Beat the dealer", "4 to 5");
  showdown_[TieRow] = &AddRow(showdown, "Tie", "Push");
}

}  // namespace baize

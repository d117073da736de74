#include "games/house_poker/crazy_four/crazy_four_views.h"

#include <iterator>

#include "cards/crazy_four_hand_ranker.h"

namespace baize {

namespace {

using Type = CrazyFourPokerSuperBonusWinType;
namespace Rank = CrazyFourPokerHandRank;

constexpr const char* kSuperBonusRanks[] = {"Four aces",       "Four of a kind", "Straight flush",
                                            "Three of a kind", "Flush",          "Straight"};
constexpr Type kSuperBonusTypes[] = {Type::FOUR_ACE,   Type::FOUR_2K, Type::STRAIGHT_FLUSH,
                                     Type::THREE_KIND, Type::FLUSH,   Type::STRAIGHT};

struct QueenUpRowText {
  const char* rank;
  int lowest;  // the lowest four-card value the row pays
};
constexpr QueenUpRowText kQueenUpRowTexts[] = {{"Four of a kind", Rank::FOUR_OF_KIND},
                                               {"Straight flush", Rank::STRAIGHT_FLUSH_RANK},
                                               {"Three of a kind", Rank::THREE_OF_KIND_RANK},
                                               {"Flush", Rank::FLUSH_RANK},
                                               {"Straight", Rank::STRAIGHT_RANK},
                                               {"Two pair", Rank::TWO_PAIR_RANK},
                                               {"Queens or better", Rank::ONE_PAIR_RANK + CardRankNumber::Queen}};
constexpr int kLossRow = CrazyFourPokerPayout::kQueenUpRows - 1;
static_assert(std::size(kQueenUpRowTexts) == kLossRow &&
              std::size(kSuperBonusTypes) == CrazyFourPokerPayout::kSuperBonusRows);

}  // namespace

engine::Routine CrazyFourPokerCardView::AnimSixCard(int sixCardId) {
  sixCards_ = Cards(Row::Player);
  co_await BaseCardControllerPoker::AnimSixCard(Cards(Row::Dealer), &sixCards_, sixCardId, timeCardMove);
}

engine::Routine CrazyFourPokerCardView::ShowHighestCardSixCard(CardHand hand, bool isWin) {
  co_await BaseCardControllerPoker::ShowHighestCardSixCard(std::move(hand), isWin, &sixCards_);
}

void CrazyFourPokerChipController::MoveMainBets(bool toPlayer, bool asWin) {
  for (const char* spot : {kAnte, kPlay}) {
    if (toPlayer && !asWin) {
      Spot(spot).SweepToPlayer(false);
    } else {
      MoveSpotTo(spot, toPlayer);
    }
  }
}

void CrazyFourPokerPayout::AddMainRows() {
  PayoutSection& bonus = AddSection("Super bonus");
  for (int row = 0; row < kSuperBonusRows; ++row) {
    const Type type = kSuperBonusTypes[row];
    // The flush's half is written as a fraction.
    superBonus_[row] = &AddRow(bonus, kSuperBonusRanks[row], type == Type::FLUSH ? "3 to 2" : "");
    if (type != Type::FLUSH) {
      superBonus_[row]->UpdateTextPayout(static_cast<int>(CrazyFourPokerServer::GetSuperBonusWinFactor(type)));
    }
  }
  PayoutSection& queenUp = AddSection("Queen Up");
  for (int row = 0; row < kLossRow; ++row) {
    queenUp_[row] = &AddRow(queenUp, kQueenUpRowTexts[row].rank);
    queenUp_[row]->UpdateTextPayout(CrazyFourPokerServer::GetQueenUpWinFactor(kQueenUpRowTexts[row].lowest));
  }
  queenUp_[kLossRow] = &AddRow(queenUp, "Less than queens", "Lose");
}

PayoutTableItem* CrazyFourPokerPayout::SuperBonusItem(CrazyFourPokerSuperBonusWinType type) const {
  for (int row = 0; row < kSuperBonusRows; ++row) {
    if (kSuperBonusTypes[row] == type) return superBonus_[row];
  }
  return nullptr;
}

PayoutTableItem* CrazyFourPokerPayout::GetItemQueenUp(int fourCardValue) const {
  for (int row = 0; row < kLossRow; ++row) {
    if (fourCardValue >= kQueenUpRowTexts[row].lowest) return queenUp_[row];
  }
  return queenUp_[kLossRow];
}

void CrazyFourPokerPayout::ShowSuperBonus(CrazyFourPokerSuperBonusWinType type) {
  // A straight's row stands for any other class that pays.
  PayoutTableItem* item = SuperBonusItem(type);
  HightlightItem(item != nullptr ? item : superBonus_[kSuperBonusRows - 1], true, false);
  ScrollToTop();
}

void CrazyFourPokerPayout::ShowQueenUp(int fourCardValue, bool isWin) {
  HightlightItem(GetItemQueenUp(fourCardValue), isWin, false);
  ScrollToTop();
}

}  // namespace baize

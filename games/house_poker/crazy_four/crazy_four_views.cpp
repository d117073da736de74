#include "games/house_poker/crazy_four/crazy_four_views.h"

#include <iterator>

#include "cards/crazy_four_hand_ranker.h"

namespace baize {

namespace {

using Type = CrazyFourPokerSuperBonusWinType;

constexpr const char* kSuperBonusRanks[] = {"Four aces",       "Four of a kind", "Straight flush",
                                            "Three of a kind", "Flush",          "Straight"};
constexpr Type kSuperBonusTypes[] = {Type::FOUR_ACE,   Type::FOUR_2K, Type::STRAIGHT_FLUSH,
                                     Type::THREE_KIND, Type::FLUSH,   Type::STRAIGHT};

constexpr const char* kQueenUpRanks[] = {"Four of a kind", "Straight flush", "Three of a kind", "Flush",
                                         "Straight",       "Two pair",       "Queens or better"};
constexpr const auto& kQueenUpPays = CrazyFourPokerServer::kQueenUpPays;

constexpr int kLossRow = CrazyFourPokerPayout::kQueenUpRows - 1;
static_assert(std::size(kQueenUpRanks) == kLossRow && std::size(kQueenUpPays) == kLossRow &&
              std::size(kSuperBonusTypes) == CrazyFourPokerPayout::kSuperBonusRows);

}  // namespace

engine::Routine CrazyFourPokerCardView::AnimSixCard(int sixCardId) {
  // The five slide left; the bonus card joins this list, not the player's row.
  std::vector<SpriteCard*> five = Cards(Row::Player);
  co_await BaseCardControllerPoker::AnimSixCard(Cards(Row::Dealer), &five, sixCardId, timeCardMove);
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
    queenUp_[row] = &AddRow(queenUp, kQueenUpRanks[row]);
    queenUp_[row]->UpdateTextPayout(kQueenUpPays[row].second);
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
    if (fourCardValue >= kQueenUpPays[row].first) return queenUp_[row];
  }
  return queenUp_[kLossRow];
}

void CrazyFourPokerPayout::ShowSuperBonus(CrazyFourPokerSuperBonusWinType type) {
  // A straight's row stands for any other class that pays.
  PayoutTableItem* item = SuperBonusItem(type);
  HighlightItem(item != nullptr ? item : superBonus_[kSuperBonusRows - 1], true, false);
  ScrollToTop();
}

void CrazyFourPokerPayout::ShowQueenUp(int fourCardValue, bool isWin) {
  HighlightItem(GetItemQueenUp(fourCardValue), isWin, false);
  ScrollToTop();
}

}  // namespace baize

/*
 * Moves the table's cards and chips and fills and lights its pay table. The pay rows take their
 * numbers from the server's own tables, so only the row names are kept here, in the same order as
 * those tables.
 */
#include "games/house_poker/crazy_four/crazy_four_views.h"

#include <iterator>

#include "cards/crazy_four_hand_ranker.h"

namespace baize {

namespace {

using Type = CrazyFourPokerSuperBonusWinType;

// In the classes' order, four aces first.
constexpr const char* kSuperBonusRanks[] = {"Four aces",       "Four of a kind", "Straight flush",
                                            "Three of a kind", "Flush",          "Straight"};
// STRAIGHT is the last class that pays, so PUSH and NONE get no row.
static_assert(std::size(kSuperBonusRanks) == static_cast<size_t>(Type::STRAIGHT) + 1);

constexpr const char* kQueenUpRanks[] = {"Four of a kind", "Straight flush", "Three of a kind", "Flush",
                                         "Straight",       "Two pair",       "Queens or better"};
static_assert(std::size(kQueenUpRanks) == std::size(CrazyFourPokerServer::kQueenUpPays));

}  // namespace

engine::Routine CrazyFourPokerCardView::AnimSixCard(int sixCardId) {
  // The five slide left; the bonus card joins this list, not the player's row.
  std::vector<SpriteCard*> five = Cards(Row::Player);
  // The list goes by pointer; awaiting here keeps it alive in this routine's frame until the
  // animation ends.
  co_await BaseCardControllerPoker::AnimSixCard(Cards(Row::Dealer), &five, sixCardId, timeCardMove);
}

// A tie is toPlayer without asWin and sweeps the stakes back. When toPlayer is false, asWin has no
// effect and both spots go to the dealer.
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
  std::vector<ValuePayRow> bonus;
  for (size_t row = 0; row < std::size(kSuperBonusRanks); ++row) {
    const auto type = static_cast<Type>(row);
    // The cast cuts the flush's 1.5 to 1, which is why that row also carries its own text.
    const int pays = static_cast<int>(CrazyFourPokerServer::GetSuperBonusWinFactor(type));
    // The flush's half is written as a fraction.
    bonus.push_back({kSuperBonusRanks[row], 0, pays, type == Type::FLUSH ? "3 to 2" : ""});
  }
  superBonus_.Add(*this, "Super bonus", bonus);
  queenUp_.Add(*this, "Queen Up", kQueenUpRanks, CrazyFourPokerServer::kQueenUpPays, "Less than queens");
}

void CrazyFourPokerPayout::ShowSuperBonus(CrazyFourPokerSuperBonusWinType type) {
  // A straight's row stands for any other class that pays.
  PayoutTableItem* item = superBonus_.Row(static_cast<size_t>(type));
  // With no row for the class, the last one, the straight, is lit instead.
  HighlightItem(item != nullptr ? item : superBonus_.Row(std::size(kSuperBonusRanks) - 1), true, false);
  ScrollToTop();
}

void CrazyFourPokerPayout::ShowQueenUp(int fourCardValue, bool isWin) {
  HighlightItem(queenUp_.RowOf(fourCardValue), isWin, false);
  ScrollToTop();
}

}  // namespace baize

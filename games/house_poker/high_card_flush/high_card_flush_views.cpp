#include "games/house_poker/high_card_flush/high_card_flush_views.h"

#include <string>

#include "games/house_poker/high_card_flush/high_card_flush_server.h"

namespace baize {

namespace {

constexpr int kFlushLowest = 4;  // the shortest flush the flush bet pays
constexpr int kStraightLowest = 3;

}  // namespace

engine::Routine HighCardFlushCardView::ShowStraightFlushHand(std::vector<Card> run, bool willWin) {
  FadeOutUserCard();
  co_await engine::Seconds(kStraightGrey * speed_);
  for (const Card& card : run) {
    for (SpriteCard* shown : Cards(Row::Player)) {
      if (shown->ID() == card.ID()) shown->DoHighlightEffect(willWin);
    }
    co_await engine::Seconds(kStraightStep * speed_);
  }
}

void HighCardFlushPayoutTable::Start() {
  PayoutPanelController::Start();
  const auto lengths = [](int lowest, const auto& pays) {
    std::vector<ValuePayRow> rows;
    for (int length = HighCardFlushServer::kHandCards; length >= lowest; --length) {
      rows.push_back({std::to_string(length) + " cards", length, pays[static_cast<size_t>(length)]});
    }
    return rows;
  };
  flush_.Add(*this, "Flush bet", lengths(kFlushLowest, HighCardFlushServer::kFlushPays), "3 cards or fewer");
  straightFlush_.Add(*this, "Straight flush bet", lengths(kStraightLowest, HighCardFlushServer::kStraightFlushPays),
                     "Under 3 cards");
}

}  // namespace baize

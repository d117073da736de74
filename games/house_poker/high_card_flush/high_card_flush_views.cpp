#include "games/house_poker/high_card_flush/high_card_flush_views.h"

#include <algorithm>
#include <string>

#include "games/house_poker/high_card_flush/high_card_flush_server.h"

namespace baize {

namespace {

constexpr int kFlushLowest = 4;  // the shortest flush the flush bet pays
constexpr int kStraightLowest = 3;

}  // namespace

engine::Routine HighCardFlushCardView::ShowStraightFlushHand(std::vector<Card> run, bool willWin) {
  for (SpriteCard* card : Cards(Row::Player)) card->DoBlackoutEffect();
  co_await engine::Seconds(kStraightGrey * speed_);
  for (const Card& card : run) {
    for (SpriteCard* shown : Cards(Row::Player)) {
      if (shown->ID() == card.ID()) shown->DoHighlightEffect(willWin);
    }
    co_await engine::Seconds(kStraightStep * speed_);
  }
}

void HighCardFlushChipController::AddChipRaise(const Money& ante, int count) {
  for (int i = 0; i < count && i < HighCardFlushServer::kMaxRaise; ++i) Add(kRaise[i], ante);
}

auto HighCardFlushChipController::MainWins(const Money& anteWin, const Money& raiseWin, int raiseCount)
    -> std::vector<Win> {
  std::vector<Win> wins = {{kAnte, anteWin}};
  for (int i = 0; i < raiseCount && i < HighCardFlushServer::kMaxRaise; ++i) {
    wins.push_back({kRaise[i], raiseWin / Money(raiseCount)});
  }
  return wins;
}

void HighCardFlushPayoutTable::Start() {
  PayoutPanelController::Start();
  const auto section = [this](const std::string& title, std::vector<PayoutTableItem*>& rows, int lowest,
                              const auto& pays, const std::string& loss) {
    PayoutSection& added = AddSection(title);
    rows.assign(pays.size(), nullptr);
    for (int length = HighCardFlushServer::kHandCards; length >= lowest; --length) {
      PayoutTableItem& row = AddRow(added, std::to_string(length) + " cards");
      row.UpdateTextPayout(pays[static_cast<size_t>(length)]);
      rows[static_cast<size_t>(length)] = &row;
    }
    rows[static_cast<size_t>(lowest - 1)] = &AddRow(added, loss, "Lose");
  };
  section("Flush bet", flush_, kFlushLowest, HighCardFlushServer::kFlushPays, "3 cards or fewer");
  section("Straight flush bet", straightFlush_, kStraightLowest, HighCardFlushServer::kStraightFlushPays,
          "Under 3 cards");
}

PayoutTableItem* HighCardFlushPayoutTable::FlushRow(size_t length) const {
  if (flush_.empty()) return nullptr;
  return flush_[std::clamp<size_t>(length, kFlushLowest - 1, flush_.size() - 1)];
}

PayoutTableItem* HighCardFlushPayoutTable::StraightFlushRow(size_t length) const {
  if (straightFlush_.empty()) return nullptr;
  return straightFlush_[std::clamp<size_t>(length, kStraightLowest - 1, straightFlush_.size() - 1)];
}

}  // namespace baize

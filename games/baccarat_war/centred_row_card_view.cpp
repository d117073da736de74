#include "games/baccarat_war/centred_row_card_view.h"

#include "engine/node.h"
#include "engine/tween.h"

namespace baize {

int CentredRowCardView::AddRow(RowLayout layout) {
  rows_.push_back({layout, {}});
  return static_cast<int>(rows_.size()) - 1;
}

const std::vector<SpriteCard*>& CentredRowCardView::RowCards(int row) const {
  static const std::vector<SpriteCard*> kNone;
  return row >= 0 && row < RowCount() ? rows_[static_cast<size_t>(row)].cards : kNone;
}

void CentredRowCardView::ClearRows() {
  for (CardRow& row : rows_) row.cards.clear();
}

void CentredRowCardView::StartDeal(int row, int id) { StartRoutine(DealCard(row, id)); }

engine::Routine CentredRowCardView::DealCard(int row, int id) {
  if (row < 0 || row >= RowCount()) co_return;
  SpriteCard& card = ReadyCard(id);
  engine::Node& node = card.GetNode();
  node.SetAsLastSibling();  // over the row's earlier cards

  // The card takes its index now rather than on landing, and every place is worked out from the
  // indices, so a deal begun before the last one landed still finds its own place.
  std::vector<SpriteCard*>& cards = rows_[static_cast<size_t>(row)].cards;
  const RowLayout layout = rows_[static_cast<size_t>(row)].layout;
  const int index = static_cast<int>(cards.size());
  cards.push_back(&card);

  const float halfStep = layout.padding * 0.5F;
  const float landX = RestX(layout.anchor.x, layout.padding, index, index + 1) + halfStep;
  card.MoveToPos({{landX, layout.anchor.y, layout.anchor.z}, layout.scale, layout.euler}, timeCardMove * speed_);
  co_await engine::Seconds(timeCardMove * speed_);

  // The row closes up around its anchor; a card still flying to its place keeps its course.
  const int count = static_cast<int>(RowCards(row).size());
  for (int i = 0; i <= index && i < count; ++i) {
    SpriteCard* shown = RowCards(row)[static_cast<size_t>(i)];
    engine::tween::MoveXTo(shown->GetNode(), RestX(layout.anchor.x, layout.padding, i, count),
                           layout.slideTime * speed_);
  }
  co_await engine::Seconds(kTurnPause * speed_);
  card.AnimFlipCard(0);
}

}  // namespace baize

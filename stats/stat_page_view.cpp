/*
 * Lays a filled page out as pooled rows: data rows first, then the best and worst hands where the
 * page has them. One index runs through both parts, so the shading alternates without a break.
 */
#include "stats/stat_page_view.h"

#include "stats/stat_info_item.h"

namespace baize::StatPage {

namespace {

StatInfoItem& NextRow(NodePool& rows, int rowWidth, int& index) {
  engine::Node& node = rows.Get();
  auto* item = node.GetComponent<StatInfoItem>();
  // A pooled node keeps its component, so it is added just the first time the node is used.
  if (item == nullptr) item = &node.AddComponent<StatInfoItem>();
  node.SetProperty("rowWidth", static_cast<int64_t>(rowWidth));
  // The index is read before it grows: row 0 is plain, row 1 shaded, row 2 plain.
  item->SetShade(index++ % 2 == 1);
  return *item;
}

}  // namespace

void ShowRows(NodePool& rows, const Page& page, int rowWidth) {
  rows.HideAll();
  int index = 0;
  for (const Row& row : page.rows) {
    StatInfoItem& item = NextRow(rows, rowWidth, index);
    switch (row.kind) {
      case RowKind::Counted:
      case RowKind::Share: item.SetInfo(row.label, row.count, row.total, row.percent); break;
      case RowKind::Plain: item.ShowBasic(row.label, row.value, false); break;
      case RowKind::Amount: item.ShowBasic(row.label, row.value, true); break;
    }
  }
  if (page.bestHand) NextRow(rows, rowWidth, index).ShowCards("Best hand", *page.bestHand);
  if (page.worstHand) NextRow(rows, rowWidth, index).ShowCards("Worst hand", *page.worstHand);
}

}  // namespace baize::StatPage

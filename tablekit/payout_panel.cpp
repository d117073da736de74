/*
 * Builds the pay table rows, slides the panel between its two heights and lights the row of a
 * settled hand. A row holds its texts and lights, and each change makes its section send all its
 * rows to the view again. The poker panel adds its rows in Start, and from then on a hand value is
 * turned into a row through the bands, then through the game's extra rows. Pointers to rows are
 * kept in several lists, so rows must stay at a fixed address once added.
 */
#include "tablekit/payout_panel.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"

namespace baize {

void PayoutTableItem::Highlight(bool isWin) {
  win_ = isWin;
  lose_ = !isWin;
  section_.Show();
}

void PayoutTableItem::Reset() {
  win_ = lose_ = false;
  section_.Show();
}

void PayoutTableItem::UpdateTextPayout(int value) {
  textPayout_ = std::to_string(value) + " to 1";
  section_.Show();
}

void PayoutTableItem::UpdateTextRank(std::string rank) {
  textRank_ = std::move(rank);
  section_.Show();
}

PayoutTableItem& PayoutSection::AddRow(std::string rank, std::string payout) {
  // A deque leaves its elements in place as it grows at the end, which keeps the pointers in
  // listItems_, poker_ and extraItems_ valid; a vector could move the rows.
  PayoutTableItem& item = rows_.emplace_back(*this, std::move(rank), std::move(payout));
  Show();
  return item;
}

// The two strings run in parallel, one line and one letter per row: a row lit as a win above a
// dark one gives the lights "w-".
void PayoutSection::Show() const {
  std::string rows;
  std::string lights;
  for (const PayoutTableItem& row : rows_) {
    rows += row.Rank() + "|" + row.Payout() + "\n";
    lights += row.WinLit() ? 'w' : row.LoseLit() ? 'l' : '-';
  }
  view_.SetProperty("rows", rows);
  view_.SetProperty("lights", lights);
}

// The first match wins, so bands must be sorted highest first. With the standard bands 650 fails
// 900, 801 and 701, then reaches 601, the full house; 150 reaches none and gives -1.
int RowOfValue(std::span<const PayoutBand> bands, int value) {
  for (const PayoutBand& band : bands) {
    if (value >= band.lowest) return band.row;
  }
  return -1;
}

void PayoutPanelController::Awake() {
  const auto bind = [this](const char* part, void (PayoutPanelController::*click)()) {
    engine::Node* node = GetNode().Find(part);
    if (node == nullptr) return;
    OnPartTap(*node, [this, click] { (this->*click)(); });
  };
  bind("openButton", &PayoutPanelController::OnClickOpen);
  bind("closeButton", &PayoutPanelController::OnClickClose);
}

void PayoutPanelController::SetWidth(int width) {
  // Remembered for sections added later, which take their width from here in AddSection.
  width_ = width;
  GetNode().SetProperty("width", int64_t{width});
  for (const auto& section : sections_) section->View().SetProperty("width", int64_t{width});
}

// Places the panel open at once, with no slide or sound, and sets open_ and the two buttons to
// match.
void PayoutPanelController::Start() {
  const engine::Vec3 at = GetNode().LocalPosition();
  GetNode().SetLocalPosition({at.x, yOpen_, 0});
  open_ = true;
  if (engine::Node* button = GetNode().Find("openButton")) button->SetActive(false);
  if (engine::Node* button = GetNode().Find("closeButton")) button->SetActive(true);
}

// Each slide starts from the other end, so a second tap replays it rather than doing nothing.
void PayoutPanelController::Slide(float from, float to, bool open) {
  SoundManager::PlayButtonTapSound();
  const engine::Vec3 at = GetNode().LocalPosition();
  GetNode().SetLocalPosition({at.x, from, 0});
  open_ = open;
  // Closed, the rows are out of sight under the top bar: they leave the drawing, not only the view.
  engine::Node* rows = GetNode().Find("scroll");
  // The rows return before the panel moves, so they are seen throughout the opening slide.
  if (open && rows != nullptr) rows->SetActive(true);
  engine::tween::MoveTo(GetNode(), {at.x, to, 0}, timeMove_).OnComplete([this, rows] {
    // open_ is read when the slide ends, not when it starts: if the panel was reopened during a
    // closing slide, a late completion leaves the rows on.
    if (!open_ && rows != nullptr) rows->SetActive(false);
  });
  if (engine::Node* button = GetNode().Find("openButton")) button->SetActive(!open);
  if (engine::Node* button = GetNode().Find("closeButton")) button->SetActive(open);
}

void PayoutPanelController::OnClickOpen() { Slide(yClose_, yOpen_, true); }
void PayoutPanelController::OnClickClose() { Slide(yOpen_, yClose_, false); }

void PayoutPanelController::ScrollTo(float value) {
  engine::Node* scroll = GetNode().Find("scroll");
  auto* view = scroll != nullptr ? scroll->GetComponent<engine::ScrollView>() : nullptr;
  if (view != nullptr) view->SetNormalizedPosition(value);
}

float PayoutPanelController::ScrollPosition() const {
  engine::Node* scroll = GetNode().Find("scroll");
  auto* view = scroll != nullptr ? scroll->GetComponent<engine::ScrollView>() : nullptr;
  // With no scroll view the answer is 1, the top.
  return view != nullptr ? view->NormalizedPosition() : kDefaultScroll;
}

void PayoutPanelController::ResetHighlight() {
  ScrollToTop();
  for (PayoutTableItem* item : listItems_) item->Reset();
}

void PayoutPanelController::HighlightItem(PayoutTableItem* item, bool isWin, bool willReset) {
  // The reset comes before the null check, so a null item with willReset still darkens the whole
  // panel.
  if (willReset) ResetHighlight();
  if (item != nullptr) item->Highlight(isWin);
}

PayoutSection& PayoutPanelController::AddSection(const std::string& title) {
  engine::Node* content = GetNode().Find("content");
  // The size is read before the new section joins the list, so names run section0, section1 and so
  // on.
  engine::Node& view = engine::Node::Instantiate(content != nullptr ? *content : GetNode(), "kit/PayTable",
                                                 "section" + std::to_string(sections_.size()));
  view.SetProperty("title", title);
  view.SetProperty("width", int64_t{width_});
  view.SetProperty("rowHeight", int64_t{46});
  // Rows hold a reference to their section, so each section is allocated on its own and stays put
  // when the vector grows.
  return *sections_.emplace_back(std::make_unique<PayoutSection>(view));
}

PayoutTableItem& PayoutPanelController::AddRow(PayoutSection& section, std::string rank, std::string payout) {
  PayoutTableItem& item = section.AddRow(std::move(rank), std::move(payout));
  // ResetHighlight walks this list; a row added straight through PayoutSection::AddRow would miss
  // it and stay lit.
  listItems_.push_back(&item);
  return item;
}

std::span<const PayoutBand> PokerPayOutPanelController::StandardBands() {
  // Highest first, as RowOfValue needs: 900 lights the royal flush, 899 the straight flush, 201
  // two pair, and 200 no row.
  static constexpr PayoutBand kBands[] = {{900, RoyalFlush}, {801, StraightFlush}, {701, FourOfKind},  {601, FullHouse},
                                          {501, Flush},      {401, Straight},      {301, ThreeOfKind}, {201, TwoPair}};
  return kBands;
}

std::span<const PayoutRowText> PokerPayOutPanelController::StandardRows() {
  // Indexed by Row, so the order must follow the enum. The empty pays are filled in by Start when
  // the game supplies a pay table.
  static constexpr PayoutRowText kRows[] = {{"Royal flush", ""},     {"Straight flush", ""}, {"Four of a kind", ""},
                                            {"Full house", ""},      {"Flush", ""},          {"Straight", ""},
                                            {"Three of a kind", ""}, {"Two pair", ""},       {"Other hands", "Lose"}};
  return kRows;
}

void PokerPayOutPanelController::Start() {
  PayoutPanelController::Start();
  // Must come before the pays are written, since this is what fills poker_.
  AddMainRows();
  if (mainPays_.empty()) return;
  // The category each standard paying row pays, royal flush to two pair.
  static constexpr int kMainCategories[] = {900, 800, 700, 600, 500, 400, 300, 200};
  // Stops short of the loss row, which keeps its own text. Entries are null when a game's
  // AddMainRows does not build the standard rows.
  for (int row = 0; row < Lost; ++row) {
    if (poker_[row] != nullptr) poker_[row]->UpdateTextPayout(PayOf(mainPays_, kMainCategories[row]));
  }
}

void PokerPayOutPanelController::AddItemPoker() {
  PayoutSection& section = AddSection(title_);
  for (int row = 0; row < kRows; ++row) {
    const auto at = static_cast<size_t>(row);
    // A game that passes fewer than nine texts gets the standard ones for the rest: with seven,
    // rows 7 and 8 come from StandardRows.
    const PayoutRowText& text = at < rowTexts_.size() ? rowTexts_[at] : StandardRows()[at];
    if (row == Lost) {
      for (const ExtraPayRow& extra : extra_) {
        PayoutTableItem& item = AddRow(section, extra.rank, extra.payout);
        // An empty payout means the number is shown, so a pay of 5 reads "5 to 1", while a text
        // such as "Push" stays. The payout is dereferenced, so it must not be null.
        if (*extra.payout == '\0') item.UpdateTextPayout(extra.pay);
        extraItems_.push_back(&item);
      }
      AddRowsAboveLoss(section);
    }
    poker_[row] = &AddRow(section, text.rank, text.payout);
  }
}

PayoutTableItem* PokerPayOutPanelController::GetItemStandardPoker(int hand, int minHandAllow) const {
  // The minimum is tested before the bands: 150 with a minimum of 200 gives the loss row, but with
  // a minimum of 0 it reaches no band and gives null.
  if (hand < minHandAllow || hand == PAYOUT_PANEL_LOSE_HAND_INDEX) return poker_[Lost];
  const int row = RowOfValue(StandardBands(), hand);
  return row >= 0 ? poker_[row] : nullptr;
}

PayoutTableItem* PokerPayOutPanelController::GetItemMain(int handValue) const {
  if (PayoutTableItem* item = GetItemStandardPoker(handValue, 0)) return item;
  for (size_t row = 0; row < extra_.size(); ++row) {
    // extraItems_ is filled in the order of extra_, so one index serves both; AddItemPoker must
    // have run before a game with extra rows asks. The first band reached wins, hence highest
    // first.
    if (handValue >= extra_[row].lowest) return extraItems_[row];
  }
  return nullptr;
}

void PokerPayOutPanelController::ShowHighlight(int handValue, bool isLoss, bool alone) {
  PayoutTableItem* item = isLoss ? Item(Lost) : GetItemMain(handValue);
  // A hand that no row holds falls back to the loss row and is lit as a loss, even when isLoss is
  // false: 150 in a game without extra rows does this.
  HighlightItem(item != nullptr ? item : Item(Lost), !isLoss && item != nullptr, alone);
}

}  // namespace baize

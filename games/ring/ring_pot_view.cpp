/*
 * Draws the chips and amounts of the table's pot and plays each payment out of it. A payment makes
 * a win item under the pot, moves the money from the pot's pile to the item's in steps of whole
 * chips, holds, then flies the item to the winner's seat and destroys it. Payments may run side by
 * side: they share one sum of what will stay in the pot and a list of what each has yet to count
 * out. Node references let a running count or hold stop once its item has gone.
 */
#include "games/ring/ring_pot_view.h"

#include <algorithm>

#include "engine/world.h"
#include "games/ring/ring_flight.h"
#include "shell/audio_name.h"
#include "shell/money_text.h"
#include "shell/sound_manager.h"

namespace baize {

using engine::Node;

namespace {

// Spreads the anchors evenly about x = 0: five at a step of 52 stand at -104, -52, 0, 52 and 104.
std::vector<Node*> MakeAnchors(Node& parent, int count, float step, float y) {
  std::vector<Node*> anchors;
  for (int i = 0; i < count; ++i) {
    Node& anchor = Node::Create(parent, "stack" + std::to_string(i));
    anchor.SetLocalPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * step, y, 0});
    anchors.push_back(&anchor);
  }
  return anchors;
}

// The worth of the first `count` chips of a split, counted group after group: a count-out
// never lists the chips themselves, which for a large pot would be millions.
Money WorthOfFirst(const std::vector<ChipGroup>& groups, int64_t count) {
  // With groups of 2 x 100 and 3 x 25, a count of 3 takes both hundreds and one 25, so 225. A
  // count beyond the last group gives the worth of the whole split.
  Money worth;
  for (const ChipGroup& group : groups) {
    if (count <= 0) break;
    const int64_t here = std::min(count, group.count);
    worth += Money(group.denomination) * Money(here);
    count -= here;
  }
  return worth;
}

void PlayChipMove() { SoundManager::GetInstance().PlaySoundEffect(AudioName::CHIP_MOVE, 1); }

}  // namespace

RingPotWinItem& RingPotWinItem::Create(Node& parent, float stackStep, int maxChips) {
  Node& node = Node::Instantiate(parent, "ring/PotWinItem", "potWin");
  RingPotWinItem& item = node.AddComponent<RingPotWinItem>();
  Node& pile = Node::Create(node, "chips");
  item.chips_ = &pile.AddComponent<RingChipPile>();
  item.chips_->SetChipScale(RingPotView::kPotChipScale);
  // No taller than the pot's own stacks, so a won pot stays off the labels round the pot.
  item.chips_->SetAnchors(MakeAnchors(pile, kAnchors, stackStep, RingPotView::kStackBaseY), maxChips);
  return item;
}

// Sounds a chip move on each call, so a count-out is heard at the pace of its redraws.
void RingPotWinItem::UpdateChip(const Money& money, bool willDoAnim) {
  PlayChipMove();
  chips_->UpdateChipInPot(money, willDoAnim);
}

void RingPotWinItem::UpdateMoneyText(const Money& money, const std::string& title) {
  Node& node = GetNode();
  node.SetProperty("title", title);
  node.SetProperty("amount", Utility::ConvertMoneyNormal(money));
}

// The pot keeps a pointer to the seat list, which must outlive it, and stays hidden until the
// first UpdateMoney.
RingPotView& RingPotView::Create(Node& parent, const RingLayout& layout, RingSeatList& seats) {
  Node& node = Node::Create(parent, "pot");
  node.SetLocalPosition(layout.pot);
  RingPotView& pot = node.AddComponent<RingPotView>();
  pot.seats_ = &seats;
  pot.stackStep_ = layout.potStackStep;
  pot.maxChips_ = layout.potMaxChips;
  pot.potsReplaceTotal_ = layout.sidePotsReplaceTotal;
  pot.mostPotsNamed_ = layout.mostPotsNamed;
  Node& pile = Node::Create(node, "chips");
  pot.chips_ = &pile.AddComponent<RingChipPile>();
  pot.chips_->SetChipScale(kPotChipScale);
  pot.chips_->SetAnchors(MakeAnchors(pile, layout.potAnchors, layout.potStackStep, kStackBaseY), layout.potMaxChips);
  pot.potMoneyTrans_ = &Node::Create(node, "potMoney");
  pot.label_ = &Node::Instantiate(node, "ring/PotTotal", "total");
  // Layout points are on the canvas, but the label is a child of the pot's node, so the pot's own
  // place is taken off: a label at {0, -36} with the pot at {-52, -112} lands at {52, 76}.
  pot.label_->SetLocalPosition(layout.potLabel - layout.pot);
  pot.sidePots_ = &Node::Instantiate(node, "ring/SidePots", "sidePots");
  pot.sidePots_->SetLocalPosition(layout.sidePots - layout.pot);
  pot.sidePots_->SetActive(false);
  node.SetActive(false);
  return pot;
}

// The first side pot has no number, so index 2 reads "SIDE POT 2".
std::string RingPotView::PotName(int index) {
  if (index <= 0) return "MAIN POT";
  return index == 1 ? "SIDE POT" : "SIDE POT " + std::to_string(index);
}

// The flight time is read after a payment's hold, so a change also reaches payments still waiting
// to fly.
void RingPotView::SetSpeedPotItem(float potToSeat, float seatToPot) {
  timeItemMoveFromPotToSeat_ = potToSeat;
  timeItemMoveFromSeatToPot_ = seatToPot;
}

void RingPotView::UpdateMoney(const Money& money, bool doAnim) {
  // A negative sum is shown as an empty pot.
  const Money shown = money.IsNegative() ? Money() : money;
  GetNode().SetActive(true);
  chips_->UpdateChipInPot(shown, doAnim);
  PlayChipMove();
  label_->SetProperty("amount", Utility::ConvertMoneyNormal(shown.Round(0)));
}

void RingPotView::ShowPots(const std::vector<Money>& pots) {
  // The last place in the row goes to the sum of the rest: with 2 places and 4 pots, only the main
  // pot is named and the next line reads "3 SIDE POTS". Exactly 2 pots are both named.
  const size_t named =
      mostPotsNamed_ > 1 && pots.size() > static_cast<size_t>(mostPotsNamed_) ? mostPotsNamed_ - 1 : pots.size();
  std::string lines;
  for (size_t i = 0; i < named; ++i) {
    if (!lines.empty()) lines += '\n';
    lines += PotName(static_cast<int>(i)) + "|" + Utility::ConvertMoneyNormal(pots[i]);
  }
  if (named < pots.size()) {
    Money rest;
    for (size_t i = named; i < pots.size(); ++i) rest += pots[i];
    lines += "\n" + std::to_string(pots.size() - named) + " SIDE POTS|" + Utility::ConvertMoneyNormal(rest);
  }
  potLines_ = lines;
  sidePots_->SetProperty("lines", lines);
  sidePots_->SetActive(pots.size() > 1);
  label_->SetActive(!(potsReplaceTotal_ && pots.size() > 1));
}

void RingPotView::MoveMoneyFromPotToSeat(const Money& money, int seatPos, int potIndex) {
  // A negative index pays the pot without a title.
  MoveMoneyFromPotToSeat(money, seatPos, potIndex < 0 ? std::string() : PotName(potIndex));
}

void RingPotView::MoveMoneyFromPotToSeat(const Money& money, int seatPos, const std::string& title) {
  StartRoutine(AnimMoveMoneyFromPotToSeat(money, seatPos, title));
}

Money RingPotView::Showing() const {
  Money showing = due_;
  for (const auto& left : uncounted_) showing += *left;
  return showing;
}

// Money and title are taken by value because the routine outlives its caller's arguments once it
// suspends.
engine::Routine RingPotView::AnimMoveMoneyFromPotToSeat(Money money, int seatPos, std::string title) {
  // Payments may overlap: the pot shows what stays in it plus what each running payment has yet
  // to count out, so the last one to finish leaves exactly the rest.
  if (uncounted_.empty()) due_ = chips_->CurrentMoney();
  // From a pot of 300, a payment of 200 leaves 100 due. If a payment of 100 starts when the first
  // has 150 left to count, due falls to 0 and the pot shows 150 + 100 = 250.
  due_ -= money;
  auto left = std::make_shared<Money>(money);
  uncounted_.push_back(left);
  // The items name the pots from now on; the row of pots would only repeat them.
  sidePots_->SetActive(false);
  label_->SetActive(true);
  RingPotWinItem& item = RingPotWinItem::Create(GetNode(), stackStep_, maxChips_);
  engine::NodeRef itemRef = item.GetNode().GetRef();
  items_.push_back(itemRef);
  item.UpdateChip(0, false);
  item.UpdateMoneyText(money, title);
  chips_->UpdateChipInPot(Showing(), true);
  const std::vector<ChipGroup> groups = RingChipPile::GetListChipFromMoney(money);
  int64_t chipCount = 0;
  for (const ChipGroup& group : groups) chipCount += group.count;
  // Starts one interval in the past so that the first step of the count is drawn.
  auto lastRedraw = std::make_shared<double>(-kRedrawSeconds);
  RingPotWinItem* itemPtr = &item;
  engine::World& world = GetWorld();
  // The count runs on its own: it stops counting once the pot is gone.
  const engine::Ref<RingPotView> self = engine::MakeRef(*this);
  engine::tween::Value(0, static_cast<float>(chipCount), kCountSeconds,
                       [this, self, itemRef, itemPtr, groups, money, left, lastRedraw, &world](float value) {
                         const double now = world.GetClock().RealTime();
                         if (!self || !itemRef || now - *lastRedraw < kRedrawSeconds) return;
                         *lastRedraw = now;
                         const Money counted = WorthOfFirst(groups, static_cast<int64_t>(value));
                         *left = money - counted;
                         itemPtr->UpdateChip(counted, false);
                         chips_->UpdateChipInPot(Showing(), false);
                       })
      .OnComplete([this, self, itemRef, itemPtr, money, left] {
        if (!self) return;
        // Skipped redraws can leave a remainder here, so the end drops this payment's share and
        // draws both piles at their exact amounts.
        std::erase(uncounted_, left);
        UpdateMoney(Showing(), false);
        if (itemRef) itemPtr->UpdateChip(money, false);
      });
  co_await engine::Seconds(kHoldSeconds);
  // DismissAll may have destroyed the item during the hold.
  if (!itemRef) co_return;
  FlyTo(*itemRef, seats_->GetAvatarTrans(seatPos).WorldPosition(), timeItemMoveFromPotToSeat_, engine::kDefaultEase,
        [this, self, itemRef, itemPtr] {
          // Forget reads the item's node, so it has to run before the node is destroyed.
          if (self) Forget(itemPtr);
          itemRef->Destroy();
        });
}

void RingPotView::Forget(const RingPotWinItem* item) {
  std::erase_if(items_, [item](const engine::NodeRef& ref) { return !ref || ref.get() == &item->GetNode(); });
}

void RingPotView::Dismiss() { GetNode().SetActive(false); }

// Removes win items still counting, holding or flying; the pot's own sums are left to the end of
// each count.
void RingPotView::DismissAll() {
  for (const engine::NodeRef& ref : items_) {
    if (ref) ref->Destroy();
  }
  items_.clear();
}

}  // namespace baize

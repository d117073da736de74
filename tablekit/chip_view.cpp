/*
 * Turns amounts of money into chips taken from a growing pool, then runs coroutines and tweens
 * that place, fly and collect them. A chip's use starts in GetChip, passes through a flight or a
 * placement onto the felt, and ends in Release, which SendChip calls when a chip it sent arrives.
 * The Add and Move methods that animate return before the motion is over. Small groups leave chip
 * by chip or at once, large ones through Sweep. Callbacks that could outlive the view test alive_
 * before they touch it, and the generation in each ChipRef keeps them off a chip reused meanwhile.
 */
#include "tablekit/chip_view.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/sound_manager.h"

namespace baize {

using engine::Node;
using engine::Vec3;

namespace {

constexpr float kWinGap = 0.15F;
constexpr Vec3 kWinOffset{-20, 40, 0};
constexpr float kChipMoveSoundGap = 0.2F;
constexpr float kChipMoveSoundJitter = 0.4F;
constexpr float kCashSoundGap = 0.07F;
constexpr float kCashSoundJitter = 0.3F;
// Cap on the sweep in MoveChipsToTargetPos before the speed is applied; at a tenth of a second per
// chip it is reached at 35 chips.
constexpr double kMaxTargetSweep = 3.5;

// The share of places by rank of prize: five fixed ranks, then the top prize grows with its size.
JackpotChipLayout LayoutByRank(int rank, const Money& money) {
  // Each pair is the share of the places and the pause in seconds between stacks. A higher rank
  // covers more places with shorter pauses.
  static constexpr JackpotChipLayout kFixed[] = {
      {0.06F, 0.2F}, {0.075F, 0.18F}, {0.08F, 0.17F}, {0.12F, 0.16F}, {0.2F, 0.15F}};
  if (rank >= 0 && rank < 5) return kFixed[rank];
  if (rank == 5) {
    // Half of OneMillion gives 0.5 * 0.8 + 0.2 = 0.6 of the places; from one whole OneMillion on,
    // the cap below holds the share at 1, so the stack count cannot pass the number of places.
    const float share = static_cast<float>((money / GameSetting::OneMillion).ToDouble()) * 0.8F + 0.2F;
    return {std::min(share, 1.0F), GameSetting::WinJackpotChipInterval};
  }
  // A share of 0 makes AnimJackpotChips end without showing a chip.
  return {};
}

// Needs a live handle as well as the same chip: a handle left from an earlier use does not hold
// back a chip that has since been reused.
bool Contains(const ChipStack& chips, const ChipItem* chip) {
  return std::any_of(chips.begin(), chips.end(), [chip](const ChipRef& ref) { return ref.Live() && ref.chip == chip; });
}

size_t LiveCount(const ChipStack& chips) {
  return static_cast<size_t>(std::count_if(chips.begin(), chips.end(), [](const ChipRef& ref) { return ref.Live(); }));
}

}  // namespace

JackpotChipLayout GetJackpotChipLayout(PokerJackpotType type, const Money& money) {
  switch (type) {
    case PokerJackpotType::Flush: return LayoutByRank(0, money);
    case PokerJackpotType::FullHouse: return LayoutByRank(1, money);
    case PokerJackpotType::FourOfKind: return LayoutByRank(2, money);
    case PokerJackpotType::StraightFlush: return LayoutByRank(3, money);
    case PokerJackpotType::RoyalFlush:
    case PokerJackpotType::SuperRoyal: return LayoutByRank(5, money);
    default: return {};
  }
}

JackpotChipLayout GetJackpotChipLayout(BlackjackJackPot type, const Money& money) {
  // The enum's number is the rank itself, so the order of its values picks the layout. Values past
  // FOUR_RED_BLACK_A get the empty layout, whatever LayoutByRank would give for them.
  const int rank = static_cast<int>(type);
  return rank <= static_cast<int>(BlackjackJackPot::FOUR_RED_BLACK_A) ? LayoutByRank(rank, money) : JackpotChipLayout{};
}

void BaseChipController::Start() {
  // The speed multiplies durations, so a value near 0 would collapse the waits and flights that
  // use it.
  if (speed_ <= 0.01F) speed_ = 1;
}

// Refills both lists of places, so a table that names its own side-bet places must do so after
// this call. A null container leaves both lists empty.
void BaseChipController::SetJackpotAnchors(Node* container, Node* start) {
  jackPotStartChip_ = start;
  listTransJackPot_.clear();
  if (container != nullptr) {
    for (const auto& child : container->Children()) listTransJackPot_.push_back(child.get());
  }
  // Unless a table names its own, side-bet wins take the jackpot places.
  listAdditionalWinPos_ = listTransJackPot_;
}

ChipRef BaseChipController::GetChip(int64_t money) {
  // Takes the first hidden chip whose node still exists; an entry that lost its node is passed
  // over for good. The pool holds pointers, so a ChipItem keeps its address when the pool grows
  // and the handles to it stay valid.
  auto found = std::find_if(pool_.begin(), pool_.end(), [](const auto& chip) { return chip->node && !chip->InUse(); });
  ChipItem* chip = nullptr;
  if (found != pool_.end()) {
    chip = found->get();
  } else {
    Node& node = Node::Create(GetNode(), "chip", engine::SpriteVisual{});
    node.SetSize({kChipSize, kChipSize});
    // The scale is set only when a chip is made, so SetChipScale has no effect on chips already in
    // the pool.
    node.SetLocalScale(chipScale_);
    pool_.push_back(std::make_unique<ChipItem>());
    chip = pool_.back().get();
    chip->node = node.GetRef();
  }
  Node& node = *chip->node;
  chip->money = money;
  node.SetVisual(engine::SpriteVisual{.path = GetChipSprite(money)});
  node.SetLocalPosition(kParked);
  node.SetActive(true);
  // The generation is handed out as it stands and goes up only in Release, so this handle stays
  // live for exactly this use.
  return {chip, chip->generation};
}

// Keeps the chips it takes in use until the loop ends, which forces GetChip to make new ones once
// the idle ones run out. With 2 idle chips and a count of 5, two calls reuse and three create.
// Releasing inside the loop would hand back the same chip again and the pool would never grow.
void BaseChipController::Prewarm(size_t count) {
  ChipStack made;
  while (pool_.size() < count) made.push_back(GetChip(1));
  Release(made);
}

ChipStack BaseChipController::GetListChipFromMoney(const Money& money) {
  ChipStack stack;
  for (const int64_t value : StackValues(money)) stack.push_back(GetChip(value));
  return stack;
}

void BaseChipController::Release(const ChipRef& ref) {
  // A dead handle is ignored, so releasing a chip twice, or through an old list, does nothing.
  if (!ref.Live()) return;
  ChipItem& chip = *ref.chip;
  for (engine::TweenRef& motion : chip.motions) motion.Kill();
  chip.motions.clear();
  chip.pendingStart.Cancel();
  // A handle taken at generation 3 stops matching once this makes it 4, and stays dead when the
  // chip is shown again.
  ++chip.generation;
  chip.node->SetActive(false);
}

void BaseChipController::Release(const ChipStack& chips) {
  for (const ChipRef& chip : chips) Release(chip);
}

void BaseChipController::Reset() {
  for (const auto& chip : pool_) Release(ChipRef{chip.get(), chip->generation});
}

size_t BaseChipController::ShownChipCount() const {
  return static_cast<size_t>(std::count_if(pool_.begin(), pool_.end(), [](const auto& chip) { return chip->InUse(); }));
}

// Without an anchor, flights start or end at the origin of the container's space.
Vec3 BaseChipController::PlayerPoint() const { return startPos_ != nullptr ? startPos_->LocalPosition() : Vec3{}; }
Vec3 BaseChipController::DealerPoint() const { return dealerPos_ != nullptr ? dealerPos_->LocalPosition() : Vec3{}; }

// Chips rise one by one onto the spot, each on an arc, the top one drawn last.
engine::Routine BaseChipController::AnimMoveChip(Vec3 from, Vec3 to, ChipStack chips, std::function<void()> done) {
  for (const ChipRef& chip : chips) {
    if (Node* node = chip.Node()) node->SetLocalPosition(from);
  }
  co_await engine::NextFrame();
  // Raised in list order, bottom chip first, so each chip is drawn over the one under it.
  for (const ChipRef& chip : chips) {
    if (Node* node = chip.Node()) node->SetAsLastSibling();
  }
  // A chip released meanwhile is skipped, but its pause still passes and its height stays empty,
  // so the others land where they would have.
  for (size_t i = 0; i < chips.size(); ++i) {
    if (Node* node = chips[i].Node()) {
      PlayChipMoveSound();
      const Vec3 target{to.x, to.y + chipHeight_ * static_cast<float>(i), 0};
      chips[i].chip->motions.push_back(
          engine::tween::JumpTo(*node, target, kArcHeight, Scaled(timeChipMove_)).SetEase(engine::Ease::Linear));
    }
    co_await engine::Seconds(Scaled(kChipGap));
  }
  // Lets the last chip land before done runs. At speed 1, four chips take 4 * 0.07 + 0.3 = 0.58
  // seconds from the first launch. done runs even if the chips were released on the way.
  co_await engine::Seconds(Scaled(timeChipMove_));
  if (done) done();
}

ChipStack BaseChipController::AddChip(Vec3 from, Vec3 to, const Money& money, std::function<void()> done) {
  ChipStack stack = GetListChipFromMoney(money);
  StartRoutine(AnimMoveChip(from, to, stack, std::move(done)));
  return stack;
}

ChipStack BaseChipController::AddChip(Node& from, Node& to, const Money& money, std::function<void()> done,
                                      float delay) {
  if (delay <= 0) return AddChip(from.LocalPosition(), to.LocalPosition(), money, std::move(done));
  // The chips are taken now, so the returned stack is complete, and they wait at kParked until the
  // delay ends.
  ChipStack stack = GetListChipFromMoney(money);
  std::weak_ptr<bool> alive = alive_;
  engine::DelayHandle start = GetWorld().Delays().After(
      Scaled(delay), [this, alive, stack, fromRef = from.GetRef(), toRef = to.GetRef(), done = std::move(done)] {
        // alive comes first because IsActive belongs to the view, which may be gone. When this
        // test stops the flight, done is not called.
        if (alive.expired() || !fromRef || !toRef || !IsActive()) return;
        // The anchors are read here, after the delay, so the flight follows an anchor that moved
        // in the meantime.
        StartRoutine(AnimMoveChip(fromRef->LocalPosition(), toRef->LocalPosition(), stack, done));
      });
  // A chip released before its flight starts takes the start with it.
  for (const ChipRef& chip : stack) chip.chip->pendingStart = start;
  return stack;
}

ChipStack BaseChipController::AddChipAtPos(Vec3 pos, const Money& money) {
  ChipStack stack = GetListChipFromMoney(money);
  for (size_t i = 0; i < stack.size(); ++i) {
    // The handles were made a moment ago by GetChip, so each one is live and Node() is not null.
    Node& node = *stack[i].Node();
    node.SetAsLastSibling();
    node.SetLocalPosition({pos.x, pos.y + chipHeight_ * static_cast<float>(i), 0});
  }
  return stack;
}

Vec3 BaseChipController::CentredBase(Vec3 point, size_t chips) const {
  // Three chips with a rise of 9 span 18, so the base goes down by 9 and the top chip stands 9
  // above the point. A single chip or none leaves the point as it is.
  const float rise = chips > 1 ? chipHeight_ * static_cast<float>(chips - 1) / 2 : 0;
  return {point.x, point.y - rise, point.z};
}

ChipStack BaseChipController::AddChipAtPosNoAnimMove(Node& pos, const Money& money, std::function<void()> done) {
  ChipStack stack = GetListChipFromMoney(money);
  StartRoutine(AnimPlaceChips(pos.LocalPosition(), stack, std::move(done)));
  return stack;
}

engine::Routine BaseChipController::AnimPlaceChips(Vec3 pos, ChipStack chips, std::function<void()> done) {
  co_await engine::NextFrame();
  // Chips not yet reached stay at kParked, out of view, until their turn.
  for (size_t i = 0; i < chips.size(); ++i) {
    if (Node* node = chips[i].Node()) {
      node->SetAsLastSibling();
      node->SetLocalPosition({pos.x, pos.y + chipHeight_ * static_cast<float>(i), 0});
    }
    co_await engine::Seconds(Scaled(kChipGap));
  }
  if (done) done();
}

ChipStack BaseChipController::AddChipWin(const Money& winMoney, Node& pos, bool autoDiff) {
  Vec3 to = pos.LocalPosition();
  if (autoDiff) to = {to.x + kWinOffset.x, to.y + kWinOffset.y, 0};
  return AddChip(DealerPoint(), to, winMoney);
}

ChipStack BaseChipController::AddChipWin(const Money& winMoney, Vec3 point) {
  return AddChip(DealerPoint(), CentredBase(point, ChipStackValues(winMoney).size()), winMoney);
}

engine::Routine BaseChipController::AnimAddChipWinToListTrans(Money moneyPerPos, int count, std::vector<Node*> places,
                                                              ChipStackCallback done) {
  ChipStack chips;
  const int positions = static_cast<int>(places.size());
  // Keeps the total about the same when places run short: 6 stacks of 100 over 4 places become 4
  // stacks of 150. The test for positions above 0 also guards the division; with no places the
  // loop is skipped and done gets an empty list.
  if (count > positions && positions > 0) moneyPerPos = (moneyPerPos * count / positions).Round(0);
  for (int i = 0; i < count && i < positions; ++i) {
    const ChipStack stack = AddChipWin(moneyPerPos, *places[static_cast<size_t>(i)], true);
    chips.insert(chips.end(), stack.begin(), stack.end());
    co_await engine::Seconds(Scaled(kWinGap));
  }
  // Follows the last pause, not the last landing, so chips in the list may still be flying.
  if (done) done(chips);
}

// listChip is written to after each pause, so the list it points to must outlive the routine.
engine::Routine BaseChipController::AddChipWinSidebet(Money winMoney, Money betMoney, ChipStack* listChip,
                                                      std::vector<Node*> places) {
  if (places.empty()) places = listAdditionalWinPos_;
  // The last place is never used; a row needs at least one other.
  if (betMoney <= 0 || places.size() < 2) co_return;
  const Money ratio = winMoney / betMoney;
  if (ratio < Money::Parse("0.01").value_or(0)) co_return;
  const int64_t maxStacks = static_cast<int64_t>(places.size()) - 1;
  // Whole stakes only: a win of 250 on a stake of 100 gives a ratio of 2.5 and two stacks of 100.
  int64_t stacks = ratio.Truncate(0).ToInt64();
  Money perStack = betMoney;
  // With 5 places at most 4 stacks fit, so a win of 1000 on a stake of 100 becomes 4 stacks of 250
  // instead of 10 of 100.
  if (stacks > maxStacks) {
    stacks = maxStacks;
    perStack = (winMoney / stacks).Round(0);
  }
  for (int64_t i = 0; i < stacks; ++i) {
    const ChipStack stack = AddChipWin(perStack, *places[static_cast<size_t>(i)], true);
    if (listChip != nullptr) listChip->insert(listChip->end(), stack.begin(), stack.end());
    co_await engine::Seconds(Scaled(kWinGap));
  }
}

engine::Routine BaseChipController::AddChipJackPot(PokerJackpotType type, Money money) {
  return AnimJackpotChips(GetJackpotChipLayout(type, money), money);
}

engine::Routine BaseChipController::AddChipJackPot(BlackjackJackPot type, Money money) {
  return AnimJackpotChips(GetJackpotChipLayout(type, money), money);
}

engine::Routine BaseChipController::AnimJackpotChips(JackpotChipLayout layout, Money money) {
  // Rounds down: 50 places at a share of 0.075 give 3.75, so 3 stacks. Too few places give 0,
  // which must leave before the division below.
  const auto count = static_cast<int64_t>(static_cast<float>(listTransJackPot_.size()) * layout.share);
  if (count <= 0) co_return;
  const Money perStack = (money / count).Truncate(0);
  listChipJackPot_.clear();
  const Vec3 from = jackPotStartChip_ != nullptr ? jackPotStartChip_->LocalPosition() : DealerPoint();
  for (int64_t i = 0; i < count; ++i) {
    // The places are read again after each pause, so the list must keep at least count entries
    // until the routine ends.
    const ChipStack stack = AddChip(from, listTransJackPot_[static_cast<size_t>(i)]->LocalPosition(), perStack);
    listChipJackPot_.insert(listChipJackPot_.end(), stack.begin(), stack.end());
    co_await engine::Seconds(Scaled(layout.interval));
  }
}

void BaseChipController::MoveJackpotChip(float time) {
  // The move gets its own copy and clears that; the member is emptied below, so the prize chips
  // are no longer listed while they fly.
  ChipStack chips = listChipJackPot_;
  MoveListChipToUser(chips, true, time, {}, true);
  listChipJackPot_.clear();
}

void BaseChipController::SendChip(const ChipRef& ref, Vec3 to, float seconds, bool cashOnArrival) {
  Node* node = ref.Node();
  if (node == nullptr) return;
  std::weak_ptr<bool> alive = alive_;
  ref.chip->motions.push_back(engine::tween::MoveTo(*node, to, seconds).OnComplete([this, alive, ref, cashOnArrival] {
    // The view is tested before the handle, because the chip behind the handle belongs to the
    // view's pool and goes with it.
    if (alive.expired() || !ref.Live()) return;
    Release(ref);
    if (cashOnArrival) PlayCashSound();
  }));
}

void BaseChipController::Sweep(ChipStack chips, float seconds, std::function<void(const ChipRef&, bool)> send,
                               std::function<void()> done) {
  // Must come before the size is lowered by one below, which would wrap around for an empty list.
  if (chips.empty()) {
    if (done) done();
    return;
  }
  // Shared because the tween and its completion each hold a copy of reach and must go on from the
  // same index.
  auto next = std::make_shared<int>(static_cast<int>(chips.size()) - 1);
  std::weak_ptr<bool> alive = alive_;
  // A bare value outlives the view: once the view is gone the sweep sends nothing.
  const auto reach = [chips, next, send, alive](float value) {
    bool first = true;
    // One step of the value can pass several chips. With 31 chips, a first step from 30 to 27.5
    // sends chips 30, 29 and 28, and only chip 30 is marked as first.
    while (!alive.expired() && *next >= 0 && static_cast<float>(*next) >= value) {
      send(chips[static_cast<size_t>((*next)--)], first);
      first = false;
    }
  };
  engine::tween::Value(static_cast<float>(chips.size() - 1), 0, seconds, reach)
      .OnComplete([reach, alive, done = std::move(done)] {
        // Sends whatever the last step left, down to chip 0, so that done runs after every chip
        // has been handed to send.
        reach(0);
        if (!alive.expired() && done) done();
      });
}

engine::Routine BaseChipController::AnimMoveListChip(ChipStack chips, Vec3 to, bool isWinChip, float time,
                                                     std::function<void()> done) {
  // Dead handles do not count: 23 live chips leave one by one, 24 sweep. Only the sweep uses time.
  if (LiveCount(chips) > kSweepAbove) {
    // These callbacks use the view without a test of their own, because Sweep checks alive before
    // each send and before done.
    Sweep(
        chips, Scaled(time),
        [this, to, isWinChip](const ChipRef& chip, bool) {
          PlayChipMoveSound();
          SendChip(chip, to, Scaled(timeChipMove_), isWinChip);
        },
        [this, chips, done] {
          Release(chips);
          if (done) done();
        });
    co_return;
  }
  for (auto it = chips.rbegin(); it != chips.rend(); ++it) {
    if (!it->Live()) continue;
    SendChip(*it, to, Scaled(2 * timeChipMove_), isWinChip);
    co_await engine::Seconds(Scaled(timeChipMove_ / 5));
    PlayChipMoveSound();
  }
  // Runs one short pause after the last chip leaves, not when it lands. At speed 1, ten chips take
  // 10 * 0.06 = 0.6 seconds to leave, and the last lands about 0.54 seconds after done.
  if (done) done();
}

void BaseChipController::MoveListChipToUser(ChipStack& chips, bool isWinChip, float time, std::function<void()> done,
                                            bool willClearList) {
  // The routine takes its copy of the list here, so the caller's list can be cleared right after.
  StartRoutine(AnimMoveListChip(chips, PlayerPoint(), isWinChip, time, std::move(done)));
  if (willClearList) chips.clear();
}

void BaseChipController::MoveListChipToDealer(ChipStack& chips, float time, std::function<void()> done,
                                              bool willClearList) {
  StartRoutine(AnimMoveListChip(chips, DealerPoint(), false, time, std::move(done)));
  if (willClearList) chips.clear();
}

engine::Routine BaseChipController::AnimMoveAllChip(Vec3 to, bool toUser, bool isWinChip, ChipStack exceptChips) {
  ChipStack chips;
  // The chips are gathered once, in pool order; a chip taken from the pool later stays on the
  // felt.
  for (const auto& chip : pool_) {
    if (chip->InUse() && !Contains(exceptChips, chip.get())) chips.push_back({chip.get(), chip->generation});
  }
  // Toward the player the excepted chips count too: a crowded felt sweeps.
  const size_t counted = toUser ? ShownChipCount() : chips.size();
  if (counted > kSweepAbove) {
    // The first chip of each step rattles; a win rings once as that chip lands.
    std::weak_ptr<bool> alive = alive_;
    Sweep(chips, kPoolSweepSeconds,
          [this, alive, to, toUser, isWinChip](const ChipRef& chip, bool firstOfStep) {
            if (toUser && firstOfStep && chip.Live()) {
              PlayChipMoveSound();
              if (isWinChip) {
                GetWorld().Delays().After(Scaled(2 * timeChipMove_), GetNode(), [this, alive] {
                  if (!alive.expired()) PlayCashSound();
                });
              }
            }
            // Passes false because the delayed call above already rings for the step, timed to
            // this same flight of twice timeChipMove_. A sweep to the dealer makes no sound.
            SendChip(chip, to, Scaled(2 * timeChipMove_), false);
          },
          {});
    co_return;
  }
  for (auto it = chips.rbegin(); it != chips.rend(); ++it) {
    if (!it->Live()) continue;
    SendChip(*it, to, Scaled(2 * timeChipMove_), toUser && isWinChip);
    co_await engine::Seconds(Scaled(timeChipMove_ / 5));
    PlayChipMoveSound();
  }
}

void BaseChipController::MoveAllChipToUser(bool isWinChip, const ChipStack& exceptChips) {
  StartRoutine(AnimMoveAllChip(PlayerPoint(), true, isWinChip, exceptChips));
}

void BaseChipController::MoveAllChipToDealer(const ChipStack& exceptChips) {
  StartRoutine(AnimMoveAllChip(DealerPoint(), false, false, exceptChips));
}

void BaseChipController::MoveChipsToTargetPos(ChipStack& chips, Node& pos, bool willDeactivate, bool willClearList,
                                              bool isChipWin) {
  // Copied before the clear below, since the sweep and the delayed release still need the handles.
  const ChipStack moving = chips;
  if (willClearList) chips.clear();
  const Vec3 to = pos.LocalPosition();
  // 20 chips take 2 seconds and 40 stop at 3.5, before the speed is applied.
  const float sweep = Scaled(static_cast<float>(std::min(static_cast<double>(moving.size()) * 0.1, kMaxTargetSweep)));
  std::weak_ptr<bool> alive = alive_;
  const auto send = [this, alive, to](const ChipRef& chip, bool cashOnArrival) {
    Node* node = chip.Node();
    if (node == nullptr) return;
    PlayChipMoveSound();
    // Unlike SendChip, arrival does not release the chip: without willDeactivate it stays shown at
    // the target until something else releases it.
    auto motion = engine::tween::MoveTo(*node, to, Scaled(timeChipMove_));
    if (cashOnArrival) {
      motion.OnComplete([this, alive] {
        if (!alive.expired()) PlayCashSound();
      });
    }
    chip.chip->motions.push_back(motion);
  };
  // Up to five chips leave together and a win rings once for them all; from six on, each chip of a
  // win asks for the sound as it lands, and the throttle thins it out.
  if (moving.size() < 6) {
    for (const ChipRef& chip : moving) send(chip, false);
    if (isChipWin) GetWorld().Delays().After(Scaled(timeChipMove_), GetNode(), [this] { PlayCashSound(); });
  } else {
    Sweep(moving, sweep, [send, isChipWin](const ChipRef& chip, bool) { send(chip, isChipWin); }, {});
  }
  if (!willDeactivate) return;
  // Hides only the uses it moved: a chip reused meanwhile is left alone.
  GetWorld().Delays().After(sweep, GetNode(), [this, moving] { Release(moving); });
}

void BaseChipController::PlayChipMoveSound() {
  const double now = GetWorld().GetClock().RealTime();
  // A draw of 0.1 gives a gap of 0.1 seconds, within which a new sound is dropped. A draw above
  // 0.2 gives a negative gap, so the sound plays however recent the last one was.
  const float gap = kChipMoveSoundGap - GetWorld().GetRandom().Range(0.0F, kChipMoveSoundJitter);
  if (lastTimePlayChipMove_ >= 0 && now - lastTimePlayChipMove_ <= gap) return;
  // Only a sound that plays moves the mark, so dropped requests do not push the next one back.
  lastTimePlayChipMove_ = now;
  SoundManager::GetInstance().PlayChipMove();
}

void BaseChipController::PlayCashSound() {
  const double now = GetWorld().GetClock().RealTime();
  // Works as in PlayChipMoveSound with its own mark, so the two sounds do not hold each other
  // back; a draw above 0.07 always lets this one play.
  const float gap = kCashSoundGap - GetWorld().GetRandom().Range(0.0F, kCashSoundJitter);
  if (lastTimePlayCashSound_ >= 0 && now - lastTimePlayCashSound_ <= gap) return;
  lastTimePlayCashSound_ = now;
  SoundManager::PlayCashSound();
}

}  // namespace baize

// BaseChipController: the base of every table's chip view. It pictures amounts as short stacks of
// chip images, flies them onto the felt on arcs, lays out wins and jackpot chips, and sweeps chips
// to the player, the dealer or any anchor, with throttled sounds so a burst never rattles.
//
// Chip images live in a pool for the life of the scene and are reused. A stack is a list of
// handles; a chip that goes back to the pool drops its motions and its pending start, and every
// handle to its earlier use goes dead. So an old list, a late callback or a flight still under
// way can never move, show or hide a chip that has since been reused.
//
// Places are anchors (nodes whose local position is read when a motion starts) or points, in the
// chip container's space. Every time is multiplied by the view's speed unless it says fixed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/delayed_calls.h"
#include "engine/math.h"
#include "engine/tween.h"
#include "shell/base_ui_controller.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"
#include "tablekit/chip_stack.h"
#include "tablekit/table_widgets.h"

namespace baize {

// One pooled chip image.
struct ChipItem {
  engine::NodeRef node;
  int64_t money = 0;
  uint32_t generation = 0;  // counts the times it went back to the pool
  std::vector<engine::TweenRef> motions;
  engine::DelayHandle pendingStart;
  bool InUse() const { return node && node->ActiveSelf(); }
};

// A chip as one use of it: dead once the chip has gone back to the pool.
struct ChipRef {
  ChipItem* chip = nullptr;
  uint32_t generation = 0;
  bool Live() const { return chip != nullptr && chip->generation == generation && chip->InUse(); }
  engine::Node* Node() const { return Live() ? chip->node.get() : nullptr; }
  bool operator==(const ChipRef&) const = default;
};
using ChipStack = std::vector<ChipRef>;
using ChipStackCallback = std::function<void(const ChipStack&)>;

// Share of the jackpot positions a prize covers and the pause between its stacks.
struct JackpotChipLayout {
  float share = 0;
  float interval = 0;
};
JackpotChipLayout GetJackpotChipLayout(PokerJackpotType type, const Money& money);
JackpotChipLayout GetJackpotChipLayout(BlackjackJackPot type, const Money& money);

class BaseChipController : public BaseUiController, public JackpotChips, public SpeedWidget {
 public:
  static constexpr float kChipSize = 104;
  static constexpr float kChipHeight = 9;        // rise of a chip above the one under it
  static constexpr float kTimeChipMove = 0.3F;   // one chip's flight
  static constexpr float kArcHeight = 70;        // how high a flight arcs above the straight line
  static constexpr float kChipGap = 0.07F;       // between chips of one flight
  static constexpr int kSweepAbove = 23;         // more chips than this leave as one sweep
  static constexpr float kPoolSweepSeconds = 1;  // fixed
  static constexpr engine::Vec3 kParked{9999, 9999, 0};

  // The anchors of the table's template; every chip is made under this node.
  void SetPlayerAnchor(engine::Node* anchor) { startPos_ = anchor; }
  void SetDealerAnchor(engine::Node* anchor) { dealerPos_ = anchor; }
  // Its children, in order, are the places of jackpot stacks (and of side-bet wins by default).
  void SetJackpotAnchors(engine::Node* container, engine::Node* start);
  void SetChipScale(float scale) { chipScale_ = scale; }
  void SetSpeed(float speed) override { BaseUiController::SetSpeed(speed); }
  engine::Node* PlayerAnchor() const { return startPos_; }

  // The picture of a denomination; the ring tables draw their own.
  virtual std::string GetChipSprite(int64_t money) const { return ChipSpritePath(money); }
  // The denominations of the stack for an amount, largest first; a table with chips of its own
  // may picture amounts with them.
  virtual std::vector<int64_t> StackValues(const Money& money) const {
    return ChipStackValues(money, kMaxChipsPerStack);
  }
  // A shown chip of that value, parked off the felt until its caller moves it.
  ChipRef GetChip(int64_t money);
  ChipStack GetListChipFromMoney(const Money& money);
  // Sends one chip back to the pool: hidden, its motions dropped, every old handle dead.
  void Release(const ChipRef& chip);
  void Release(const ChipStack& chips);
  // Every chip back to the pool.
  void Reset();
  // Makes the pool hold at least count chips, so that a table whose busiest hand is known makes
  // its chips once at the start instead of in the middle of a show.
  void Prewarm(size_t count);
  size_t PoolSize() const { return pool_.size(); }
  size_t ShownChipCount() const;

  // Onto the felt. A returned stack is complete at once; its flight may start later.
  engine::Routine AnimMoveChip(engine::Vec3 from, engine::Vec3 to, ChipStack chips, std::function<void()> done = {});
  ChipStack AddChip(engine::Node& from, engine::Node& to, const Money& money, std::function<void()> done = {},
                    float delay = 0);
  ChipStack AddChip(engine::Vec3 from, engine::Vec3 to, const Money& money, std::function<void()> done = {});
  // Builds a stack on the spot without a flight, chip by chip from the next frame on, then done.
  ChipStack AddChipAtPosNoAnimMove(engine::Node& pos, const Money& money, std::function<void()> done = {});
  // Stands a stack on the point at once.
  ChipStack AddChipAtPos(engine::Vec3 pos, const Money& money);
  // Where chip 0 of a stack of that many goes so that the stack stands centred on the point.
  engine::Vec3 CentredBase(engine::Vec3 point, size_t chips) const;
  // A win flying from the dealer to the spot (beside it when autoDiff).
  ChipStack AddChipWin(const Money& winMoney, engine::Node& pos, bool autoDiff);
  // A win flying from the dealer to stand centred on a point.
  ChipStack AddChipWin(const Money& winMoney, engine::Vec3 point);
  // Up to count stacks of moneyPerPos over the places (fewer, bigger ones when places run short).
  engine::Routine AnimAddChipWinToListTrans(Money moneyPerPos, int count, std::vector<engine::Node*> places,
                                            ChipStackCallback done);
  // A side-bet win as a row of stacks worth the stake each, appended to listChip. A stake of 0,
  // a win under a hundredth of it or fewer than two places show nothing.
  engine::Routine AddChipWinSidebet(Money winMoney, Money betMoney, ChipStack* listChip,
                                    std::vector<engine::Node*> places = {});

  // Jackpot chips, spread over the jackpot places.
  engine::Routine AddChipJackPot(PokerJackpotType type, Money money) override;
  engine::Routine AddChipJackPot(BlackjackJackPot type, Money money);
  void MoveJackpotChip(float time) override;
  const ChipStack& JackpotChipList() const { return listChipJackPot_; }

  // Off the felt. A chip that arrives goes back to the pool. Lists are copied at the call; with
  // willClearList the caller's list is emptied.
  virtual void MoveListChipToUser(ChipStack& chips, bool isWinChip, float time, std::function<void()> done,
                                  bool willClearList);
  virtual void MoveListChipToDealer(ChipStack& chips, float time, std::function<void()> done, bool willClearList);
  virtual void MoveAllChipToUser(bool isWinChip, const ChipStack& exceptChips = {});
  void MoveAllChipToDealer(const ChipStack& exceptChips = {});
  void MoveChipsToTargetPos(ChipStack& chips, engine::Node& pos, bool willDeactivate, bool willClearList,
                            bool isChipWin);

  // Throttled sounds, in real time: uneven, never a steady rattle.
  void PlayChipMoveSound();
  void PlayCashSound();

 protected:
  void Start() override;

  float Scaled(float seconds) const { return seconds * speed_; }
  engine::Vec3 PlayerPoint() const;
  engine::Vec3 DealerPoint() const;
  // Tweens a chip (if still live) to a point; on arrival it goes back to the pool.
  void SendChip(const ChipRef& chip, engine::Vec3 to, float seconds, bool cashOnArrival);
  engine::Routine AnimMoveListChip(ChipStack chips, engine::Vec3 to, bool isWinChip, float time,
                                   std::function<void()> done);
  engine::Routine AnimMoveAllChip(engine::Vec3 to, bool toUser, bool isWinChip, ChipStack exceptChips);
  // Walks chips from the last to the first as a value runs down to 0 over seconds; send hears
  // whether a chip is the first one its step reached.
  void Sweep(ChipStack chips, float seconds, std::function<void(const ChipRef&, bool)> send,
             std::function<void()> done);

  float chipHeight_ = kChipHeight;
  float timeChipMove_ = kTimeChipMove;
  float chipScale_ = 1;
  engine::Node* startPos_ = nullptr;
  engine::Node* dealerPos_ = nullptr;
  engine::Node* jackPotStartChip_ = nullptr;
  std::vector<engine::Node*> listTransJackPot_;
  std::vector<engine::Node*> listAdditionalWinPos_;
  ChipStack listChipJackPot_;

 private:
  engine::Routine AnimJackpotChips(JackpotChipLayout layout, Money money);
  engine::Routine AnimPlaceChips(engine::Vec3 pos, ChipStack chips, std::function<void()> done);

  std::vector<std::unique_ptr<ChipItem>> pool_;
  double lastTimePlayChipMove_ = -1;
  double lastTimePlayCashSound_ = -1;
  // Lets delayed calls and tween callbacks see that the view is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace baize

/*
 * Draws the bets of a blackjack table as chips and writes each pot's or side bet's amount into its
 * frame. SetSpots has to run before bets are drawn: it builds a BetSpot for each spot that has a
 * bet node, and Valid turns calls for the others away. Stakes and doubles live in those BetSpots,
 * while win stacks are loose chips in the spot's wins; SweepPot sends all three off together. The
 * split slide and the payouts drawn stack by stack note the number in round_ when they start and
 * compare it when they resume, so ResetRound, which raises it, keeps them out of the next round.
 */
#include "games/blackjack/blackjack_chip_view.h"

#include <algorithm>

#include "shell/money_text.h"
#include "tablekit/chip_stack.h"
#include "tablekit/fade.h"

namespace baize {

using engine::Vec3;

void BlackjackChipView::Start() {
  BaseChipController::Start();
  ResetRound();
}

void BlackjackChipView::SetSpots(Nodes nodes) {
  nodes_ = std::move(nodes);
  for (int spot = 0; spot < kSpots; ++spot) {
    const SpotNodes& at = nodes_.spots[static_cast<size_t>(spot)];
    Spot& own = At(spot);
    // A fresh Spot drops the old BetSpots, the double count and the win list, so a second call
    // starts over. Without a bet node the stake stays null, which is what Valid tests.
    own = Spot{};
    if (at.bet == nullptr) continue;
    own.stake = std::make_unique<BetSpot>(*this, *at.bet);
    for (int i = 0; i < kDoublePlaces; ++i) {
      if (engine::Node* place = at.doubles[static_cast<size_t>(i)]) {
        own.doubles[static_cast<size_t>(i)] = std::make_unique<BetSpot>(*this, *place);
      }
    }
  }
  insurance_ = nodes_.insurance != nullptr ? std::make_unique<BetSpot>(*this, *nodes_.insurance) : nullptr;
}

engine::Node* BlackjackChipView::Frame(int spot) const {
  if (spot < 0 || spot >= kSpots) return nullptr;
  const SpotNodes& at = nodes_.spots[static_cast<size_t>(spot)];
  return at.frame != nullptr ? at.frame : at.bet;
}

Money BlackjackChipView::Stake(int spot) const { return Valid(spot) ? At(spot).stake->Total() : Money(); }

Money BlackjackChipView::DoubleStake(int pot) const {
  Money total;
  if (!Valid(pot)) return total;
  for (const auto& place : At(pot).doubles) {
    if (place) total += place->Total();
  }
  return total;
}

// The pill over the ring says what the pot stakes, doubles included.
void BlackjackChipView::ShowAmount(int spot) {
  engine::Node* frame = Frame(spot);
  if (frame == nullptr) return;
  const Money total = Stake(spot) + DoubleStake(spot);
  frame->SetProperty("amount", total.IsZero() ? std::string() : Utility::ConvertMoneyNormal(total));
}

void BlackjackChipView::AddBet(int spot, const Money& money) {
  if (!Valid(spot) || money.IsZero()) return;
  At(spot).stake->Add(money);
  ShowAmount(spot);
}

void BlackjackChipView::SetBet(int spot, const Money& total) {
  if (!Valid(spot)) return;
  if (total.IsZero()) {
    At(spot).stake->Clear();
  } else {
    At(spot).stake->Set(total);
  }
  ShowAmount(spot);
}

void BlackjackChipView::ClearBet(int spot) {
  if (!Valid(spot)) return;
  At(spot).stake->Clear();
  ShowAmount(spot);
}

// The place is picked by counting turns, not by looking for an empty one, and absent places use up
// a turn too. With place 0 absent, the first double lands on place 1 and leaves doublesUsed at 2,
// so the next goes to place 2. With all three present, a fourth double wraps round and adds to the
// first.
void BlackjackChipView::Double(int pot, const Money& money) {
  if (!Valid(pot) || pot >= kPots || money.IsZero()) return;
  Spot& own = At(pot);
  // The places are used in turn; a place that is absent gives its turn to the stake's own spot.
  for (int tries = 0; tries < kDoublePlaces; ++tries) {
    auto& place = own.doubles[static_cast<size_t>(own.doublesUsed % kDoublePlaces)];
    ++own.doublesUsed;
    if (!place) continue;
    place->Add(money);
    ShowAmount(pot);
    return;
  }
  own.stake->Add(money);
  ShowAmount(pot);
}

bool BlackjackChipView::Split(int pot, const Money& splitMoney) {
  const int a = 2 * pot + 1;
  const int b = 2 * pot + 2;
  // Pot 0 gives 1 and 2, pot 2 gives 5 and 6. Pot 3 would give 7 and 8, which are the side bets,
  // so the bound is kPots and not kSpots. Nothing has been changed when this returns false.
  if (pot < 0 || !Valid(pot) || b >= kPots || !Valid(a) || !Valid(b)) return false;
  Spot& from = At(pot);
  const Money total = from.stake->Total();
  // Total and chips are read before Forget, because the spot no longer knows them afterwards.
  const ChipStack chips = from.stake->Chips();
  from.stake->Forget();
  // The pot's own chips slide over; the new pot then stands as one stack for its total.
  const engine::Vec3 start = CentredBase(nodes_.spots[static_cast<size_t>(pot)].bet->LocalPosition(), chips.size());
  const engine::Vec3 to = CentredBase(nodes_.spots[static_cast<size_t>(a)].bet->LocalPosition(), chips.size());
  // The slide may land after a reset or after the view is gone: the number catches the first, the
  // weak pointer the second, before any member is touched.
  std::weak_ptr<int> round = round_;
  const int at = *round_;
  StartRoutine(AnimMoveChip(start, to, chips, [this, round, at, chips, a, total] {
    const auto live = round.lock();
    if (!live || *live != at) return;
    Release(chips);
    At(a).stake->Set(total);
  }));
  At(b).stake->Add(splitMoney);
  HideFrame(pot);
  ShowFrame(a);
  ShowFrame(b);
  Frame(pot)->SetProperty("amount", std::string());
  // Written directly, because pot a's stake is set only when the slide lands and ShowAmount would
  // not show the total yet.
  Frame(a)->SetProperty("amount", Utility::ConvertMoneyNormal(total));
  ShowAmount(b);
  return true;
}

void BlackjackChipView::Insure(const Money& money) {
  if (insurance_ && !money.IsZero()) insurance_->Add(money);
}

void BlackjackChipView::PayInsurance(const Money& win) {
  if (insurance_ && !win.IsZero()) StartRoutine(insurance_->Pay(win));
}

void BlackjackChipView::SweepInsurance(bool toPlayer, bool isWin) {
  if (!insurance_) return;
  if (toPlayer) {
    insurance_->SweepToPlayer(isWin);
  } else {
    insurance_->SweepToDealer();
  }
}

void BlackjackChipView::Surrender(int pot) {
  if (!Valid(pot)) return;
  Spot& own = At(pot);
  if (nodes_.surrender == SurrenderStyle::HalfStack) {
    // Taken before the sweep empties the pot. Doubles count too: a stake of 100 with a double of
    // 100 gives a half of 100.
    const Money half = (own.stake->Total() + DoubleStake(pot)) / 2;
    SweepPot(pot, true, false);
    StartRoutine(AnimHalfStackToDealer(pot, half));
    return;
  }
  ChipStack chips = own.stake->Chips();
  own.stake->Forget();
  for (auto& place : own.doubles) {
    if (!place) continue;
    const ChipStack more = place->Chips();
    chips.insert(chips.end(), more.begin(), more.end());
    place->Forget();
  }
  // The house keeps half: the lower half of the chips goes its way, the rest comes back.
  const auto half = static_cast<std::ptrdiff_t>(chips.size() / 2);
  // The cut goes by number of chips, not by value, and an odd chip comes back to the player: 5
  // chips part into 2 lost and 3 kept.
  ChipStack lost(chips.begin(), chips.begin() + half);
  ChipStack kept(chips.begin() + half, chips.end());
  MoveListChipToDealer(lost, 1, {}, true);
  MoveListChipToUser(kept, false, 1, {}, true);
  ShowAmount(pot);
}

// The half the house keeps leaves once the stake is back, and stays by the dealer.
engine::Routine BlackjackChipView::AnimHalfStackToDealer(int pot, Money half) {
  const int at = *round_;
  co_await engine::Seconds(Scaled(timeChipMove_ * kHalfStackDelay));
  if (*round_ != at) co_return;
  const ChipStack lost = AddChip(PlayerPoint(), DealerPoint(), half);
  // Kept in wins so that the pot still tracks these chips: ChipsAt counts them and a later
  // SweepPot takes them along.
  ChipStack& wins = At(pot).wins;
  wins.insert(wins.end(), lost.begin(), lost.end());
}

// The amounts are taken by value because the routine suspends and must own them. Of a win of 350
// with a bonus of 50, the hand's part is 300: one stack of 300, or three of 100 when the pot has a
// double stake. That choice reads the doubles on the felt, so the pot has to be paid before it is
// swept.
engine::Routine BlackjackChipView::PayPot(int pot, Money win, Money superBonus) {
  if (!Valid(pot) || pot >= kPots) co_return;
  std::weak_ptr<int> round = round_;
  const int at = *round_;
  const Money hand = win - superBonus;
  // A win stands on the pot's win places, clear of its stake, doubles and amount.
  const auto payAt = [this, pot](int i, const Money& amount) {
    const auto& places = nodes_.spots[static_cast<size_t>(pot)].winPlaces;
    engine::Node* place = i < static_cast<int>(places.size()) ? places[static_cast<size_t>(i)]
                                                              : nodes_.spots[static_cast<size_t>(pot)].bet;
    const Vec3 to = CentredBase(place->LocalPosition(), ChipStackValues(amount).size());
    const ChipStack stack = AddChip(DealerPoint(), to, amount);
    ChipStack& wins = At(pot).wins;
    wins.insert(wins.end(), stack.begin(), stack.end());
  };
  if (!hand.IsZero() && !hand.IsNegative()) {
    const bool doubled = !DoubleStake(pot).IsZero();
    const int stacks = doubled ? kDoubledWinStacks : 1;
    for (int i = 0; i < stacks; ++i) {
      const auto live = round.lock();
      if (!live || *live != at) co_return;
      payAt(i, doubled ? hand / kDoubledWinStacks : hand);
      co_await engine::Seconds(Scaled(kWinGap));
    }
  }
  if (superBonus.IsZero() || superBonus.IsNegative() || nodes_.bonusPlaces.empty()) co_return;
  const int count = static_cast<int>(nodes_.bonusPlaces.size());
  // Every bonus place gets an equal share: 60 over three places draws 20 on each. The chips join
  // the pot's wins only if the round is still the same when the callback runs.
  co_await AnimAddChipWinToListTrans(superBonus / count, count, nodes_.bonusPlaces,
                                     [this, round, at, pot](const ChipStack& stacks) {
                                       const auto live = round.lock();
                                       if (!live || *live != at) return;
                                       ChipStack& wins = At(pot).wins;
                                       wins.insert(wins.end(), stacks.begin(), stacks.end());
                                     });
}

engine::Routine BlackjackChipView::PaySideBet(int spot, Money win) {
  if (!Valid(spot) || win.IsZero() || win.IsNegative()) co_return;
  const auto& own = nodes_.spots[static_cast<size_t>(spot)].winPlaces;
  std::vector<engine::Node*> places = own.empty() ? listAdditionalWinPos_ : own;
  co_await At(spot).stake->Pay(win, std::move(places));
}

void BlackjackChipView::SweepPot(int pot, bool toPlayer, bool isWin) {
  if (!Valid(pot)) return;
  Spot& own = At(pot);
  const auto sweep = [&](BetSpot& place) {
    if (toPlayer) {
      place.SweepToPlayer(isWin);
    } else {
      place.SweepToDealer();
    }
  };
  sweep(*own.stake);
  for (auto& place : own.doubles) {
    if (place) sweep(*place);
  }
  if (toPlayer) {
    MoveListChipToUser(own.wins, isWin, 1, {}, true);
  } else {
    MoveListChipToDealer(own.wins, 1, {}, true);
  }
  ShowAmount(pot);
}

void BlackjackChipView::ShowFrame(int pot) {
  if (engine::Node* frame = Frame(pot)) Fade::In(*frame, nodes_.frameFade);
}

void BlackjackChipView::HideFrame(int pot) {
  if (engine::Node* frame = Frame(pot)) Fade::Out(*frame, nodes_.frameFade);
}

void BlackjackChipView::SetActivePot(int pot) {
  // The other pots are switched off in the same pass, so at most one ring is lit and -1 lights
  // none.
  for (int spot = 0; spot < kPots; ++spot) {
    if (engine::Node* frame = Frame(spot)) frame->SetProperty("highlighted", spot == pot);
  }
}

void BlackjackChipView::ResetRound() {
  // Raised before anything is emptied, so a routine of the old round that wakes later sees a
  // different number and stops.
  ++*round_;
  Reset();
  for (int spot = 0; spot < kSpots; ++spot) {
    Spot& own = At(spot);
    own.doublesUsed = 0;
    own.wins.clear();
    if (!own.stake) continue;
    own.stake->Forget();
    for (auto& place : own.doubles) {
      if (place) place->Forget();
    }
    ShowAmount(spot);
  }
  if (insurance_) insurance_->Forget();
  SetActivePot(-1);
  // The dealt pots and the side bets stay printed on the felt; split pots appear as they come.
  for (int pot = 0; pot < kPots; ++pot) {
    engine::Node* frame = Frame(pot);
    if (frame == nullptr) continue;
    // Stopped first, so that a fade still running does not overwrite the state set below.
    Fade::Stop(*frame);
    const auto& dealt = nodes_.dealtPots;
    if (std::find(dealt.begin(), dealt.end(), pot) != dealt.end()) {
      Fade::In(*frame, 0);
    } else {
      frame->SetGroupAlpha(0);
      frame->SetActive(false);
    }
  }
}

size_t BlackjackChipView::ChipsAt(int spot) const {
  if (!Valid(spot)) return 0;
  size_t count = 0;
  const auto live = [&count](const ChipStack& chips) {
    for (const ChipRef& chip : chips) count += chip.Live() ? 1 : 0;
  };
  const Spot& own = At(spot);
  live(own.stake->Chips());
  for (const auto& place : own.doubles) {
    if (place) live(place->Chips());
  }
  live(own.wins);
  return count;
}

const ChipStack& BlackjackChipView::WinChips(int spot) const {
  // Static, because the function returns a reference and needs an empty list that outlives the
  // call.
  static const ChipStack kNone;
  return Valid(spot) ? At(spot).wins : kNone;
}

engine::Routine BlackjackChipView::PaySideBetByStake(int spot, Money win) {
  if (!Valid(spot)) co_return;
  BetSpot& bet = *At(spot).stake;
  // The stake on the felt sets the size of each stack, so this has to start before the bet is
  // swept; an empty spot draws nothing.
  const Money stake = bet.Total();
  const auto& places = nodes_.spots[static_cast<size_t>(spot)].winPlaces;
  if (stake <= 0 || win <= 0 || places.empty()) co_return;
  std::weak_ptr<int> round = round_;
  const int at = *round_;
  bet.PayAt(stake, *places.front());
  co_await engine::Seconds(Scaled(timeChipMove_));
  const Money rest = win - stake;
  // Place i is filled while the rest exceeds i - 1 stakes, which rounds up. With a stake of 10 and
  // a win of 25 the rest is 15: places 1 and 2 pass (15 > 0, 15 > 10) and place 3 fails (15 > 20),
  // so three stacks stand. A win no larger than the stake shows just the first.
  for (size_t i = 1; i < places.size() && rest > stake * static_cast<int64_t>(i - 1); ++i) {
    const auto live = round.lock();
    if (!live || *live != at) co_return;
    bet.PayAt(stake, *places[i]);
    co_await engine::Seconds(Scaled(kWinGap));
  }
}

}  // namespace baize

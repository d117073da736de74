/*
 * Runs one hand of a ring game as a state machine: StartHand deals, OpenBetting starts the turns,
 * and phase_ says which call is accepted next. HandleNextTurn opens a turn; a request, the time
 * limit or a computer's move answers it through Act, and Send reports it to the table. Bets wait
 * in roundBets_ until the round is gathered into pots_, and the pots are paid as soon as no more
 * betting is possible, before the cards are shown. Delayed calls that move the hand on carry
 * turnSerial_, so one left from an ended turn does nothing.
 */
#include "games/ring/ring_server.h"

#include <algorithm>
#include <cmath>

#include "cards/card_hand_comparer.h"
#include "cards/card_hand_ranker.h"
#include "cards/card_utils.h"
#include "engine/world.h"
#include "games/ring/computer_player.h"
#include "games/ring/ring_chips.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

bool Contains(const std::vector<RingAction>& list, RingAction action) {
  return std::find(list.begin(), list.end(), action) != list.end();
}

}  // namespace

// A timer handed in is borrowed and must outlive the server, whose destructor still stops it.
// Without one, the server owns a timer on the world's delays.
RingServer::RingServer(engine::World& world, RingRules rules, RingTimer* timer)
    : BaseGameServer(world), rules_(rules), timer_(timer) {
  if (timer_ == nullptr) {
    ownTimer_ = std::make_unique<DelayedCallsTimer>(world.Delays());
    timer_ = ownTimer_.get();
  }
}

// Pending calls hold this, so they must not fire once the server is gone.
RingServer::~RingServer() { timer_->Stop(); }

engine::Random& RingServer::GetRandom() { return GetWorld().GetRandom(); }

int RingServer::DrawCard() {
  // Stacked cards are dealt first, in their order. Each is also taken out of the deck, or it could
  // be dealt a second time later in the hand.
  if (!stacked_.empty()) {
    const int card = stacked_.front();
    stacked_.erase(stacked_.begin());
    if (auto at = std::find(deck_.begin(), deck_.end(), card); at != deck_.end()) deck_.erase(at);
    return card;
  }
  if (deck_.empty()) deck_ = CardUtils::GenerateRandomDeck(1);
  return CardUtils::GetCardFromList(deck_, GetRandom());
}

// Sets a computer seat's chips between hands; the user's seat is refused, for its chips come from
// the bankroll. Missing seats up to this one are made on the way, so that a seat's index stays
// equal to its id. StartHand may still replace the amount if it is below the top-up limit.
void RingServer::SetSeatChips(int seat, const Money& chips) {
  if (seat <= kRingUser || seat >= rules_.maxSeats || IsGamePlaying()) return;
  while (static_cast<int>(players_.size()) <= seat) {
    RingPlayer player;
    player.id = static_cast<int>(players_.size());
    player.name = std::string(GameSetting::LIST_PLAYER_NAME[static_cast<size_t>(player.id)]);
    players_.push_back(std::move(player));
  }
  players_[static_cast<size_t>(seat)].moneyLeft = chips;
}

// ---- Start of a hand ----

RingServer::StartResult RingServer::WouldStart(const Money& stake) const {
  if (IsGamePlaying()) return StartResult::HandRunning;
  const Money bankroll = UserController::GetInstance().BankRoll();
  // A stake under 1 is played as 1, here and in StartHand alike. If stakesToPlay were 20, a stake
  // of 5 would need 100 chips.
  if (bankroll < std::max(stake, Money(1)) * rules_.stakesToPlay) return StartResult::NotEnoughChips;
  return StartResult::Started;
}

RingServer::StartResult RingServer::StartHand(int playerCount, const Money& stake, float turnDuration) {
  // A refusal comes before anything is changed, so the last hand's state stays as it was.
  if (const StartResult refused = WouldStart(stake); refused != StartResult::Started) return refused;
  const Money bankroll = UserController::GetInstance().BankRoll();
  const Money ante = std::max(stake, Money(1));
  const int count = std::clamp(playerCount, rules_.minSeats, rules_.maxSeats);

  timer_->Stop();
  // With the serial moved on, a delayed call kept from the last hand no longer matches and returns
  // at once.
  ++turnSerial_;
  stake_ = ante;
  turnDuration_ = turnDuration;
  deck_ = CardUtils::GenerateRandomDeck(1);

  const std::vector<RingComputerCharacter> characters = DrawCharacters(count);
  if (players_.empty()) players_.emplace_back();
  RingPlayer& user = players_[0];
  // The user is rebuilt from the bankroll for each hand, while a computer seat carries its chips
  // over from the last one.
  user = RingPlayer{};
  user.moneyLeft = bankroll;
  for (int seat = 1; seat < count; ++seat) {
    if (static_cast<int>(players_.size()) <= seat) {
      RingPlayer fresh;
      fresh.name = std::string(GameSetting::LIST_PLAYER_NAME[static_cast<size_t>(seat)]);
      fresh.moneyLeft = 0;
      players_.push_back(std::move(fresh));
    }
    RingPlayer& com = players_[static_cast<size_t>(seat)];
    // If topUpBelowStakes were 10, at a stake of 5 a seat with 49 chips would get a new stack and
    // one with 50 would play on. The new stack replaces what was left; it is not added to it.
    if (com.moneyLeft < stake_ * rules_.topUpBelowStakes) {
      com.moneyLeft = stake_ * GetRandom().Range(rules_.newStackMinStakes, rules_.newStackMaxStakes + 1);
    }
    com.id = seat;
    com.comCharacterInfo =
        static_cast<size_t>(seat) < characters.size() ? characters[static_cast<size_t>(seat)] : RingComputerCharacter{};
  }
  // Seats past the count are dropped with their chips; a later, larger hand makes them anew.
  players_.resize(static_cast<size_t>(count));
  for (RingPlayer& player : players_) {
    player.lastAction = RingAction::NONE;
    std::vector<int> cards;
    // A seat gets all its cards before the next seat gets any. With two cards per seat, the first
    // two stacked cards go to seat 0 and the next two to seat 1.
    for (int i = 0; i < rules_.cardsPerSeat; ++i) cards.push_back(DrawCard());
    player.hand = CardHand(cards);
  }

  round_ = 0;
  potMoney_ = 0;
  bettingOver_ = false;
  roundGathered_ = false;
  sharesHeld_ = false;
  showdown_.clear();
  result_ = {};
  pots_.assign(1, RingPot{});
  // The main pot lists each seat from the start with nothing in it: TakeAntes adds to these
  // entries, and CalculatePotEndRound reads from them who has to match a layer.
  for (const RingPlayer& player : players_) pots_[0].players.push_back({player.id, 0});
  ResetRound();
  // No turn is timed yet. Antes, blinds and levels can go in now, before OpenBetting sets the
  // turns going.
  phase_ = Phase::Dealt;
  return StartResult::Started;
}

// Antes go straight to the main pot and not into roundBets_, so they never count towards calling a
// bet. Four seats at a stake of 10 put potMoney_ at 40.
void RingServer::TakeAntes() {
  for (RingPlayer& player : players_) {
    player.moneyLeft -= stake_;
    pots_[0].UpdateStackOfPlayer(player.id, stake_);
    potMoney_ += stake_;
    if (player.id == kRingUser) TakeStake(stake_);
  }
}

// A seat short of the blind posts what it has. The blind counts as a round bet but leaves
// lastAction at NONE, so a seat with chips left still gets its turn. The level to call is set
// apart from this, by SetRoundLevels.
void RingServer::PostBlind(int seat, const Money& amount) {
  const Money chips = std::min(amount, players_[static_cast<size_t>(seat)].moneyLeft);
  PutIn(seat, chips);
}

// level is the round total a seat must reach to stay in; previousLevel is the step added to it for
// the smallest raise. Levels of 40 and 10 make that raise 50. ResetRound clears both, so this has
// to come after it.
void RingServer::SetRoundLevels(const Money& level, const Money& previousLevel, RingAction roundAction) {
  level_ = level;
  previousLevel_ = previousLevel;
  roundAction_ = roundAction;
}

// The phase is set before the pause, so the table may also call HandleNextTurn itself; the turn
// that opens then changes the serial, and the timed call does nothing.
void RingServer::OpenBetting(double pauseSeconds) {
  phase_ = Phase::AwaitTurn;
  const uint64_t serial = ++turnSerial_;
  timer_->Start(pauseSeconds, [this, serial] {
    if (serial == turnSerial_) HandleNextTurn();
  });
}

void RingServer::ResetRound() {
  level_ = 0;
  previousLevel_ = 0;
  raiseCount_ = 0;
  roundAction_ = RingAction::NONE;
  // This is the seat before the first to act: HandleNextTurn moves one on before it looks at a
  // seat.
  turn_ = FirstTurnIndex();
  roundBets_.assign(players_.size(), Money());
  for (RingPlayer& player : players_) {
    // A fold is kept in lastAction, so clearing it here would bring the seat back into the hand.
    if (!player.IsFolded()) player.lastAction = RingAction::NONE;
  }
}

// ---- Counting and legal actions ----

int RingServer::CountPlayerHaveMoneyLeftExceptMe(int myID) const {
  // No seat has the id -1, so passing that counts all the seats that can still bet.
  int count = 0;
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded() && player.moneyLeft > 0 && player.id != myID) ++count;
  }
  return count;
}

int RingServer::CountPlayingPlayer() const {
  return static_cast<int>(
      std::count_if(players_.begin(), players_.end(), [](const RingPlayer& p) { return !p.IsFolded(); }));
}

// A seat with chips holds the round open until it has acted and its bet meets level_. A raise
// lifts level_ and so reopens the round for seats that acted earlier, without their actions being
// reset.
bool RingServer::IsEndOfRoundVer2() const {
  for (const RingPlayer& player : players_) {
    if (player.IsFolded() || player.moneyLeft <= 0) continue;
    if (player.lastAction == RingAction::NONE) return false;
    if (roundBets_[static_cast<size_t>(player.id)] < level_) return false;
  }
  return true;
}

// Over when no seat with chips still has to answer, or when the one seat with chips left faces
// no larger bet: no one could answer anything it did.
bool RingServer::RoundIsOver() const {
  if (IsEndOfRoundVer2()) return true;
  // Say one seat has chips left and a bet of 100. Against an all-in of 80 the round is over even
  // if it has not acted; against one of 150 it must still answer.
  if (CountPlayerHaveMoneyLeftExceptMe(-1) != 1) return false;
  const auto withChips = std::find_if(players_.begin(), players_.end(),
                                      [](const RingPlayer& p) { return !p.IsFolded() && p.moneyLeft > 0; });
  const Money& own = roundBets_[static_cast<size_t>(withChips->id)];
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded() && roundBets_[static_cast<size_t>(player.id)] > own) return false;
  }
  return true;
}

// Every test counts the seat's chips with its round bet: that total is what it can reach.
bool RingServer::CanCall(int seat) const {
  const size_t s = static_cast<size_t>(seat);
  const bool facingBet =
      roundAction_ == RingAction::CALL || roundAction_ == RingAction::RAISE || roundAction_ == RingAction::BET;
  // Strictly more than the level: at level 100, a seat with 20 in and 80 left reaches just 100, so
  // it is offered ALL_IN in place of CALL. A fold leaves roundAction_ alone, so the bet before it
  // still has to be answered.
  return facingBet && players_[s].moneyLeft + roundBets_[s] > level_;
}

// Both levels must be 0, so once a bet or blind has set them nobody can check, not even a seat
// that already meets the level.
bool RingServer::CanCheck() const { return level_ == 0 && previousLevel_ == 0; }

bool RingServer::CanBet(int seat) const {
  const size_t s = static_cast<size_t>(seat);
  const bool open =
      roundAction_ == RingAction::CHECK || roundAction_ == RingAction::FOLD || roundAction_ == RingAction::NONE;
  // When nothing has been bet both levels are 0, and any chips at all are enough.
  return open && players_[s].moneyLeft + roundBets_[s] > previousLevel_ + level_;
}

bool RingServer::CanRaise(int seat) const {
  const size_t s = static_cast<size_t>(seat);
  // The cap on raises does not hold in the last round. The total must reach the smallest raise,
  // and another seat must have chips left to answer with.
  return (raiseCount_ < rules_.raiseCap || round_ >= rules_.lastRound) &&
         players_[s].moneyLeft + roundBets_[s] >= previousLevel_ + level_ && CountPlayerHaveMoneyLeftExceptMe(seat) > 0;
}

// A seat too short to call may go all-in for less, even in a pot-limit game. One that can call
// gets the choice only without a pot limit and when it could raise.
bool RingServer::CanAllIn(int seat) const { return CanCall(seat) ? !rules_.potLimit && CanRaise(seat) : !CanCheck(); }

std::vector<RingAction> RingServer::GetListPossibleAction(int seat) const {
  std::vector<RingAction> list;
  list.reserve(4);  // the longest list: FOLD, CALL, RAISE, ALL_IN
  list.push_back(RingAction::FOLD);
  if (CanCall(seat)) list.push_back(RingAction::CALL);
  if (CanCheck()) list.push_back(RingAction::CHECK);
  // BET stands for an unopened round, so RAISE and ALL_IN are considered only when it is not on
  // offer.
  if (CanBet(seat)) {
    list.push_back(RingAction::BET);
  } else {
    if (CanRaise(seat)) list.push_back(RingAction::RAISE);
    if (CanAllIn(seat)) list.push_back(RingAction::ALL_IN);
  }
  return list;
}

// Answers are checked against the list sent out with the turn, so what the table offered and what
// is accepted cannot differ.
bool RingServer::IsLegal(int seat, RingAction action) const {
  return phase_ == Phase::Turn && seat == turn_ && Contains(legal_, action);
}

const RingPlayer& RingServer::GetPlayer(int id) const {
  // Static, because a reference to it is returned. A wrong id at a table with players gives seat 0
  // and a line in the log.
  static const RingPlayer kNoSeat;
  if (players_.empty()) return kNoSeat;
  if (id >= 0 && static_cast<size_t>(id) < players_.size()) return players_[static_cast<size_t>(id)];
  GetWorld().GetLog().Debug("get player null " + std::to_string(id));
  return players_[0];
}

const RingPlayer& RingServer::GetPlayerToCalculateMoveAgainst(int comSeatPos) const {
  // The search starts at seat 0, so a computer measures its move against the user until the user
  // folds, then against the lowest other seat still in.
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded() && player.id != comSeatPos) return player;
  }
  return players_[0];
}

RingComputerTurn RingServer::TurnOf(int seat, std::span<const RingAction> legal) const {
  return {.opponent = GetPlayerToCalculateMoveAgainst(seat),
          .com = GetPlayer(seat),
          .legal = legal,
          .round = round_,
          .level = level_,
          .previousLevel = previousLevel_,
          .stake = stake_,
          .maximum = MaximumAmount(seat),
          .roundAction = roundAction_,
          .userFolded = GetPlayer(kRingUser).IsFolded()};
}

// Chips gathered so far and the bets still in front of the seats. Gathering empties roundBets_ as
// it fills potMoney_, so nothing is counted twice.
Money RingServer::GetCurrentPotMoney() const {
  Money total = potMoney_;
  for (const Money& bet : roundBets_) total += bet;
  return total;
}

// ---- Turns ----

void RingServer::HandleNextTurn() {
  // Turns open only from AwaitTurn, so a second call while a seat is thinking has no effect.
  if (phase_ != Phase::AwaitTurn) return;
  const int seats = static_cast<int>(players_.size());
  // Passing seats over changes nothing the end of the round depends on: asked once.
  const bool over = roundGathered_ || RoundIsOver();
  // The first step already moves on from turn_. If no seat in the circle can act, the loop runs
  // out and the round ends.
  for (int step = 0; step <= seats && !over; ++step) {
    turn_ = turn_ + 1 >= seats ? 0 : turn_ + 1;
    const RingPlayer& player = players_[static_cast<size_t>(turn_)];
    // A seat that folded or has nothing left to bet is passed over.
    if (player.IsFolded() || player.moneyLeft <= 0) continue;
    OpenTurn(turn_);
    return;
  }
  EndRound();
}

void RingServer::OpenTurn(int seat) {
  const size_t s = static_cast<size_t>(seat);
  phase_ = Phase::Turn;
  RingTurnResponse turn;
  turn.actions = GetListPossibleAction(seat);
  legal_.assign(turn.actions.begin(), turn.actions.end());  // into the list's kept room
  // The new serial goes with this turn; StartComputerTurn reads the same value, so it must be
  // raised before either wait starts.
  const uint64_t serial = ++turnSerial_;
  turn.seat = seat;
  turn.lastRaise = previousLevel_;
  turn.currentRaise = level_;
  turn.turnDuration = turnDuration_;
  // Only the missing part is asked for: at level 100 with 20 already in, 80.
  turn.callCost = Contains(legal_, RingAction::CALL) ? level_ - roundBets_[s] : Money();
  turn.maximumAmount = MaximumAmount(seat);
  // Minimum and maximum are round totals, not chips to add. With levels of 100 and 40 the smallest
  // raise is 140; a seat that reaches only 120 has 120 for both.
  turn.minimumAmount = std::min(level_ == 0 ? MinimumBet() : level_ + previousLevel_, turn.maximumAmount);
  // The wait starts before the table hears of the turn, which may answer at once.
  if (seat == kRingUser) {
    // Rounded up to the next half second, so 12.3 becomes 12.5; a negative duration counts as 0.
    const double limit = std::ceil(std::max(turnDuration_, 0.0F) * 2) / 2;
    timer_->Start(limit, [this, serial] { OnTimeOut(serial); });
  } else {
    StartComputerTurn(seat, legal_);
  }
  Send(std::move(turn));
}

void RingServer::OnTimeOut(uint64_t turn) {
  if (turn != turnSerial_ || phase_ != Phase::Turn || turn_ != kRingUser) return;
  // Act refuses a check that is not on the list, and the fold, which is on every list, is then
  // taken.
  if (!RequestCheck(kRingUser)) RequestFold(kRingUser);
}

void RingServer::StartComputerTurn(int seat, const std::vector<RingAction>& legal) {
  ComputerMove move = ChooseComputerMove(TurnOf(seat, legal));
  // A free check is taken instead of a fold, and a move that is not on the list falls back to a
  // check or a fold. Act would refuse such a move, and the hand would then stand still at this
  // seat.
  if (move.action == RingAction::FOLD && Contains(legal, RingAction::CHECK)) move.action = RingAction::CHECK;
  if (!Contains(legal, move.action))
    move.action = Contains(legal, RingAction::CHECK) ? RingAction::CHECK : RingAction::FOLD;
  if (move.action == RingAction::BET || move.action == RingAction::RAISE) move.amount = move.amount.Round(0);
  // The move waits in the server, so the wait holds no more than the timer keeps without the heap.
  computerSeat_ = seat;
  computerMove_ = move;
  // OpenTurn has just raised the serial, so it is read here and not raised again.
  const uint64_t serial = turnSerial_;
  timer_->Start(std::max(move.thinkSeconds, 0.0F), [this, serial] {
    if (serial != turnSerial_) return;
    const ComputerMove chosen = computerMove_;  // the answer opens the next turn, which makes its own
    Act(computerSeat_, chosen.action, chosen.amount);
  });
}

bool RingServer::RequestCheck(int seat) { return Act(seat, RingAction::CHECK, 0); }
bool RingServer::RequestFold(int seat) { return Act(seat, RingAction::FOLD, 0); }
bool RingServer::RequestCall(int seat) { return Act(seat, RingAction::CALL, 0); }
bool RingServer::RequestBet(int seat, const Money& amount) { return Act(seat, RingAction::BET, amount); }
bool RingServer::RequestRaise(int seat, const Money& amount) { return Act(seat, RingAction::RAISE, amount); }
bool RingServer::RequestAllIn(int seat) { return Act(seat, RingAction::ALL_IN, 0); }

// Moves chips from a seat to its round bet. The user's chips are also booked through TakeStake at
// this moment, so whatever is handed back later has to go through PayOut. A call that costs
// nothing passes 0.
void RingServer::PutIn(int seat, const Money& chips) {
  const size_t s = static_cast<size_t>(seat);
  players_[s].moneyLeft -= chips;
  roundBets_[s] += chips;
  if (seat == kRingUser && chips > 0) TakeStake(chips);
}

// The one way an answer takes effect, for the user, the time limit and the computers. amount is
// the round total to reach, not the chips to add, and is read only for BET and RAISE. An answer
// that is not legal now returns false and leaves the clock running.
bool RingServer::Act(int seat, RingAction action, const Money& amount) {
  if (!IsLegal(seat, action)) return false;
  timer_->Stop();
  const size_t s = static_cast<size_t>(seat);
  RingPlayer& player = players_[s];
  const Money reach = MaximumAmount(seat);
  switch (action) {
    case RingAction::CHECK:
      player.lastAction = RingAction::CHECK;
      roundAction_ = RingAction::CHECK;
      break;
    case RingAction::FOLD: player.lastAction = RingAction::FOLD; break;
    case RingAction::CALL:
      PutIn(seat, level_ - roundBets_[s]);
      player.lastAction = roundAction_ = RingAction::CALL;
      break;
    case RingAction::BET: {
      // Lifted to the smallest bet first and held to the seat's reach second, so a seat short of
      // the minimum bets all it has.
      const Money total = std::min(std::max(amount, MinimumBet()), reach);
      PutIn(seat, total - roundBets_[s]);
      level_ = total;
      // The smallest raise over a bet is one stake: 40 at a stake of 10 can be raised to 50.
      previousLevel_ = stake_;
      player.lastAction = roundAction_ = RingAction::BET;
      break;
    }
    case RingAction::RAISE: {
      // At levels 40 and 10 a request for 45 is lifted to 50; a seat with 10 already in then pays
      // 40.
      const Money total = std::min(std::max(amount, level_ + previousLevel_), reach);
      PutIn(seat, total - roundBets_[s]);
      // The old level is kept before it is overwritten. Raising 40 to 100 leaves levels of 100 and
      // 40, so the next raise must reach 140.
      previousLevel_ = level_;
      level_ = total;
      ++raiseCount_;
      player.lastAction = roundAction_ = RingAction::RAISE;
      break;
    }
    case RingAction::ALL_IN: {
      // Classed by the round total it reaches, not by the chips it adds.
      const Money total = player.moneyLeft + roundBets_[s];
      // Copied first: PutIn takes its chips by reference and lowers moneyLeft before it adds them
      // to the round bet, so passing moneyLeft itself would add 0.
      const Money chips = player.moneyLeft;
      PutIn(seat, chips);
      RingAction recorded = RingAction::RAISE;
      // At levels 100 and 40 a total of 120 is short of a full raise: the level becomes 120 and
      // the step stays 40. A total of 150 is a full raise and leaves 150 and 100. A total of 100
      // or less changes neither level.
      if (total < level_ + previousLevel_) {
        if (total > level_) {
          level_ = total;
          recorded = RingAction::CALL;
        }
      } else {
        previousLevel_ = level_;
        level_ = total;
      }
      player.lastAction = roundAction_ = recorded;
      break;
    }
    default: return false;
  }
  // Set before the answer is sent, so the table may call HandleNextTurn from inside Send.
  phase_ = Phase::AwaitTurn;
  RingActionResponse response;
  response.seat = seat;
  // A bet or raise that takes the last chip is announced as ALL_IN, while lastAction keeps the
  // action chosen.
  const bool allIn = action != RingAction::FOLD && action != RingAction::CHECK && player.moneyLeft <= 0;
  response.action = allIn ? RingAction::ALL_IN : action;
  // The bet and the chips are read before the round is gathered, which empties roundBets_ and may
  // hand an unmatched bet back.
  response.roundBet = action == RingAction::FOLD || action == RingAction::CHECK ? Money() : roundBets_[s];
  response.chipsLeft = player.moneyLeft;
  // The answer that closes the round gathers it now, not when the table has shown the answer:
  // if that ends the betting, the pots are booked at once, so a close or kill costs nothing.
  if (RoundIsOver()) {
    // Kept for EndRound, which reports the returned bet when the table asks for the next turn.
    gatheredReturn_ = GatherRound();
    roundGathered_ = true;
  }
  Send(std::move(response));
  return true;
}

// ---- End of a round ----

RingPotPlayer RingServer::CalculatePotEndRound() {
  // An id of -1 means that no bet was handed back.
  RingPotPlayer returned{-1, 0};
  std::vector<std::pair<int, Money>> bets;
  for (size_t s = 0; s < roundBets_.size(); ++s) {
    potMoney_ += roundBets_[s];
    if (roundBets_[s] > 0) bets.emplace_back(static_cast<int>(s), roundBets_[s]);
    roundBets_[s] = 0;
  }
  const auto handBack = [&](const std::pair<int, Money>& bet) {
    returned = {bet.first, bet.second};
    players_[static_cast<size_t>(bet.first)].moneyLeft += bet.second;
    if (bet.first == kRingUser) PayOut(bet.second);
    potMoney_ -= bet.second;
  };
  // Bets are cut into layers as deep as the smallest one left. With 100, 250 and 300 in the first
  // round, 100 from each goes to the main pot, 150 from each of two seats makes a side pot, and
  // the last 50 has no match and goes back: two pots of 300.
  while (bets.size() > 1) {
    Money layer = bets.front().second;
    for (const auto& bet : bets) layer = std::min(layer, bet.second);
    // Whether every seat of the pot still has a bet in this layer.
    const auto takesLayer = [&bets](const RingPot& pot) {
      return std::all_of(pot.players.begin(), pot.players.end(), [&bets](const RingPotPlayer& entry) {
        return std::any_of(bets.begin(), bets.end(), [&entry](const auto& bet) { return bet.first == entry.id; });
      });
    };
    bool placed = false;
    // A seat that folded in an earlier round stays listed in its pot but bets no more, so that pot
    // stops taking layers and later bets open a side pot. No chips are lost by this, since each
    // pot is paid to seats still in.
    for (RingPot& pot : pots_) {
      if (!takesLayer(pot)) continue;
      for (const auto& bet : bets) pot.UpdateStackOfPlayer(bet.first, layer);
      placed = true;
    }
    if (!placed) {
      // The bettors of this layer are no pot's players: a side pot of them.
      RingPot side;
      for (const auto& bet : bets) side.players.push_back({bet.first, layer});
      pots_.push_back(std::move(side));
    }
    for (auto& bet : bets) bet.second -= layer;
    std::erase_if(bets, [](const auto& bet) { return bet.second <= 0; });
  }
  // An unmatched bet was never at risk. It returns to the seat, and to the bankroll if it is the
  // user's, before anyone counts who has chips left.
  if (bets.size() == 1) handBack(bets.front());
  return returned;
}

std::vector<RingSeatState> RingServer::SeatStates() const {
  std::vector<RingSeatState> seats;
  for (const RingPlayer& player : players_) seats.push_back({player.id, player.moneyLeft, player.IsFolded()});
  return seats;
}

// Runs once a round, either from Act as the closing answer comes in or later from EndRound. The
// pots must be built before Settle, which pays them out.
RingPotPlayer RingServer::GatherRound() {
  const RingPotPlayer returned = CalculatePotEndRound();
  // Betting ends with one seat left in, after the last round, or when fewer than two seats still
  // have chips to bet with.
  bettingOver_ = CountPlayingPlayer() <= 1 || round_ >= rules_.lastRound || CountPlayerHaveMoneyLeftExceptMe(-1) < 2;
  if (bettingOver_) Settle();
  return returned;
}

void RingServer::EndRound() {
  RingConcludeRoundResponse response;
  // Gathering again would find roundBets_ empty and lose the record of the bet handed back.
  response.returned = roundGathered_ ? gatheredReturn_ : GatherRound();
  roundGathered_ = false;
  phase_ = Phase::AwaitNextRound;
  response.potMoney = potMoney_;
  for (const RingPlayer& player : players_) {
    if (!player.IsFolded()) response.playingSeats.push_back(player.id);
  }
  // If the betting is over, Settle has already run, so these chips include what each seat has won.
  response.seats = SeatStates();
  response.pots = pots_;
  response.bettingOver = bettingOver_;
  Send(std::move(response));
}

// Goes one of four ways: another betting round, the end when all but one have folded, the showdown
// after the last round, or the remaining cards dealt without betting.
void RingServer::RequestNextRound() {
  if (phase_ != Phase::AwaitNextRound) return;
  ++round_;
  if (!bettingOver_) {
    ResetRound();
    phase_ = Phase::AwaitTurn;
    Send(RoundCards(round_, false));
    return;
  }
  if (CountPlayingPlayer() <= 1) {
    FinishHand(true);
  } else if (round_ > rules_.lastRound) {
    ShowDown();
  } else {
    // With lastRound 3 and the betting over in round 1, round 2 is sent here and
    // HandleDealCardDone sends round 3.
    phase_ = Phase::RunOut;
    runOutRound_ = round_;
    Send(RoundCards(runOutRound_, true));
  }
}

void RingServer::HandleDealCardDone() {
  // In a round with betting the phase is AwaitTurn, so the table's report that the cards are dealt
  // is ignored there.
  if (phase_ != Phase::RunOut) return;
  if (++runOutRound_ <= rules_.lastRound) {
    Send(RoundCards(runOutRound_, true));
    return;
  }
  phase_ = Phase::RunOutPause;
  const uint64_t serial = ++turnSerial_;
  timer_->Start(1, [this, serial] {
    // A hand stopped during the pause has a new serial and never gets to its showdown.
    if (serial == turnSerial_ && phase_ == Phase::RunOutPause) ShowDown();
  });
}

// The hands and highlights were worked out in Settle, when the chips were paid; here they are only
// sent.
void RingServer::ShowDown() {
  phase_ = Phase::Showdown;
  Send(RingShowdownResponse{showdown_});
}

void RingServer::HandleEndGame() {
  if (phase_ == Phase::Showdown) FinishHand(false);
}

void RingServer::FinishHand(bool allFold) {
  // The phase changes before the result is sent, so the table can react to it from inside Send.
  phase_ = Phase::Over;
  RingEndGameResponse response = result_;
  response.allFold = allFold;
  response.seats = SeatStates();
  Send(std::move(response));
}

std::vector<int> RingServer::HighlightOf(const CardHand& hand) const {
  return CardHandRanker::GetHighestCards(hand.GetListCardID(), hand);
}

// The highest round total the seat can reach: 80 chips with 20 already bet give 100.
Money RingServer::MaximumAmount(int seat) const {
  const size_t s = static_cast<size_t>(seat);
  return players_[s].moneyLeft + roundBets_[s];
}

// Keeps a list of seats that tie for best. If b beats a and c ties b, it goes from a, to b alone,
// to b and c. Comparing with the first entry is enough, as all in the list are equal. It is empty
// when all the pot's players have folded.
std::vector<int> RingServer::BestOfPot(const RingPot& pot) const {
  std::vector<int> best;
  for (const RingPotPlayer& entry : pot.players) {
    if (players_[static_cast<size_t>(entry.id)].IsFolded()) continue;
    if (best.empty()) {
      best.push_back(entry.id);
      continue;
    }
    const CardHandCompareResult result = cards::CompareStrengths(StrengthAt(entry.id), StrengthAt(best.front()));
    if (result == CardHandCompareResult::Win) {
      best.assign(1, entry.id);
    } else if (result == CardHandCompareResult::Draw) {
      best.push_back(entry.id);
    }
  }
  return best;
}

std::vector<RingPotResult> RingServer::Results(const RingEndGameResponse& end) {
  std::vector<RingPotResult> results;
  for (const RingPot& record : end.potWins) {
    // The winner's own entry holds the amount won, because Settle replaces that stack with the
    // share; without an entry the amount is 0.
    const RingPotPlayer* entry = record.FindPotPlayer(record.winPlayerID);
    RingPotResult result;
    result.winPlayerID = record.winPlayerID;
    (record.HaveLowHandWinPlayer() ? result.lowHandMoney : result.highHandMoney) = entry ? entry->stack : Money();
    results.push_back(result);
  }
  return results;
}

std::vector<RingPotShare> RingServer::SharePot(const RingPot& pot) const {
  std::vector<int> winners = BestOfPot(pot);
  // No seat of this pot is still in: it goes to the first seat that is, so no chip is lost.
  if (winners.empty()) {
    for (const RingPlayer& player : players_) {
      if (!player.IsFolded()) {
        winners.push_back(player.id);
        break;
      }
    }
  }
  // The shares come in the order of the winners, so the same index joins a seat to its amount.
  const std::vector<Money> shares = DividePot(pot.Total(), static_cast<int>(winners.size()));
  std::vector<RingPotShare> result;
  for (size_t i = 0; i < winners.size(); ++i) result.push_back({winners[i], shares[i]});
  return result;
}

// Every pot goes to its best hands still in, by strength, so kickers count; the shares are
// exact. Paid once, when the hand's betting is over.
void RingServer::Settle() {
  // Indexed by seat number, with 0 left for seats that folded; BestOfPot skips those and never
  // compares them.
  strengths_.assign(players_.size(), 0);
  showdown_.clear();
  const bool shown = CountPlayingPlayer() > 1;
  for (const RingPlayer& player : players_) {
    if (player.IsFolded()) continue;
    // A lone seat still in shows nothing; its value is never compared.
    if (!shown) continue;
    CardHand hand = ShowdownHand(player.id);
    cards::HandState state;
    for (const Card& card : hand.listCard) state.Add(card.ID());
    strengths_[static_cast<size_t>(player.id)] = state.Strength();
    std::vector<int> highlight = HighlightOf(hand);
    showdown_.push_back({player.id, std::move(hand), std::move(highlight)});
  }
  result_ = {};
  for (RingPot& pot : pots_) {
    const std::vector<RingPotShare> shares = SharePot(pot);
    if (shares.empty()) continue;
    // The pot itself names just the first winner; a split is told in full by the paid records
    // below.
    pot.winPlayerID = shares.front().seat;
    for (const auto& [winner, share, low] : shares) {
      if (low && pot.winLowHandPlayerID < 0) pot.winLowHandPlayerID = winner;
      players_[static_cast<size_t>(winner)].moneyLeft += share;
      if (winner == kRingUser) {
        PayOut(share);
        result_.userWin += share;
      }
      // One record per share, with the winner's stack replaced by the amount won: a pot of 90
      // split between two seats gives two records of 45.
      RingPot paid = pot;
      paid.winPlayerID = winner;
      paid.winLowHandPlayerID = low ? winner : -1;
      // When all of a pot's bettors folded, SharePot names a seat that may not be in it, so an
      // entry is added to carry the share.
      if (paid.FindPotPlayer(winner) == nullptr) paid.players.push_back({winner, 0});
      paid.GetPotPlayer(winner).stack = share;
      result_.paid.push_back(std::move(paid));
    }
  }
  // The table gets the merged list. The single payments are kept in paid because RequestStopGame
  // undoes them one at a time.
  result_.potWins = MergePotEndGame(result_.paid);
  sharesHeld_ = true;
}

// ---- Stopping, emoticons, free chips ----

void RingServer::Leave() {
  // The round's last answer is being shown: its end is due, and may end the betting.
  if (phase_ == Phase::AwaitTurn && !bettingOver_ && !roundGathered_ && RoundIsOver()) GatherRound();
  // Shares already paid stay with their seats on this path; only RequestStopGame takes them back.
  Halt();
}

void RingServer::RequestStopGame() {
  // The pots were paid when the betting ended; a restart pays nobody, so the computers give
  // their shares back. The user has folded when a restart is offered and holds none; a share
  // booked to the bankroll stays, for a restart never takes the user's chips.
  if (sharesHeld_) {
    for (const RingPot& paid : result_.paid) {
      if (paid.winPlayerID == kRingUser) continue;
      players_[static_cast<size_t>(paid.winPlayerID)].moneyLeft -= paid.FindPotPlayer(paid.winPlayerID)->stack;
    }
    // Cleared along with the shares, so the result no longer tells of winnings that were given
    // back.
    result_ = {};
  }
  Halt();
}

// Ends all waiting for both ways out: the timer is stopped, and the new serial turns away any call
// that still arrives. A hand that is no longer being played keeps its phase.
void RingServer::Halt() {
  sharesHeld_ = false;
  timer_->Stop();
  ++turnSerial_;
  if (IsGamePlaying()) phase_ = Phase::Idle;
}

void RingServer::RequestEmoticonPreComAction(int seat) {
  constexpr int kPreActionChoices = 3;  // three pictures of the same face
  (void)GetRandom().Range(0, kPreActionChoices);
  Send(RingEmoticonResponse{seat, EmoticonType::COM_PRE_ACTION});
}

void RingServer::RequestComEmoticonPostPlayerAction(RingAction action) {
  // Starts at 1 to leave out the user. A picture is drawn for each computer seat, folded ones
  // included.
  for (size_t seat = 1; seat < players_.size(); ++seat) {
    Send(RingEmoticonResponse{static_cast<int>(seat),
                              ComputerPlayer::GetEmoTypePostActionComForPlayer(action, GetRandom())});
  }
}

// The other computers react first and the seat that acted comes last, with the flag that marks the
// move as its own.
void RingServer::RequestEmoticonPosComAction(int seatAction, RingAction action) {
  for (size_t seat = 1; seat < players_.size(); ++seat) {
    if (static_cast<int>(seat) == seatAction) continue;
    Send(RingEmoticonResponse{static_cast<int>(seat),
                              ComputerPlayer::GetEmoTypePostActionComForOtherCom(action, false, GetRandom())});
  }
  Send(RingEmoticonResponse{seatAction, ComputerPlayer::GetEmoTypePostActionComForOtherCom(action, true, GetRandom())});
}

void RingServer::RequestGetMoneyAfterWatchAds(const Money& targetStake) {
  constexpr int kDefaultTarget = 20;
  constexpr int kPerStake = 100;
  // A target under 1 becomes 20, which gives 2000 chips plus the fixed extra; a target of 5 gives
  // 500 plus the same.
  const Money target = targetStake < 1 ? Money(kDefaultTarget) : targetStake;
  const Money amount = target * kPerStake + GameSetting::DEFAULT_ADS_MONEY;
  // Granted before it is announced, so a table that reads the bankroll on the response finds the
  // chips there.
  GrantFreeChips(amount);
  Send(RingRefillResponse{amount});
}

}  // namespace baize

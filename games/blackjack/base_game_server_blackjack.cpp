/*
 * Runs a blackjack round for many variants, with BlackjackRules choosing between them. Requests
 * drive the phase from Betting through an optional Insurance to Playing, and Settle returns it to
 * Betting; a play request made in the wrong phase, or barred by the rules, returns false before
 * anything changes. Hands live in pots_, where a split replaces one pot by two others and
 * NextBlackjackPot gives the order of play. Stakes are taken when they are placed, so a payout for
 * a win or a push includes the stake. The listener hears the answer to a request first and the
 * round's result, if there is one, after it.
 */
#include "games/blackjack/base_game_server_blackjack.h"

#include <algorithm>
#include <utility>

#include "games/blackjack/blackjack_side_bets.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr int kTwentyOne = 21;
constexpr int kSoftSeventeen = 17;
// Splitting pot p fills pots 2p + 1 and 2p + 2, so pots 0 to 2 can split and pots 3 to 6 are the
// last ones.
constexpr int kFirstUnsplittable = 3;

// Half chips of naturals and classic refunds go to the player.
Money RoundUpToWhole(const Money& amount) {
  // Meant for amounts from zero up: 7.5 is cut to 7 and becomes 8, while 8 equals its cut value
  // and stays 8.
  const Money whole = amount.Truncate(0);
  return whole == amount ? amount : whole + 1;
}

// The shares are compared by multiplying out, which keeps them in whole numbers. With a shoe of
// 52, After75 asks for a rebuild at 13 cards left, After50 at 26 and After25 at 39. An empty shoe
// meets each of these tests, so a draw from a shoe does not run dry.
bool NeedsRebuild(BlackjackShuffleMode mode, int shoeSize, int left) {
  switch (mode) {
    case BlackjackShuffleMode::EveryHand: return true;
    case BlackjackShuffleMode::After75: return shoeSize >= 4 * left;
    case BlackjackShuffleMode::After50: return shoeSize >= 2 * left;
    case BlackjackShuffleMode::After25: return 3 * shoeSize >= 4 * left;
  }
  return false;
}

}  // namespace

// Walks the split tree from left to right, one step at a time. When pot 1 has been split, play
// goes 3, 4, 2; when pot 2 is split after that, it goes on with 5 and 6. Pots 0, 2 and 6 have no
// successor.
int NextBlackjackPot(int pot) {
  switch (pot) {
    case 1: return 2;
    case 3: return 4;
    case 4: return 2;
    case 5: return 6;
    default: return BaseGameServerBlackjack::kNoPot;
  }
}

BaseGameServerBlackjack::BaseGameServerBlackjack(engine::World& world, GameType game, const BlackjackRules& rules,
                                                 BlackjackListener& listener)
    : BaseGameServer(world), rules_(rules), listener_(listener), settings_(BlackjackSettings::Load(game)) {}

template <class Response>
void BaseGameServerBlackjack::Answer(Response response, std::optional<BlackjackResultResponse> result) {
  // Turn reads the phase and the pot in play, so any EndPot or Settle must have run before this
  // call. The next turn then already says that the game is over when a result follows.
  response.next = Turn();
  listener_.OnResponse(std::move(response));
  if (result) listener_.OnResponse(std::move(*result));
}

std::vector<int> BaseGameServerBlackjack::BuildShoe(int decks) const {
  std::vector<int> shoe;
  // CardsPerDeck has to agree with what the loop below pushes, 48 cards a deck without tens and 52
  // with them, because NeedsRebuild measures the shoe by it.
  shoe.reserve(static_cast<size_t>(decks * CardsPerDeck()));
  constexpr int kFirstTen = 36;
  constexpr int kLastTen = 39;
  for (int deck = 0; deck < decks; ++deck) {
    for (int card = 0; card < 52; ++card) {
      if (!rules_.noTens || card < kFirstTen || card > kLastTen) shoe.push_back(card);
    }
  }
  return shoe;
}

// Runs before the first card of a round. A variant with a fresh deck starts from one new deck each
// time, while the others keep the shoe from round to round until the shuffle mode asks for a new
// one.
void BaseGameServerBlackjack::PrepareShoe() {
  if (rules_.freshDeckEachRound) {
    ReplaceDeck(BuildShoe(1));
    return;
  }
  const int left = static_cast<int>(ListCard().size());
  if (!shoeBuilt_ || NeedsRebuild(settings_.shuffleMode, settings_.deckCount * CardsPerDeck(), left)) {
    ReplaceDeck(BuildShoe(settings_.deckCount));
    shoeBuilt_ = true;
  }
}

// The test is made before each card, so a shoe can be rebuilt in the middle of a round. The
// shuffle is told at once, and so reaches the listener before the answer to the request that drew
// the card.
int BaseGameServerBlackjack::DrawCard() {
  if (!rules_.freshDeckEachRound) {
    const int left = static_cast<int>(ListCard().size());
    if (NeedsRebuild(settings_.shuffleMode, settings_.deckCount * CardsPerDeck(), left)) {
      ReplaceDeck(BuildShoe(settings_.deckCount));
      shoeBuilt_ = true;
      if (settings_.shuffleMode != BlackjackShuffleMode::EveryHand) listener_.OnResponse(BlackjackShuffleResponse{});
    }
  } else if (ListCard().empty()) {
    ReplaceDeck(BuildShoe(1));
  }
  return GetCardFromList(settings_.deckCount);
}

// The flag marks a hand made by a split, which the ranker judges differently from a dealt one.
// RequestSplit passes true directly for the same reason.
BlackjackHandValue BaseGameServerBlackjack::ValueOf(int pot) const {
  return BlackjackHandRanker::Evaluate(pots_[static_cast<size_t>(pot)].cards, !IsDealtPot(pot));
}

BlackjackHandRank BaseGameServerBlackjack::RankOf(int pot) const {
  return BlackjackHandRanker::CalculateRank(pots_[static_cast<size_t>(pot)].cards, !IsDealtPot(pot));
}

// Deals, takes the stakes, settles the side bets and then picks one of four ways on: all dealt
// hands are naturals, insurance is offered, the dealer has a blackjack, or play starts. The
// messages are collected and sent only at the end, when the phase is final.
bool BaseGameServerBlackjack::RequestDeal(const Money& bet, const Money& matchBet, const Money& bet213) {
  if (phase_ != BlackjackPhase::Betting) return false;
  ResetStartGame();
  PrepareShoe();
  pots_ = {};
  splitEntry_ = kNoPot;
  dealer_.clear();
  anteMoney_ = bet;
  // A stake on a side bet the variant does not play is not taken.
  betMatchMoney_ = rules_.sideBets[0] != nullptr ? matchBet : Money(0);
  bet213Money_ = rules_.sideBets[1] != nullptr ? bet213 : Money(0);
  insurance_ = 0;
  // Each dealt pot carries the full bet. With a bet of 10 on two pots and 5 on one side bet, the
  // total comes to 25.
  totalBet_ = betMatchMoney_ + bet213Money_;
  for (const int pot : rules_.dealtPots) {
    if (pot == kNoPot) continue;
    pots_[static_cast<size_t>(pot)].exists = true;
    pots_[static_cast<size_t>(pot)].stake = bet;
    totalBet_ += bet;
  }
  // One card goes to each pot before any pot gets its second. The dealer's two cards are drawn
  // together, before or after the player's as the rules say.
  const auto dealPlayer = [this] {
    for (int round = 0; round < 2; ++round) {
      for (const int pot : rules_.dealtPots) {
        if (pot != kNoPot) pots_[static_cast<size_t>(pot)].cards.push_back(DrawCard());
      }
    }
  };
  if (!rules_.dealerFirst) dealPlayer();
  dealer_.push_back(DrawCard());
  dealer_.push_back(DrawCard());
  if (rules_.dealerFirst) dealPlayer();

  if (totalBet_ > 0) TakeStake(totalBet_);
  if (books_ != nullptr) books_->BookFee();

  const int first = FirstDealtPot();
  BlackjackStartGameResponse start;
  // The deal part describes only the first pot; dealtPots below lists each of them, for variants
  // that deal two.
  start.deal.listUserCard = pots_[static_cast<size_t>(first)].cards;
  start.deal.listDealerCard = dealer_;
  start.deal.userHandRank = RankOf(first);
  start.deal.dealerHandRank = GetDealerRank();
  start.deal.canSplit = CheckCanSplit(first);
  start.deal.isDealerHaveAce = BlackjackHandRanker::IsAceCard(dealer_[0]);
  start.deal.isDealerHaveTen = BlackjackHandRanker::GetPointOfCard(dealer_[0]) == 10;
  start.deal.anteMoney = bet;
  for (const int pot : rules_.dealtPots) {
    if (pot == kNoPot) continue;
    start.dealtPots.push_back({.pot = pot,
                               .cards = pots_[static_cast<size_t>(pot)].cards,
                               .rank = RankOf(pot),
                               .canSplit = CheckCanSplit(pot)});
  }
  // The side bets look at the first two cards of the hands, so they are settled before any play
  // can change those.
  SettleSideBets(start);
  if (rules_.pokerJackpotAtDeal) OpenJackpot(PokerJackpotOfDeal());

  bool allNatural = true;
  for (const int pot : rules_.dealtPots) {
    if (pot == kNoPot) continue;
    Pot& dealt = pots_[static_cast<size_t>(pot)];
    // A natural needs no play. If only one of two pots has it, FirstPlayable passes that pot and
    // the other is still played; the natural is paid when the round settles.
    dealt.finished = ValueOf(pot).isBlackjack;
    allNatural = allNatural && dealt.finished;
  }
  currentPot_ = first;
  std::optional<BlackjackResultResponse> result;
  std::optional<BjPlayerHaveBlackjackRes> natural;
  if (allNatural) {
    result = Settle(BlackjackRoundEnd::PlayerBlackjack);
    if (rules_.naturalAtDeal) {
      // Settle lists the pots in number order and at least one was dealt, so front is the lowest
      // dealt pot. The money told includes the stake: a bet of 10 paid at 1.5 is told as 25, and a
      // push as 0.
      const BlackjackPotResult& pot = result->potResult.front();
      natural = BjPlayerHaveBlackjackRes{
          .dealerHandRank = start.deal.dealerHandRank,
          .winMoney = pot.compareResult == BlackjackResult::WIN ? pot.potBetMoney + pot.potWinMoney : Money(0)};
    }
  } else if (start.deal.isDealerHaveAce) {
    // The dealer's blackjack, if there is one, is not acted on yet. RequestInsurranceBet does that
    // once the player has answered, so the round waits in this phase.
    phase_ = BlackjackPhase::Insurance;
    start.offersInsurance = true;
  } else if (start.deal.dealerHandRank.isBlackjack) {
    result = Settle(BlackjackRoundEnd::DealerBlackjack);
  } else {
    result = StartPlay(BlackjackRoundEnd::Settlement);
  }
  start.next = Turn();
  // Turn reports the end of the game in any phase but Playing, which would be untrue while
  // insurance is open, so its answer is replaced.
  if (phase_ == BlackjackPhase::Insurance) start.next = {.pot = first, .isEndGame = false, .listAction = {}};
  listener_.OnResponse(std::move(start));
  if (natural) listener_.OnResponse(std::move(*natural));
  if (result) listener_.OnResponse(std::move(*result));
  return true;
}

void BaseGameServerBlackjack::SettleSideBets(BlackjackStartGameResponse& response) {
  const auto& pot0 = pots_[static_cast<size_t>(FirstDealtPot())].cards;
  const int second = rules_.dealtPots[1];
  // With a single dealt pot the second hand is passed as an empty span, so a side bet function has
  // to cope with that.
  const BlackjackDealtCards dealt{
      .pot0 = pot0,
      .pot1 = second == kNoPot ? std::span<const int>{} : pots_[static_cast<size_t>(second)].cards,
      .dealer = dealer_};
  const std::array<Money, 2> stakes = {betMatchMoney_, bet213Money_};
  std::array<BlackjackSideBetOutcome, 2> outcomes{};
  for (size_t i = 0; i < stakes.size(); ++i) {
    if (rules_.sideBets[i] == nullptr || stakes[i] < 1) continue;
    outcomes[i] = rules_.sideBets[i](dealt);
    response.sideBets[i] = {.stake = stakes[i], .kind = outcomes[i].kind, .returns = outcomes[i].returns};
    // returns counts the stake as well. For a stake of 10 and returns of 4, 40 is paid out and 30
    // is booked as won; returns of 0 book 10 as lost, and returns of 1 book nothing.
    if (outcomes[i].returns > 0) PayOut(stakes[i] * outcomes[i].returns);
    const Money net = stakes[i] * outcomes[i].returns - stakes[i];
    if (net > 0) currentWinMoney_ += net;
    if (net < 0) currentLoseMoney_ -= net;
  }
  // The first side bet is told as Match the Dealer, the second as 21+3, whatever the variant plays.
  response.betMatch = betMatchMoney_ > 0;
  if (response.betMatch && rules_.sideBets[0] != nullptr) {
    response.matchWinType = static_cast<BlackjackMatchTheDealerKind>(outcomes[0].kind);
    // The payout told leaves the stake out, so returns of 4 become 3. The lower bound keeps a lost
    // bet at 0 instead of -1.
    response.matchPayout = std::max(outcomes[0].returns - 1, 0);
    response.matchWinMoney = betMatchMoney_ * response.matchPayout;
  }
  if (bet213Money_ >= 1 && rules_.sideBets[1] != nullptr) {
    response.blackjack213Result.winType = static_cast<Blackjack213WinType>(outcomes[1].kind);
    response.blackjack213Result.payout = std::max(outcomes[1].returns - 1, 0);
    response.blackjack213Result.winMoney = bet213Money_ * response.blackjack213Result.payout;
  }
}

// Joins the dealer's first card with the first two cards of both dealt pots into a poker hand of
// five. It reads the pots by index, so it must run while each still holds its dealt cards;
// variants with one dealt pot have no such hand.
PokerJackpotType BaseGameServerBlackjack::PokerJackpotOfDeal() const {
  const auto& first = pots_[static_cast<size_t>(FirstDealtPot())].cards;
  const int second = rules_.dealtPots[1];
  if (second == kNoPot) return PokerJackpotType::None;
  const auto& other = pots_[static_cast<size_t>(second)].cards;
  const std::array<int, 5> five = {dealer_[0], other[0], other[1], first[0], first[1]};
  return JackpotClassOf(five);
}

// Answers the offer made at the deal, whether it is taken or declined. Either way the dealer's
// hand is now looked at, and the round then settles or goes on to play.
bool BaseGameServerBlackjack::RequestInsurranceBet(bool isBet) {
  if (phase_ != BlackjackPhase::Insurance) return false;
  CloseJackpot();
  BlackjackInsurranceResponse response;
  response.isBetInsurrance = isBet;
  if (isBet) {
    insurance_ = GetInsuranceCost();
    TakeStake(insurance_);
  }
  response.dealerHand = BlackjackHandRanker::CalculateRank(dealer_, false);
  response.isDealerHaveBlackjack = response.dealerHand.isBlackjack;
  response.canSplit = CheckCanSplit(FirstDealtPot());
  std::optional<BlackjackResultResponse> result;
  if (response.isDealerHaveBlackjack) {
    if (Rules().insuranceNamesMainLoss) response.winMoney = -anteMoney_;
    if (isBet) {
      // The stake comes back with its pay.
      response.winMoneyInsurrance = insurance_ * kInsurancePays;
      // The response names the pay alone while the payout adds the stake. At 2 to 1, an insurance
      // of 5 would be told as 10 and paid as 15.
      PayOut(insurance_ * (kInsurancePays + 1));
    }
    result = Settle(BlackjackRoundEnd::DealerBlackjack);
  } else {
    // The stake was already taken above, so the loss is only told here and no money moves.
    if (isBet) response.winMoneyInsurrance = -insurance_;
    result = StartPlay(BlackjackRoundEnd::Settlement);
  }
  Answer(std::move(response), std::move(result));
  return true;
}

// Finds the first pot that still needs play, passing over naturals. If none is left the round
// settles at once, with currentPot_ put back on a real pot because it is used as an index
// elsewhere.
std::optional<BlackjackResultResponse> BaseGameServerBlackjack::StartPlay(BlackjackRoundEnd endedBy) {
  phase_ = BlackjackPhase::Playing;
  currentPot_ = FirstPlayable(FirstDealtPot());
  if (currentPot_ == kNoPot) {
    currentPot_ = FirstDealtPot();
    return Settle(endedBy);
  }
  return std::nullopt;
}

// Shared by hit and double. The caller may set isFinish beforehand, as RequestDouble does when a
// double ends the hand; the tests here can only add a reason to finish, never take one away.
void BaseGameServerBlackjack::DealToPotInPlay(BlackjackHitResponse response) {
  // Kept apart because EndPot may move currentPot_ on to the next hand before the answer is sent.
  const int pot = currentPot_;
  Pot& hand = pots_[static_cast<size_t>(pot)];
  response.pot = pot;
  response.cardID = DrawCard();
  hand.cards.push_back(response.cardID);
  ++hand.decisions;
  const BlackjackHandValue value = ValueOf(pot);
  // A maxHandCards of 0 means no limit; with a limit of 5, the fifth card finishes the hand.
  const bool fullHand = rules_.maxHandCards > 0 && static_cast<int>(hand.cards.size()) >= rules_.maxHandCards;
  response.isFinish =
      response.isFinish || value.IsBust() || fullHand || (rules_.hitEndsAt21 && value.point == kTwentyOne);
  response.rank = RankOf(pot);
  std::optional<BlackjackResultResponse> result;
  if (response.isFinish) result = EndPot(pot);
  Answer(std::move(response), std::move(result));
}

bool BaseGameServerBlackjack::RequestHit() {
  if (phase_ != BlackjackPhase::Playing) return false;
  CloseJackpot();
  DealToPotInPlay({});
  return true;
}

bool BaseGameServerBlackjack::RequestDouble() {
  if (phase_ != BlackjackPhase::Playing || !CanDouble()) return false;
  CloseJackpot();
  Pot& hand = pots_[static_cast<size_t>(currentPot_)];
  // Copied before the stake grows. The whole current stake is added, so under rules that allow a
  // second double, a stake of 10 goes to 20 and then to 40.
  const Money added = hand.stake;
  TakeStake(added);
  totalBet_ += added;
  hand.stake += added;
  hand.doubled = true;
  BlackjackHitResponse response;
  response.moneyTobeAddedToPot = added;
  response.isFinish = rules_.doubleEndsHand;
  DealToPotInPlay(std::move(response));
  return true;
}

// Replaces the pot in play by two new ones, each with one of its cards, a freshly drawn second
// card and the full stake. Both cards are drawn before anything is decided, and the rules may then
// mark one or both hands as finished.
bool BaseGameServerBlackjack::RequestSplit() {
  if (phase_ != BlackjackPhase::Playing || !CheckCanSplit(currentPot_)) return false;
  CloseJackpot();
  const int pot = currentPot_;
  Pot& split = pots_[static_cast<size_t>(pot)];
  const int firstNew = 2 * pot + 1;
  const int secondNew = 2 * pot + 2;
  Pot& first = pots_[static_cast<size_t>(firstNew)];
  Pot& second = pots_[static_cast<size_t>(secondNew)];
  first = {.exists = true, .cards = {split.cards[0]}, .stake = split.stake};
  first.cards.push_back(DrawCard());
  second = {.exists = true, .cards = {split.cards[1]}, .stake = split.stake};
  second.cards.push_back(DrawCard());
  // The old pot keeps its cards and stake but no longer takes part, as FirstPlayable, EndPot and
  // Settle pass over pots that do not exist. Its stake is still read below.
  split.exists = false;
  // The first new pot carries on with the stake already on the table, so only the second needs
  // money: splitting a pot of 10 takes 10 more.
  TakeStake(split.stake);
  totalBet_ += split.stake;
  if (rules_.feeOnSplit && books_ != nullptr) books_->BookFee();

  BlackjackSplitResponse response;
  response.potToBeSplit = pot;
  response.listCardSplit0 = first.cards;
  response.listCardSplit1 = second.cards;
  response.rank0 = BlackjackHandRanker::CalculateRank(first.cards, true);
  response.rank1 = BlackjackHandRanker::CalculateRank(second.cards, true);
  response.isAceSplit0 = BlackjackHandRanker::IsAceCard(first.cards[0]);
  response.isAceSplit1 = BlackjackHandRanker::IsAceCard(second.cards[0]);
  response.splitMoney = split.stake;
  // Looking at the first ace is enough, since CheckCanSplit lets through only two cards of equal
  // points.
  if (rules_.splitAcesOneCard && response.isAceSplit0) {
    first.finished = second.finished = true;
  } else if (rules_.passTwentyOne) {
    first.finished = response.rank0.point == kTwentyOne;
    second.finished = response.rank1.point == kTwentyOne;
  } else if (rules_.hitEndsAt21) {
    // A first hand of 21 needs no play; the second is passed too only when the first was.
    first.finished = response.rank0.point == kTwentyOne;
    second.finished = first.finished && response.rank1.point == kTwentyOne;
  }
  std::optional<BlackjackResultResponse> result;
  // The search runs on past the two new pots: if pot 1 is split and both halves are finished, it
  // can end at pot 2.
  currentPot_ = FirstPlayable(firstNew);
  // Remembers the new pot that is played first, which CanDouble may treat like a dealt hand. It is
  // cleared when play goes to some other pot.
  splitEntry_ = currentPot_ == firstNew || currentPot_ == secondNew ? currentPot_ : kNoPot;
  if (currentPot_ == kNoPot) {
    // Puts a usable index back after the search found nothing.
    currentPot_ = secondNew;
    result = Settle(BlackjackRoundEnd::Settlement);
  }
  Answer(std::move(response), std::move(result));
  return true;
}

bool BaseGameServerBlackjack::RequestStand() {
  if (phase_ != BlackjackPhase::Playing) return false;
  CloseJackpot();
  const int pot = currentPot_;
  ++pots_[static_cast<size_t>(pot)].decisions;
  std::optional<BlackjackResultResponse> result = EndPot(pot);
  Answer(BlackjackStandResponse{.pot = pot, .next = {}}, std::move(result));
  return true;
}

bool BaseGameServerBlackjack::RequestSurrender() {
  if (phase_ != BlackjackPhase::Playing || !CanSurrender()) return false;
  CloseJackpot();
  const int pot = currentPot_;
  Pot& hand = pots_[static_cast<size_t>(pot)];
  const Money half = hand.stake / 2;
  // Half of a stake of 15 is 7.5, which is refunded as 8 under the rounding rule.
  const Money refund = rules_.surrenderRoundsUp ? RoundUpToWhole(half) : half;
  PayOut(refund);
  totalBet_ -= hand.stake;
  // The refund has been paid above. The mark makes SettlePot pay nothing more and keeps this hand
  // from bringing the dealer into play.
  hand.surrendered = true;
  ++hand.decisions;
  std::optional<BlackjackResultResponse> result = EndPot(pot);
  Answer(BlackjackSurrenderResponse{.pot = pot, .surrenderMoney = refund, .next = {}}, std::move(result));
  return true;
}

std::optional<BlackjackResultResponse> BaseGameServerBlackjack::EndPot(int pot) {
  pots_[static_cast<size_t>(pot)].finished = true;
  // The search starts after this pot and only goes forward, as the pots before it in playing order
  // are already done.
  const int next = FirstPlayable(NextBlackjackPot(pot));
  if (next != kNoPot) {
    currentPot_ = next;
    return std::nullopt;
  }
  // The round counts as surrendered only if each hand still on the table was given up. One
  // surrendered hand beside one that stood ends in an ordinary settlement.
  const bool allSurrendered = std::ranges::all_of(pots_, [](const Pot& p) { return !p.exists || p.surrendered; });
  return Settle(allSurrendered ? BlackjackRoundEnd::Surrender : BlackjackRoundEnd::Settlement);
}

// The given pot is tested too, so a caller that wants to move on must pass its successor. Starting
// from kNoPot simply returns kNoPot.
int BaseGameServerBlackjack::FirstPlayable(int pot) const {
  while (pot != kNoPot) {
    const Pot& hand = pots_[static_cast<size_t>(pot)];
    if (hand.exists && !hand.finished) return pot;
    pot = NextBlackjackPot(pot);
  }
  return kNoPot;
}

BlackjackTurn BaseGameServerBlackjack::Turn() const {
  if (phase_ != BlackjackPhase::Playing) return {.pot = 0, .isEndGame = true, .listAction = {}};
  return {.pot = currentPot_, .isEndGame = false, .listAction = GetListAvailableAction()};
}

bool BaseGameServerBlackjack::CheckCanSplit(int pot) const {
  // The range is tested before pots_ is indexed. lastSplittablePot narrows it further by variant:
  // with 0, only pot 0 may split and its halves may not.
  if (pot < 0 || pot >= kFirstUnsplittable || pot > rules_.lastSplittablePot) return false;
  const Pot& hand = pots_[static_cast<size_t>(pot)];
  // The cards are compared by points and not by rank.
  return hand.exists && hand.cards.size() == 2 &&
         BlackjackHandRanker::GetPointOfCard(hand.cards[0]) == BlackjackHandRanker::GetPointOfCard(hand.cards[1]);
}

bool BaseGameServerBlackjack::CanDouble() const {
  const Pot& hand = pots_[static_cast<size_t>(currentPot_)];
  if (!rules_.doubleFirstTwoCardsOnly) return true;
  // Of two split hands only the one entered first gets this right; once play moves to the other,
  // splitEntry_ no longer matches.
  const bool entered = rules_.doubleOnSplitEntry && currentPot_ == splitEntry_;
  return (IsDealtPot(currentPot_) || entered) && hand.cards.size() == 2;
}

bool BaseGameServerBlackjack::CanSurrender() const {
  const Pot& hand = pots_[static_cast<size_t>(currentPot_)];
  switch (rules_.surrender) {
    case BlackjackSurrenderRule::None: return false;
    case BlackjackSurrenderRule::AnyTime: return true;
    // Hit, double, stand and surrender each raise decisions, so 0 means that the hand is untouched
    // since the deal. Hands made by a split are ruled out.
    case BlackjackSurrenderRule::FirstDecision: return IsDealtPot(currentPot_) && hand.decisions == 0;
  }
  return false;
}

std::vector<BlackjackAction> BaseGameServerBlackjack::GetListAvailableAction() const {
  if (phase_ != BlackjackPhase::Playing) return {};
  std::vector<BlackjackAction> actions;
  if (CanDouble()) actions.push_back(BlackjackAction::Double);
  actions.push_back(BlackjackAction::Hit);
  actions.push_back(BlackjackAction::Stand);
  if (CanSurrender()) actions.push_back(BlackjackAction::Surrender);
  if (CheckCanSplit(currentPot_)) actions.push_back(BlackjackAction::Split);
  return actions;
}

Money BaseGameServerBlackjack::GetCurrentPotBetMoney() const { return GetPotBetMoney(currentPot_); }

// Half the stake of the first dealt pot only: with two pots of 10 each, insurance costs 5.
Money BaseGameServerBlackjack::GetInsuranceCost() const { return GetPotBetMoney(FirstDealtPot()) / 2; }

Money BaseGameServerBlackjack::GetPotBetMoney(int pot) const {
  if (pot < 0 || pot >= kPotCount) return 0;
  return pots_[static_cast<size_t>(pot)].stake;
}

const std::vector<int>& BaseGameServerBlackjack::GetListUserCard(int pot) const {
  // Static, so that the reference returned for a pot out of range stays valid after the call.
  static const std::vector<int> kNone;
  if (pot < 0 || pot >= kPotCount) return kNone;
  return pots_[static_cast<size_t>(pot)].cards;
}

BlackjackHandRank BaseGameServerBlackjack::GetDealerRank() const {
  // Only the first two cards count, even after the dealer has drawn more. The minimum keeps the
  // span within an empty or shorter hand.
  const size_t two = std::min<size_t>(dealer_.size(), 2);
  return BlackjackHandRanker::CalculateRank(std::span<const int>(dealer_.data(), two), false);
}

// True for a first card worth ten points as well as for an ace.
bool BaseGameServerBlackjack::IsDealerHaveAceAsFirstCard() const {
  return !dealer_.empty() &&
         (BlackjackHandRanker::IsAceCard(dealer_[0]) || BlackjackHandRanker::GetPointOfCard(dealer_[0]) == 10);
}

std::vector<BlackjackHandRank> BaseGameServerBlackjack::DealerPlay() {
  // The rank of the first two cards is entered twice, so the list has one entry for each dealer
  // card: a dealer who draws one card leaves three entries, the last for the full hand.
  std::vector<BlackjackHandRank> moves(2, GetDealerRank());
  BlackjackHandValue value = BlackjackHandRanker::Evaluate(dealer_);
  const auto draw = [&] {
    dealer_.push_back(DrawCard());
    value = BlackjackHandRanker::Evaluate(dealer_);
    moves.push_back(BlackjackHandRanker::CalculateRank(dealer_, false));
  };
  const auto roomForCard = [&] {
    // A dealerMaxCards of 0 means no limit.
    return rules_.dealerMaxCards == 0 || static_cast<int>(dealer_.size()) < rules_.dealerMaxCards;
  };
  while (!value.IsBust() && value.point < rules_.dealerStandsOn && roomForCard()) draw();
  // Reached after the ordinary drawing has stopped, so it adds cards only to a soft 17. An ace and
  // a six that draw a five make 12, and the loop goes on until the hand reaches 17 or busts.
  if (DealerHitsSoft17() && value.point == kSoftSeventeen && value.isSoft) {
    do {
      draw();
    } while (!value.IsBust() && value.point < kSoftSeventeen);
  }
  return moves;
}

BlackjackResultResponse BaseGameServerBlackjack::Settle(BlackjackRoundEnd endedBy) {
  // Set first, so that Turn reports the end of the game in the answer sent afterwards.
  phase_ = BlackjackPhase::Betting;
  BlackjackResultResponse result;
  result.endedBy = endedBy;
  bool live = false;
  for (int pot = 0; pot < kPotCount; ++pot) {
    const Pot& hand = pots_[static_cast<size_t>(pot)];
    if (!hand.exists || hand.surrendered) continue;
    const BlackjackHandValue value = ValueOf(pot);
    // A live hand is one whose outcome still depends on the dealer's cards: not surrendered, not
    // bust and not a natural. Where the rules say so, the dealer draws nothing without one and
    // listDealerMove stays empty.
    live = live || (!value.IsBust() && !value.isBlackjack);
  }
  if (live || !rules_.dealerSkipsWhenNoLiveHand) result.listDealerMove = DealerPlay();
  result.listDealerCard = dealer_;
  result.dealerHandRank = BlackjackHandRanker::CalculateRank(dealer_, false);
  // Evaluated only now because DealerPlay may have added cards.
  const BlackjackHandValue dealer = BlackjackHandRanker::Evaluate(dealer_);
  // Goes by pot number and not by order of play: after a split of pot 1 beside pot 2, the results
  // come as 2, 3, 4. Surrendered pots are listed too.
  for (int pot = 0; pot < kPotCount; ++pot) {
    const Pot& hand = pots_[static_cast<size_t>(pot)];
    if (!hand.exists || hand.cards.empty()) continue;
    result.potResult.push_back(SettlePot(pot, dealer));
    AddClassicEntries(result, result.potResult.back());
    const BlackjackJackPot kind = rules_.aceJackpots ? GetJackpotType(hand.cards) : BlackjackJackPot::NONE;
    if (kind != BlackjackJackPot::NONE) {
      result.aceJackpots.push_back(
          {.pot = pot, .kind = kind, .prize = books_ != nullptr ? books_->BookAcePrize(kind) : 0});
    }
  }
  return result;
}

// The order of the tests decides the outcome. Surrender comes first because its money is already
// paid, a natural is judged before the dealer's blackjack, and that blackjack beats a player's 21
// made in any other way.
BlackjackPotResult BaseGameServerBlackjack::SettlePot(int pot, const BlackjackHandValue& dealer) {
  const Pot& hand = pots_[static_cast<size_t>(pot)];
  const BlackjackHandValue value = ValueOf(pot);
  BlackjackPotResult result;
  result.potBetMoney = hand.stake;
  result.pot = pot;
  const auto win = [&](const Money& amount) {
    result.compareResult = BlackjackResult::WIN;
    result.potWinMoney = amount;
    // The stake was taken when it was placed, so a win of 10 on a stake of 10 pays out 20. A lost
    // hand needs no payout at all.
    PayOut(hand.stake + amount);
  };
  if (hand.surrendered) {
    result.isSurrender = true;
    result.compareResult = BlackjackResult::DRAW;
  } else if (value.isBlackjack) {
    if (dealer.isBlackjack && rules_.naturalTiePushes) {
      result.compareResult = BlackjackResult::DRAW;
      PayOut(hand.stake);
    } else {
      // A stake of 15 at a pay of 1.5 wins 22.5, or 23 under the rounding rule, and 38 is then
      // paid out with the stake. Unless naturalTiePushes is set, this holds against a dealer's
      // blackjack too.
      const Money pays = hand.stake * rules_.naturalPays;
      result.isBlackjack = true;
      win(rules_.naturalRoundsUp ? RoundUpToWhole(pays) : pays);
    }
  } else if (dealer.isBlackjack) {
    result.compareResult = BlackjackResult::LOSE;
  } else if (value.IsBust()) {
    // A busted hand loses even when the dealer busts as well.
    result.compareResult = BlackjackResult::LOSE;
    result.isBust = true;
  } else if (rules_.twentyOnePay != nullptr && value.point == kTwentyOne) {
    // With this rule a 21 wins without being compared, even if the dealer has also drawn to 21.
    const BlackjackTwentyOneWin pays = rules_.twentyOnePay({.cards = hand.cards,
                                                            .stake = hand.stake,
                                                            .doubled = hand.doubled,
                                                            .dealtPot = IsDealtPot(pot),
                                                            .upCard = dealer_[0]});
    result.is21 = true;
    result.superBonusMoney = pays.superBonus;
    // A super bonus takes the place of the ordinary win and is not added to it.
    win(pays.superBonus > 0 ? pays.superBonus : pays.win);
  } else {
    result.compareResult = BlackjackHandRanker::CompareHand(value, dealer);
    if (result.compareResult == BlackjackResult::WIN) win(hand.stake);
    if (result.compareResult == BlackjackResult::DRAW) PayOut(hand.stake);
  }
  return result;
}

// Fills the older parallel lists from one pot result. A dealt pot with a bet of 10 that wins is
// shown as 20, the stake and the win; if doubled, another 20 goes into winMoneyDouble, which
// together make the 40 paid out. A split pot shows the bet alone.
void BaseGameServerBlackjack::AddClassicEntries(BlackjackResultResponse& result, const BlackjackPotResult& pot) const {
  const Pot& hand = pots_[static_cast<size_t>(pot.pot)];
  const Money bet = hand.doubled ? hand.stake / 2 : hand.stake;
  const bool dealt = IsDealtPot(pot.pot);
  const Money shown = dealt ? bet * 2 : bet;
  result.result.push_back(pot.compareResult);
  result.listUserHandRank.push_back(RankOf(pot.pot));
  switch (pot.compareResult) {
    case BlackjackResult::WIN:
      result.winMoney.push_back(pot.isBlackjack ? pot.potBetMoney + pot.potWinMoney : shown);
      result.winMoneyDouble.push_back(hand.doubled ? shown : Money(0));
      break;
    case BlackjackResult::LOSE:
      result.winMoney.push_back(-shown);
      result.winMoneyDouble.push_back(hand.doubled ? -shown : Money(0));
      break;
    case BlackjackResult::DRAW:
      result.winMoney.push_back(0);
      // A drawn dealt pot gets no entry here, so winMoneyDouble can be shorter than result and
      // must not be read by the same index.
      if (!dealt) result.winMoneyDouble.push_back(0);
      break;
  }
}

void BaseGameServerBlackjack::RequestGetMoneyAfterWatchAds() {
  UserController& user = UserController::GetInstance();
  // Without a usable ante from a deal, the player's last bet stands in for it and stays stored in
  // anteMoney_.
  if (anteMoney_ < 1) anteMoney_ = user.LastBet();
  // An ante of 10 with refillBetTimes of 3 brings 30, and the fixed ad money is added
  // refillAdsTimes over. Side stakes, where they count, are those of the latest deal.
  Money amount = anteMoney_ * rules_.refillBetTimes + GameSetting::DEFAULT_ADS_MONEY * rules_.refillAdsTimes;
  if (rules_.refillAddsSideStakes) amount += betMatchMoney_ + bet213Money_;
  GrantFreeChips(amount);
  listener_.OnResponse(BlackjackRefillResponse{.amount = amount});
}

}  // namespace baize

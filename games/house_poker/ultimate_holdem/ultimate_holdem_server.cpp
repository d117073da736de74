/*
 * Runs one hand against the dealer, from the deal to the settlement, and advises the player on the
 * way. Each request checks the round first, so one sent out of turn returns without effect. Checks
 * move the round from PreFlop to Flop to River; a bet in any of the three, or a fold at River,
 * ends the hand through Settle, which ranks both hands, books the bets and sends one answer. The
 * trips, bad beat and play stakes are kept from request to request until then. The hints read the
 * cards and the round and book nothing.
 */
#include "games/house_poker/ultimate_holdem/ultimate_holdem_server.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_hand_ranker.h"
#include "games/house_poker/five_of_seven_streets.h"
#include "shell/game_setting.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

using Round = UltimateTexasHoldemRound;
using Action = UltimateTexasHoldemAction;
namespace Rank = CardHandRank;

int RankOf(int card) { return RankNumberOfId(card); }
// Gives 0 to 3, which HintFlop also uses as an index into its suit counts.
int SuitOf(int card) { return card % 4; }
constexpr int kTen = 10;

}  // namespace

// The client is kept by reference and every answer goes to it, so it must outlive the server's
// last request.
UltimateTexasHoldemServer::UltimateTexasHoldemServer(engine::World& world, UltimateTexasHoldemListener& client)
    : HousePokerHandServer(world, GameType::ULTIMATE_TEXAS_HOLDEM, 5, five_of_seven::kUserStreets,
                           five_of_seven::kDealerStreets),
      client_(client) {}

void UltimateTexasHoldemServer::RequestStartGame(const Money& ante, const Money& trips, const Money& badBeat,
                                                 const Money& sixCard) {
  if (!Awaits(Round::Entry)) return;
  tripsMoney_ = trips;
  badBeatMoney_ = badBeat;
  // A fold never sets the play bet, so without this reset its settlement would report the previous
  // hand's.
  playMoney_ = 0;
  // The ante and the blind, then each side bet.
  DealWith({ante, ante, trips, badBeat, sixCard});
  betMoneySixCard_ = sixCard;
  SetRound(Round::PreFlop);
  client_.OnResponse(Dealt());
}

void UltimateTexasHoldemServer::RequestCheck() {
  switch (Round()) {
    case Round::PreFlop:
      // The round moves before the answer goes out: the table reads Round() while handling it, to
      // tell the flop's turn from the river's.
      SetRound(Round::Flop);
      client_.OnResponse(BoardStreetAnswer{.moneyBet = 0, .userHandRank = FindHandRankFlop()});
      return;
    case Round::Flop:
      SetRound(Round::River);
      client_.OnResponse(BoardStreetAnswer{.moneyBet = 0, .userHandRank = FindHandRankRiver()});
      return;
    default: return;
  }
}

// The table asks this before it lays the chips and RequestBet asks it again, so both follow one
// rule. At Entry it is false, which stops a second bet once a hand has settled.
bool UltimateTexasHoldemServer::Offers(int antes) const {
  switch (Round()) {
    case Round::PreFlop: return std::ranges::find(kPreFlopBets, antes) != std::end(kPreFlopBets);
    case Round::Flop: return antes == kFlopBet;
    case Round::River: return antes == kRiverBet;
    default: return false;
  }
}

void UltimateTexasHoldemServer::RequestBet(int antes) {
  if (!Offers(antes)) return;
  playMoney_ = anteMoney_ * antes;
  // The play bet leaves the bankroll before settling, because a win pays back twice its amount.
  // With an ante of 10 and 4 antes, 40 is taken here and a win books 80.
  TakeStake(playMoney_);
  Settle(false);
}

void UltimateTexasHoldemServer::RequestFold() {
  if (!Awaits(Round::River)) return;
  Settle(true);
}

void UltimateTexasHoldemServer::Settle(bool folded) {
  // Back to Entry before anything is paid, so the hand can't be settled twice and the next deal is
  // accepted as soon as the answer is out.
  SetRound(Round::Entry);
  const UltimateHoldemSettings settings = Settings();
  UltimateTexasHoldemEndGameResponse end;
  // Ranks the player's full seven cards whichever round the bet came in; a bet before the flop
  // skips the remaining decisions.
  end.userHand = FindHandRankRiver();
  end.dealerHand = FindDealerHandRank();
  end.isFold = folded;
  // Compared even after a fold, so the result can read Win on a folded hand. Whoever uses it must
  // look at isFold first, as the main bets and the bad beat do.
  end.result = CompareBest();
  end.isDealerQualified = end.dealerHand.handRank > kDealerQualifiesAbove;
  end.playMoney = playMoney_;
  SettleMainBets(end);
  end.tripsWin = SettleSideBet(tripsMoney_, TripsFactor(end.userHand.handRank, settings));
  SettleBadBeat(end, settings);
  // The hole cards with the first four of the board: the river never plays.
  const std::vector<int> six = {listCommunityCard_[0],
                                listCommunityCard_[1],
                                listCommunityCard_[2],
                                listCommunityCard_[3],
                                userCard0_,
                                userCard1_};
  end.sixCard = GetResultSixCard(six, betMoneySixCard_, false);
  OpenJackpot(HoleAndFlopJackpot());
  client_.OnResponse(std::move(end));
}

void UltimateTexasHoldemServer::SettleMainBets(UltimateTexasHoldemEndGameResponse& end) {
  if (end.isFold) return;
  const Money& ante = anteMoney_;
  const Money& play = playMoney_;
  switch (end.result) {
    case CardHandCompareResult::Draw: PayEach({ante, ante, play}); return;
    case CardHandCompareResult::Lose:
      // An unqualified dealer returns the ante; the blind and the play bet are lost.
      if (!end.isDealerQualified) PayEach({ante});
      return;
    case CardHandCompareResult::Win:
      // Ante 10, play 40 and a flush against a qualified dealer: the blind wins 15, so 25, 20 and
      // 80 are booked. If the dealer doesn't qualify, the ante's item is 10 instead of 20.
      end.blindWin = ante * BlindFactor(end.userHand.handRank);
      end.playWin = play;
      end.anteWin = end.isDealerQualified ? ante : Money(0);
      PayEach({ante + end.blindWin, ante + end.anteWin, play * 2});
      return;
  }
}

void UltimateTexasHoldemServer::SettleBadBeat(UltimateTexasHoldemEndGameResponse& end,
                                              const UltimateHoldemSettings& settings) {
  const bool bothTrips =
      end.userHand.handRank >= Rank::THREE_OF_KIND_RANK && end.dealerHand.handRank >= Rank::THREE_OF_KIND_RANK;
  const bool decided = !end.isFold && end.result != CardHandCompareResult::Draw;
  // On a tie or a fold this may not name a real loser, but the factor is then 0 and the hand is
  // not reported.
  const CardHand& losing = end.result == CardHandCompareResult::Win ? end.dealerHand : end.userHand;
  const int factor = bothTrips && decided ? BadBeatFactor(losing.handRank, settings) : 0;
  end.badBeatWin = SettleSideBet(badBeatMoney_, factor);
  if (end.badBeatWin > 0) end.badBeatHand = losing;
}

int UltimateTexasHoldemServer::TripsFactor(int handValue, const UltimateHoldemSettings& settings) {
  // A value above the royal flush's base is cut down to it, so it reads the royal flush row.
  return PayOf(settings.TripsTable(), std::min(handValue, Rank::ROYAL_FLUSH_RANK));
}

int UltimateTexasHoldemServer::BadBeatFactor(int handValue, const UltimateHoldemSettings& settings) {
  return PayOf(settings.BadBeatTable(), std::min(handValue, Rank::ROYAL_FLUSH_RANK));
}

Money UltimateTexasHoldemServer::BlindFactor(int handValue) {
  switch (Rank::Category(std::min(handValue, Rank::ROYAL_FLUSH_RANK))) {
    case Rank::ROYAL_FLUSH_RANK: return 500;
    case Rank::STRAIGHT_FLUSH_RANK: return 50;
    case Rank::FOUR_OF_KIND_RANK: return 10;
    case Rank::FULL_HOUSE_RANK: return 3;
    // Divided as Money, since 3 / 2 in whole numbers would give 1.
    case Rank::FLUSH_RANK: return Money(3) / Money(2);  // 3 to 2: the half stays with the player
    case Rank::STRAIGHT_RANK: return 1;
    default: return 0;
  }
}

// The hints.

UltimateTexasHoldemAction UltimateTexasHoldemServer::Hint() {
  const std::vector<int>& board = listCommunityCard_;
  // Must come before the switch: the flop's span below needs three cards on the board.
  if (!HandDealt()) return Action::Check;
  switch (Round()) {
    case Round::PreFlop: return HintPreFlop(userCard0_, userCard1_);
    case Round::Flop: return HintFlop(userCard0_, userCard1_, std::span<const int, 3>(board.data(), 3));
    case Round::River: return RiverAdvice(userCard0_, userCard1_, FindHandRankRiver());
    default: return Action::Check;
  }
}

UltimateTexasHoldemAction UltimateTexasHoldemServer::HintPreFlop(int hole0, int hole1) {
  const int high = std::max(RankOf(hole0), RankOf(hole1));
  const int low = std::min(RankOf(hole0), RankOf(hole1));
  const bool suited = SuitOf(hole0) == SuitOf(hole1);
  bool raise = false;
  // Pairs go first because the branches below would misjudge them: two jacks have no ten and are
  // never suited, so they would check.
  if (high == low) {
    raise = low >= 3;  // two twos check
  } else if (high == CardRankNumber::Ace) {
    raise = true;
  } else if (high == CardRankNumber::King) {
    // King and five raise in any suits, king and four only when suited.
    raise = low >= 5 || suited;
  } else if (high == CardRankNumber::Queen) {
    raise = low >= 9 || (suited && low >= 6);  // Q9 offsuit is the lowest queen raised
  } else if (high == CardRankNumber::Jack) {
    // A jack raises with a ten in any suits, with a nine or an eight only when suited. Hands with
    // a lower high card and no pair check.
    raise = low == kTen || (suited && low >= 8);
  }
  return raise ? Action::Raise : Action::Check;
}

// On the five cards only, so the order of the hole cards never speaks.
UltimateTexasHoldemAction UltimateTexasHoldemServer::HintFlop(int hole0, int hole1, std::span<const int, 3> flop) {
  const std::array<int, 5> five = {hole0, hole1, flop[0], flop[1], flop[2]};
  const int value = CardHandRanker::BestValue(five);
  if (value >= Rank::TWO_PAIR_RANK) return Action::Raise;
  if (value >= Rank::ONE_PAIR_RANK) {
    // What a one-pair value holds above its base is the rank of the pair, so nines leave 9. A pair
    // lying wholly on the flop matches neither hole card and checks, even with four cards to a
    // flush.
    const int pair = value - Rank::ONE_PAIR_RANK;
    if (RankOf(hole0) != pair && RankOf(hole1) != pair) return Action::Check;
    return pair == 2 ? Action::Check : Action::Raise;
  }
  std::array<int, 4> suits = {};
  for (const int card : five) ++suits[static_cast<size_t>(SuitOf(card))];
  // Five of one suit has already returned as a flush, so a match here means exactly four, at least
  // one of them a hole card.
  const auto flushSuit = std::ranges::find_if(suits, [](int count) { return count >= 4; });
  if (flushSuit == suits.end()) return Action::Check;
  const int suit = static_cast<int>(flushSuit - suits.begin());
  for (const int hole : {hole0, hole1}) {
    // The high card must itself be of the flush suit: a king and a four of it raise, a nine and a
    // four check, and an ace of another suit doesn't help.
    if (SuitOf(hole) == suit && RankOf(hole) >= kTen) return Action::Raise;
  }
  return Action::Check;
}

UltimateTexasHoldemAction UltimateTexasHoldemServer::HintRiver(int hole0, int hole1, std::span<const int, 5> board) {
  const std::array<int, 7> seven = {hole0, hole1, board[0], board[1], board[2], board[3], board[4]};
  // Ranks the given cards with its own evaluator, so this form needs no dealt hand, while Hint
  // uses the hand in play.
  StreetHands<5> streets(five_of_seven::kUserStreets);
  streets.Reset();
  return RiverAdvice(hole0, hole1, streets.Through(2, seven));
}

UltimateTexasHoldemAction UltimateTexasHoldemServer::RiverAdvice(int hole0, int hole1, const CardHand& best) {
  if (best.handRank < Rank::ONE_PAIR_RANK) return Action::Fold;
  const std::vector<int> ids = best.GetListCardID();
  const std::vector<int> deciding = CardHandRanker::GetHighestCards(ids, best);
  // A pair on the board with no hole card among the deciding cards folds; a pair made with a hole
  // card calls.
  const bool played = std::ranges::any_of(deciding, [&](int id) { return id == hole0 || id == hole1; });
  // The board alone plays: only a flush or better is worth the call.
  if (played) return Action::Call;
  return best.handRank < Rank::FLUSH_RANK ? Action::Fold : Action::Call;
}

}  // namespace baize

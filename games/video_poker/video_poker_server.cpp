/*
 * Holds the rules and the books of a round, counting in credits and converting to chips through
 * creditPrice_. RequestStartGame takes the stake and deals five cards; RequestDeal completes every
 * hand from that one deal, rates them, pays the sum and closes the round. In the collection
 * totalCredit_ is a claim on chips that remain in the bankroll, while elsewhere the credits are
 * the bankroll itself. The listener is called last in both requests, because it reads the new
 * credits from inside the call.
 */
#include "games/video_poker/video_poker_server.h"

#include <algorithm>

#include "cards/card_hand_ranker.h"
#include "engine/messenger.h"
#include "engine/world.h"
#include "shell/bankroll_ledger.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

Money Bankroll() { return UserController::GetInstance().BankRoll(); }

}  // namespace

// A price of 1 lets the single-game edition share the chip arithmetic, a stake of 15 credits being
// 15 chips.
VideoPokerServer::VideoPokerServer(engine::World& world, VideoPokerListener& listener, bool allInOne)
    : BaseGameServer(world), listener_(listener), allInOne_(allInOne), creditPrice_(allInOne ? kInitialPrice : 1) {}

bool VideoPokerServer::IsHandCount(int handCount) {
  return std::find(kHandCounts.begin(), kHandCounts.end(), handCount) != kHandCounts.end();
}

// Takes the first row the value reaches, so the table has to run from the highest lowestValue
// down.
PokerHandType VideoPokerServer::PayType(int handValue) {
  for (const PayRow& row : kPayTable) {
    if (handValue >= row.lowestValue) return row.type;
  }
  return PokerHandType::None;
}

// The rate is per credit staked, and RateHand multiplies it by the bet. Only a royal flush at the
// top bet departs from its row.
int VideoPokerServer::PayoutRate(int handValue, int betCredit) {
  for (const PayRow& row : kPayTable) {
    if (handValue < row.lowestValue) continue;
    if (row.type == PokerHandType::RoyalFlush && betCredit == kMaxBetCredit) return kRoyalAtMaxBet;
    return row.perCredit;
  }
  return 0;
}

// If the bankroll no longer covers the credits bought, only those it can pay for count: 100
// credits at 25 with 2000 chips left read as 80.
Money VideoPokerServer::GetTotalCredit() const {
  const Money bankroll = Bankroll();
  if (!allInOne_) return bankroll > 0 ? bankroll.Truncate() : Money(0);
  if (totalCredit_ * creditPrice_ <= bankroll) return totalCredit_;
  return bankroll > 0 ? (bankroll / creditPrice_).Truncate() : Money(0);
}

Money VideoPokerServer::MoneyLeft() const { return allInOne_ ? Bankroll() - CreditValue() : Money(0); }

// Replaces the credits instead of adding to them, which is why the count is measured against the
// whole bankroll; no chips move. It is barred while a draw is awaited, since a new price would pay
// the wins at another rate than the stake.
bool VideoPokerServer::RequestBuyCredits(const Money& count, const Money& price) {
  // Only the collection buys; a count the whole bankroll cannot pay for buys nothing.
  if (!allInOne_ || AwaitsDraw() || price < 1 || count < 1 || count.Truncate() != count) return false;
  if (count * price > Bankroll()) return false;
  totalCredit_ = count;
  creditPrice_ = price;
  return true;
}

bool VideoPokerServer::RequestStartGame(int betCredit, int handCount) {
  if (AwaitsDraw() || betCredit < 1 || betCredit > kMaxBetCredit || !IsHandCount(handCount)) return false;
  const Money stake = Money(betCredit) * handCount;
  const Money credits = GetTotalCredit();
  if (stake > credits || stake * creditPrice_ > Bankroll()) return false;
  // Credits and chips go down together: 100 credits at 25 less a stake of 15 leaves 85, and 375
  // chips are taken.
  totalCredit_ = credits - stake;
  TakeStake(stake * creditPrice_);
  handCount_ = handCount;
  betCreditCount_ = betCredit;
  listCardHoldIndex_.clear();
  listOriginCard_.clear();
  for (int i = 0; i < kCards; ++i) listOriginCard_.push_back(Draw(listOriginCard_));
  SetRound(VideoPokerRound::Draw);
  listener_.OnResponse(VideoPokerDealResponse{listOriginCard_, betCredit, handCount});
  return true;
}

void VideoPokerServer::RequestDeal(std::span<const int> heldPositions) {
  if (!AwaitsDraw()) return;
  // Flags absorb duplicates and any order, and positions out of range are dropped, so the list
  // rebuilt below is ascending.
  std::array<bool, kCards> held{};
  for (const int position : heldPositions) {
    if (position >= 0 && position < kCards) held[static_cast<size_t>(position)] = true;
  }
  listCardHoldIndex_.clear();
  for (int i = 0; i < kCards; ++i) {
    if (held[static_cast<size_t>(i)]) listCardHoldIndex_.push_back(i);
  }

  VideoPokerDrawResponse response;
  response.held = listCardHoldIndex_;
  // What a rebuilt deck leaves out: the deal, then the cards drawn for the hand so far.
  std::vector<int> leftOut;
  for (int h = 0; h < handCount_; ++h) {
    // Starts afresh for each hand: a card drawn for one hand may turn up in another after a
    // rebuild, but not twice within the same hand.
    leftOut = listOriginCard_;
    std::vector<int> cards = listOriginCard_;
    for (int i = 0; i < kCards; ++i) {
      if (held[static_cast<size_t>(i)]) continue;
      cards[static_cast<size_t>(i)] = Draw(leftOut);
      leftOut.push_back(cards[static_cast<size_t>(i)]);
    }
    VideoPokerHandResult result = RateHand(std::move(cards));
    response.totalWinCredit += result.winCredit;
    response.hands.push_back(std::move(result));
  }
  SetRound(VideoPokerRound::None);
  const Money won = Money(response.totalWinCredit);
  const Money before = Bankroll();
  if (won > 0) PayOut(won * creditPrice_);
  response.paid = Bankroll() - before;
  // Added before the listener is called, which subtracts the wins again to show the credits before
  // them.
  if (allInOne_) totalCredit_ += won;
  listener_.OnResponse(std::move(response));
}

VideoPokerHandResult VideoPokerServer::RateHand(std::vector<int> cards) const {
  VideoPokerHandResult result;
  result.hand = CardHandRanker::CalculateHandRankFromListCardID(cards);
  result.handType = PayType(result.hand.handRank);
  result.payoutRate = PayoutRate(result.hand.handRank, betCreditCount_);
  result.winCredit = result.payoutRate * betCreditCount_;
  // Moved last, as the ranking above still reads the cards.
  result.cards = std::move(cards);
  return result;
}

// The deck carries on from hand to hand and is rebuilt only when it runs out. With five cards
// dealt and two drawn for the current hand, a rebuilt deck has 45.
int VideoPokerServer::Draw(std::span<const int> leftOut) {
  if (ListCard().empty()) {
    std::vector<int> deck;
    deck.reserve(52);
    for (int id = 0; id < 52; ++id) {
      if (std::find(leftOut.begin(), leftOut.end(), id) == leftOut.end()) deck.push_back(id);
    }
    ReplaceDeck(std::move(deck));
  }
  return GetCardFromList(1);
}

void VideoPokerServer::RequestGetMoneyAfterWatchAds() {
  const Money reward = GameSetting::DEFAULT_ADS_MONEY;
  const Money before = Bankroll();
  if (GetTotalCredit() <= 0) {
    GrantFreeChips(reward * 2);
  } else {
    Utility::MoveChips(ChipFlow::Gift, allInOne_ ? reward * 2 : reward);
  }
  // Measured from the bankroll, and set before the broadcast so that whoever the message reaches
  // reads this gift.
  lastGift_ = Bankroll() - before;
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

}  // namespace baize

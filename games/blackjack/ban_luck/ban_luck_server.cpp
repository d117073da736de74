/*
 * Deals and settles rounds of Ban Luck and answers through the listener. RequestStartGame fills
 * the two pieces of state that the other requests work on, the banker's hand and the list of
 * seats, and the current round decides which requests are accepted. Money moves for a round only
 * in Settle, which clears a seat's canBeChecked; EndGame and RequestReveal test that flag, so no
 * seat is paid twice. Settle compares against the stored banker's hand, so that hand must be up to
 * date before any settlement.
 */
#include "games/blackjack/ban_luck/ban_luck_server.h"

#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "engine/world.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr int kCoin = 100;  // a Free Hand without an ace stands on an even draw of 0..99

// Five Dragon is left out: a seat holding it is not settled at the deal but waits for the banker's
// play.
bool IsSpecial(BLHandRank rank) {
  return rank == BLHandRank::BanBan || rank == BLHandRank::BanLuck || rank == BLHandRank::FreeHand;
}

bool IsBankersBlackjack(const BanLuckHandInfo& hand) {
  return hand.HandRank == BLHandRank::BanBan || hand.HandRank == BLHandRank::BanLuck;
}

}  // namespace

void BanLuckServer::RequestStartGame(const Money& anteMoney) {
  if (!Awaits(BanLuckRound::Entry)) return;
  GenerateCard(1);
  listComHandInfo_.clear();
  engine::Random& random = GetWorld().GetRandom();
  const auto ante = static_cast<float>(anteMoney.ToDouble());
  for (int i = 0; i < kSeats; ++i) {
    BLComHandInfo seat;
    const float r = random.Range(kLeastStake, kMostStake);
    // With a wager of 50 and a draw of 1.25 the stake is 62.5, which becomes 62.
    seat.betMoney = Money::FromFloat(r * ante).Round(0);
    seat.handInfo = DrawComCard();
    seat.comID = i;
    listComHandInfo_.push_back(std::move(seat));
  }
  // The banker's cards come off the deck after all the seats have drawn. A braced list is
  // evaluated left to right, so their order is fixed as well.
  const std::array<int, 2> banker = {GetCardFromList(1), GetCardFromList(1)};
  userHandInfo_ = BanLuckHandRanker::GetHandInfo(banker);

  BanLuckStartGameResponse response;
  if (IsBankersBlackjack(userHandInfo_)) {
    response.results = EndGame();
  } else {
    // A seat's own special hand is decided at once at its own multiplier: no banker's two cards
    // short of the specials can beat it.
    for (BLComHandInfo& seat : listComHandInfo_) {
      if (IsSpecial(seat.handInfo.HandRank))
        Settle(seat, BanLuckHandRanker::GetMultiplier(seat.handInfo), response.results);
    }
  }
  // Worked out after the settlements, so it covers both branches, and a deal whose seats were all
  // settled returns straight to Entry. The round is set before the client is answered, so a
  // request made from the answer meets the new state.
  response.isFinish = !AnyUnsettled();
  SetRound(response.isFinish ? BanLuckRound::Entry : BanLuckRound::Banker);
  response.userHandInfo = userHandInfo_;
  response.seats = listComHandInfo_;
  client_.OnResponse(std::move(response));
}

// Evaluates the hand after each card and stops at the first reason to stand: a 14 draws again, and
// a 3 that makes it 17 ends the hand. The loop's bound stops it at kMostCards whatever the points
// are.
BanLuckHandInfo BanLuckServer::DrawComCard() {
  std::array<int, BanLuckHandRanker::kMostCards> cards{};
  size_t count = 0;
  BanLuckHandValue value;
  while (count < cards.size()) {
    cards[count++] = GetCardFromList(1);
    value = BanLuckHandRanker::Evaluate(std::span<const int>(cards.data(), count));
    const BLHandRank rank = value.HandRank;
    if (rank == BLHandRank::FiveDragon || rank == BLHandRank::BanLuck || rank == BLHandRank::BanBan) break;
    if (value.point >= kSeatStandsFrom) break;
    // The random number is drawn only for a Free Hand without an ace. With an ace the seat always
    // takes another card.
    if (rank == BLHandRank::FreeHand && !BanLuckHandRanker::IsHaveAce(std::span<const int>(cards.data(), count)) &&
        GetWorld().GetRandom().Range(0, kCoin) % 2 == 0) {
      break;
    }
  }
  return BanLuckHandRanker::GetHandInfo(std::span<const int>(cards.data(), count));
}

// moneyChanged is seen from the seat, and bankrollChange from the player. If the banker wins
// against a stake of 150 at multiplier 3, moneyChanged is -450 and 450 is paid out to the player.
// A draw or a seat's Free Hand moves nothing but still marks the seat and adds a record. The flag
// is not tested here, so callers must pass only unsettled seats.
void BanLuckServer::Settle(BLComHandInfo& seat, int multiplier, std::vector<BanLuckComResult>& results) {
  BanLuckComResult result;
  result.comID = seat.comID;
  result.handInfo = seat.handInfo;
  if (seat.handInfo.HandRank != BLHandRank::FreeHand) {
    switch (BanLuckHandRanker::CompareHand(userHandInfo_, seat.handInfo)) {
      case BanLuckHandCompareResult::WIN: result.moneyChanged = -(seat.betMoney * Money(multiplier)); break;
      case BanLuckHandCompareResult::LOSE: result.moneyChanged = seat.betMoney * Money(multiplier); break;
      case BanLuckHandCompareResult::DRAW: break;
    }
  }
  // Read before either booking, so that the difference reports what the bankroll really did.
  const Money before = UserController::GetInstance().BankRoll();
  if (result.moneyChanged > 0) TakeStake(result.moneyChanged);
  if (result.moneyChanged < 0) PayOut(-result.moneyChanged);
  result.bankrollChange = UserController::GetInstance().BankRoll() - before;
  seat.canBeChecked = false;
  results.push_back(std::move(result));
}

// Seats settled earlier are skipped, so the list holds only the new settlements and can be empty.
std::vector<BanLuckComResult> BanLuckServer::EndGame() {
  const int multiplier = BanLuckHandRanker::GetMultiplier(userHandInfo_);
  std::vector<BanLuckComResult> results;
  for (BLComHandInfo& seat : listComHandInfo_) {
    if (seat.canBeChecked) Settle(seat, multiplier, results);
  }
  SetRound(BanLuckRound::Entry);
  return results;
}

bool BanLuckServer::AnyUnsettled() const {
  return std::ranges::any_of(listComHandInfo_, [](const BLComHandInfo& seat) { return seat.canBeChecked; });
}

void BanLuckServer::RequestHit() {
  if (!Awaits(BanLuckRound::Banker)) return;
  BanLuckHitResponse response;
  response.card = GetCardFromList(1);
  std::vector<int> cards = userHandInfo_.Cards;
  cards.push_back(response.card);
  // The new hand is stored before EndGame runs, because both the multiplier and each comparison
  // are taken from it.
  userHandInfo_ = BanLuckHandRanker::GetHandInfo(cards);
  const BLHandRank rank = userHandInfo_.HandRank;
  // The card count is tested as well as the rank, so a hand of kMostCards ends the round whatever
  // it is ranked.
  if (rank == BLHandRank::FiveDragon || rank == BLHandRank::Bust || IsBankersBlackjack(userHandInfo_) ||
      userHandInfo_.Cards.size() >= BanLuckHandRanker::kMostCards) {
    response.results = EndGame();
    response.isFinish = true;
  }
  response.userHandInfo = userHandInfo_;
  client_.OnResponse(std::move(response));
}

void BanLuckServer::RequestReveal(int comID) {
  if (!Awaits(BanLuckRound::Banker)) return;
  const auto seat = std::ranges::find(listComHandInfo_, comID, &BLComHandInfo::comID);
  // An unknown seat or one already settled is ignored without an answer.
  if (seat == listComHandInfo_.end() || !seat->canBeChecked) return;
  // One seat at a time is even money, whatever either hand holds.
  std::vector<BanLuckComResult> results;
  Settle(*seat, 1, results);
  BanLuckCheckResponse response;
  // Settle adds exactly one record, so front is always there.
  response.result = std::move(results.front());
  response.isFinish = !AnyUnsettled();
  if (response.isFinish) SetRound(BanLuckRound::Entry);
  response.seats = listComHandInfo_;
  response.userHandInfo = userHandInfo_;
  client_.OnResponse(std::move(response));
}

void BanLuckServer::RevealAll() {
  if (!Awaits(BanLuckRound::Banker)) return;
  // EndGame has already closed the round by the time the client gets the answer.
  client_.OnResponse(BanLuckCheckAllResponse{EndGame()});
}

// Seats not yet settled stay in the list with their flags untouched. The change of round is what
// stops them from being revealed, and the next deal clears them.
bool BanLuckServer::RequestEscape() {
  if (!Awaits(BanLuckRound::Banker) || userHandInfo_.HandRank != BLHandRank::FreeHand) return false;
  SetRound(BanLuckRound::Entry);
  return true;
}

// Looks the seat up by its comID. Before the first deal the list is empty, and the result is a
// default Money.
Money BanLuckServer::GetBetMoneyOfCom(int seat) const {
  const auto at = std::ranges::find(listComHandInfo_, seat, &BLComHandInfo::comID);
  return at == listComHandInfo_.end() ? Money() : at->betMoney;
}

void BanLuckServer::RequestGetMoneyAfterWatchAds() {
  // The grant comes before the broadcast, so listeners are told only once it has been made.
  GrantFreeChips(GameSetting::DEFAULT_ADS_MONEY);
  GetWorld().Bus().Broadcast(MessengerDefine::RequestGetMoneyAfterWatchAds);
}

}  // namespace baize

/*
 * Books a hand in stages: the deal takes the stakes and settles the Pair bet, each decision moves
 * the hand on through the shared base, and the showdown pays the ante and whichever bets were
 * made. The position tables give that base the three-card hands to compare at each stage.
 */
#include "games/house_poker/three_card_holdem/three_card_holdem_server.h"

#include <array>
#include <span>
#include <utility>

#include "cards/card.h"

namespace baize {

namespace {

// Positions in (hole card 0, hole card 1, board 0, board 1, board 2). The order of the lists
// picks which of outright-tied hands is shown; every three-card hand of the five is listed once.
using Positions = StreetHands<3>::Positions;
constexpr std::array<Positions, 1> kFirstCardHand = {{{0, 1, 2}}};
constexpr std::array<Positions, 3> kSecondCardHands = {{{0, 1, 3}, {1, 2, 3}, {0, 2, 3}}};
// Each triple holds position 4, the newest card, just as the list above always holds position 3.
// The three lists add 1 + 3 + 6 hands, the ten possible from five cards.
constexpr std::array<Positions, 6> kThirdCardHands = {
    {{0, 1, 4}, {1, 2, 4}, {0, 2, 4}, {1, 4, 3}, {0, 4, 3}, {2, 4, 3}}};
constexpr std::array<Positions, 10> kDealerHands = {
    {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {1, 2, 3}, {0, 2, 3}, {1, 2, 4}, {0, 2, 4}, {1, 4, 3}, {0, 4, 3}, {2, 4, 3}}};

// The player's best three over the first board card, the first two, all three; the dealer's
// best three of five.
constexpr std::array<StreetHands<3>::Street, 3> kUserStreets = {kFirstCardHand, kSecondCardHands, kThirdCardHands};
constexpr std::array<StreetHands<3>::Street, 1> kDealerStreets = {kDealerHands};

}  // namespace

ThreeCardHoldemServer::ThreeCardHoldemServer(engine::World& world, ThreeCardHoldemListener& client)
    : HousePokerHandServer(world, GameType::THREE_CARD_HOLDEM, 3, kUserStreets, kDealerStreets), client_(client) {}

void ThreeCardHoldemServer::RequestFlopRound(const Money& anteMoney, const Money& pairMoney) {
  SetRound(JubileeDrawRound::Turn);
  pairBetMoney_ = pairMoney;
  DealWith({anteMoney, pairMoney});
  // Needs the hole cards that the deal has just set. A Pair stake of 10 on two sevens has factor
  // 4, so 50 is booked and the net win kept is 40.
  pairWinMoney_ = SettleSideBet(pairBetMoney_, CalculatePairMoneyWinFactor(userCard0_, userCard1_));
  client_.OnResponse(ThreeCardHoldemFlopRoundResponse{
      .model = Dealt(), .userHandRank = FindHandRankFlop(), .pairWinMoney = pairWinMoney_});
}

void ThreeCardHoldemServer::RequestBet() { Decide(true); }

void ThreeCardHoldemServer::RequestCheck() { Decide(false); }

void ThreeCardHoldemServer::OnTurnDecided(bool bet) {
  client_.OnResponse(BoardStreetAnswer{.moneyBet = bet ? anteMoney_ : Money(0), .userHandRank = FindHandRankTurn()});
}

void ThreeCardHoldemServer::RequestFold() {
  // Only the first decision offers a fold, when the ante alone is on the table.
  if (!Awaits(JubileeDrawRound::Turn)) return;
  SetRound(JubileeDrawRound::Entry);
  client_.OnResponse(ThreeCardHoldemFoldResponse{.pairWinMoney = pairWinMoney_, .userHandRank = FindHandRankTurn()});
}

void ThreeCardHoldemServer::ShowDown() {
  BoardShowdownResult model = ShowdownHands();
  model.isDealerQualified = IsDealerQualified(model.dealerHandRank);
  model.riverBetMoney = anteMoney_;
  const Money& a = anteMoney_;
  const Money turn = isBetTurnRound_ ? a : Money(0);
  const Money river = isBetRiverRound_ ? a : Money(0);
  switch (model.compareResult) {
    case CardHandCompareResult::Win:
      model.listWinMoney = {a, turn, river};
      // The stakes have already been taken, so these amounts include them. With an ante of 10 and
      // both bets made, a qualified dealer pays 20 + 20 + 20, an unqualified one 10 + 20 + 20.
      PayEach({model.isDealerQualified ? a * 2 : a, turn * 2, river * 2});
      break;
    case CardHandCompareResult::Lose: model.listWinMoney = {-a, -turn, -river}; break;
    case CardHandCompareResult::Draw: PayEach({a, turn, river}); break;
  }
  // Opened before the answer, so the table can read the class while handling it.
  OpenJackpot(HoleAndFlopJackpot());
  client_.OnResponse(std::move(model));
}

auto ThreeCardHoldemServer::PairClassOf(int userCard0, int userCard1) -> PairClass {
  const int rank0 = RankNumberOfId(userCard0);
  const int rank1 = RankNumberOfId(userCard1);
  // Card ids with the same remainder by 4 share a suit, so 5 and 9 match.
  const bool suited = userCard0 % 4 == userCard1 % 4;
  const bool aceKing = (rank0 == CardRankNumber::Ace && rank1 == CardRankNumber::King) ||
                       (rank0 == CardRankNumber::King && rank1 == CardRankNumber::Ace);
  // Tested before the plain suited case, which would otherwise pay a suited ace-king 1 instead of
  // 30. An unsuited ace-king ends as Other and pays 0.
  if (aceKing && suited) return PairClass::AceKingSuited;
  if (rank0 == rank1) {
    if (rank0 == CardRankNumber::Ace) return PairClass::Aces;
    if (rank0 == CardRankNumber::King) return PairClass::Kings;
    return PairClass::Pair;
  }
  return suited ? PairClass::Suited : PairClass::Other;
}

}  // namespace baize

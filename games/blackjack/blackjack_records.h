// The records a blackjack server answers with, one kind of answer each, and the enumerations they
// carry. Every variant of the family answers with the same records through BlackjackListener, so
// one table flow plays them all.
//
// Pots: 0 is the dealt hand (Caribbean deals 1 and 2); pot p splits into 2p + 1 and 2p + 2, and
// the classic hands MAIN, SPLIT0, SPLIT1 are pots 0, 1, 2. Every amount has been booked in the
// bankroll before its record is sent: a table only plays the record back. Lists of cards are
// copies the table may keep.
//
// A round answers, in this order: BlackjackStartGameResponse; BjPlayerHaveBlackjackRes when a
// natural is settled at the deal; BlackjackInsurranceResponse after the insurance decision; one
// record per action (hit or double, split, stand, surrender); and last, always exactly once,
// BlackjackResultResponse, sent by the very request that decided the round. BlackjackShuffleResponse
// may come between them when a draw rebuilds the shoe.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/blackjack/blackjack_hand_ranker.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

enum class BlackjackPot : int32_t { MAIN = 0, SPLIT0 = 1, SPLIT1 = 2 };
enum class BlackjackAction : int32_t { Split = 0, Hit = 1, Stand = 2, Double = 3, Surrender = 4, None = 5 };
enum class BlackjackMatchTheDealerKind : int32_t {
  NON_SUITED = 0,
  DOUBLE_NON_SUITED = 1,
  SUITED = 2,
  SUITED_NON_SUITED = 3,
  DOUBLE_SUITED = 4,
  NONE = 5,
};
enum class Blackjack213WinType : int32_t { StraightFlush = 0, ThreeOfKind = 1, Straight = 2, Flush = 3, Loss = 4 };
enum class BlackjackShuffleMode : int32_t { EveryHand = 0, After75 = 1, After50 = 2, After25 = 3 };

// Where play stands after a step: the pot in play and what it may do, or the end of play (then the
// result record follows at once).
struct BlackjackTurn {
  int pot = 0;
  bool isEndGame = false;
  std::vector<BlackjackAction> listAction;
};

struct Blackjack213Result {
  int payout = 0;                                                    // times the stake: 30, 20, 10, 5 or 0
  Blackjack213WinType winType = Blackjack213WinType::StraightFlush;  // untouched without a stake
  Money winMoney;                                                    // payout x stake
};

struct BlackjackDealCardResponse {
  std::vector<int> listUserCard;    // the first dealt pot's two cards
  std::vector<int> listDealerCard;  // up card first, then the hole card
  BlackjackHandRank userHandRank;
  BlackjackHandRank dealerHandRank;  // its isBlackjack answers the peek
  bool canSplit = false;
  bool isDealerHaveAce = false;
  bool isDealerHaveTen = false;  // the up card counts 10
  Money anteMoney;
};

// One dealt pot as the deal left it.
struct BlackjackDealtHand {
  int pot = 0;
  std::vector<int> cards;
  BlackjackHandRank rank;
  bool canSplit = false;
};

// A side bet as the engine settled it: its stake (0: none placed), the class the rules named and
// what the stake returned (0 lost, 1 back, 1 + n won n to 1).
struct BlackjackSideBetSettled {
  Money stake;
  int kind = 0;
  int returns = 0;
};

// The deal, with both side bets already settled (wins paid as stake + win).
struct BlackjackStartGameResponse {
  BlackjackDealCardResponse deal;
  std::vector<BlackjackDealtHand> dealtPots;        // every dealt pot, in deal order
  std::array<BlackjackSideBetSettled, 2> sideBets;  // in the rules' order, whatever the variant plays
  bool betMatch = false;                            // a Match the Dealer stake was placed
  int matchPayout = 0;
  Money matchWinMoney;  // without the stake
  BlackjackMatchTheDealerKind matchWinType = BlackjackMatchTheDealerKind::NONE;
  Blackjack213Result blackjack213Result;
  bool offersInsurance = false;  // the round waits for RequestInsurranceBet
  BlackjackTurn next;
};

// A natural settled at the deal.
struct BjPlayerHaveBlackjackRes {
  BlackjackHandRank dealerHandRank;
  Money winMoney;  // stake + win; 0 on a push
};

struct BlackjackInsurranceResponse {
  bool canSplit = false;
  bool isDealerHaveBlackjack = false;
  Money winMoney;            // with a dealer blackjack: -bet (a natural was settled at the deal)
  Money winMoneyInsurrance;  // +2 x insurance with a dealer blackjack, -insurance without; 0 untaken
  bool isBetInsurrance = false;
  BlackjackHandRank dealerHand;
  BlackjackTurn next;
};

// A card to the pot in play: a hit, or a double when moneyTobeAddedToPot is above 0.
struct BlackjackHitResponse {
  BlackjackHandRank rank;  // the pot after the card
  int cardID = 0;
  bool isFinish = false;  // the pot takes no more actions
  int pot = 0;
  Money moneyTobeAddedToPot;
  BlackjackTurn next;
};

struct BlackjackSplitResponse {
  int potToBeSplit = 0;
  std::vector<int> listCardSplit0;  // pot 2p + 1: the first card and a new one
  std::vector<int> listCardSplit1;  // pot 2p + 2: the second card and a new one
  BlackjackHandRank rank0;          // ranked as split hands: a two-card 21 is no blackjack
  BlackjackHandRank rank1;
  bool isAceSplit0 = false;
  bool isAceSplit1 = false;
  Money splitMoney;  // the stake of each new pot
  BlackjackTurn next;
};

struct BlackjackStandResponse {
  int pot = 0;
  BlackjackTurn next;
};

struct BlackjackSurrenderResponse {
  int pot = 0;
  Money surrenderMoney;  // the refund
  BlackjackTurn next;
};

struct BlackjackPotResult {
  Money potBetMoney;  // doubled stakes included
  Money potWinMoney;  // without the stake; 0 for a push, a loss or a surrender
  bool isSurrender = false;
  BlackjackResult compareResult = BlackjackResult::DRAW;  // DRAW for a surrender
  int pot = 0;
  Money superBonusMoney;
  bool isBust = false;
  bool isBlackjack = false;
  bool is21 = false;  // a 21 that won as such, not a blackjack
};

struct BlackjackAceJackpot {
  int pot = 0;
  BlackjackJackPot kind = BlackjackJackPot::NONE;
  int64_t prize = 0;  // as the table's books credited it
};

enum class BlackjackRoundEnd : int32_t { Settlement, PlayerBlackjack, DealerBlackjack, Surrender };

// The end of a round. Every pot is settled and paid, and every ace jackpot booked, before it is sent.
struct BlackjackResultResponse {
  // How the round was decided. A natural, an insurance decision against a dealer blackjack and a
  // surrender have had their own record already, with their amounts, and the classic table shows
  // them no result banner; a dealer blackjack found by the peek follows the deal record at once.
  BlackjackRoundEnd endedBy = BlackjackRoundEnd::Settlement;
  std::vector<int> listDealerCard;
  // The dealer after the two first cards, twice, then after each card drawn; empty when the dealer
  // did not draw.
  std::vector<BlackjackHandRank> listDealerMove;
  BlackjackHandRank dealerHandRank;
  std::vector<BlackjackPotResult> potResult;  // every pot that holds cards, in pot order
  std::vector<BlackjackAceJackpot> aceJackpots;
  // The same hands as the classic table shows them, one entry per pot of potResult. A dealt pot
  // shows a win with its stake (2 x bet, -2 x bet, 0 for a push) and a split pot without (bet, -bet,
  // 0); winMoneyDouble is the same for the doubled stake, 0 when not doubled and absent after a
  // dealt pot's push. A natural shows stake + win.
  std::vector<BlackjackResult> result;
  std::vector<Money> winMoney;
  std::vector<Money> winMoneyDouble;
  std::vector<BlackjackHandRank> listUserHandRank;
};

struct BlackjackShuffleResponse {};

struct BlackjackRefillResponse {
  Money amount;
};

using BlackjackListener =
    ServerListener<BlackjackStartGameResponse, BjPlayerHaveBlackjackRes, BlackjackInsurranceResponse,
                   BlackjackHitResponse, BlackjackSplitResponse, BlackjackStandResponse, BlackjackSurrenderResponse,
                   BlackjackResultResponse, BlackjackShuffleResponse, BlackjackRefillResponse>;

}  // namespace baize

// ThreeCardBlackjackServer: the rules of Three Card Blackjack against the dealer.
//
// The hand. An ante and optionally the Ace Plus bet. Player and dealer get three cards each from a
// fresh deck; a hand is worth the best blackjack hand of two of its cards or all three (never
// bust). Ace Plus is settled at once on the player's three cards. The player then plays (a play
// bet equal to the ante) or folds. The dealer qualifies above 16 or with a blackjack; an
// unqualified dealer returns both lines, but pays the ante even money to a player blackjack. A
// qualified dealer is beaten for even money on both lines, or ties both; two blackjacks pay the
// ante even money and return the play bet. No jackpot and no fee.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, acePlus)  the deal: takes the ante, then the Ace Plus stake; a winning
//                              Ace Plus pays stake + pay x stake at once; answers
//                              ThreeCardBlackjackStartGameResponse.
//   RequestRaise(true)         takes the play bet (refused, answering nothing, when the bankroll
//                              does not cover it); then both lines' returns in one write; answers
//                              ThreeCardBlackjackEndGameResponse.
//   RequestRaise(false)        the fold: nothing is booked; answers the same record.
//   RequestGetMoneyAfterWatchAds()  the ante of the last hand (before any, the stored last bet)
//                              plus the advertisement's chips; the bus hears the grant.
// A request outside its round does nothing and answers nothing. Every answer is sent after its
// chips are booked. The server counts no statistics: the table does.
#pragma once

#include <span>
#include <vector>

#include "games/blackjack/blackjack_hand_ranker.h"
#include "shell/money.h"
#include "tablekit/base_game_server.h"
#include "tablekit/family_hand_values.h"
#include "tablekit/server_listener.h"

namespace baize {

// A three-card hand's value: the chosen best hand's record, whose Cards are the cards lit.
struct ThreeCardBlackjackHandRank : BlackjackHandRank {
  // The Ace Plus outcome, on the player's hand answered at the deal (No_Ace without the bet).
  ThreeCardBlackjackAcePlusWinType acePlusWinType = ThreeCardBlackjackAcePlusWinType::No_Ace;
};

struct ThreeCardBlackjackStartGameResponse {
  std::vector<int> listUserCard;  // in draw order
  std::vector<int> listDealerCard;
  ThreeCardBlackjackHandRank userHandRank;
  Money acePlusBetMoney;
  Money acePlusWinMoney;  // the net win, 0 without a stake or a win
  ThreeCardBlackjackAcePlusWinType acePlusWinType = ThreeCardBlackjackAcePlusWinType::No_Ace;
};

struct ThreeCardBlackjackEndGameResponse {
  ThreeCardBlackjackHandRank dealerHandRank;
  ThreeCardBlackjackHandRank userHandRank;
  BlackjackResult result = BlackjackResult::LOSE;  // from the player's side; a fold loses
  bool isRaise = false;
  // Each line's return less its stake when it returned anything, else 0.
  Money anteWinMoney;
  Money playWinMoney;
  bool isDealerQualified = false;
  bool isDraw = false;
};

using ThreeCardBlackjackListener =
    ServerListener<ThreeCardBlackjackStartGameResponse, ThreeCardBlackjackEndGameResponse>;

enum class ThreeCardBlackjackRound { Entry = 0, Decide = 1 };

class ThreeCardBlackjackServer final : public BaseGameServer {
 public:
  static constexpr int kDealerQualifiesAbove = 16;

  ThreeCardBlackjackServer(engine::World& world, ThreeCardBlackjackListener& client)
      : BaseGameServer(world), client_(client) {}

  void RequestStartGame(const Money& betMoney, const Money& acePlusBet);
  void RequestRaise(bool isRaise);
  void RequestGetMoneyAfterWatchAds();

  ThreeCardBlackjackRound GetCurrentRound() const { return CurrentRound<ThreeCardBlackjackRound>(); }
  const Money& GetAnteMoney() const { return currentBetMoney_; }

  // The best of (c1, c2), (c1, c3), (c2, c3) and all three, in draw order. Among equal values
  // the second pair is kept, then the first, the third, all three.
  static ThreeCardBlackjackHandRank GetHandRank(std::span<const int> cards);
  static ThreeCardBlackjackAcePlusWinType GetAcePlusType(std::span<const int> cards);
  // The Ace Plus pay to 1: AAA 100, AAT 25, AAx 15, ATT 6, ATx 3, Axx 1; 0 without an ace.
  static int AcePlusPay(ThreeCardBlackjackAcePlusWinType type);
  static bool IsDealerQualified(const BlackjackHandRank& hand) {
    return hand.isBlackjack || hand.point > kDealerQualifiesAbove;
  }

 private:
  ThreeCardBlackjackListener& client_;
  std::vector<int> listUserCard_;
  std::vector<int> listDealerCard_;
  Money currentBetMoney_;
  Money acePlusBetMoney_;
};

}  // namespace baize

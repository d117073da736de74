// UltimateTexasHoldemServer: the rules of Ultimate Texas Hold'em, hold'em against the dealer with
// one play bet.
//
// The hand. An ante and an equal blind, and optionally trips, bad beat and six-card bets. Two cards
// to the player, two to the dealer, five to the board, all at the deal. One play bet: before the
// flop 3 or 4 antes, or a check; with the flop shown 2 antes, or a check; with the whole board
// shown 1 ante, or a fold. The dealer qualifies with a pair or better. A win pays the play bet
// even money, the ante even money against a qualified dealer (else it comes back), and the blind
// by the player's hand (a straight or better; below it the blind comes back). A loss loses play
// and blind, and the ante too unless the dealer did not qualify. A tie returns ante, blind and play.
// Trips pays on the player's best five, fold or none. Bad beat pays on the losing hand when both
// hold three of a kind or better and neither folded nor tied. The six-card bet pays on the hole
// cards with the first four board cards, never the river.
//
// Requests, in the order of a hand, and what each books (one bankroll write per item, in order):
//   RequestStartGame(ante, trips, badBeat, sixCard)
//                            the deal: takes the ante, the blind, then each side stake; answers
//                            PokerDJStartGameModel. The round becomes PreFlop.
//   RequestCheck()  at PreFlop   answers BoardStreetAnswer (hole cards + flop); the round Flop.
//   RequestCheck()  at Flop      answers BoardStreetAnswer (best of seven); the round River.
//   RequestBet(antes)  3 or 4 at PreFlop, 2 at Flop, 1 at River
//                            takes the play bet, then settles: the main bets (win: blind + its
//                            win, the ante's return and win, 2 x play; tie: ante, blind, play;
//                            loss to an unqualified dealer: the ante), then trips, bad beat and
//                            six-card; answers UltimateTexasHoldemEndGameResponse. From then until
//                            the next deal GetPokerJackpotType gives the class of the hole cards
//                            with the flop as five cards: the table books it there.
//   RequestFold()  at River  settles the same with no play bet: main bets lost, trips, six-card
//                            and the jackpot still paid, no bad beat.
//   RequestGetMoneyAfterWatchAds()  free chips: 2 x the ante (before the first hand, the last bet)
//                            + 2 x the advertisement reward.
// A stake of 0 takes nothing; a request outside its round, or a bet of another multiple, does
// nothing and answers nothing. The round is advanced before the answer is sent. The server checks
// no bankroll, takes no jackpot fee and counts no statistics: the table does. Every answer is sent
// after its chips are booked.
#pragma once

#include <array>
#include <span>

#include "cards/card_hand.h"
#include "cards/card_hand_comparer.h"
#include "cards/side_bets.h"
#include "games/house_poker/house_poker_round.h"
#include "games/house_poker/house_poker_server.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_settings.h"
#include "shell/money.h"
#include "tablekit/server_listener.h"

namespace baize {

// The decision pending: none, before the flop, with the flop shown, with the board shown.
enum class UltimateTexasHoldemRound : int { Entry = 0, PreFlop = 1, Flop = 2, River = 3 };

// A hint's advice.
enum class UltimateTexasHoldemAction : int { Raise = 0, Call = 1, Check = 2, Fold = 3 };

// The settlement. Every win is net, the stake excluded; the stakes that come back are booked too.
struct UltimateTexasHoldemEndGameResponse {
  CardHand userHand;
  CardHand dealerHand;
  bool isFold = false;
  CardHandCompareResult result = CardHandCompareResult::Lose;  // from the player's side
  bool isDealerQualified = false;
  Money playMoney;  // the play bet, 0 after a fold
  Money anteWin;    // the ante on a win over a qualified dealer, else 0
  Money playWin;    // the play bet on a win, else 0
  Money blindWin;   // the blind times its factor on a win, else 0
  Money tripsWin;
  Money badBeatWin;
  CardHand badBeatHand;  // the losing hand the bad beat paid on; empty when it did not pay
  SixCardBonusResult sixCard;
  // Winnings only: what the rate prompt and the biggest win hear of.
  Money TotalWin() const { return anteWin + playWin + blindWin + tripsWin + badBeatWin; }
};

// The deal and the checks' streets are the family's answers: a check lays no bet.
using UltimateTexasHoldemListener =
    ServerListener<PokerDJStartGameModel, BoardStreetAnswer, UltimateTexasHoldemEndGameResponse>;

class UltimateTexasHoldemServer final : public HousePokerHandServer<5> {
 public:
  static constexpr int kPreFlopBets[] = {3, 4};
  static constexpr int kFlopBet = 2;
  static constexpr int kRiverBet = 1;
  static constexpr int kDealerQualifiesAbove = 99;  // a pair

  UltimateTexasHoldemServer(engine::World& world, UltimateTexasHoldemListener& client);

  void RequestStartGame(const Money& ante, const Money& trips, const Money& badBeat, const Money& sixCard);
  void RequestCheck();
  void RequestBet(int antes);
  void RequestFold();

  UltimateTexasHoldemRound Round() const { return CurrentRound<UltimateTexasHoldemRound>(); }
  // Whether a play bet of that many antes is offered now.
  bool Offers(int antes) const;
  Money FreeChipsAmount() const override { return AntesAndAdsMoney(2, 2); }

  // The advice for the decision pending, from the player's cards seen so far; Check between hands.
  UltimateTexasHoldemAction Hint();
  static UltimateTexasHoldemAction HintPreFlop(int hole0, int hole1);
  static UltimateTexasHoldemAction HintFlop(int hole0, int hole1, std::span<const int, 3> flop);
  static UltimateTexasHoldemAction HintRiver(int hole0, int hole1, std::span<const int, 5> board);

  // The multiples of the player's hand: trips and blind on the player's best five, bad beat on
  // the losing hand, by the settings' tables.
  static int TripsFactor(int handValue, const UltimateHoldemSettings& settings);
  static Money BlindFactor(int handValue);
  static int BadBeatFactor(int handValue, const UltimateHoldemSettings& settings);

  // The choices the settlement pays by, as stored at that moment, so the server runs without a view.
  static UltimateHoldemSettings Settings() { return UltimateHoldemSettings::Load(); }

 private:
  // The family's street decisions (Decide) are not this game's: its bets are its own requests.
  void OnTurnDecided(bool /*bet*/) override {}
  void ShowDown() override {}
  // The last decision's advice from the player's best five of seven.
  static UltimateTexasHoldemAction RiverAdvice(int hole0, int hole1, const CardHand& best);
  void Settle(bool folded);
  void SettleMainBets(UltimateTexasHoldemEndGameResponse& end);
  void SettleBadBeat(UltimateTexasHoldemEndGameResponse& end, const UltimateHoldemSettings& settings);

  UltimateTexasHoldemListener& client_;
  Money tripsMoney_;
  Money badBeatMoney_;
  Money playMoney_;
};

}  // namespace baize

// BaseGameServerBlackjack: the one round engine of the blackjack family, without timers or views.
// A variant is this engine with its BlackjackRules; BlackjackServer (classic) and Spanish21Server
// are thin types over it.
//
// A round: RequestDeal; RequestInsurranceBet when the deal offers insurance; then actions on the
// pot in play (RequestHit, RequestStand, RequestDouble, RequestSplit, RequestSurrender) until play
// ends. Each request answers through the BlackjackListener before it returns (records and their
// order in blackjack_records.h) and returns false, changing nothing, when it does not fit the round
// as it stands (a second tap, an action not in GetListAvailableAction). The request that decides
// the round settles every pot at once and sends the result: no pot waits for a play-back. The
// answers arrive inside the request, so a listener plays them back later (a routine) and sends no
// request from inside OnResponse.
//
// Money: all stakes leave the bankroll at the deal, insurance, a double's or a split's stake when
// asked; side bets, insurance, naturals and every settled pot pay into it at once, through the
// ledger (TakeStake, PayOut). The jackpot fee and the ace prizes are the table's, booked through
// the BlackjackTableBooks it hands over, at the moment the server names. A variant whose rules say
// so opens the poker jackpot class of the deal's cards from the deal to the next request. The server checks no
// stake against the bankroll: the table asks the price first (GetInsuranceCost,
// GetCurrentPotBetMoney) and checks only that, the fee aside.
//
// The shoe is settings.deckCount decks drawn at random positions of what is left (so a test stacks
// it through the world's random source) and rebuilt as settings.shuffleMode says: before every card
// (EveryHand, silently), or once 75, 50 or 25% of it is dealt; a rebuild found by a draw, not by
// the deal's check, is announced with BlackjackShuffleResponse. Settings apply from the next use.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/blackjack/blackjack_records.h"
#include "games/blackjack/blackjack_rules.h"
#include "games/blackjack/blackjack_settings.h"
#include "games/blackjack/blackjack_table_books.h"
#include "shell/game_type.h"
#include "tablekit/base_game_server.h"

namespace baize {

enum class BlackjackPhase { Betting, Insurance, Playing };

class BaseGameServerBlackjack : public BaseGameServer {
 public:
  static constexpr int kPotCount = 7;
  static constexpr int kNoPot = -1;
  // An insurance won pays this many times its stake, the stake back besides.
  static constexpr int kInsurancePays = 2;

  // Settings as stored for the game; the listener hears every answer and must outlive the server.
  BaseGameServerBlackjack(engine::World& world, GameType game, const BlackjackRules& rules,
                          BlackjackListener& listener);

  // The table's books; none (the default) books no fee and credits no prize.
  void SetBooks(BlackjackTableBooks* books) { books_ = books; }
  const BlackjackSettings& Settings() const { return settings_; }
  // Out-of-range values are replaced by their defaults.
  void SetSettings(const BlackjackSettings& settings) { settings_ = settings.Sanitized(); }
  const BlackjackRules& Rules() const { return rules_; }
  // Whether the dealer draws to a soft 17: the rules allow it and the settings ask for it.
  bool DealerHitsSoft17() const { return rules_.dealerMayHitSoft17 && settings_.enableHit17; }

  // The main bet is staked on every dealt pot; a side stake of 0 is no bet, and one on a side bet
  // the rules leave out is not taken.
  bool RequestDeal(const Money& bet, const Money& matchBet, const Money& bet213);
  bool RequestInsurranceBet(bool isBet);
  bool RequestHit();
  bool RequestStand();
  bool RequestDouble();
  bool RequestSplit();
  bool RequestSurrender();
  // The free refill after a watched advertisement, at any time; answers BlackjackRefillResponse.
  void RequestGetMoneyAfterWatchAds();

  BlackjackPhase Phase() const { return phase_; }
  // The pot in play, or the last one played once the round is over.
  int GetCurrentPot() const { return currentPot_; }
  std::vector<BlackjackAction> GetListAvailableAction() const;
  // Two cards of one point on a pot that may still split (by the rules, never pots 3..6).
  bool CheckCanSplit(int pot) const;
  // The price of a double or a split of the pot in play.
  Money GetCurrentPotBetMoney() const;
  // Half the first dealt pot's stake.
  Money GetInsuranceCost() const;
  Money GetPotBetMoney(int pot) const;
  const std::vector<int>& GetListUserCard(int pot) const;
  const std::vector<int>& GetListDealerCard() const { return dealer_; }
  // The dealer's two first cards as a hand.
  BlackjackHandRank GetDealerRank() const;
  // The up card is an ace or ten-valued: the dealer peeks.
  bool IsDealerHaveAceAsFirstCard() const;
  // The round's side stakes, for the table to place them again.
  const Money& GetLastMatchDealerBet() const { return betMatchMoney_; }

  // One card from the shoe, rebuilding it first as the shuffle mode says. Every card of a round
  // comes from here.
  int DrawCard();
  // Cards per deck of this variant's shoe.
  int CardsPerDeck() const { return rules_.noTens ? 48 : 52; }

 private:
  struct Pot {
    bool exists = false;  // dealt or made by a split, and not split since
    std::vector<int> cards;
    Money stake;
    bool doubled = false;
    bool surrendered = false;
    bool finished = false;
    int decisions = 0;
  };

  void PrepareShoe();
  std::vector<int> BuildShoe(int decks) const;
  bool IsDealtPot(int pot) const { return pot == rules_.dealtPots[0] || pot == rules_.dealtPots[1]; }
  BlackjackHandValue ValueOf(int pot) const;
  BlackjackHandRank RankOf(int pot) const;
  int FirstDealtPot() const { return rules_.dealtPots[0]; }
  bool CanDouble() const;
  bool CanSurrender() const;
  // The first pot at or after pot, in play order, that still takes actions; kNoPot when none.
  int FirstPlayable(int pot) const;
  BlackjackTurn Turn() const;
  void SettleSideBets(BlackjackStartGameResponse& response);
  // The up card and the two dealt pots (the second first) as one poker hand's jackpot class.
  PokerJackpotType PokerJackpotOfDeal() const;
  // Ends the pot and moves play on; the round's result when no pot is left.
  std::optional<BlackjackResultResponse> EndPot(int pot);
  // Starts play at the first dealt pot that takes actions, or settles when none does.
  std::optional<BlackjackResultResponse> StartPlay(BlackjackRoundEnd endedBy);
  BlackjackResultResponse Settle(BlackjackRoundEnd endedBy);
  BlackjackPotResult SettlePot(int pot, const BlackjackHandValue& dealer);
  std::vector<BlackjackHandRank> DealerPlay();
  void AddClassicEntries(BlackjackResultResponse& result, const BlackjackPotResult& pot) const;
  // A card to the pot in play, for a hit or a double; the pot ends by the rules or when asked.
  void DealToPotInPlay(BlackjackHitResponse response);
  // Sends the step's record with where play stands now, then the round's result if it ended.
  template <class Response>
  void Answer(Response response, std::optional<BlackjackResultResponse> result);

  BlackjackRules rules_;
  BlackjackListener& listener_;
  BlackjackTableBooks* books_ = nullptr;
  BlackjackSettings settings_;
  std::array<Pot, kPotCount> pots_{};
  std::vector<int> dealer_;
  BlackjackPhase phase_ = BlackjackPhase::Betting;
  int currentPot_ = 0;
  int splitEntry_ = kNoPot;  // the hand the last split put in play
  bool shoeBuilt_ = false;
  Money anteMoney_;
  Money betMatchMoney_;
  Money bet213Money_;
  Money insurance_;
  Money totalBet_;
};

// The pot that follows a pot in play order (1, 3, 4, 2, 5, 6): 1 to 2, 3 to 4, 4 to 2, 5 to 6;
// none after 0, 2 and 6.
int NextBlackjackPot(int pot);

}  // namespace baize

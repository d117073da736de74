// BaseGameServer: the base of every game's rules. A server has no view: it draws from the world's
// random source, owns the deck, takes each stake from the bankroll and pays each win into it the
// moment a request arrives, and then answers through its game's ServerListener. So the same server
// runs under its table, in a test and in a simulation, and a win is booked once, when it is earned.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "cards/card_search.h"
#include "engine/routine.h"
#include "shell/jackpot_types.h"
#include "shell/money.h"

namespace baize::engine {
class World;
}

namespace baize {

// A game's rounds: an enum whose 0 means no hand in progress.
template <class Round>
concept RoundEnum = std::is_enum_v<Round>;

class BaseGameServer {
 public:
  explicit BaseGameServer(engine::World& world) : world_(world) {}
  virtual ~BaseGameServer() = default;
  BaseGameServer(const BaseGameServer&) = delete;
  BaseGameServer& operator=(const BaseGameServer&) = delete;

  // What the base table asks of its server. The poker jackpot class, answered only from the
  // decision that earns it until the next one (OpenJackpot), so a table asking at any other moment
  // books nothing; None while the gate is closed, and always for a server that never opens it.
  virtual PokerJackpotType GetPokerJackpotType() const { return jackpot_; }
  struct HigherHandMoney {
    Money winMoney;
    Money loseMoney;
  };
  // The win and the loss of the player's hand as dealt so far, for the higher-hand offer.
  virtual HigherHandMoney GetHigherHandRankWinMoney() const { return {}; }

  // The one draw of every server: a card at a uniformly random index of what is left of the deck,
  // taken out of it. An empty deck is first rebuilt with deckCount decks.
  int GetCardFromList(int deckCount);
  // A new deck of deckCount ordered decks, ids 0..51 each.
  void GenerateCard(int deckCount);
  const std::vector<int>& ListCard() const { return listCard_; }

  // Development switch: while on, every draw is the card of rank index testCard (0..49 taken)
  // and the suit given, and the deck is left alone.
  void SetTestCard(bool isTest, int testCard, int testCardSuit = 1);

  // Which better hands one more card of listCardLeft could make of listCardID (ranked, then sorted
  // by rank), one step a frame over five frames; then the callback gets them. The server must outlive it.
  engine::Routine GetHaveHigherRankThanStraight(std::vector<int> listCardID, std::vector<int> listCardLeft,
                                                std::function<void(const HigherHands&)> callback);
  // The last analysis, and the value of the hand it started from.
  const HigherHands& ListCurrentHigherHand() const { return listCurrentHigherHand_; }
  std::optional<int> CurrentHand() const { return currentHand_; }

  virtual void ResetStartGame();
  // What the hand has won and lost so far in side bets.
  const Money& CurrentWinMoney() const { return currentWinMoney_; }
  const Money& CurrentLoseMoney() const { return currentLoseMoney_; }

 protected:
  engine::World& GetWorld() const { return world_; }
  // Chips leave the bankroll as a stake and come back as a payout at once, never in an animation.
  static void TakeStake(const Money& stake);
  static void PayOut(const Money& amount);
  // A win that no stake bought (a spin played with a ticket), booked apart from the payouts.
  static void PayPrize(const Money& amount);
  // One bankroll write for each amount above 0, in order: the bankroll damps every gain by itself,
  // so the writes a game names are kept apart, and the books see each. Returns what the bankroll
  // took in: less than asked when its cap or damping trims a gain.
  static Money PayEach(std::initializer_list<Money> amounts);
  // Free chips after an advertisement: a gift into the books, counted as chips from the free
  // bankroll. How the grant is answered (the bus, the game's listener) is the game's own.
  static void GrantFreeChips(const Money& amount);
  // The decision that earns the jackpot opens the gate with its class; the next one closes it.
  void OpenJackpot(PokerJackpotType earned) { jackpot_ = earned; }
  void CloseJackpot() { jackpot_ = PokerJackpotType::None; }
  // The jackpot class of five cards scored as one poker hand, for the class a decision opens.
  static PokerJackpotType JackpotClassOf(std::span<const int> five);
  // A deck of the server's own making (a shoe without some ranks, say), drawn from as any other.
  void ReplaceDeck(std::vector<int> deck) { listCard_ = std::move(deck); }
  // The next n cards, in the order drawn.
  std::vector<int> DealInOrder(int n);

  // The decision the hand waits for, in the game's round enum; a request that finds the hand
  // waiting for another does nothing and answers nothing (Awaits), so a second tap cannot pay
  // or take twice.
  template <RoundEnum Round>
  Round CurrentRound() const {
    return static_cast<Round>(round_);
  }
  template <RoundEnum Round>
  void SetRound(Round round) {
    round_ = static_cast<int>(round);
  }
  template <RoundEnum Round>
  bool Awaits(Round round) const {
    return round_ == static_cast<int>(round);
  }

  // What the current hand has lost and won so far, summed by side-bet settlements.
  Money currentLoseMoney_;
  Money currentWinMoney_;

 private:
  engine::World& world_;
  std::vector<int> listCard_;
  int testCard_ = 0;
  bool isTest_ = false;
  int testCardSuit_ = 1;
  HigherHands listCurrentHigherHand_;
  std::optional<int> currentHand_;
  PokerJackpotType jackpot_ = PokerJackpotType::None;
  int round_ = 0;
};

}  // namespace baize

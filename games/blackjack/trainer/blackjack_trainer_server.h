// BlackjackTrainerServer: the rules of a basic-strategy drill, without money or a view. A drill is
// a list of two-card hands against an up card built when it starts (hard totals, soft hands and
// pairs, each against ten up cards); a hand answered right leaves the list, one answered wrong
// stays and comes back; the drill ends when the list is empty. Answers are judged against the
// strategy table of the drill's rules.
//
// Requests and what the listener hears:
//   RequestStartDrill (routine)  -> OnStartDrill once the hands and the table are ready
//   RequestStartHand             -> OnStartHand with a hand drawn from those left
//   RequestAction                -> OnHandResult with the right play and the hands left
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/routine.h"
#include "games/blackjack/blackjack_records.h"
#include "games/blackjack/trainer/blackjack_trainer_correct_action_holder.h"

namespace baize {

// A drill hand: the player's two cards, then the dealer's up card.
using TrainerHand = std::vector<int>;

struct TrainerDrillSetup {
  BlackjackTrainerRules rules;
  bool hard = true;
  bool soft = true;
  bool pair = true;
  float timePerRound = 0;  // seconds a hand; 0 no limit
};

struct TrainerHandResult {
  bool isCorrect = false;
  BlackjackAction correctAction = BlackjackAction::None;
  BlackjackAction userAction = BlackjackAction::None;
  BlackjackTrainerPlayerHandKind handKind = BlackjackTrainerPlayerHandKind::Hard;
  int handLeft = 0;
};

class BlackjackTrainerListener {
 public:
  virtual ~BlackjackTrainerListener() = default;
  virtual void OnStartDrill(const TrainerDrillSetup& setup, int totalHandCount) = 0;
  virtual void OnStartHand(float timePerRound, const TrainerHand& hand) = 0;
  virtual void OnHandResult(const TrainerHand& hand, const TrainerHandResult& result) = 0;
};

class BlackjackTrainerServer {
 public:
  static constexpr int kDealerSlots = 10;

  BlackjackTrainerServer(engine::Random& random, BlackjackTrainerCorrectActionHolder& holder,
                         BlackjackTrainerListener& listener)
      : random_(random), holder_(holder), listener_(listener) {}

  engine::Routine RequestStartDrill(TrainerDrillSetup setup);
  // Needs a hand left.
  void RequestStartHand();
  void RequestAction(BlackjackAction action, TrainerHand hand);

  // Stand, Hit, Double; Split when the two cards share a rank (a ten and a jack do not); Surrender
  // when the rules offer any.
  std::vector<BlackjackAction> GetListAction(const TrainerHand& hand) const;
  // The table's cell as a play among those offered; Stand without a table.
  BlackjackAction GetCorrectAction(const TrainerHand& hand) const;
  static std::string GetActionString(BlackjackAction action);
  // Same rank a pair; an ace beside a two to nine soft; anything else hard (ten-jack too).
  static BlackjackTrainerPlayerHandKind ClassifyHand(const TrainerHand& hand);

  // The hands of a drill, hard totals 5..20, soft ace-two to ace-nine and ten pair ranks, each
  // against the ten up cards, in that order.
  std::vector<TrainerHand> GenerateListHand(bool hard, bool soft, bool pair, int deck);

  const std::vector<TrainerHand>& HandsLeft() const { return listHand_; }
  const TrainerDrillSetup& Setup() const { return setup_; }
  const BlackjackTrainerCorrectAction* Table() const { return currentCorrectActions_; }

 private:
  int TenRank() { return random_.Range(9, 13); }
  int Suit(int suits) { return random_.Range(0, suits); }
  int RankOfValue(int value) { return value == 10 ? TenRank() : value - 1; }
  int DealerCard(int slot);
  TrainerHand HardHand(int total, int dealer);

  engine::Random& random_;
  BlackjackTrainerCorrectActionHolder& holder_;
  BlackjackTrainerListener& listener_;
  TrainerDrillSetup setup_;
  const BlackjackTrainerCorrectAction* currentCorrectActions_ = nullptr;
  std::vector<TrainerHand> listHand_;
  int currentHandIndex_ = 0;
};

}  // namespace baize

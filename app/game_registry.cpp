#include "app/game_registry.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/world.h"
#include "games/baccarat_war/war_tables.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/dice_and_machines/board_game_tables.h"
#include "games/house_poker/house_poker_tables.h"
#include "games/pai_gow/pai_gow_poker_table.h"
#include "games/ring/ring_tables.h"
#include "games/video_poker/video_poker_table.h"
#include "shell/game_identity.h"

namespace baize::app {

namespace {

// One line a game: {GameType::BLACKJACK, games::BuildBlackjackTable},
const std::vector<GameEntry>& BuiltIn() {
  static const std::vector<GameEntry> games = {
      // A fold counts a fold and a loss; the side bets and the jackpot can pay on a lost hand.
      {GameType::JUBILEE_DRAW,
       games::BuildJubileeDrawTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       560},
      {GameType::THREE_CARD_HOLDEM, games::BuildThreeCardHoldemTable, {.gainIsWin = false}, 330},
      // A fold counts a fold and a loss; the six-card bonus and the jackpot pay at the deal.
      {GameType::CARIBEAN_POKER,
       games::BuildCaribbeanStudTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       360},
      // A fold counts a fold and a loss; both bonuses and the jackpot pay on a lost or folded hand.
      {GameType::MIS_STUD,
       games::BuildMisStudTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       500},
      // A fold counts a fold and a loss; the jackpot pays on the first five, also when they lose.
      {GameType::BONUS_SIX,
       games::BuildBonusSixTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       340},
      // A fold counts a fold and a loss; trips, the six-card bet and the jackpot pay on a lost hand.
      {GameType::ULTIMATE_TEXAS_HOLDEM,
       games::BuildUltimateTexasHoldemTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       500},
      // No fold and no push; the bonuses and the jackpot can pay on a lost hand.
      {GameType::LET_IT_RIDE, games::BuildLetItRideTable, {.gainIsWin = false}, 420},
      // A fold counts a fold and a loss (a draw when pair plus or the ante bonus won); side bets
      // and the ante bonus pay on lost hands.
      {GameType::THREE_CARD_POKER,
       games::BuildThreeCardPokerTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       360},
      // A fold counts a fold and a loss; Queen Up, the super bonus, the six-card bonus and the
      // jackpot pay on lost or folded hands.
      {GameType::CRAZY_FOUR,
       games::BuildCrazyFourPokerTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       420},
      // A fold counts a fold and a loss; both side bets pay at the deal, on a lost or folded hand.
      {GameType::HIGH_CARD_FLUSH,
       games::BuildHighCardFlushTable,
       {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2, .gainIsWin = false},
       400},
      // A fold counts a fold and a loss. A hand asks many turns and plays long: more taps.
      {GameType::STUD5, games::BuildStud5Table, {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2}, 680},
      // As stud: a fold counts a fold and a loss, and so does a Restart after it. Blinds, a board
      // and up to five seats make a hand longer still.
      {GameType::TEXAS_HOLDEM, games::BuildTexasHoldemTable, {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2}, 600},
      // As hold'em, with seven seats and four cards each.
      {GameType::OMAHA_POKER, games::BuildOmahaPokerTable, {.rounds = 1, .outcomes = 1, .foldedOutcomes = 2}, 600},
      // A surrender counts no outcome, and Spanish 21 a round for every pot it settles; side bets
      // and the ace jackpot pay on lost hands. Three betting phases and long shows: more taps.
      {GameType::BLACKJACK, games::BuildBlackjackTable, {.gainIsWin = false, .perHand = true}, 450},
      {GameType::SPANISH21, games::BuildSpanish21Table, {.gainIsWin = false, .perHand = true}, 600},
      // A fold counts a fold and a loss; the Ace Plus pays on a lost or folded hand.
      {GameType::THREE_CARD_BLACKJACK,
       games::BuildThreeCardBlackjackTable,
       {.foldedOutcomes = 2, .gainIsWin = false},
       400},
      {GameType::CARIBBEAN_BLACKJACK, games::BuildCaribbeanBlackjackTable, {.gainIsWin = false, .perHand = true}, 450},
      {GameType::LUCKY_LADY_BLACKJACK, games::BuildLuckyLadyTable, {.gainIsWin = false, .perHand = true}, 400},
      // The banker against six seats: each seat settled counts a round and its outcome, and a
      // round given up on a Free Hand before any seat settled counts none.
      {GameType::BAN_LUCK, games::BuildBanLuckTable, {.perSettledHand = true}, 700},
      // No money and no reporter: every answer of a drill is a round.
      {GameType::BLACKJACK_TRAINER, games::BuildBlackjackTrainerTable, {.rounds = 0, .outcomes = 0}, 400},
      // Reached only as an edition. A push counts nothing; the fortune bet pays on lost hands.
      {GameType::PAI_GOW_POKER, games::BuildPaiGowPokerTable, {.gainIsWin = false, .pushCountsNothing = true}, 300},
      // One round a race, and a win or a loss for each suit bet.
      {GameType::HORSE_RACE, games::BuildHorseRaceTable, {.outcomesPerStake = true}, 480},
      // A tie won with the tie bet pays more than it took and counts a tie.
      {GameType::BACCARAT, games::BuildBaccaratTable, {.gainIsWin = false}, 300},
      // Each staked spot counts a round; a round lost on balance can win spots, and the jackpot pays.
      {GameType::POKER_Bo, games::BuildPokerBoTable, {.gainIsWin = false, .perHand = true}, 400},
      // A roll counts a round and no outcome; a roll that pays back less than it took can still win.
      {GameType::SICBO, games::BuildSicboTable, {.rounds = 1, .outcomes = 0, .gainIsWin = false}, 700},
      // Every hand of a round counts a round and a win or a loss.
      {GameType::VIDEO_POKER, games::BuildVideoPokerTable, {.perHand = true}, 500},
      // A push counts a round and a draw; the rounds settled at the deal play short.
      {GameType::RED_DOG, games::BuildRedDogTable, {}, 300},
      // Every guess counts a round and a win or a loss; a round is one guess or more.
      {GameType::HIGH_LOW, games::BuildHiLoTable, {.perHand = true}, 300},
      // A surrender counts nothing but itself; the tie bet pays on a war that is then lost.
      {GameType::WAR, games::BuildCasinoWarTable, {.gainIsWin = false, .surrenderCountsNothing = true}, 300},
      // The perfect match can pay on a lost hand.
      {GameType::POKER_WAR, games::BuildPokerWarTable, {.gainIsWin = false}, 360},
  };
  return games;
}

struct WorldGames {
  std::vector<GameEntry> games;
  bool replaced = false;
};

bool SameLetters(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const GameEntry> BuiltInGames() { return BuiltIn(); }

std::span<const GameEntry> Games() {
  if (!engine::World::HasCurrent()) return BuiltInGames();
  const WorldGames& world = engine::World::Current().Singleton<WorldGames>();
  return world.replaced ? std::span<const GameEntry>(world.games) : BuiltInGames();
}

void SetGames(std::span<const GameEntry> games) {
  WorldGames& world = engine::World::Current().Singleton<WorldGames>();
  world.games.assign(games.begin(), games.end());
  world.replaced = true;
}

std::string GameId(const GameEntry& game) { return std::string(Utility::GetGameSceneNameFromGameType(game.type)); }

const GameEntry* FindGame(std::string_view id) {
  for (const GameEntry& game : Games()) {
    if (SameLetters(GameId(game), id)) return &game;
  }
  return nullptr;
}

const GameEntry* FindGame(GameType type) {
  for (const GameEntry& game : Games()) {
    if (game.type == type) return &game;
  }
  return nullptr;
}

std::string UnknownGameMessage(std::string_view id) {
  if (Games().empty()) return "no game is registered (asked for '" + std::string(id) + "')";
  std::string names;
  for (const GameEntry& game : Games()) names += (names.empty() ? "" : ", ") + GameId(game);
  return "unknown game '" + std::string(id) + "' (games: " + names + ")";
}

}  // namespace baize::app

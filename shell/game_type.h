// GameType: the number of each game, the key of its scene, ads, analytics, statistics, settings
// and cloud paths. The values are stored and sent, so they never change.
#pragma once

namespace baize {

enum class GameType : int {
  ALL_IN_ONE = 0,  // the collection as a whole
  JUBILEE_DRAW = 1,
  CARIBEAN_POKER = 2,
  BLACKJACK = 3,
  BAN_LUCK = 4,
  TEXAS_HOLDEM = 5,
  SICBO = 6,
  BACCARAT = 7,
  PAI_GOW_POKER = 8,
  THREE_CARD_POKER = 9,
  THREE_CARD_HOLDEM = 10,
  HIGH_LOW = 11,
  HORSE_RACE = 12,
  LET_IT_RIDE = 13,
  WAR = 14,
  MIS_STUD = 15,
  SPANISH21 = 16,
  CARIBBEAN_BLACKJACK = 17,
  BONUS_SIX = 18,
  STUD5 = 19,
  OMAHA_POKER = 20,
  RED_DOG = 21,
  BOSTON_5 = 22,      // no scene opens it
  ALL_IN_ONE_2 = 23,  // used nowhere
  VIDEO_POKER = 24,
  ULTIMATE_TEXAS_HOLDEM = 25,
  HIGH_CARD_FLUSH = 26,
  LUCKY_LADY_BLACKJACK = 27,
  BLACKJACK_TRAINER = 28,
  THREE_CARD_BLACKJACK = 29,
  CRAZY_FOUR = 30,
  POKER_WAR = 31,
  POKER_Bo = 32,
};

}  // namespace baize

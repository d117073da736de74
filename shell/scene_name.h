// SceneName: the scene of every table, each field holding its own name. Which game plays in
// which scene is the game identity table's; these are the names a scene is registered under.
#pragma once

#include <string_view>

// clang-format off
#define BAIZE_TABLE_SCENES(X) \
  X(JubileeDraw) X(BonusSix) X(StudPoker) X(BlackJack) X(BanLuck) X(Stud5) X(TexasHoldem) X(HorseRace) \
  X(UltimateTexasHoldem) X(PokerWar) X(Sicbo) X(Baccarat) X(LetItRide) X(MisStud) X(HiLo) X(Spanish21) \
  X(ThreeCardPoker) X(VideoPoker) X(ThreeCardBlackjack) X(PokerBo) X(CaribbeanBlackjack) X(HighCardFlush) \
  X(OmahaPoker) X(RedDog) X(ThreeCardHoldem) X(LuckyLadyBlackjack) X(CasinoWar) X(BlackjackTrainer) \
  X(CrazyFourPoker) \
  /* pai gow opens only as its own edition, but has a scene like every other table */ \
  X(PaiGow)
// clang-format on

namespace baize::SceneName {

#define BAIZE_SCENE_NAMED_AS_ITSELF(name) inline constexpr std::string_view name = #name;
BAIZE_TABLE_SCENES(BAIZE_SCENE_NAMED_AS_ITSELF)
#undef BAIZE_SCENE_NAMED_AS_ITSELF

}  // namespace baize::SceneName

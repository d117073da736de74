/*
 * Switches tables: the named loaders each fix a game type and pass it to Load, which turns it into
 * a scene name, checks that the build has that scene, logs the switch and asks the world to load
 * it. The void loaders drop Load's result, so a caller that must know about a refusal calls Load
 * itself. No state is kept here: scenes, log and analytics hook come from the current world.
 */
#include "shell/my_scene_manager.h"

#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/online_hooks.h"

namespace baize {

using enum GameType;

bool MySceneManager::Load(GameType gameType, bool isLoadFromStatPanel) {
  engine::World& world = engine::World::Current();
  const std::string scene(Utility::GetGameSceneNameFromGameType(gameType));
  if (!world.Scenes().Has(scene)) {
    world.GetLog().Warning("no scene '" + scene + "' in this build: the table stays open");
    return false;
  }
  // Logged before the load is requested, because the event names the game open now, the one being
  // left. The hook is null until the online layer connects it, and the switch then goes ahead
  // unlogged.
  if (AnalyticsLog* analytics = OnlineHooks::Get().analytics) analytics->LogOpenGame(isLoadFromStatPanel);
  return world.Scenes().Load(scene);
}

void MySceneManager::LoadJubileeDraw(bool isLoadFromStatPanel) { Load(JUBILEE_DRAW, isLoadFromStatPanel); }
void MySceneManager::LoadStudPoker(bool isLoadFromStatPanel) { Load(CARIBEAN_POKER, isLoadFromStatPanel); }
void MySceneManager::LoadBlackjack(bool isLoadFromStatPanel) { Load(BLACKJACK, isLoadFromStatPanel); }
void MySceneManager::LoadBanluck(bool isLoadFromStatPanel) { Load(BAN_LUCK, isLoadFromStatPanel); }
void MySceneManager::LoadStud5(bool isLoadFromStatPanel) { Load(STUD5, isLoadFromStatPanel); }
void MySceneManager::LoadTexasHoldem(bool isLoadFromStatPanel) { Load(TEXAS_HOLDEM, isLoadFromStatPanel); }
void MySceneManager::LoadSicbo(bool isLoadFromStatPanel) { Load(SICBO, isLoadFromStatPanel); }
void MySceneManager::LoadBaccarat(bool isLoadFromStatPanel) { Load(BACCARAT, isLoadFromStatPanel); }
void MySceneManager::LoadLetItRide(bool isLoadFromStatPanel) { Load(LET_IT_RIDE, isLoadFromStatPanel); }
void MySceneManager::LoadMisStud(bool isLoadFromStatPanel) { Load(MIS_STUD, isLoadFromStatPanel); }
void MySceneManager::LoadMHighLow(bool isLoadFromStatPanel) { Load(HIGH_LOW, isLoadFromStatPanel); }
void MySceneManager::LoadSpanish21(bool isLoadFromStatPanel) { Load(SPANISH21, isLoadFromStatPanel); }
void MySceneManager::LoadThreeCardPoker(bool isLoadFromStatPanel) { Load(THREE_CARD_POKER, isLoadFromStatPanel); }
// These loaders take no flag, so their switches are logged as not coming from the statistics
// panel.
void MySceneManager::LoadHorseRace() { Load(HORSE_RACE, false); }
void MySceneManager::LoadVideoPoker() { Load(VIDEO_POKER, false); }
void MySceneManager::LoadUltimateTexasHoldem() { Load(ULTIMATE_TEXAS_HOLDEM, false); }
void MySceneManager::LoadSceneFromGameType(GameType gameType) { Load(gameType, false); }

const std::string& MySceneManager::GetCurrentSceneName() { return engine::World::Current().Scenes().CurrentName(); }

}  // namespace baize

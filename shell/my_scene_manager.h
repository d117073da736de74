// MySceneManager: every switch between tables goes through here. A load logs the game being
// left to analytics, then replaces the whole scene at the start of the next frame; what is
// persistent, static or stored survives it.
//
// A game whose scene this build does not have is refused with a warning: the open scene stays
// as it is and nothing is logged.
#pragma once

#include <string>

#include "shell/game_type.h"

namespace baize {

class MySceneManager {
 public:
  // isLoadFromStatPanel: the statistics panel asked for the switch.
  static void LoadJubileeDraw(bool isLoadFromStatPanel);
  static void LoadStudPoker(bool isLoadFromStatPanel);
  static void LoadBlackjack(bool isLoadFromStatPanel);
  static void LoadBanluck(bool isLoadFromStatPanel);
  static void LoadStud5(bool isLoadFromStatPanel);
  static void LoadTexasHoldem(bool isLoadFromStatPanel);
  static void LoadSicbo(bool isLoadFromStatPanel);
  static void LoadBaccarat(bool isLoadFromStatPanel);
  static void LoadLetItRide(bool isLoadFromStatPanel);
  static void LoadMisStud(bool isLoadFromStatPanel);
  static void LoadMHighLow(bool isLoadFromStatPanel);
  static void LoadSpanish21(bool isLoadFromStatPanel);
  static void LoadThreeCardPoker(bool isLoadFromStatPanel);
  static void LoadHorseRace();
  static void LoadVideoPoker();
  static void LoadUltimateTexasHoldem();
  // The scene the identity table gives the type ("TexasHoldem" for a type without one).
  static void LoadSceneFromGameType(GameType gameType);
  // What every loader does; false when the build has no such scene.
  static bool Load(GameType gameType, bool isLoadFromStatPanel);

  static const std::string& GetCurrentSceneName();
};

}  // namespace baize

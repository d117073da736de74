// AudioName: the resource names of every sound the tables play, and their folders.
#pragma once

#include <string_view>

namespace baize::AudioName {

inline constexpr std::string_view PREFIX = "Sounds\\";
inline constexpr std::string_view PREFIX_SICBO = "Sounds\\Sicbo\\";
inline constexpr std::string_view PREFIX_SLOT_MACHINE = "Sounds\\SlotMachine\\";

inline constexpr std::string_view BUTTON_TAP = "Sounds\\button_tap";
inline constexpr std::string_view COIN = "Sounds\\coin";
inline constexpr std::string_view RECEIVE_GOLD = "Sounds\\receive_gold";
inline constexpr std::string_view KA_CHING = "Sounds\\ka-ching";
inline constexpr std::string_view KEYBOARD_TYPING = "Sounds\\typing\\keyboard_typing";
inline constexpr std::string_view KEYBOARD_TYPING2 = "Sounds\\typing\\keyboard_typing2";
inline constexpr std::string_view CARD_SLIDE = "Sounds\\Genera_DealCard";
inline constexpr std::string_view CARD_FLIP = "Sounds\\CARD_FLIP";
inline constexpr std::string_view CHIP_MOVE = "Sounds\\CHIP_MOVE";
inline constexpr std::string_view START_GAME = "Sounds\\startGame";
inline constexpr std::string_view MY_TURN = "Sounds\\General_MyTurn";
inline constexpr std::string_view WIN = "Sounds\\win";
inline constexpr std::string_view LOSE = "Sounds\\lose";
inline constexpr std::string_view DRAW = "Sounds\\DRAW";
inline constexpr std::string_view SICBO_SHAKE = "Sounds\\Sicbo\\shaking";
inline constexpr std::string_view SLOT_MACHINE_SPIN = "Sounds\\SlotMachine\\SlotMachine_Spin";

// Every sound above, for the check that each has its clip.
inline constexpr std::string_view kAll[] = {
    BUTTON_TAP, COIN,      RECEIVE_GOLD, KA_CHING,          KEYBOARD_TYPING, KEYBOARD_TYPING2,
    CARD_SLIDE, CARD_FLIP, CHIP_MOVE,    START_GAME,        MY_TURN,         WIN,
    LOSE,       DRAW,      SICBO_SHAKE,  SLOT_MACHINE_SPIN,
};

// The background music, picked at random one clip after another.
inline constexpr std::string_view MUSIC_LOOP = "Sounds\\music_loop";

}  // namespace baize::AudioName

// Computes the trainer's 72 strategy tables from their rules at build time, one text resource a
// rule set in the folder given, each written only when its text changed (and then whole, through
// a temporary file, so that two builds side by side never leave half a table).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "games/blackjack/trainer/basic_strategy_generator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (int deck : {1, 2, 4}) {
    for (bool hit17 : {false, true}) {
      for (bool allowDouble : {false, true}) {
        for (int surrender = 0; surrender < 3; ++surrender) {
          for (bool peek : {false, true}) {
            const baize::BlackjackTrainerRules rules{deck, hit17, allowDouble, surrender, peek};
            const std::string text = baize::GenerateStrategyTableText(rules);
            const std::filesystem::path file = dir / (baize::GetFileName(rules) + ".txt");
            std::ifstream old(file, std::ios::binary);
            std::stringstream before;
            before << old.rdbuf();
            if (old && before.str() == text) continue;
            const std::filesystem::path temp = file.string() + ".part" + std::to_string(::getpid());
            std::ofstream(temp, std::ios::binary) << text;
            std::filesystem::rename(temp, file);
          }
        }
      }
    }
  }
  return 0;
}

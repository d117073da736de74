// BuildFlavour: which kind of build runs, the collection or a single-game edition. A single-game
// start scene sets it before anything reads it.
#pragma once

#include <string>

namespace baize {

struct BuildFlavour {
  bool isIsolate = false;
  // The running edition's own store identifier, for its rate link.
  std::string packageId;

  static BuildFlavour& Get();
};

}  // namespace baize

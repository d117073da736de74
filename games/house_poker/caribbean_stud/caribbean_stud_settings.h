// CaribbeanStudSettings: the one setting of Caribbean Stud beyond the house poker switches, whether
// power play is offered, stored under its own key (not joined to the game's name), on by default.
#pragma once

namespace baize {

struct CaribbeanStudSettings {
  bool powerPlay = true;

  static CaribbeanStudSettings Load();
  void Store() const;
};

}  // namespace baize

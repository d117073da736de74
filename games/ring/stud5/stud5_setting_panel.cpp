#include "games/ring/stud5/stud5_setting_panel.h"

#include "shell/game_setting.h"

namespace baize {

RingSettings Stud5GameSettingPanel::Layout() {
  return LayoutOf(GameType::STUD5, Rows(GameSetting::STUD5_MAX_PLAYER),
                  {.names = {"One Down, Three Up, One Down - Hong Kong Poker", "One Down, Four Up - Mexican Stud"},
                   .shortNames = {"HongKong Poker", "Mexican Stud"}});
}

void Stud5GameSettingPanel::Init() {
  const Stud5Settings stored = Stud5Settings::Load();
  ShowStored(BoardChoices::Of(stored), false, std::nullopt, {}, static_cast<int>(stored.variant));
}

Stud5Settings Stud5GameSettingPanel::Current() const {
  Stud5Settings current;
  Choices().CopyTo(current);
  current.variant = static_cast<Stud5Variants>(Choice());
  return current;
}

}  // namespace baize

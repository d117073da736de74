#include "games/ring/omaha/omaha_table.h"

#include <memory>

#include "games/ring/omaha/omaha_poker_game_controller.h"
#include "games/ring/ring_table_parts.h"
#include "games/ring/ring_tables.h"

namespace baize {

void OmahaWidgets::ApplyTimes(const BoardTimings& times, float speed) {
  BoardWidgets::ApplyTimes(times, speed);
  cards_.SetHighlightPace({.darken = kDarkenGap * speed, .pause = kLightPause, .light = kLightGap * speed});
  cards_.SetArrivalGrow(kArrivalGrow * speed);
  // The face's swell keeps its fixed half second; the cards grow with the table's pace.
  Widgets().seats->SetWinLook({.avatarScale = kWinAvatarScale,
                               .avatarEase = engine::Ease::Linear,
                               .cardScale = kWinCardScale,
                               .cardGrow = times.timeMoveCardGroupToMiddleAvatar,
                               .cardEase = engine::Ease::Linear});
}

namespace games {

namespace {

// Right of the pot's chips, over the dock, clear of the user's fan even as a winner's grows; the
// raise panel opens over it, and it steps aside.
constexpr engine::Vec2 kHighLowPanel{330, -262};

}  // namespace

void BuildOmahaPokerTable(engine::Node& root) {
  const RingTableSpec spec{
      .game = GameType::OMAHA_POKER,
      .five = OmahaLayout5(),
      .seven = &OmahaLayout7(),
      .raise = {
          .plusMinus = true, .potButtons = true, .snapToSteps = true, .roundedOpening = true, .stepsByLimit = true}};
  const auto parts = RingTableParts<OmahaPokerCardController, OmahaPokerGameSettingPanel>::Build(root, spec);
  auto& highLow = OmahaPokerHighLowPanel::Create(*parts.frame.table, kHighLowPanel);
  parts.Finish<OmahaPokerGameController>(root, std::make_unique<OmahaWidgets>(parts, highLow));
}

}  // namespace games
}  // namespace baize

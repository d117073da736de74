#include "tools/drive/stand_in_tables.h"

#include <string>

#include "app/bars_to_safe_area.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/world.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/slot_machine_ticket_store.h"
#include "shell/table_menus.h"

namespace baize::drive {

namespace {

// What a table's start does for the shell: keep the day's free tickets when the award comes, ask
// for the edition's change log, then, as long after as a table runs its configuration check, the
// change log or the maker's list.
class StandInStart final : public engine::Component {
 protected:
  void Start() override {
    GetWorld().Bus().AddListener<>(MessengerDefine::OnSlotMachineFinishCountReceiveTicket, [] {
      SlotMachineTicketStore::IncreaseTicket(GameSetting::SLOT_MACHINE_DAILY_TICKET, true);
    });
    if (TableMenus* menus = TableMenuHooks::Get().menus) menus->CheckIsolateChangeLog();
    StartRoutine(AfterConfigCheck());
  }

 private:
  static engine::Routine AfterConfigCheck() {
    co_await engine::RealSeconds(kConfigCheckDelay);
    TableMenus* menus = TableMenuHooks::Get().menus;
    if (menus == nullptr) co_return;
    if (Utility::IsAllInOneApp()) {
      menus->CheckChangeLog();
    } else {
      co_await menus->InitListGameInfo();
    }
  }
  static constexpr double kConfigCheckDelay = 0.3;
};

void BuildStandIn(engine::Node& root, GameType game) {
  engine::World& world = root.GetWorld();
  engine::Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
  engine::Node& bar = engine::Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "kit/TopBar", "topBar");
  bar.SetProperty("title", std::string(Utility::GetGameNameFromGameType(game)));
  bar.SetProperty("jackpot", std::string("1,284,550"));
  engine::LabelVisual note;
  note.text = "A stand-in table";
  note.face = engine::FontFace::Title;
  note.fontSize = 44;
  engine::Node& label = engine::Node::Create(world.LayerRoot(engine::Layer::GameUi), "standIn", note);
  label.SetTint(engine::Color::Hex(0xE8C36A, 0.85F));
  root.AddComponent<app::BarsToSafeArea>(bar.GetRef(), engine::NodeRef());
  root.AddComponent<StandInStart>();
}

}  // namespace

std::vector<app::GameEntry> StandInTables() {
  std::vector<app::GameEntry> games;
  for (const GameInfo& info : Utility::TableGames()) {
    const GameType game = info.type;
    games.push_back({game, [game](engine::Node& root) { BuildStandIn(root, game); }});
  }
  return games;
}

}  // namespace baize::drive

/*
 * Runs the menu of a single-game edition and its row of promoted games. InitListGameInfo waits for
 * CheckNewGame, compares the stored list version with the cloud's when a check is due, downloads
 * what differs and then builds the tiles from the store alone. An unreadable entry or too short a
 * list resets the stored stamp and version, so the next pass asks the cloud again; the row is
 * switched on at the very end. TriggerRateButton runs beside this once the tiles exist, because it
 * sets their ads image. The instance and the statistics page are shared through a per-world slot.
 */
#include "app/change_game_panel_isolate.h"

#include "app/change_game_panel_game_icon.h"
#include "app/first_open.h"
#include "app/isolate_change_log.h"
#include "app/menu_layout.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "online/cloud_read.h"
#include "shell/app_clock.h"
#include "shell/app_links.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/image_files.h"
#include "shell/my_player_data_saver.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "stats/stat_page.h"

namespace baize::app {

using engine::Node;
using enum GameType;
namespace Key = PlayerPrefKey;

namespace {

struct IsolateMenuSlot {
  engine::Ref<ChangeGamePanelIsolate> instance;
  // Not owned: the slot never deletes the page, so whoever connects it must keep it alive while a
  // menu can open.
  StatPage* statPage = nullptr;
};

IsolateMenuSlot& Slot() { return engine::World::Current().Singleton<IsolateMenuSlot>(); }

// Leaf "2" with field "name" gives Config, IsolateNewGame, 2, name; without a field the path ends
// at the leaf.
std::vector<std::string> NewGamePath(const std::string& leaf, const std::string& field = {}) {
  std::vector<std::string> path = {"Config", "IsolateNewGame", leaf};
  if (!field.empty()) path.push_back(field);
  return path;
}

// A number is accepted where text is expected, so 42 becomes "42". Any other kind gives an empty
// string, which ReadItem treats as a missing field.
std::string TextOf(const AnyValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  return {};
}

std::string ItemKey(int id, std::string_view field) {
  return std::string(Key::IsolateNewGameItemInfo) + std::to_string(id) + std::string(field);
}

// A promoted game as the cloud lists it; whole only with a name and a store page.
struct CloudItem {
  std::string name;
  int64_t id = 0;
  std::string storeUrl;
  std::string avatarUrl;
  bool whole = false;
};

// The item's fields, each read as its own child of the item.
engine::Routine ReadItem(std::string index, double pollSeconds, std::shared_ptr<CloudItem> item) {
  // The index comes in by value because the routine outlives the caller's temporary string once it
  // suspends. The result goes out through the shared item, whose whole flag stays false until all
  // four reads are done.
  CloudRead name(NewGamePath(index, "name"));
  CloudRead id(NewGamePath(index, "id"));
  CloudRead storeUrl(NewGamePath(index, "storeUrl"));
  CloudRead avatarUrl(NewGamePath(index, "avatarUrl"));
  for (const CloudRead* read : {&name, &id, &storeUrl, &avatarUrl}) co_await read->Wait(pollSeconds);
  item->name = TextOf(name.Value());
  item->id = id.GetLong();
  item->storeUrl = TextOf(storeUrl.Value());
  item->avatarUrl = TextOf(avatarUrl.Value());
  // The id and the picture are not required here; DownloadItems puts the default picture in place
  // of an empty address.
  item->whole = !item->name.empty() && !item->storeUrl.empty();
}

void OnTap(Node& node, std::function<void()> action) {
  if (auto* button = node.GetComponent<engine::Button>()) button->AddOnClick(std::move(action));
}

}  // namespace

ChangeGamePanelIsolate* ChangeGamePanelIsolate::Instance() { return Slot().instance.get(); }
void ChangeGamePanelIsolate::SetStatPage(StatPage* page) { Slot().statPage = page; }

bool ChangeGamePanelIsolate::HasStatPage(GameType gameType) { return baize::StatPage::HasIsolatePage(gameType); }

ChangeGamePanelIsolate::ChangeGamePanelIsolate(Node* showButton) {
  if (showButton != nullptr) showButton_ = showButton->GetRef();
}

std::string ChangeGamePanelIsolate::GetGameNameInServer(GameType gameType) {
  if (gameType == ALL_IN_ONE) gameType = Utility::GetCurrentGameType();
  const std::string_view cloud = Utility::GetGameInfo(gameType).cloud;
  // A game without a cloud name shares Blackjack's segment, and so its rate trigger.
  return std::string(cloud.empty() ? "Blackjack" : cloud);
}

void ChangeGamePanelIsolate::Awake() {
  Node& view = GetNode().Require("view");
  view_ = view.GetRef();
  container_ = view.Require("promoted").Require("content").GetRef();
  rateButton_ = view.Require("rate").GetRef();
  OnTap(view.Require("close"), [this] { OnClickHide(); });
  OnTap(*rateButton_, [this] { OnClickRate(); });
  OnTap(view.Require("contact"), [this] { OnClickContact(); });
  OnTap(view.Require("allGames"), [this] { OnClickGameIcon(); });
  const GameType game = Utility::GetCurrentGameType();
  view.SetProperty("title", std::string(Utility::GetGameNameFromGameType(game)));
  view.SetProperty("icon", GameIconPath(game));
  view.SetProperty("version", "Version " + std::to_string(GameSetting::currentAppVersionCode));
}

void ChangeGamePanelIsolate::Start() {
  Slot().instance = engine::MakeRef(*this);
  Node& view = *view_;
  const bool trainer = Utility::GetCurrentGameType() == BLACKJACK_TRAINER;
  // Until the statistics page is connected the word about the app stands in for it.
  const bool stats = !trainer && Slot().statPage != nullptr;
  if (Node* show = showButton_.get()) show->SetActive(!trainer);
  view.Require("statPanel").SetActive(stats);
  view.Require("aboutUsPanel").SetActive(!stats);
  view.Require("promoted").SetActive(false);
  view.SetActive(false);
}

void ChangeGamePanelIsolate::OnClickShow() {
  SoundManager::PlayButtonTapSound();
  Node& view = *view_;
  Utility::ShowOverlay(view, [this] {
    if (!isFirstStart_) return;
    // Cleared before the scroll view is looked up, so the opening scroll is tried once per menu.
    isFirstStart_ = false;
    auto* scroll = view_->Require("scroll").GetComponent<engine::ScrollView>();
    if (scroll == nullptr) return;
    engine::tween::Value(*view_, scroll->NormalizedPosition(), 1, kFirstScrollSeconds,
                         [scroll](float position) { scroll->SetNormalizedPosition(position); });
  });
  const GameType game = Utility::GetCurrentGameType();
  if (StatPage* page = Slot().statPage;
      page != nullptr && HasStatPage(game) && view.Require("statPanel").ActiveSelf()) {
    page->Fill(view.Require("statPanel"), game);
  }
}

void ChangeGamePanelIsolate::OnClickHide() {
  SoundManager::PlayButtonTapSound();
  Utility::HideOverlay(*view_);
}

void ChangeGamePanelIsolate::OnClickGameIcon() {
  SoundManager::PlayButtonTapSound();
  GetWorld().GetPlatform().OpenUrl(std::string(UrlDefine::APP_PAGE));
}

void ChangeGamePanelIsolate::OnClickRate() {
  SoundManager::PlayButtonTapSound();
  Utility::RequestRate();
}

void ChangeGamePanelIsolate::OnClickContact() {
  SoundManager::PlayButtonTapSound();
  Utility::MessageRequest();
}

engine::Routine ChangeGamePanelIsolate::InitListGameInfo() {
  co_await CheckNewGame();
  const int64_t lastBuild = MyPlayerDataSaver::GetLong(Key::IsolateLastTimeCheckNewGame, 0);
  int local = MyPlayerDataSaver::GetInt(Key::IsolateNewGameVersionLocal, 0);
  // Starting equal to local means that a check not yet due, or a cloud that gives no answer,
  // downloads nothing.
  int server = local;
  bool versionRead = false;
  // A stamp that was never set, or was reset, reads as 0; the gap is then huge and the check is
  // due.
  const int64_t secondsSince = (Utility::VietnamNowTicks() - lastBuild) / engine::AppClock::kTicksPerSecond;
  if (secondsSince > GameSetting::IsolateCheckNewGameInterval) {
    CloudRead version(NewGamePath("IsolateNewGameVersion"));
    co_await version.Wait(kVersionPoll);
    // Without an answer the list kept on the device stays as it is.
    if (version.HasValue()) {
      server = version.GetInt();
      versionRead = true;
    }
    co_await engine::Seconds(kAfterVersionRead);
  }
  if (local != server) {
    if (local <= 0) co_await engine::Seconds(kFirstInstallWait);
    // Starts at local, so when the very first item fails the stored version stays as it was. It is
    // shared because DownloadItems has no other way to hand back how far it got.
    auto held = std::make_shared<int>(local);
    co_await DownloadItems(local, server, held);
    local = *held;
    MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, local);
  }

  ClearList();
  Node& container = *container_;
  // The version is the highest item index, not a count: items run from 0 to local inclusive, so
  // version 2 makes three tiles, just enough for kFewestShown.
  for (int i = 0; i <= local; ++i) {
    Node& tile = Node::Instantiate(container, "menu/GameTile", "promoted" + std::to_string(i));
    auto& icon = tile.AddComponent<ChangeGAmePanelGameIcon>(ChangeGAmePanelGameIcon::kPromotedGame, false);
    if (!icon.InitInfo(i)) {
      // This tile is not in listGameIcon_ yet, so ClearList would not reach it.
      tile.Destroy();
      ResetStoredList();
      ClearList();
      co_return;
    }
    listGameIcon_.push_back(&icon);
    co_await engine::Seconds(kBetweenEntries);
  }
  // Started rather than awaited, so the row does not wait for the cloud's answer about the rate
  // button.
  StartRoutine(TriggerRateButton());
  // Written before the size test, which puts it back to 0 when the list is too short. A run that
  // read no version leaves the old stamp.
  if (versionRead) MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, Utility::VietnamNowTicks());
  if (listGameIcon_.size() < kFewestShown) {
    GetWorld().GetLog().Error("the maker's list holds " + std::to_string(listGameIcon_.size()) +
                              " games: too few to show");
    ResetStoredList();
    ClearList();
    co_return;
  }
  view_->Require("promoted").SetActive(true);
}

engine::Routine ChangeGamePanelIsolate::DownloadItems(int from, int to, std::shared_ptr<int> held) {
  // The item at `from` is read again, which is how item 0 arrives on a first download. From 2 to 5
  // with item 4 broken, items 2 and 3 are stored and held ends at 3, so the next renewal starts
  // there. When the cloud's version is lower, say from 5 to 3, the loop does not run and held
  // becomes 3, which shortens the list.
  for (int i = from; i <= to; ++i) {
    auto read = std::make_shared<CloudItem>();
    co_await ReadItem(std::to_string(i), kItemPoll, read);
    const CloudItem& item = *read;
    // A missing or broken item is never kept: the next renewal starts again from here.
    if (!item.whole) co_return;
    MyPlayerDataSaver::SetInt(ItemKey(i, Key::IsolateNewGameItemInfoID), static_cast<int>(item.id));
    MyPlayerDataSaver::SetString(ItemKey(i, Key::IsolateNewGameItemInfoName), item.name);
    MyPlayerDataSaver::SetString(ItemKey(i, Key::IsolateNewGameItemInfoGameStoreUrl), item.storeUrl);
    const std::string iconName = std::string(Key::IsolateNewGameIconPath) + "/" + std::to_string(item.id);
    co_await Utility::DownloadImage(item.avatarUrl.empty() ? kDefaultIconUrl : item.avatarUrl, iconName);
    MyPlayerDataSaver::SetString(ItemKey(i, Key::IsolateNewGameItemInfoAvatarPath), iconName);
    *held = i;
  }
  *held = to;
}

void ChangeGamePanelIsolate::ClearList() {
  // The list holds plain pointers to components on these tiles, so it must be emptied together
  // with them.
  for (ChangeGAmePanelGameIcon* icon : listGameIcon_) icon->GetNode().Destroy();
  listGameIcon_.clear();
}

void ChangeGamePanelIsolate::ResetStoredList() {
  // With both at 0 the next pass asks the cloud at once and a higher version downloads from item
  // 0. The stored item strings stay until they are overwritten.
  MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, 0);
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, 0);
}

engine::Routine ChangeGamePanelIsolate::CheckNewGame() {
  if (ClearFirstTimeOpenGame() || FirstTimeOpenGameClearedThisRun()) co_return;
  if (!GameSetting::HaveNewConfig()) co_return;
  CloudRead current(NewGamePath("IsolateCurrentNewGame"));
  co_await current.Wait(kVersionPoll);
  if (!current.HasValue()) co_return;
  const int index = current.GetInt();
  // The index last dealt with is stored, so a game is announced once. Nothing stored reads as 0,
  // so a cloud index of 0 on a new device announces nothing.
  if (index == MyPlayerDataSaver::GetInt(Key::IsolateNewGameItemID, 0)) co_return;
  auto read = std::make_shared<CloudItem>();
  co_await ReadItem(std::to_string(index), kItemPoll, read);
  const CloudItem& item = *read;
  // Leaves without storing the index, so an item read only in part is tried again on a later
  // check.
  if (!item.whole) co_return;
  // The item's id is compared with the number of this edition's GameType, so an edition does not
  // announce itself. The index is still stored below, which settles the matter.
  if (item.id == static_cast<int64_t>(Utility::GetCurrentGameType())) {
    GetWorld().GetLog().Info("already newest game");
  } else {
    IsolateChangeLog::Show(item.name, item.storeUrl);
  }
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameItemID, index);
}

engine::Routine ChangeGamePanelIsolate::TriggerRateButton() {
  rateButton_->SetActive(false);
  CloudRead read({"Config", "TriggerRate", GetGameNameInServer(ALL_IN_ONE)});
  co_await read.Wait(kRatePoll);
  const int64_t trigger = read.GetLong();
  // Trigger 0 shows the ads image on the tiles, 1 brings the rate button back after half a second,
  // and any other value does neither. The list is walked after the wait, so tiles cleared in the
  // meantime are no longer in it.
  for (ChangeGAmePanelGameIcon* icon : listGameIcon_) icon->SetActiveAdsImage(trigger == 0);
  if (trigger != 1) co_return;
  co_await engine::Seconds(kRateButtonDelay);
  rateButton_->SetActive(true);
  // Off and on again, so that the column lays itself out anew.
  if (Node* parent = rateButton_->Parent()) {
    parent->SetActive(false);
    parent->SetActive(true);
  }
}

}  // namespace baize::app

#include "app/change_game_panel_isolate.h"

#include "app/change_game_panel_game_icon.h"
#include "app/first_open.h"
#include "app/isolate_change_log.h"
#include "app/menu_layout.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/app_links.h"
#include "shell/cloud_read.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/image_files.h"
#include "shell/my_player_data_saver.h"
#include "shell/overlay_popup.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"

namespace baize::app {

using engine::Node;
using enum GameType;
namespace Key = PlayerPrefKey;

namespace {

struct IsolateMenuSlot {
  engine::Ref<ChangeGamePanelIsolate> instance;
  StatPage* statPage = nullptr;
};

IsolateMenuSlot& Slot() { return engine::World::Current().Singleton<IsolateMenuSlot>(); }

const CloudPath kNewGames = {"Config", "IsolateNewGame"};

CloudPath NewGamePath(const std::string& leaf) {
  CloudPath path = kNewGames;
  path.push_back(leaf);
  return path;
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

CloudItem ReadItem(const CloudAnswer& answer) {
  CloudItem item;
  item.name = Utility::CloudFieldText(answer, "name");
  item.id = Utility::CloudFieldLong(answer, "id");
  item.storeUrl = Utility::CloudFieldText(answer, "storeUrl");
  item.avatarUrl = Utility::CloudFieldText(answer, "avatarUrl");
  item.whole = answer.ok && !item.name.empty() && !item.storeUrl.empty();
  return item;
}

void OnTap(Node& node, std::function<void()> action) {
  if (auto* button = node.GetComponent<engine::Button>()) button->AddOnClick(std::move(action));
}

}  // namespace

ChangeGamePanelIsolate* ChangeGamePanelIsolate::Instance() { return Slot().instance.get(); }
void ChangeGamePanelIsolate::SetStatPage(StatPage* page) { Slot().statPage = page; }

ChangeGamePanelIsolate::ChangeGamePanelIsolate(Node* showButton) {
  if (showButton != nullptr) showButton_ = showButton->GetRef();
}

std::string ChangeGamePanelIsolate::GetGameNameInServer(GameType gameType) {
  if (gameType == ALL_IN_ONE) gameType = Utility::GetCurrentGameType();
  switch (gameType) {
    case JUBILEE_DRAW: return "JubileeDraw";
    case CARIBEAN_POKER: return "CaribbeanStud";
    case BAN_LUCK: return "BanLuck";
    case TEXAS_HOLDEM: return "TexasHoldem";
    case BACCARAT: return "Baccarat";
    case THREE_CARD_POKER: return "ThreeCardPoker";
    case HIGH_LOW: return "HighLow";
    case LET_IT_RIDE: return "LetItRide";
    case MIS_STUD: return "MisStud";
    case SPANISH21: return "Spanih21";
    case CARIBBEAN_BLACKJACK: return "CaribbeanBlackjack";
    case OMAHA_POKER: return "OmahaPoker";
    case VIDEO_POKER: return "VideoPoker";
    case ULTIMATE_TEXAS_HOLDEM: return "UltimateTexasHoldem";
    case HIGH_CARD_FLUSH: return "HighCardFlush";
    case CRAZY_FOUR: return "CrazyFour";
    case POKER_Bo: return "PokerBo";
    default: return "Blackjack";
  }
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
    isFirstStart_ = false;
    auto* scroll = view_->Require("scroll").GetComponent<engine::ScrollView>();
    if (scroll == nullptr) return;
    engine::tween::Value(scroll->NormalizedPosition(), 1, kFirstScrollSeconds,
                         [scroll](float position) { scroll->SetNormalizedPosition(position); });
  });
  if (StatPage* page = Slot().statPage; page != nullptr && view.Require("statPanel").ActiveSelf()) {
    page->Fill(view.Require("statPanel"), Utility::GetCurrentGameType());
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
  int server = local;
  bool versionRead = false;
  const int64_t secondsSince = (Utility::VietnamNowTicks() - lastBuild) / engine::AppClock::kTicksPerSecond;
  if (secondsSince > GameSetting::IsolateCheckNewGameInterval) {
    auto version = std::make_shared<CloudAnswer>();
    co_await ReadCloud(NewGamePath("IsolateNewGameVersion"), kVersionPoll, version);
    // Without an answer the list kept on the device stays as it is.
    if (version->ok) {
      server = static_cast<int>(Utility::CloudLong(*version));
      versionRead = true;
    }
    co_await engine::Seconds(kAfterVersionRead);
  }
  if (local != server) {
    if (local <= 0) co_await engine::Seconds(kFirstInstallWait);
    auto held = std::make_shared<int>(local);
    co_await DownloadItems(local, server, held);
    local = *held;
    MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, local);
  }

  ClearList();
  Node& container = *container_;
  for (int i = 0; i <= local; ++i) {
    Node& tile = Node::Instantiate(container, "menu/GameTile", "promoted" + std::to_string(i));
    auto& icon = tile.AddComponent<ChangeGAmePanelGameIcon>(ChangeGAmePanelGameIcon::kPromotedGame, false);
    if (!icon.InitInfo(i)) {
      tile.Destroy();
      ResetStoredList();
      ClearList();
      co_return;
    }
    listGameIcon_.push_back(&icon);
    co_await engine::Seconds(kBetweenEntries);
  }
  StartRoutine(TriggerRateButton());
  if (versionRead) MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, Utility::VietnamNowTicks());
  if (listGameIcon_.size() < kFewestShown) {
    GetWorld().GetLog().Warning("the maker's list holds " + std::to_string(listGameIcon_.size()) +
                                " games: too few to show");
    ResetStoredList();
    ClearList();
    co_return;
  }
  view_->Require("promoted").SetActive(true);
}

engine::Routine ChangeGamePanelIsolate::DownloadItems(int from, int to, std::shared_ptr<int> held) {
  for (int i = from; i <= to; ++i) {
    auto answer = std::make_shared<CloudAnswer>();
    co_await ReadCloud(NewGamePath(std::to_string(i)), kItemPoll, answer);
    const CloudItem item = ReadItem(*answer);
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
  for (ChangeGAmePanelGameIcon* icon : listGameIcon_) icon->GetNode().Destroy();
  listGameIcon_.clear();
}

void ChangeGamePanelIsolate::ResetStoredList() {
  MyPlayerDataSaver::SetLong(Key::IsolateLastTimeCheckNewGame, 0);
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameVersionLocal, 0);
}

engine::Routine ChangeGamePanelIsolate::CheckNewGame() {
  if (ClearFirstTimeOpenGame() || FirstTimeOpenGameClearedThisRun()) co_return;
  if (!GameSetting::HaveNewConfig()) co_return;
  auto current = std::make_shared<CloudAnswer>();
  co_await ReadCloud(NewGamePath("IsolateCurrentNewGame"), kVersionPoll, current);
  if (!current->ok) co_return;
  const int index = static_cast<int>(Utility::CloudLong(*current));
  if (index == MyPlayerDataSaver::GetInt(Key::IsolateNewGameItemID, 0)) co_return;
  auto answer = std::make_shared<CloudAnswer>();
  co_await ReadCloud(NewGamePath(std::to_string(index)), kItemPoll, answer);
  const CloudItem item = ReadItem(*answer);
  if (!item.whole) co_return;
  if (item.id == static_cast<int64_t>(Utility::GetCurrentGameType())) {
    GetWorld().GetLog().Info("already newest game");
  } else {
    IsolateChangeLog::Show(item.name, item.storeUrl);
  }
  MyPlayerDataSaver::SetInt(Key::IsolateNewGameItemID, index);
}

engine::Routine ChangeGamePanelIsolate::TriggerRateButton() {
  rateButton_->SetActive(false);
  auto answer = std::make_shared<CloudAnswer>();
  co_await ReadCloud({"Config", "TriggerRate", GetGameNameInServer(ALL_IN_ONE)}, kRatePoll, answer);
  const int64_t trigger = Utility::CloudLong(*answer);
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

// The delayed steps of a table's common start: the cloud configuration checks and the bankroll
// option. Their delays are real time, whatever the game's time scale.
#include <string>

#include "engine/world.h"
#include "online/cloud_read.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

namespace {

namespace Key = PlayerPrefKey;
using AdProvider = AdSettings::AdProvider;

constexpr double kConfigCheckDelay = 0.3;
constexpr double kBankrollOptionDelay = 0.71;
constexpr double kCloudPoll = 1;
constexpr int kDefaultConfigVersion = 1;

// The Ultimate Poker switch as the cloud gave it, read once a run; -1 until then.
struct ServerShowAio {
  int value = -1;
};

// The cloud's configuration of this build: 0 for the collection, else the game's number.
std::string ConfigGame() {
  return std::to_string(Utility::IsAllInOneApp() ? 0 : static_cast<int>(Utility::GetCurrentGameType()));
}

}  // namespace

engine::Routine BaseGameScene::ConfigCheck() {
  co_await engine::RealSeconds(kConfigCheckDelay);
  co_await CheckConfigVersion();
  TableNotices* notices = TableKitHooks::Get().notices;
  if (Utility::IsAllInOneApp()) {
    if (notices != nullptr) notices->CheckChangeLog();
    StartRoutine(CheckUltimateAio());
  } else if (notices != nullptr && Utility::GetCurrentGameType() != GameType::BACCARAT) {
    co_await notices->InitListGameInfo();
  }
  // The ads keep their stored settings unless the configuration is new.
  if (GameSetting::HaveNewConfig()) {
    StartRoutine(CheckAdNetwork());
    StartRoutine(CheckAdReward());
  }
}

engine::Routine BaseGameScene::CheckConfigVersion() {
  const int local = MyPlayerDataSaver::GetInt(Key::ConfigVersion, kDefaultConfigVersion);
  CloudRead read({"Config", "ConfigVersion"});
  co_await read.Wait(kCloudPoll);
  const int64_t cloud = read.GetLong();
  GameSetting::HaveNewConfig() = cloud != local;
  if (!GameSetting::HaveNewConfig()) co_return;
  MyPlayerDataSaver::SetInt(Key::ConfigVersion, static_cast<int>(cloud));
  MyPlayerDataSaver::Save();
}

engine::Routine BaseGameScene::CheckUltimateAio() {
  int& serverShowAio = GetWorld().Singleton<ServerShowAio>().value;
  if (serverShowAio == -1) {
    CloudRead read({"Config", "AioShowUlti"});
    co_await read.Wait(kCloudPoll);
    serverShowAio = read.GetInt();
  }
  showUltimateAio_ = serverShowAio == 1;
}

engine::Routine BaseGameScene::CheckAdNetwork() {
  CloudRead read({"Config", "AdConfig", ConfigGame()});
  co_await read.Wait(kCloudPoll);
  AdSettings* ads = TableKitHooks::Get().ads;
  if (ads == nullptr) co_return;
  switch (read.GetLong()) {
    case 1: ads->SetAdsPriority(AdProvider::MOBILE_NETWORK); break;
    case 2: ads->SetAdsPriority(AdProvider::VIDEO_NETWORK); break;
    case 3:
      ads->SetAdsPriority(AdProvider::MOBILE_NETWORK);
      ads->SetAdsPriority(AdProvider::VIDEO_NETWORK);
      break;
    default: break;
  }
}

// A read that yields no value ends the check: nothing more is stored, the ads stay as they are.
engine::Routine BaseGameScene::CheckAdReward() {
  co_await engine::NextFrame();
  CloudRead type({"Config", "AdReward", "AdRewardTypeConfig", ConfigGame()});
  co_await type.Wait(0);
  if (!type.HasValue()) co_return;
  MyPlayerDataSaver::SetInt(Key::RewardAdsWatchType, type.GetInt());
  CloudRead interval({"Config", "AdReward", "AdRewardWinInterval", ConfigGame()});
  co_await interval.Wait(0);
  if (!interval.HasValue()) co_return;
  MyPlayerDataSaver::SetInt(Key::WinAdRewardInterval, interval.GetInt());
  MyPlayerDataSaver::Save();
  if (AdSettings* ads = TableKitHooks::Get().ads) ads->ConfigAdReward(type.GetInt(), interval.GetInt());
}

engine::Routine BaseGameScene::BankrollOptionStep() {
  co_await engine::RealSeconds(kBankrollOptionDelay);
  const GameType game = Utility::GetCurrentGameType();
  if (Utility::IsAllInOneApp()) {
    MyPlayerDataSaver::SetInt(Key::BankrollUserOption, GameSetting::DEFAULT_BANKROLL_OPTION);
    MyPlayerDataSaver::SetBool(Key::AskBankrollGameStartOption, false);
  } else if (game != GameType::BLACKJACK_TRAINER) {
    if (BankrollOptionOffer* offer = TableKitHooks::Get().bankrollOption) offer->CheckAndShow();
  }
  SoundManager::PlayStartGameSound();
  if (Utility::IsAllInOneApp() && game != GameType::JUBILEE_DRAW) UserController::GetInstance().SetDidPlayOtherGame();
}

}  // namespace baize

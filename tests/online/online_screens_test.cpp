// What the online layer draws, as the app shows it over a table: the rate prompt, the ad
// stand-ins, the avatar picker and the create-account panel around it keep the look's floors. With BAIZE_SHOT_DIR set,
// each is also saved there as a picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QQuickWindow>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/qt/qt_host.h"
#include "online/cloud_data_connector.h"
#include "online/rate_panel.h"
#include "online/stand_in_ad_networks.h"
#include "online/user_avatar_scrollview_controller.h"
#include "shell/game_setting.h"
#include "shell/popup_maker.h"
#include "tests/support/look_floors.h"
#include "tests/support/qt_stage.h"
#include "tests/support/stand_ins.h"
#include "tools/drive/driver.h"

namespace baize {
namespace {

struct Panel {
  const char* name;
  std::function<void(drive::Driver&)> open;
  testing::FloorRules rules;
};

TEST(OnlineScreens, KeepTheFloors) {
  const testing::FloorRules oneMainAction{1, 1, false};
  const testing::FloorRules noMainAction{0, 1, false};
  const Panel panels[] = {
      {"rate_prompt", [](drive::Driver&) { RatePanel::ForceShow(); }, oneMainAction},
      {"video_stand_in",
       [](drive::Driver& driver) {
         ASSERT_EQ(driver.Execute("scene TestScene"), "ok");
         ASSERT_EQ(driver.Execute("wait 1"), "ok");
         ASSERT_EQ(driver.Execute("tap video"), "ok");
         ASSERT_EQ(driver.Execute("wait 1.5"), "ok");
         ASSERT_EQ(driver.Execute("tap video"), "ok");
       },
       oneMainAction},
      {"interstitial_stand_in", [](drive::Driver&) { AdStandInView::Open("Advertisement", false, {}); }, noMainAction},
      {"avatar_picker",
       [](drive::Driver&) {
         CloudDataConnector::Init(false);
         engine::Node& node = Utility::CreateInstance("prefab/AvatarPicker", GameSetting::FUNCTION_CANVAS_NAME, true);
         node.AddComponent<UserAvatarScrollviewController>().Show();
       },
       noMainAction},
      {"create_account",
       [](drive::Driver& driver) {
         ASSERT_EQ(driver.Execute("scene TestScene"), "ok");
         ASSERT_EQ(driver.Execute("wait 1"), "ok");
         ASSERT_EQ(driver.Execute("tap account"), "ok");
       },
       oneMainAction},
  };
  // A folder of this run's own: another run of the suite may be clearing its folder meanwhile.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("baize-online-screens-test-" + std::to_string(::getpid()));
  for (const Panel& panel : panels) {
    SCOPED_TRACE(panel.name);
    testing::EnsureQtApp();
    std::filesystem::remove_all(data);
    drive::DriverOptions options;
    options.assetsDir = BAIZE_SOURCE_ASSETS;
    options.dataDir = data;
    options.games = testing::StandIns({GameType::BLACKJACK});
    drive::Driver driver(options);
    ASSERT_EQ(driver.StartError(), "");
    ASSERT_EQ(driver.Execute("wait 1"), "ok");
    panel.open(driver);
    ASSERT_EQ(driver.Execute("wait 1"), "ok");
    testing::CheckFloors(driver.Host().Window().contentItem(), panel.rules);
    if (const char* dir = std::getenv("BAIZE_SHOT_DIR")) {
      driver.Execute("shot " + (std::filesystem::path(dir) / (std::string(panel.name) + ".png")).string());
    }
    EXPECT_EQ(driver.GetWorld().GetLog().WarningCount(), 0U) << driver.GetWorld().GetLog().LastWarning();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

}  // namespace
}  // namespace baize

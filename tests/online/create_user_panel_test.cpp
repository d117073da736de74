// The create-account panel on the real look: masked password, the avatar picker inside it, an
// account made from the entries with the chosen avatar, and the dialogs of both outcomes.
#include <gtest/gtest.h>

#include <QThread>

#include "engine/widgets.h"
#include "online/cloud_hooks.h"
#include "online/create_user_panel_controller.h"
#include "online/stored_cloud_tree.h"
#include "online/user_avatar_scrollview_controller.h"
#include "shell/dialog_manager.h"
#include "shell/user_controller.h"
#include "tests/support/qt_stage.h"

namespace baize::testing {
namespace {

class CreateUserPanel : public ::testing::Test {
 protected:
  CreateUserPanel() : stage({}, false, BAIZE_SOURCE_ASSETS) {
    CloudDataConnector::Use(std::make_unique<StoredCloudTree>(stage.World().Options().dataDir));
    ConnectCloudHooks(stage.World());
    ServerDataManager::Init(false);
  }

  // Steps until a dialog shows that message, or a bound passes.
  bool DialogSays(const std::string& message) {
    for (int i = 0; i < 1200; ++i) {
      for (DialogItem* item : DialogManager::GetInstance().Items()) {
        if (item->GetNode().ActiveInHierarchy() && item->Message() == message) return true;
      }
      stage.Frames(1);
      QThread::usleep(500);
    }
    return false;
  }

  void Fill(CreateUserPanelController& panel, const std::string& name) {
    panel.SetEntry("userName", name);
    panel.SetEntry("password", "secret12");
    panel.SetEntry("email", name + "@mail");
    panel.SetEntry("nickName", "nick " + name);
  }

  // Steps until the picker lists count avatars, or a bound passes.
  bool Listed(CreateUserPanelController& panel, size_t count) {
    for (int i = 0; i < 600; ++i) {
      size_t active = 0;
      for (UserAvatarScrollviewItem* item : panel.AvatarScrollView().Items()) {
        if (item->GetNode().ActiveSelf()) ++active;
      }
      if (active == count) return true;
      stage.Frames(1);
    }
    return false;
  }

  QtStage stage;
};

TEST_F(CreateUserPanel, TheAccountTakesTheAvatarChosenInItsPicker) {
  CreateUserPanelController& panel = CreateUserPanelController::Open();
  // The picker is drawn inside the panel, and lists the seeded avatars once at each showing.
  ASSERT_TRUE(Listed(panel, 6));
  EXPECT_TRUE(panel.AvatarScrollView().GetNode().IsDescendantOf(panel.GetNode()));
  panel.Show(false);
  ASSERT_TRUE(Listed(panel, 6));
  panel.AvatarScrollView().OnClickItem(*panel.AvatarScrollView().Items()[2]);
  Fill(panel, "bea");
  panel.OnClickOK();
  ASSERT_TRUE(DialogSays(CreateUserPanelController::kLoggedIn));

  std::optional<AnyValue> photo;
  CloudDataConnector::GetData({"User", "Info", "UID-1000001", "Basic", "PhotoID"},
                              [&photo](AnyValue value, DataTransactionResult) { photo = std::move(value); });
  ASSERT_TRUE(photo.has_value());
  EXPECT_EQ(*photo, AnyValue("UserPhotoVersion-2"));
}

TEST_F(CreateUserPanel, MakesTheAccountAndKeepsItsId) {
  CreateUserPanelController& panel = CreateUserPanelController::Open();
  stage.Frames(60);
  EXPECT_EQ(panel.GetNode().Require("password").Property("password"), engine::Value(true)) << "the password shows";
  Fill(panel, "ann");
  panel.OnClickOK();
  ASSERT_TRUE(DialogSays(CreateUserPanelController::kLoggedIn));
  EXPECT_EQ(UserController::GetInstance().UserID(), "UID-1000001");

  // The same names again: the check answers, the panel stays open, the id stays.
  CreateUserPanelController::Open();
  stage.Frames(60);
  Fill(panel, "ann");
  panel.OnClickOK();
  EXPECT_TRUE(DialogSays("This user name is already used. Please use other"));
  EXPECT_TRUE(panel.GetNode().ActiveInHierarchy());
  EXPECT_EQ(UserController::GetInstance().UserID(), "UID-1000001");
}

}  // namespace
}  // namespace baize::testing

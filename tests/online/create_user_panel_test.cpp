// The create-account panel on the real look: masked password, an account made from the entries,
// and the dialogs of both outcomes.
#include <gtest/gtest.h>

#include <QThread>

#include "engine/widgets.h"
#include "online/cloud_hooks.h"
#include "online/create_user_panel_controller.h"
#include "online/stored_cloud_tree.h"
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

  QtStage stage;
};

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

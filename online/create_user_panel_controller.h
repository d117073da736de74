// The create-account panel: takes the four entries and the avatar chosen in its picker, checks
// that the names are free, makes the account and keeps its id as the player's. The password field
// is masked. The developers' test scene opens it.
#pragma once

#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "online/local_server.h"
#include "online/user_avatar_scrollview_controller.h"
#include "shell/base_popup.h"

namespace baize {

class CreateUserPanelController : public BasePopup<CreateUserPanelController> {
 public:
  static constexpr float kErrorSeconds = 5;
  static constexpr const char* kLoggedIn = "Congratulation, you logged in successfully";

  // The panel, made on first use, shown with its entries cleared.
  static CreateUserPanelController& Open();

  void Awake() override;
  void Show(bool willResetData);
  void Hide();
  void OnClickOK();
  void DoCreateUser();
  void CreateUserCallBack(const RequestResult& result);
  // The picker whose chosen avatar the account takes ("1" while none is listed).
  UserAvatarScrollviewController& AvatarScrollView() const { return *avatarScrollView_; }

  // The entry of that part, for the panel's tests.
  std::string Entry(const char* part) const;
  void SetEntry(const char* part, std::string text);

 private:
  engine::Routine CreateFlow(std::string userName, std::string password, std::string email, std::string nickName,
                             std::string photoID);
  engine::Node& Field(const char* part) const;

  UserAvatarScrollviewController* avatarScrollView_ = nullptr;
};

}  // namespace baize

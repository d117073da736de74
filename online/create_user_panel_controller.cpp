/*
 * Runs the account form from opening to a stored player id. OnClickOK shows the spinner and starts
 * CreateFlow, which first has the server check the names and only then asks it to create the
 * account; CreateUserCallBack handles both outcomes of that second request. The spinner stays up
 * across the two requests, so a new way out of the flow has to hide it as well. Awake must have
 * run before Show, because it sets the avatar picker that Show uses.
 */
#include "online/create_user_panel_controller.h"

#include "engine/widgets.h"
#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/dialog_manager.h"
#include "shell/loading_spinner.h"
#include "shell/popup_animation.h"
#include "shell/popup_maker.h"
#include "shell/user_controller.h"

namespace baize {

namespace {

constexpr const char* kFields[] = {"userName", "password", "email", "nickName"};

}  // namespace

CreateUserPanelController& CreateUserPanelController::Open() {
  CreateUserPanelController& panel = GetInstance(PopupType::CreateUser);
  panel.Show(true);
  return panel;
}

// Adds the input field when the part lacks one, so callers can use the component without a null
// check.
engine::Node& CreateUserPanelController::Field(const char* part) const {
  engine::Node& node = Utility::TemplatePart(GetNode(), part);
  if (node.GetComponent<engine::InputField>() == nullptr) node.AddComponent<engine::InputField>();
  return node;
}

std::string CreateUserPanelController::Entry(const char* part) const {
  return Field(part).GetComponent<engine::InputField>()->Text();
}

void CreateUserPanelController::SetEntry(const char* part, std::string text) {
  Field(part).GetComponent<engine::InputField>()->SetText(std::move(text));
}

void CreateUserPanelController::Awake() {
  engine::Node& picker = Utility::TemplatePart(GetNode(), "avatarScrollView");
  avatarScrollView_ = picker.GetComponent<UserAvatarScrollviewController>();
  if (avatarScrollView_ == nullptr) avatarScrollView_ = &picker.AddComponent<UserAvatarScrollviewController>();
  // Called for its effect: each part gets its input field now.
  for (const char* part : kFields) Field(part);
  Field("password").GetComponent<engine::InputField>()->SetPassword(true);
  auto on = [this](const char* part, std::function<void()> action) {
    // A part whose node has no button component is passed over.
    if (auto* button =
            Utility::TemplatePart(GetNode(), part, Utility::PartKind::Button).GetComponent<engine::Button>()) {
      button->AddOnClick(std::move(action));
    }
  };
  on("ok", [this] { OnClickOK(); });
  on("close", [this] { Hide(); });
}

void CreateUserPanelController::Show(bool willResetData) {
  GetNode().SetActive(true);
  if (willResetData) {
    // The display name stays as typed.
    for (const char* part : {"userName", "password", "email"}) SetEntry(part, {});
  }
  Utility::AnimShow(GetNode());
  avatarScrollView_->Show();
}

void CreateUserPanelController::Hide() {
  engine::NodeRef panel = GetNode().GetRef();
  // The panel may be gone when the animation's callback runs, so the callback holds a node
  // reference and checks it for null.
  Utility::AnimHide(GetNode(), [panel] {
    if (engine::Node* node = panel.get()) node->SetActive(false);
  });
}

void CreateUserPanelController::OnClickOK() {
  LoadingSpinner::GetInstance().Show();
  DoCreateUser();
}

void CreateUserPanelController::DoCreateUser() {
  // The entries are copied into the routine, so later typing does not alter a request under way.
  StartRoutine(CreateFlow(Entry("userName"), Entry("password"), Entry("email"), Entry("nickName"),
                          avatarScrollView_->GetCurrentChoosenAvatar()));
}

engine::Routine CreateUserPanelController::CreateFlow(std::string userName, std::string password, std::string email,
                                                      std::string nickName, std::string photoID) {
  // Stays empty if the check ends without an answer, and that case is reported as NotConnected.
  std::optional<RequestResult> check;
  co_await LocalServer::CheckUserValid(userName, email, nickName, [&check](RequestResult result) { check = result; });
  if (!check || check->errorCode != ErrorCode::Success) {
    LoadingSpinner::GetInstance().Hide();
    DialogManager::Show(RequestResult::ConvertErrorCodeToString(check ? check->errorCode : ErrorCode::NotConnected),
                        kErrorSeconds);
    co_return;
  }
  UserController& user = UserController::GetInstance();
  // The callback below reaches the panel through this reference and not through this object, which
  // may be gone by then.
  engine::NodeRef panel = GetNode().GetRef();
  // The current player's bankroll and highest money go into the request with the entries.
  co_await LocalServer::CreateUserWithUserNamePassword(
      userName, std::move(password), email, nickName, user.BankRoll(), Utility::VietnamNowTicks(), photoID,
      user.HighestMoney(), [panel](RequestResult result) {
        if (engine::Node* node = panel.get())
          node->GetComponent<CreateUserPanelController>()->CreateUserCallBack(result);
      });
}

void CreateUserPanelController::CreateUserCallBack(const RequestResult& result) {
  LoadingSpinner::GetInstance().Hide();
  if (result.errorCode != ErrorCode::Success) {
    DialogManager::Show(RequestResult::ConvertErrorCodeToString(result.errorCode), kErrorSeconds);
    return;
  }
  // An answer that holds no text leaves the player's id as it was.
  if (const auto* id = std::get_if<std::string>(&result.data)) UserController::GetInstance().UserID(*id);
  engine::NodeRef panel = GetNode().GetRef();
  // The panel is hidden by the callback given to the dialog, not at this point.
  DialogManager::Show(kLoggedIn, 0, [panel] {
    if (engine::Node* node = panel.get()) node->GetComponent<CreateUserPanelController>()->Hide();
  });
}

}  // namespace baize

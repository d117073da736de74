// The optional player accounts in the cloud: a numbered user id with a basic record, a security
// record and three maps from user name, e-mail and nickname to the id.
//
// Each operation is a routine that the caller starts on its own object and that answers once
// through its callback (a null callback is skipped). Writes answer after the database committed
// them. Names from a person become path names only through PathSegment, and passwords are kept
// only as argon2id hashes, made off the main thread and never logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "online/server_data_manager.h"
#include "shell/money.h"

namespace baize {

// One account as read; userID is not filled by the reads.
struct UserDataModel {
  std::string userID;
  std::string nickName;
  int64_t money = 0;
  int64_t highestMoney = 0;
  int64_t lastSeen = 0;
  int64_t joinDate = 0;
  std::string photoID;
  std::string userName;
  std::string password;  // the stored hash
  std::string email;
};

class LocalServer : public engine::Component {
 public:
  using Callback = std::function<void(RequestResult)>;

  // The service of the current scene, once it has woken; else null.
  static LocalServer* Instance();
  void Awake() override;

  static engine::Routine CheckUserValid(std::string userName, std::string email, std::string nickName,
                                        Callback callback);
  static engine::Routine CreateUserWithUserNamePassword(std::string userName, std::string password, std::string email,
                                                        std::string nickName, Money money, int64_t joinDate,
                                                        std::string photoID, Money highestMoney, Callback callback);
  static engine::Routine CreateGuestUser(int64_t money, Callback callback);
  static engine::Routine ChangeUserData(std::string userID, std::string userName, std::string password,
                                        std::string email, std::string nickName, int64_t money, int64_t joinDate,
                                        std::string photoID, int64_t highestMoney, Callback callback);
  static engine::Routine GetBasicInfo(std::string uid, std::shared_ptr<UserDataModel> input, Callback callback);
  static engine::Routine GetSecurityInfo(std::string uid, std::shared_ptr<UserDataModel> input, Callback callback);

  static engine::Routine SetBasicData(std::string userID, AnyValue value, std::string dataName, Callback callback);
  // The one writer of the password field: a PassWord value is hashed before it is written.
  static engine::Routine SetSecurityData(std::string userID, AnyValue value, std::string dataName, Callback callback);
  static engine::Routine SetPhotoID(std::string userID, std::string photoID, Callback callback);
  static engine::Routine SetMoney(std::string userID, int64_t money, Callback callback);
  static engine::Routine SetLastSeen(std::string userID, int64_t ticks, Callback callback);
  static engine::Routine SetNickName(std::string userID, std::string newNickName, std::string oldNickName,
                                     Callback callback);
  // NotFound when oldPassword is not the account's password.
  static engine::Routine SetPassword(std::string userID, std::string newPassword, std::string oldPassword,
                                     Callback callback);
  static engine::Routine SetEmail(std::string userID, std::string newMail, std::string oldMail, Callback callback);

  // Chips as the whole number a record holds: rounded half to even, held to 64 bits.
  static int64_t WholeChips(const Money& money);
  static constexpr double kPollSeconds = 0.1;
  static constexpr int64_t kFirstUserNumber = 1000001;
  static constexpr int64_t kFirstGuestNumber = 1000000;
};

}  // namespace baize

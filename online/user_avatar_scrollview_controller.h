// The avatar picker of the account panel: the avatar table from the cloud, kept in the
// preference store as a local copy, listed one item per avatar in a scroll view.
//
// The table loads at most once a run. A failed cloud read stores nothing: the local copy is
// listed and the next Show asks again. Each Show lists the table afresh on the same pooled
// items; with no avatar at all the choice is the guest's photo "1".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace baize {

class UserAvatarScrollviewItem;

class UserAvatarScrollviewController final : public engine::Component {
 public:
  static constexpr double kReadPoll = 0.1;
  static constexpr double kListStep = 0.05;
  static constexpr const char* kItemTemplate = "prefab/AvatarItem";
  static constexpr const char* kNoAvatar = "1";

  // The table held this run, shared by every picker.
  struct Table {
    bool inited = false;
    std::vector<std::pair<std::string, std::string>> photoUrlMapper;  // photo id to link, in order
    int64_t currentVersion = 0;
    int64_t maxPhotoCount = 0;
  };
  static const Table& GetTable();
  static std::string PhotoId(int64_t index);

  void Show();
  void OnClickItem(UserAvatarScrollviewItem& item);
  std::string GetCurrentChoosenAvatar() const;
  const std::vector<UserAvatarScrollviewItem*>& Items() const { return listItem_; }
  engine::Routine InitData();

 protected:
  void Awake() override;

 private:
  engine::Routine AnimShow();
  UserAvatarScrollviewItem& GetItem();
  static void SaveDownloadedConfig();
  static void LoadLocalCopy();

  engine::NodeRef containerTrans_;
  std::vector<UserAvatarScrollviewItem*> listItem_;
  UserAvatarScrollviewItem* currentChoosenItem_ = nullptr;
};

// One listed avatar: its photo id, its link and the picture, fetched once and cached.
class UserAvatarScrollviewItem final : public engine::Component {
 public:
  void SetData(std::string photoId, std::string photoUrl);
  const std::string& GetPhotoID() const { return photoId_; }
  const std::string& GetPhotoUrl() const { return photoUrl_; }
  void SetChosen(bool chosen);
  // Downloads started for this item, for tests of the cache.
  int Downloads() const { return downloads_; }

 private:
  engine::Routine UpdateImage(std::string url);
  void ShowPicture(const std::string& url);

  std::string photoId_;
  std::string photoUrl_;
  int downloads_ = 0;
};

}  // namespace baize

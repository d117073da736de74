/*
 * Loads the avatar table and lists it in pooled items, one picture each. Show starts AnimShow,
 * which runs InitData while the shared Table is not marked inited, then fills the items one by one
 * and chooses the first. InitData compares the cloud's version with the stored one and fetches the
 * mapper only when they differ; a failed read falls back to LoadLocalCopy and leaves inited unset.
 * Each item then fetches its own picture in a separate routine, so the listing does not wait for
 * downloads.
 */
#include "online/user_avatar_scrollview_controller.h"

#include <memory>

#include "engine/widgets.h"
#include "engine/world.h"
#include "online/cloud_read.h"
#include "online/image_downloader.h"
#include "online/server_data_key.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/popup_maker.h"
#include "shell/sound_manager.h"

namespace baize {

namespace {

namespace Key = PlayerPrefKey;
using K = ServerDataKey;
using Table = UserAvatarScrollviewController::Table;

constexpr engine::Vec3 kParked{999, 999, 0};

// The table belongs to the current world, not to one controller, so a load by one picker serves
// the others.
Table& Shared() { return engine::World::Current().Singleton<Table>(); }

std::vector<std::string> PhotoPath(const char* leaf) { return {K::User, K::Config, K::UserPhoto, leaf}; }

}  // namespace

const Table& UserAvatarScrollviewController::GetTable() { return Shared(); }

// The result is both a preference key and the form a cloud photo id must have: index 3 gives the
// version key's text followed by "-3". SaveDownloadedConfig matches ids by this exact text.
std::string UserAvatarScrollviewController::PhotoId(int64_t index) {
  return std::string(Key::UserPhotoVersion) + "-" + std::to_string(index);
}

void UserAvatarScrollviewController::Awake() {
  engine::Node& content = Utility::TemplatePart(GetNode(), "content");
  containerTrans_ = content.GetRef();
}

// A listing still running gives way, or both would hand out items.
void UserAvatarScrollviewController::Show() {
  StopRoutine("AnimShow");
  StartRoutine(AnimShow(), "AnimShow");
}

// The stored copy, as the table of this run until the cloud gives a good one.
void UserAvatarScrollviewController::LoadLocalCopy() {
  // Leaves inited alone: InitData sets it only when the copy's version matches the cloud's.
  Table& table = Shared();
  table.photoUrlMapper.clear();
  table.currentVersion = MyPlayerDataSaver::GetLong(Key::UserPhotoVersion, 0);
  table.maxPhotoCount = MyPlayerDataSaver::GetLong(Key::UserPhotoConfigCount, 0);
  for (int64_t i = 0; i < table.maxPhotoCount; ++i) {
    std::string url = MyPlayerDataSaver::GetString(PhotoId(i));
    // An index without a link is skipped, so the list can be shorter than maxPhotoCount: with a
    // count of 3 and no link at 1, it holds ids 0 and 2.
    if (!url.empty()) table.photoUrlMapper.emplace_back(PhotoId(i), std::move(url));
  }
}

engine::Routine UserAvatarScrollviewController::InitData() {
  Table& table = Shared();
  const int64_t stored = MyPlayerDataSaver::GetLong(Key::UserPhotoVersion, 0);
  const CloudRead version(PhotoPath(K::Version));
  co_await version.Wait(kReadPoll);
  if (!version.Succeeded()) {
    LoadLocalCopy();
    co_return;
  }
  const int64_t serverVersion = version.GetLong();
  // 0 is the default for a version never stored, so it does not count as a match even when the
  // cloud also answers 0.
  if (stored != 0 && stored == serverVersion) {
    LoadLocalCopy();
    table.inited = true;
    co_return;
  }
  const CloudRead mapper(PhotoPath(K::Mapper));
  co_await mapper.Wait(kReadPoll);
  // A table of the wrong shape is a data error, not an empty table: it must not replace the copy.
  const bool wrongShape = mapper.HasValue() && !std::holds_alternative<AnyDict>(mapper.Value());
  if (!mapper.Succeeded() || wrongShape) {
    if (wrongShape) GetWorld().GetLog().Warning("the avatar table is not a dictionary");
    LoadLocalCopy();
    co_return;
  }
  // Nothing awaits from here to the end, so no other routine meets a half-filled table.
  table.photoUrlMapper.clear();
  // A successful read without a value skips the loop, and the empty table is then saved as the new
  // copy.
  if (const auto* entries = std::get_if<AnyDict>(&mapper.Value())) {
    for (const auto& [photoId, link] : entries->Entries()) {
      if (const auto* text = std::get_if<std::string>(&link)) {
        table.photoUrlMapper.emplace_back(photoId, *text);
      } else {
        GetWorld().GetLog().Warning("avatar " + photoId + " has no link");
      }
    }
  }
  table.maxPhotoCount = static_cast<int64_t>(table.photoUrlMapper.size());
  table.currentVersion = serverVersion;
  SaveDownloadedConfig();
  table.inited = true;
}

void UserAvatarScrollviewController::SaveDownloadedConfig() {
  const Table& table = Shared();
  for (int64_t i = 0; i < table.maxPhotoCount; ++i) {
    std::string url;
    // Links are looked up by id, so the copy follows the index and not the cloud's order. An index
    // without a match stores an empty text over any older link, which LoadLocalCopy later skips.
    for (const auto& [photoId, link] : table.photoUrlMapper) {
      if (photoId == PhotoId(i)) url = link;
    }
    MyPlayerDataSaver::SetString(PhotoId(i), url);
  }
  MyPlayerDataSaver::SetLong(Key::UserPhotoConfigCount, table.maxPhotoCount);
  // Stored together with the links, because InitData relies on the copy as soon as this number
  // equals the cloud's.
  MyPlayerDataSaver::SetLong(Key::UserPhotoVersion, table.currentVersion);
  MyPlayerDataSaver::Save();
}

engine::Routine UserAvatarScrollviewController::AnimShow() {
  if (!Shared().inited) co_await InitData();
  // A new listing takes the items back first, so nothing is listed twice.
  for (UserAvatarScrollviewItem* item : listItem_) {
    item->SetChosen(false);
    item->GetNode().SetActive(false);
  }
  currentChoosenItem_ = nullptr;
  // A copy, because the loop below awaits between items and another picker's InitData may clear
  // the shared list meanwhile.
  const std::vector<std::pair<std::string, std::string>> entries = Shared().photoUrlMapper;
  for (const auto& [photoId, url] : entries) {
    GetItem().SetData(photoId, url);
    // Spreads the listing over time: 20 avatars take about one second.
    co_await engine::Seconds(kListStep);
  }
  // The front item shows the first entry, since all items were deactivated above and GetItem hands
  // them out from the front.
  if (!entries.empty() && !listItem_.empty()) OnClickItem(*listItem_.front());
}

// Reuses the first inactive item and makes a new one only when none is left. Items stay in
// listItem_, so the pool grows to the longest list: after 5 avatars, a list of 3 leaves two
// inactive.
UserAvatarScrollviewItem& UserAvatarScrollviewController::GetItem() {
  for (UserAvatarScrollviewItem* item : listItem_) {
    if (!item->GetNode().ActiveSelf()) {
      item->GetNode().SetLocalPosition(kParked);
      item->GetNode().SetActive(true);
      return *item;
    }
  }
  // Falls back to the controller's own node when the content node is gone.
  engine::Node* parent = containerTrans_.get();
  engine::Node& node = engine::Node::Instantiate(parent ? *parent : GetNode(), kItemTemplate,
                                                 "avatar" + std::to_string(listItem_.size()));
  node.SetLocalPosition(kParked);
  auto& item = node.AddComponent<UserAvatarScrollviewItem>();
  // The drawn item is its own button; without a renderer it gets a stand-in one.
  auto* button = node.GetComponent<engine::Button>();
  if (button == nullptr && GetWorld().Views() == nullptr) button = &node.AddComponent<engine::Button>();
  if (button != nullptr) {
    // Added once, when the item is made; a reused item keeps its handler, so one tap gives one
    // call.
    button->AddOnClick([this, &item] {
      SoundManager::PlayButtonTapSound();
      OnClickItem(item);
    });
  }
  node.SetActive(true);
  listItem_.push_back(&item);
  return item;
}

void UserAvatarScrollviewController::OnClickItem(UserAvatarScrollviewItem& item) {
  // Clearing before setting lets a tap on the item already chosen leave it chosen.
  if (currentChoosenItem_ != nullptr) currentChoosenItem_->SetChosen(false);
  currentChoosenItem_ = &item;
  item.SetChosen(true);
}

std::string UserAvatarScrollviewController::GetCurrentChoosenAvatar() const {
  return currentChoosenItem_ != nullptr ? currentChoosenItem_->GetPhotoID() : kNoAvatar;
}

void UserAvatarScrollviewItem::SetData(std::string photoId, std::string photoUrl) {
  // A pooled item given the same pair again starts no new routine and keeps its picture.
  if (photoId == photoId_ && photoUrl == photoUrl_) return;
  photoId_ = std::move(photoId);
  photoUrl_ = std::move(photoUrl);
  // An earlier link's picture, arriving late, must not replace this one.
  StopRoutine("UpdateImage");
  StartRoutine(UpdateImage(photoUrl_), "UpdateImage");
}

void UserAvatarScrollviewItem::SetChosen(bool chosen) { GetNode().SetProperty("chosen", chosen); }

void UserAvatarScrollviewItem::ShowPicture(const std::string& url) {
  // Without a file the property becomes empty, which clears the picture of an item's earlier
  // avatar. The error_code overload reports a path failure without throwing.
  const std::optional<std::filesystem::path> file = WebImageDownloader::GetInstance().GetImage(url);
  std::error_code error;
  GetNode().SetProperty("picture", file ? "file://" + std::filesystem::absolute(*file, error).string() : "");
}

// Takes the link by value: the routine runs on after SetData returns, and photoUrl_ may change
// while it waits.
engine::Routine UserAvatarScrollviewItem::UpdateImage(std::string url) {
  WebImageDownloader& images = WebImageDownloader::GetInstance();
  if (!images.HasImage(url)) {
    ++downloads_;
    // Shared with the callback, which may still fire after SetData has stopped this routine; a
    // local flag would be gone by then.
    auto done = std::make_shared<bool>(false);
    images.Download(url, [done](const std::string&, const std::string&) { *done = true; });
    while (!*done) co_await engine::NextFrame();
  }
  ShowPicture(url);
}

}  // namespace baize

// The avatar picker: its table from the cloud or the local copy, a failed read that keeps the
// copy and asks again, and listings that reuse their items.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/image_codec.h"
#include "online/cloud_data_connector.h"
#include "online/cloud_hooks.h"
#include "online/image_downloader.h"
#include "online/server_data_key.h"
#include "online/stored_cloud_tree.h"
#include "online/user_avatar_scrollview_controller.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "tests/online/cloud_test_support.h"
#include "tests/online/loopback_http_server.h"
#include "tests/support/test_world.h"

namespace baize {
namespace {

using Picker = UserAvatarScrollviewController;
namespace Key = PlayerPrefKey;

// Items are reused between listings, so an item counts as listed only while its node is active.
std::vector<std::string> Listed(const Picker& picker) {
  std::vector<std::string> ids;
  for (const UserAvatarScrollviewItem* item : picker.Items()) {
    if (item->GetNode().ActiveSelf()) ids.push_back(item->GetPhotoID());
  }
  return ids;
}

// A local copy of three avatars at version 7.
void KeepThree() {
  // PhotoId(i) serves both as the avatar's id and as the key under which its link is stored.
  for (int i = 0; i < 3; ++i)
    MyPlayerDataSaver::SetString(Picker::PhotoId(i), "bundled:avatars/avatar_" + std::to_string(i) + ".png");
  MyPlayerDataSaver::SetLong(Key::UserPhotoConfigCount, 3);
  // Version 7 differs from the seeded cloud's version 1, and that difference is what makes the
  // picker read the cloud's table. A lower cloud version replaces the copy too.
  MyPlayerDataSaver::SetLong(Key::UserPhotoVersion, 7);
}

// Six links are read even when the copy holds three, because the seeded table has six. A write
// that reached only the later slots would then still show as a change.
std::vector<std::string> LocalCopy() {
  std::vector<std::string> copy{std::to_string(MyPlayerDataSaver::GetLong(Key::UserPhotoVersion)),
                                std::to_string(MyPlayerDataSaver::GetLong(Key::UserPhotoConfigCount))};
  for (int i = 0; i < 6; ++i) copy.push_back(MyPlayerDataSaver::GetString(Picker::PhotoId(i)));
  return copy;
}

class Avatars : public ::testing::Test {
 protected:
  void SetUp() override { ConnectCloudHooks(*world); }
  Picker& MakePicker() { return engine::Node::Create(world->SceneRoot(), "picker").AddComponent<Picker>(); }
  // Items appear 0.05 s apart, so 60 frames, one second, are enough to read the table and list all
  // six.
  void ShowAndWait(Picker& picker) {
    picker.Show();
    world.Frames(60);
  }
  testing::TestWorld world{1, BAIZE_SOURCE_ASSETS};
};

TEST_F(Avatars, TheSeededTableIsListedInOrderStoredAndTheFirstChosen) {
  CloudDataConnector::Init(false);
  Picker& picker = MakePicker();
  picker.Show();
  // Two frames are about 0.033 s, less than the gap between items, so no more than one can be
  // listed yet.
  world.Frames(2);
  EXPECT_LE(Listed(picker).size(), 1U) << "0.05 s apart";
  world.Frames(60);
  const std::vector<std::string> ids = Listed(picker);
  ASSERT_EQ(ids.size(), 6U);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ids[i], Picker::PhotoId(i));
  EXPECT_EQ(picker.GetCurrentChoosenAvatar(), Picker::PhotoId(0));
  EXPECT_EQ(MyPlayerDataSaver::GetLong(Key::UserPhotoVersion), 1);
  EXPECT_EQ(MyPlayerDataSaver::GetLong(Key::UserPhotoConfigCount), 6);
  EXPECT_EQ(MyPlayerDataSaver::GetString(Picker::PhotoId(5)), "bundled:avatars/avatar_5.png");
  ShowAndWait(picker);
  EXPECT_EQ(Listed(picker), ids) << "a second Show lists each once, on the same items";
  EXPECT_EQ(picker.Items().size(), 6U);
}

TEST_F(Avatars, FailedReadsListTheLocalCopyKeepItAndAskAgainAtTheNextShow) {
  KeepThree();
  const std::vector<std::string> kept = LocalCopy();
  Picker& picker = MakePicker();
  // Init has not been called, so the reads fail. The second pass checks that the first failure did
  // not mark the table as loaded, which would stop later shows from asking.
  for (int show = 0; show < 2; ++show) {
    ShowAndWait(picker);
    EXPECT_EQ(Listed(picker).size(), 3U) << show;
    EXPECT_EQ(LocalCopy(), kept) << show;
    EXPECT_FALSE(Picker::GetTable().inited);
  }
  CloudDataConnector::Init(false);
  ShowAndWait(picker);
  EXPECT_EQ(Listed(picker).size(), 6U) << "the cloud answers now: its table replaces the copy";
  EXPECT_EQ(MyPlayerDataSaver::GetLong(Key::UserPhotoVersion), 1);
}

TEST(AvatarPicker, AFailureOfEitherReadKeepsTheCopyAndTheNextShowAsksAgain) {
  for (int failing : {1, 2}) {  // the version, then the table
    testing::TestWorld run{1, BAIZE_SOURCE_ASSETS};
    auto flaky = std::make_unique<testing::FlakyDatabase>(std::make_shared<StoredCloudTree>(run.DataDir()));
    // The reference is taken before the pointer is moved. The connector then owns the database,
    // which stays at the same address, so the test can still steer it.
    testing::FlakyDatabase& database = *flaky;
    CloudDataConnector::Use(std::move(flaky));
    ConnectCloudHooks(*run);
    CloudDataConnector::Init(false);
    KeepThree();  // version 7; the cloud holds version 1, so its table is read
    const std::vector<std::string> kept = LocalCopy();
    // The count is read after Init so that the calls made there are left out. If 5 calls have been
    // made, 1 fails the sixth, the version, and 2 fails the seventh, the table.
    database.failCall = database.calls + failing;
    Picker& picker = engine::Node::Create(run->SceneRoot(), "picker").AddComponent<Picker>();
    for (int show = 0; show < 2; ++show) {
      picker.Show();
      run.Frames(60);
      EXPECT_EQ(Listed(picker).size(), show == 0 ? 3U : 6U) << failing << " " << show;
      // The copy must be untouched after the failed first show and replaced after the second, so
      // equality is expected on the first pass only.
      EXPECT_EQ(LocalCopy() == kept, show == 0) << failing << " " << show;
    }
  }
}

TEST_F(Avatars, ATableOfTheWrongShapeKeepsTheCopy) {
  KeepThree();
  const std::vector<std::string> kept = LocalCopy();
  CloudDataConnector::Init(false);
  const std::vector<std::string> photo{ServerDataKey::User, ServerDataKey::Config, ServerDataKey::UserPhoto};
  // Puts a plain string where the table of avatars belongs. The versions differ, so the picker
  // does read it, and must reject it before overwriting the copy.
  CloudDataConnector::SetData({photo[0], photo[1], photo[2], ServerDataKey::Mapper}, std::string("junk"));
  world.Frames(1);
  Picker& picker = MakePicker();
  ShowAndWait(picker);
  EXPECT_EQ(Listed(picker).size(), 3U);
  EXPECT_EQ(LocalCopy(), kept);
}

TEST_F(Avatars, ASecondShowAtOnceListsEachAvatarOnce) {
  CloudDataConnector::Init(false);
  Picker& picker = MakePicker();
  picker.Show();
  // Three frames leave the first listing partly done. The two further shows must replace it, since
  // listings running side by side would add avatars twice.
  world.Frames(3);
  picker.Show();
  picker.Show();
  world.Frames(60);
  EXPECT_EQ(Listed(picker).size(), 6U);
  EXPECT_EQ(picker.Items().size(), 6U);
}

TEST_F(Avatars, ACurrentLocalCopyIsListedWithoutReadingTheTable) {
  KeepThree();
  CloudDataConnector::Init(false);
  // Gives the cloud the local copy's version. The table below it still has six avatars, so a list
  // of three shows that the matching version spared the second read.
  CloudDataConnector::SetData(
      {ServerDataKey::User, ServerDataKey::Config, ServerDataKey::UserPhoto, ServerDataKey::Version}, 7);
  world.Frames(1);
  Picker& picker = MakePicker();
  ShowAndWait(picker);
  EXPECT_EQ(Listed(picker).size(), 3U) << "the seeded table of six is not read";
}

TEST_F(Avatars, WithNoAvatarTheChoiceIsTheGuestsPhoto) {
  CloudDataConnector::Init(false);
  const std::vector<std::string> photo{ServerDataKey::User, ServerDataKey::Config, ServerDataKey::UserPhoto};
  // Storing an empty value leaves no table to read, which counts as a successful read with nothing
  // in it and not as a failure.
  CloudDataConnector::SetData({photo[0], photo[1], photo[2], ServerDataKey::Mapper}, AnyValue{});
  CloudDataConnector::SetData({photo[0], photo[1], photo[2], ServerDataKey::Version}, 4);
  world.Frames(1);
  Picker& picker = MakePicker();
  ShowAndWait(picker);
  EXPECT_TRUE(Listed(picker).empty());
  EXPECT_EQ(picker.GetCurrentChoosenAvatar(), "1");
  // The default of -1 tells a stored count of 0 from a count that was not stored at all.
  EXPECT_EQ(MyPlayerDataSaver::GetLong(Key::UserPhotoConfigCount, -1), 0) << "an empty table is a good answer";
}

TEST_F(Avatars, AnItemFetchesOnlyWhatIsNotAtHandAndOnlyForNewData) {
  Picker& picker = MakePicker();
  ShowAndWait(picker);
  auto& item = engine::Node::Create(world->SceneRoot(), "item").AddComponent<UserAvatarScrollviewItem>();
  world.Frames(1);
  item.SetData("UserPhotoVersion-0", "bundled:avatars/avatar_0.png");
  world.Frames(2);
  EXPECT_EQ(item.Downloads(), 0) << "bundled: at hand";
  EXPECT_NE(std::get<std::string>(item.GetNode().Property("picture")), "");
  item.SetData("UserPhotoVersion-1", "http://127.0.0.1:9/none.png");
  // Repeating the same id and link must not start a second download. The counter rises when a
  // download starts, so the check needs no answer from the server.
  item.SetData("UserPhotoVersion-1", "http://127.0.0.1:9/none.png");
  EXPECT_EQ(item.Downloads(), 1);
}

TEST_F(Avatars, ALateAnswerForAnEarlierLinkLeavesTheNewPicture) {
  testing::LoopbackHttpServer server;
  const std::string png = engine::EncodePng({2, 2, std::vector<engine::Color>(4, engine::Color{0, 0, 1, 1})});
  server.On("/late.png", {200, png, false, 5});
  auto& item = engine::Node::Create(world->SceneRoot(), "item").AddComponent<UserAvatarScrollviewItem>();
  world.Frames(1);
  const std::string late = server.Url("/late.png");
  item.SetData("UserPhotoVersion-0", late);
  // The item gets a new avatar while the first link's answer is still on its way. That answer must
  // not overwrite the picture set here.
  item.SetData("UserPhotoVersion-1", "bundled:avatars/avatar_1.png");
  world.Frames(1);
  const auto shown = [&] { return std::get<std::string>(item.GetNode().Property("picture")); };
  const std::string bundled = shown();
  ASSERT_NE(bundled, "");
  // Waits until the downloader holds the late image, so the answer has really arrived. The three
  // frames afterwards give a wrong update the chance to appear.
  ASSERT_TRUE(testing::DeliverUntil([&] {
    world.Frames(1);
    return WebImageDownloader::GetInstance().HasImage(late);
  }));
  world.Frames(3);
  EXPECT_EQ(shown(), bundled);
}

}  // namespace
}  // namespace baize

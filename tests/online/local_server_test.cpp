// Accounts against the stored tree, with a store in front that can fail any call or fall silent.
#include "online/local_server.h"

#include <gtest/gtest.h>

#include <QThread>
#include <chrono>

#include "online/cloud_hooks.h"
#include "online/cloud_json.h"
#include "online/password_hash.h"
#include "online/path_segment.h"
#include "online/stored_cloud_tree.h"
#include "tests/online/cloud_test_support.h"
#include "tests/support/test_world.h"

namespace baize::testing {
namespace {

// Drives LocalServer's account operations as routines in a test world, then reads the stored tree
// directly, so a test can compare the answer a caller got with what was written. Operations reach
// storage through a FlakyDatabase handed to CloudDataConnector, which counts calls and can fail
// them or keep them unanswered. The tree beneath is shared with the fixture, and Tree and Entry
// read it without passing the flaky layer, so they still work while failures are switched on. Run
// and RunAll step the world until the callbacks have answered, and only then are results and tree
// compared. The last test needs no world and checks the encoding that turns typed text into one
// path segment.
constexpr const char* kPassword = "correct horse battery";

// GoogleTest builds a new fixture for each test, so a test's first created account is UID-1000001
// and its second UID-1000002. The tests rely on those literal ids.
class Accounts : public ::testing::Test {
 protected:
  // The connector gets its database before the hooks are connected and ServerDataManager starts,
  // so the operations under test go through the flaky layer from the beginning.
  void SetUp() override {
    tree_ = std::make_shared<StoredCloudTree>(world_.DataDir());
    auto flaky = std::make_unique<FlakyDatabase>(tree_);
    // Taken before the move, because afterwards the local pointer is empty and the connector holds
    // the database.
    flaky_ = flaky.get();
    CloudDataConnector::Use(std::move(flaky));
    ConnectCloudHooks(*world_);
    ServerDataManager::Init(false);
    // Log lines pile up in log_ so that a test can search them for a password.
    world_->GetLog().SetSink([this](engine::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; });
  }

  // Runs the routines until each has answered.
  std::vector<RequestResult> RunAll(std::vector<std::function<engine::Routine(LocalServer::Callback)>> operations) {
    // Sized once and never grown: the callbacks keep a reference to this vector and an index into
    // it. An empty optional means no answer yet, which no error code could express.
    std::vector<std::optional<RequestResult>> answers(operations.size());
    for (size_t i = 0; i < operations.size(); ++i) {
      // All operations are started before the first frame is stepped, so they are under way
      // together. The test of two creations with one name depends on this overlap.
      world_->Routines().Start(operations[i]([&answers, i](RequestResult result) { answers[i] = std::move(result); }),
                               nullptr, "account");
    }
    // The limit is wall-clock time, since the world's own clock moves on with the frames stepped
    // here. An operation that never answers ends as a failed expectation, not a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto all = [&] {
      for (const auto& answer : answers) {
        if (!answer) return false;
      }
      return true;
    };
    while (!all() && std::chrono::steady_clock::now() < until) {
      world_.Frames(1);
      // Gives work outside the frame loop, such as password hashing, real time to finish between
      // frames.
      QThread::usleep(500);
    }
    std::vector<RequestResult> results;
    // A missing answer gets a placeholder, so results keeps one entry per operation in the order
    // given and callers may index it directly.
    for (auto& answer : answers) {
      EXPECT_TRUE(answer.has_value()) << "an operation never answered";
      results.push_back(answer.value_or(RequestResult{ErrorCode::NotFound, "", "never answered"}));
    }
    return results;
  }
  RequestResult Run(std::function<engine::Routine(LocalServer::Callback)> operation) {
    return RunAll({std::move(operation)})[0];
  }

  // Derives the e-mail and nickname from the name: "ann" gives "ann@mail" and "nick ann". Accounts
  // with different names therefore collide in none of the three mappers.
  RequestResult Create(const std::string& name, const std::string& password = kPassword, Money money = 100) {
    return Run([=](auto done) {
      return LocalServer::CreateUserWithUserNamePassword(name, password, name + "@mail", "nick " + name, money, 42, "1",
                                                         money, done);
    });
  }

  // Reads below "Production" and returns a null value where nothing is stored. The callback writes
  // to a local, so this relies on the stored tree answering before Read returns.
  AnyValue Tree(const CloudPath& below = {}) {
    AnyValue value;
    CloudPath path{"Production"};
    path.insert(path.end(), below.begin(), below.end());
    tree_->Read(path, [&value](DataTransactionResult, AnyValue read) { value = std::move(read); });
    return value;
  }
  // Gives the id that holds a user name, e-mail or nickname, or null when it is free. Mapper keys
  // are encoded segments, so the text has to be encoded before the lookup.
  AnyValue Entry(const char* kind, const std::string& text) {
    return Tree({"User", "Mapper", kind, PathSegment::Encode(text)});
  }

  TestWorld world_;
  std::shared_ptr<StoredCloudTree> tree_;
  // Not owned; used to switch failures on and off and to read the call counter.
  FlakyDatabase* flaky_ = nullptr;
  std::string log_;
};

TEST_F(Accounts, NumbersRecordsAndMoney) {
  const RequestResult first = Create("ann", kPassword, *Money::Parse("2345.5"));
  ASSERT_EQ(first.errorCode, ErrorCode::Success);
  EXPECT_EQ(first.data, AnyValue("UID-1000001"));
  EXPECT_EQ(Tree({"User", "Count"}), AnyValue(1));
  EXPECT_EQ(Tree({"User", "Info", "UID-1000001", "Basic", "Money"}), AnyValue(2346));
  EXPECT_EQ(Entry("UserName", "ann"), AnyValue("UID-1000001"));
  EXPECT_EQ(Entry("Email", "ann@mail"), AnyValue("UID-1000001"));
  EXPECT_EQ(Entry("NickName", "nick ann"), AnyValue("UID-1000001"));

  // Halves go to the even neighbour: 2345.5 becomes 2346 but 2344.5 becomes 2344, and -0.5 becomes
  // 0. Amounts beyond the 64-bit range stop at its ends instead of wrapping.
  const std::pair<Money, int64_t> rounded[] = {{*Money::Parse("2345.5"), 2346},
                                               {*Money::Parse("2344.5"), 2344},
                                               {*Money::Parse("-0.5"), 0},
                                               {Money::Max(), INT64_MAX},
                                               {-Money::Max(), INT64_MIN}};
  for (const auto& [money, whole] : rounded) EXPECT_EQ(LocalServer::WholeChips(money), whole) << money.ToString();

  // With the count set to 41, the new account takes number 42 and so UID-1000042, while the
  // guest's user name is built from the count before the increase, 1000041.
  ServerDataManager::SetData(41, {"User", "Count"});
  const RequestResult guest = Run([](auto done) { return LocalServer::CreateGuestUser(500, done); });
  ASSERT_EQ(guest.errorCode, ErrorCode::Success);
  EXPECT_EQ(guest.data, AnyValue("UID-1000042"));
  EXPECT_EQ(Tree({"User", "Info", "UID-1000042", "Security", "UserName"}), AnyValue("UserName-Guest-1000041"));
  EXPECT_EQ(Tree({"User", "Info", "UID-1000042", "Basic", "PhotoID"}), AnyValue("1"));
}

TEST_F(Accounts, TwoCreationsAtOnceWithOneNameGiveOneAccount) {
  // Only the user name is shared. E-mail and nickname differ between the two, so a refusal can
  // come from the name alone.
  auto create = [](std::string email) {
    return [email](LocalServer::Callback done) {
      return LocalServer::CreateUserWithUserNamePassword("same", kPassword, email, email, 1, 1, "1", 1, done);
    };
  };
  const std::vector<RequestResult> results = RunAll({create("a@x"), create("b@x")});
  // Either creation may win, so the codes are compared without regard to order.
  std::multiset<ErrorCode> codes = {results[0].errorCode, results[1].errorCode};
  EXPECT_EQ(codes, (std::multiset<ErrorCode>{ErrorCode::Success, ErrorCode::DuplicateUserName}));
  // The loser must leave no trace: the count was raised once and no record exists under the second
  // number.
  EXPECT_EQ(Tree({"User", "Count"}), AnyValue(1));
  EXPECT_TRUE(Tree({"User", "Info", "UID-1000002"}).IsNull());
}

TEST_F(Accounts, AFailureAnywhereInCreationIsNeverSuccessAndChangesNothing) {
  ASSERT_EQ(Create("first").errorCode, ErrorCode::Success);
  // Measures how many database calls one creation makes, so the loop below can fail each of them
  // in turn.
  flaky_->calls = 0;
  ASSERT_EQ(Create("second").errorCode, ErrorCode::Success);
  const int callsOfACreation = flaky_->calls;
  // Keeps the loop from passing by having next to nothing to fail.
  ASSERT_GE(callsOfACreation, 5);
  for (int failing = 1; failing <= callsOfACreation; ++failing) {
    const AnyValue before = Tree();
    // failCall is matched against this counter, so it restarts with every attempt; otherwise
    // "failing" would not mean the nth call of this creation.
    flaky_->calls = 0;
    flaky_->failCall = failing;
    // The same name is used every round. A mapper entry left behind by one failed attempt would
    // make the next answer DuplicateUserName instead of NotConnected.
    const RequestResult result = Create("third");
    EXPECT_EQ(result.errorCode, ErrorCode::NotConnected) << "call " << failing << " failed";
    EXPECT_EQ(Tree(), before) << "call " << failing << " failed, yet the tree changed";
  }
  flaky_->failCall = 0;
  // A count that cannot be read is not 0: the first account stays.
  EXPECT_EQ(Tree({"User", "Info", "UID-1000001", "Security", "UserName"}), AnyValue("first"));
}

TEST_F(Accounts, TypedNamesAreOneNodeEachAndPasswordsStayHidden) {
  const AnyValue before = Tree();
  // Texts that could break a path: empty, containing a separator, looking like an already encoded
  // separator, and the parent directory. Each serves as user name, e-mail and nickname at once.
  const std::string names[] = {"", "a/b", "a%2Fb", ".."};
  for (const std::string& name : names) {
    const RequestResult result = Run([name](auto done) {
      return LocalServer::CreateUserWithUserNamePassword(name, kPassword, name, name, 1, 1, "1", 1, done);
    });
    EXPECT_EQ(result.errorCode, ErrorCode::Success) << "name '" << name << "'";
  }
  EXPECT_EQ(Tree({"User", "Count"}), AnyValue(4));
  const AnyValue mapped = Tree({"User", "Mapper", "UserName"});
  const auto* userNames = std::get_if<AnyDict>(&mapped);
  ASSERT_NE(userNames, nullptr);
  // Four entries directly under the mapper show that "a/b" opened no level of its own and did not
  // merge with "a%2Fb".
  EXPECT_EQ(userNames->Size(), 4u);
  for (const std::string& name : names) EXPECT_EQ(PathSegment::Decode(PathSegment::Encode(name)), name);
  // Nothing outside User moved.
  AnyValue outside = Tree();
  // With User removed from both snapshots the rest must match, which would fail if a name such as
  // ".." had led a write to a neighbouring node.
  std::get<AnyDict>(outside).Erase("User");
  AnyValue outsideBefore = before;
  std::get<AnyDict>(outsideBefore).Erase("User");
  EXPECT_EQ(outside, outsideBefore);

  const std::string everything = CloudJson::Write(Tree());
  EXPECT_EQ(everything.find(kPassword), std::string::npos) << "a password in the tree";
  EXPECT_EQ(log_.find(kPassword), std::string::npos) << "a password in the log";
  // Both accounts were created with the same password, so differing hashes show that each has its
  // own salt.
  const AnyValue hashA = Tree({"User", "Info", "UID-1000001", "Security", "PassWord"});
  const AnyValue hashB = Tree({"User", "Info", "UID-1000002", "Security", "PassWord"});
  EXPECT_TRUE(std::get<std::string>(hashA).starts_with("$argon2id$"));
  EXPECT_NE(hashA, hashB) << "equal passwords hashed alike";
}

TEST_F(Accounts, PasswordChangesNeedTheOldPassword) {
  ASSERT_EQ(Create("ann").errorCode, ErrorCode::Success);
  const AnyValue before = Tree();
  // SetPassword takes the new password first and the old one second. A wrong old password answers
  // NotFound, while an unknown id answers UserNotExist.
  const RequestResult wrong =
      Run([](auto done) { return LocalServer::SetPassword("UID-1000001", "new one", "not it", done); });
  EXPECT_EQ(wrong.errorCode, ErrorCode::NotFound);
  EXPECT_EQ(Tree(), before);
  const RequestResult right =
      Run([](auto done) { return LocalServer::SetPassword("UID-1000001", "new one", kPassword, done); });
  EXPECT_EQ(right.errorCode, ErrorCode::Success);
  const std::string stored = std::get<std::string>(Tree({"User", "Info", "UID-1000001", "Security", "PassWord"}));
  // Verify works in the background, so ok may be read only once done is set.
  auto check = PasswordHash::Verify(stored, "new one");
  while (!check->done) QThread::usleep(1000);
  EXPECT_TRUE(check->ok);
  // The field is written hashed whichever way it is set.
  Run([](auto done) { return LocalServer::SetSecurityData("UID-1000001", "plain", "PassWord", done); });
  EXPECT_NE(Tree({"User", "Info", "UID-1000001", "Security", "PassWord"}), AnyValue("plain"));
  EXPECT_EQ(Run([](auto done) { return LocalServer::SetPassword("UID-9", "x", "y", done); }).errorCode,
            ErrorCode::UserNotExist);
}

TEST_F(Accounts, ChangesClaimOnlyFreeEntriesAndReleaseOnlyTheirOwn) {
  ASSERT_EQ(Create("ann").errorCode, ErrorCode::Success);
  ASSERT_EQ(Create("bob").errorCode, ErrorCode::Success);
  // Always changes the first account, ann's, and passes 7 as the money that is checked further
  // down.
  auto change = [](std::string userName, std::string email, std::string nick) {
    return [=](LocalServer::Callback done) {
      return LocalServer::ChangeUserData("UID-1000001", userName, "pw", email, nick, 7, 1, "2", 9, done);
    };
  };
  // bob's name is taken; nothing of either account changes.
  const AnyValue before = Tree();
  EXPECT_EQ(Run(change("bob", "ann@mail", "nick ann")).errorCode, ErrorCode::DuplicateUserName);
  EXPECT_EQ(Tree(), before);
  // Same e-mail, new nickname: the e-mail keeps its entry, the old nickname is released.
  EXPECT_EQ(Run(change("ann", "ann@mail", "annie")).errorCode, ErrorCode::Success);
  // An entry the account already holds does not count as a duplicate; otherwise nobody could
  // change one field and keep the others.
  EXPECT_EQ(Entry("Email", "ann@mail"), AnyValue("UID-1000001"));
  EXPECT_EQ(Entry("NickName", "annie"), AnyValue("UID-1000001"));
  EXPECT_TRUE(Entry("NickName", "nick ann").IsNull());
  EXPECT_EQ(Tree({"User", "Info", "UID-1000001", "Basic", "Money"}), AnyValue(7));

  // A stale or false "old" name of another user releases nothing of theirs.
  EXPECT_EQ(Run([](auto done) { return LocalServer::SetNickName("UID-1000001", "anna", "nick bob", done); }).errorCode,
            ErrorCode::Success);
  // An entry is released only if it belongs to the account being changed, whatever old name the
  // caller passes.
  EXPECT_EQ(Entry("NickName", "nick bob"), AnyValue("UID-1000002"));
  EXPECT_EQ(Run([](auto done) { return LocalServer::SetEmail("UID-1000001", "bob@mail", "ann@mail", done); }).errorCode,
            ErrorCode::DuplicateEmail);
  EXPECT_EQ(Entry("Email", "bob@mail"), AnyValue("UID-1000002"));

  EXPECT_EQ(Run([](auto done) {
              return LocalServer::ChangeUserData("UID-1000077", "x", "pw", "x", "x", 1, 1, "1", 1, done);
            }).errorCode,
            ErrorCode::UserNotExist);
  // An id not made by the count names no account, and nothing is written for it.
  const AnyValue kept = Tree();
  // As a file path, User/Info/../Count would lead to the account counter, so an unchanged tree
  // shows that the id was not followed.
  EXPECT_EQ(Run([](auto done) { return LocalServer::SetMoney("../Count", 5, done); }).errorCode,
            ErrorCode::UserNotExist);
  EXPECT_EQ(Tree(), kept);
  flaky_->failAll = true;
  // "a@new" is free, so only the failing database can stop this change, and the old e-mail must
  // keep its entry.
  EXPECT_EQ(Run(change("ann", "a@new", "annie")).errorCode, ErrorCode::NotConnected);
  flaky_->failAll = false;
  EXPECT_EQ(Entry("Email", "ann@mail"), AnyValue("UID-1000001"));
}

TEST_F(Accounts, TheValidityCheck) {
  ASSERT_EQ(Create("ann").errorCode, ErrorCode::Success);
  auto check = [](std::string name, std::string email, std::string nick) {
    return [=](LocalServer::Callback done) { return LocalServer::CheckUserValid(name, email, nick, done); };
  };
  // When several fields are taken, the answer names the first in the order user name, e-mail,
  // nickname. Each following line frees one more field to reach the next code.
  EXPECT_EQ(Run(check("ann", "ann@mail", "nick ann")).errorCode, ErrorCode::DuplicateUserName);
  EXPECT_EQ(Run(check("new", "ann@mail", "nick ann")).errorCode, ErrorCode::DuplicateEmail);
  EXPECT_EQ(Run(check("new", "new", "nick ann")).errorCode, ErrorCode::DuplicateNickName);
  const RequestResult free = Run(check("new", "new", "new"));
  EXPECT_EQ(free.errorCode, ErrorCode::Success);
  EXPECT_EQ(free.data, AnyValue("No data"));
  flaky_->failAll = true;
  EXPECT_EQ(Run(check("new", "new", "new")).errorCode, ErrorCode::NotConnected) << "a failed test counted as free";

  flaky_->failAll = false;
  flaky_->silent = true;
  std::optional<double> answeredAt;
  // Started directly rather than through Run, because the callback has to note the world's time at
  // the moment of the answer.
  world_->Routines().Start(LocalServer::CheckUserValid("new", "new", "new",
                                                       [&](RequestResult result) {
                                                         EXPECT_EQ(result.errorCode, ErrorCode::TimeOut);
                                                         answeredAt = world_->GetClock().RealTime();
                                                       }),
                           nullptr, "check");
  const double start = world_->GetClock().RealTime();
  // Eleven seconds go past the 9.9-second limit. The tolerance below allows for an answer that can
  // only come on a step.
  world_->StepSeconds(11);
  ASSERT_TRUE(answeredAt.has_value());
  EXPECT_NEAR(*answeredAt - start, 9.9, 0.05);
}

TEST_F(Accounts, ARecordKeptByHandReadsItsTextFieldsAsText) {
  // Whoever keeps the tree may write a photo id or nickname as a number.
  AnyDict basic;
  basic.Set("NickName", 7);
  basic.Set("PhotoID", 3);
  // The reverse case: money stored as text is still read as the number 250.
  basic.Set("Money", "250");
  ServerDataManager::SetData(basic, {"User", "Info", "UID-1000001", "Basic"});
  auto model = std::make_shared<UserDataModel>();
  EXPECT_EQ(Run([model](auto done) { return LocalServer::GetBasicInfo("UID-1000001", model, done); }).errorCode,
            ErrorCode::Success);
  EXPECT_EQ(model->nickName, "7");
  EXPECT_EQ(model->photoID, "3");
  EXPECT_EQ(model->money, 250);
}

TEST(PathSegment, EveryTextIsOneNameAndBack) {
  const std::string texts[] = {"", "a/b", "a%2Fb", "..", ".", "~", "mail@host.com", "Nhật", "a b"};
  std::set<std::string> names;
  for (const std::string& text : texts) {
    const std::string name = PathSegment::Encode(text);
    // Even the empty text needs a visible name, since an empty segment would not name a node.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find_first_of("/."), std::string::npos) << name;
    EXPECT_EQ(PathSegment::Decode(name), text);
    names.insert(name);
  }
  // Equal sizes mean that no two texts share a name.
  EXPECT_EQ(names.size(), std::size(texts));
  // Decode refuses what Encode would not produce: no leading mark, an escape for the plain letter
  // A, a cut-off escape and one that is not hexadecimal. Accepting "~%41" would give one text two
  // names.
  for (const char* foreign : {"plain", "~%41", "~%2", "~%zz"})
    EXPECT_EQ(PathSegment::Decode(foreign), std::nullopt) << foreign;
}

}  // namespace
}  // namespace baize::testing

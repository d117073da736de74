// One suite for both cloud stores: what the app relies on holds for the stored tree and for the
// shared server alike.
#include <QElapsedTimer>
#include <limits>
#include <random>

#include "online/etcd_cloud_database.h"
#include "online/stored_cloud_tree.h"
#include "tests/online/cloud_test_support.h"
#include "tests/online/etcd_server.h"
#include "tests/support/qt_stage.h"

namespace baize::testing {
namespace {

// Tree runs a test on a StoredCloudTree in a temporary folder; Server runs it on an
// EtcdCloudDatabase talking to an etcd process started for that test.
enum class Store { Tree, Server };

class CloudDatabaseContract : public ::testing::TestWithParam<Store> {
 protected:
  static void SetUpTestSuite() { EnsureQtApp(); }

  // Each test works below a randomly named root. The Tree branch returns early with server_ null,
  // and the Server branch leaves dir_ empty; TearDown, OpenClient and Second rely on this split.
  void SetUp() override {
    std::random_device device;
    root_ = "t" + std::to_string(device());
    if (GetParam() == Store::Tree) {
      dir_ = std::filesystem::temp_directory_path() / ("baize-tree-" + root_);
      std::filesystem::create_directories(dir_);
      database_ = std::make_unique<StoredCloudTree>(dir_);
      return;
    }
    if (EtcdServer::Binary().empty())
      GTEST_SKIP() << "no etcd binary: tools/etcd-for-tests.sh could not fetch etcd-server";
    server_ = std::make_unique<EtcdServer>();
    ASSERT_TRUE(server_->Start()) << "etcd did not start";
    database_ = OpenClient();
    // Start() returns once the port takes connections, which can be before etcd answers requests,
    // so the read is repeated until one succeeds. A missing node also reads as SUCCESS, so the
    // empty root is enough for this.
    ASSERT_TRUE(DrainUntil(queue_, [&] {
      return ReadNow(*database_, queue_, {root_}).result == DataTransactionResult::SUCCESS;
    })) << "etcd does not answer";
  }

  // Runs after a skipped or failed SetUp too, so any of the pointers may still be null. The
  // clients go before the server they talk to, and dir_ is removed only when the Tree branch has
  // set it.
  void TearDown() override {
    database_.reset();
    second_.reset();
    server_.reset();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Needs a started server_, so it is for the Server store only. All clients share queue_, so
  // draining that one queue delivers the answers of both writers.
  std::unique_ptr<CloudDatabase> OpenClient(double timeoutSeconds = 10) {
    EtcdSettings settings;
    settings.address = server_->Address();
    settings.timeoutSeconds = timeoutSeconds;
    settings.reconnectSeconds = 0.2;
    return std::make_unique<EtcdCloudDatabase>(settings, queue_);
  }
  // A second writer: another client of the same server, or the same tree.
  CloudDatabase& Second() {
    if (GetParam() == Store::Tree) return *database_;
    if (!second_) second_ = OpenClient();
    return *second_;
  }

  // Puts the test's root in front: At({"Mapper", "ann"}) gives the three names root_, Mapper, ann.
  CloudPath At(std::initializer_list<std::string> below) const {
    CloudPath path{root_};
    path.insert(path.end(), below);
    return path;
  }
  Answered Read(const CloudPath& path) { return ReadNow(*database_, queue_, path); }
  // A failed ASSERT returns from this helper only; the test that called it is marked failed but
  // runs on.
  void Write(const CloudPath& path, AnyValue value) {
    ASSERT_EQ(WriteNow(*database_, queue_, path, std::move(value)), DataTransactionResult::SUCCESS);
  }

  // Handed to each client by OpenClient, so it is declared before the databases and destroyed
  // after them.
  MainThreadQueue queue_;
  std::string root_;
  std::filesystem::path dir_;
  std::unique_ptr<EtcdServer> server_;
  std::unique_ptr<CloudDatabase> database_;
  std::unique_ptr<CloudDatabase> second_;
};

TEST_P(CloudDatabaseContract, MissingNodesAndExistence) {
  const Answered missing = Read(At({"Nothing", "Here"}));
  EXPECT_EQ(missing.result, DataTransactionResult::SUCCESS);
  EXPECT_TRUE(missing.value.IsNull());
  EXPECT_EQ(ExistsNow(*database_, queue_, At({"Nothing"})), false);
  // Any value exists, false and 0 included.
  for (const AnyValue& value : {AnyValue(0), AnyValue(false), AnyValue("")}) {
    Write(At({"Held"}), value);
    EXPECT_EQ(ExistsNow(*database_, queue_, At({"Held"})), true);
  }
  // Writing an empty value removes the node, which is how it differs from the 0, false and ""
  // above.
  Write(At({"Held"}), {});
  EXPECT_EQ(ExistsNow(*database_, queue_, At({"Held"})), false);
}

TEST_P(CloudDatabaseContract, ValuesComeBackExactly) {
  AnyList twelve;
  // Twelve items, because as text "10" and "11" sort before "2": a store that ordered elements by
  // name would bring the list back shuffled, which ten items would not show.
  for (int i = 0; i < 12; ++i) twelve.emplace_back("item " + std::to_string(i));
  AnyDict nested;
  nested.Set("NickName", "Ann \"quoted\" \\ tab\t ünï");
  // The two ends of int64_t catch a detour through double, which has 53 bits of precision:
  // 9223372036854775807 would come back as 9223372036854775808.
  nested.Set("Money", std::numeric_limits<int64_t>::max());
  nested.Set("Debt", std::numeric_limits<int64_t>::min());
  nested.Set("Share", 0.1);
  nested.Set("Flag", true);
  const AnyValue cases[] = {std::numeric_limits<int64_t>::max(), -1.5, "text/with/slashes", twelve, nested};
  for (const AnyValue& value : cases) {
    Write(At({"Value"}), value);
    EXPECT_EQ(Read(At({"Value"})).value, value) << "the value written is not the value read";
  }
  // The list's order, element by element, as readers index it.
  Write(At({"List"}), twelve);
  const AnyValue read = Read(At({"List"})).value;
  const auto* list = std::get_if<AnyList>(&read);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(*list, twelve);
  // A list element is also a node of its own, reached by its index written as a name.
  EXPECT_EQ(Read(At({"List", "10"})).value, AnyValue("item 10"));
}

TEST_P(CloudDatabaseContract, WritingADictionaryReplacesTheNodeWhole) {
  AnyDict old;
  old.Set("Keep", 1);
  old.Set("Drop", 2);
  // Gives the old dictionary nodes two levels down, so the overwrite below has to clear a whole
  // subtree and not just the direct children.
  old.Set("Deep", AnyList{AnyValue(1), AnyValue(2)});
  Write(At({"Basic"}), old);
  AnyDict fresh;
  fresh.Set("Keep", 3);
  Write(At({"Basic"}), fresh);
  EXPECT_EQ(Read(At({"Basic"})).value, AnyValue(fresh));
  // Reads the old grandchild by its own path: a leftover could stay hidden from a read of Basic
  // yet still answer here.
  EXPECT_TRUE(Read(At({"Basic", "Deep", "0"})).value.IsNull());
  // A child written alone leaves its siblings.
  Write(At({"Basic", "Other"}), "x");
  EXPECT_EQ(Read(At({"Basic", "Keep"})).value, AnyValue(3));
  // A value over a dictionary, and a dictionary over a value.
  Write(At({"Basic"}), 7);
  EXPECT_EQ(Read(At({"Basic"})).value, AnyValue(7));
  Write(At({"Basic"}), fresh);
  EXPECT_EQ(Read(At({"Basic"})).value, AnyValue(fresh));
}

TEST_P(CloudDatabaseContract, EveryTextIsOneNameAndAnEmptyNameIsRefused) {
  // The second name is what the first becomes when its slash is percent-escaped. A store that
  // escaped "/" but not "%" would keep both under one name, and the write of 2 would replace the
  // 1.
  Write(At({"a/b"}), 1);
  Write(At({"a%2Fb"}), 2);
  EXPECT_EQ(Read(At({"a/b"})).value, AnyValue(1));
  EXPECT_EQ(Read(At({"a%2Fb"})).value, AnyValue(2));
  // The slash belongs to the name and does not separate levels, so writing "a/b" makes no node
  // "a".
  EXPECT_TRUE(Read(At({"a"})).value.IsNull());
  AnyDict both;
  both.Set("a/b", 1);
  both.Set("a%2Fb", 2);
  EXPECT_EQ(Read({root_}).value, AnyValue(both));
  EXPECT_EQ(Read(At({""})).result, DataTransactionResult::FAILED);
  // The empty name is the last one here, after a valid "x". The read of the root that follows
  // shows that the refused write left nothing behind, not even "x".
  EXPECT_EQ(WriteNow(*database_, queue_, At({"x", ""}), 1), DataTransactionResult::FAILED);
  EXPECT_EQ(Read({root_}).value, AnyValue(both));
}

TEST_P(CloudDatabaseContract, ATransactionAppliesWholeOrNotAtAll) {
  // Takes the next number for a name. Condition 0 expects the count the caller believes in (no
  // node for id 1, otherwise 1), condition 1 expects the name to be free; an empty value as
  // condition means the node must be missing. The position in this list is what failedCondition
  // reports.
  auto claim = [&](const std::string& name, const std::string& id) {
    CloudTransaction transaction;
    transaction.conditions.push_back({At({"Count"}), id == "1" ? AnyValue() : AnyValue(1)});
    transaction.conditions.push_back({At({"Mapper", name}), {}});
    transaction.writes.push_back({At({"Count"}), id == "1" ? 1 : 2});
    transaction.writes.push_back({At({"Mapper", name}), id});
    transaction.writes.push_back({At({"Info", id}), AnyDict()});
    return CommitNow(*database_, queue_, std::move(transaction));
  };
  EXPECT_EQ(claim("ann", "1").result, CommitOutcome::Committed);
  // Count is 1, so condition 0 holds, but Mapper/ann already holds "1", so condition 1 fails.
  // Count staying 1 shows that the transaction's first write was held back as well.
  const CommitOutcome taken = claim("ann", "2");
  EXPECT_EQ(taken.result, CommitOutcome::ConditionFailed);
  EXPECT_EQ(taken.failedCondition, 1u);
  EXPECT_EQ(Read(At({"Count"})).value, AnyValue(1));
  EXPECT_EQ(Read(At({"Mapper", "ann"})).value, AnyValue("1"));
  // The count moved on meanwhile: the first condition fails and nothing is written.
  Write(At({"Count"}), 5);
  // The claim expects a count of 1 and finds 5, so index 0 is reported although the name bob is
  // free.
  const CommitOutcome stale = claim("bob", "2");
  EXPECT_EQ(stale.result, CommitOutcome::ConditionFailed);
  EXPECT_EQ(stale.failedCondition, 0u);
  EXPECT_TRUE(Read(At({"Mapper", "bob"})).value.IsNull());
}

TEST_P(CloudDatabaseContract, TwoWritersLoseNoAddAndASubscriberSeesFirstAndLast) {
  Write(At({"Pot"}), 5002);
  std::vector<AnyValue> seen;
  auto subscription = database_->Subscribe(At({"Pot"}), [&seen](const AnyValue& value) { seen.push_back(value); });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return !seen.empty(); }));
  EXPECT_EQ(seen.front(), AnyValue(5002));

  constexpr int kAdds = 1000;
  int left[2] = {kAdds, kAdds};
  int failed = 0;
  // On the tree both entries are the same object, so two chains of adds share one database; on the
  // server they are two separate clients.
  CloudDatabase* writers[2] = {database_.get(), &Second()};
  // One link of a chain: it sends a single Add, and the answer sends the next. The call that finds
  // left[w] at 0 sends nothing and leaves it at -1, so a negative count means that all 1000 adds
  // of that writer have been answered.
  std::function<void(int)> next = [&](int w) {
    if (left[w]-- == 0) return;
    writers[w]->Add(At({"Pot"}), 2, [&, w](DataTransactionResult result) {
      failed += result == DataTransactionResult::SUCCESS ? 0 : 1;
      next(w);
    });
  };
  next(0);
  next(1);
  ASSERT_TRUE(DrainUntil(queue_, [&] { return left[0] < 0 && left[1] < 0; }, 120));
  EXPECT_EQ(failed, 0);
  // 5002 + 2 writers * 1000 adds * 2 = 9002; a single lost add would leave the pot at 9000 or
  // less.
  EXPECT_EQ(Read(At({"Pot"})).value, AnyValue(5002 + 2 * 2 * kAdds));
  // The last report may arrive after the last add's answer, so it is waited for. Values in between
  // are not checked, since a store may skip some of them.
  ASSERT_TRUE(DrainUntil(queue_, [&] { return seen.back() == AnyValue(9002); }));

  // A missing node and a node without a whole number stay as they are.
  EXPECT_TRUE(DrainUntil(queue_, [&] {
    bool done = false;
    // Only the arrival of an answer is awaited, not its result; what counts is that the add does
    // not create the node.
    database_->Add(At({"Missing"}), 2, [&done](DataTransactionResult) { done = true; });
    return DrainUntil(queue_, [&] { return done; });
  }));
  EXPECT_TRUE(Read(At({"Missing"})).value.IsNull());

  subscription.reset();
  const size_t reports = seen.size();
  Write(At({"Pot"}), 1);
  // The condition never holds, so this just runs the queue for half a second, giving a late report
  // the chance to arrive. The returned false is expected.
  DrainUntil(queue_, [] { return false; }, 0.5);
  EXPECT_EQ(seen.size(), reports) << "a report came after the subscription ended";
}

INSTANTIATE_TEST_SUITE_P(BothStores, CloudDatabaseContract, ::testing::Values(Store::Tree, Store::Server),
                         [](const auto& info) { return info.param == Store::Tree ? "StoredTree" : "Server"; });

// Only the server can go away.
class ServerOutage : public CloudDatabaseContract {};

// The client, its subscription and the server object live through the whole outage; only the etcd
// process is stopped and started again.
TEST_P(ServerOutage, ReadsFailInBoundedTimeAndSubscriptionsResume) {
  Write(At({"Pot"}), 5002);
  std::vector<AnyValue> seen;
  auto subscription = database_->Subscribe(At({"Pot"}), [&seen](const AnyValue& value) { seen.push_back(value); });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return !seen.empty(); }));

  server_->Stop();
  QElapsedTimer clock;
  clock.start();
  const Answered down = Read(At({"Pot"}));
  EXPECT_EQ(down.result, DataTransactionResult::FAILED);
  // OpenClient gives the client a time-out of 10 seconds, and one more second is allowed here.
  // ReadNow would wait for 20, so a FAILED that comes merely from its own bound does not pass.
  EXPECT_LT(clock.elapsed(), 11000);
  bool added = false;
  // Starts as SUCCESS so that the FAILED checked below can only come from the callback.
  DataTransactionResult addResult = DataTransactionResult::SUCCESS;
  database_->Add(At({"Pot"}), 2, [&](DataTransactionResult result) {
    added = true;
    addResult = result;
  });
  ASSERT_TRUE(DrainUntil(queue_, [&] { return added; }, 15));
  EXPECT_EQ(addResult, DataTransactionResult::FAILED);

  // Start() reuses the port and the data folder, so the client's address stays right.
  ASSERT_TRUE(server_->Start());
  ASSERT_TRUE(DrainUntil(
      queue_, [&] { return ReadNow(*database_, queue_, At({"Pot"})).result == DataTransactionResult::SUCCESS; }));
  // A value the subscriber has not seen before: the last report can equal 5010 only if it was
  // delivered after the restart.
  Write(At({"Pot"}), 5010);
  EXPECT_TRUE(DrainUntil(queue_, [&] { return seen.back() == AnyValue(5010); })) << "the subscription did not resume";
}

// The derived fixture is a suite of its own, so the instantiation for both stores does not reach
// it. Its parameter is Server alone, because the test uses server_ directly.
INSTANTIATE_TEST_SUITE_P(Server, ServerOutage, ::testing::Values(Store::Server),
                         [](const auto&) { return std::string("Server"); });

}  // namespace
}  // namespace baize::testing

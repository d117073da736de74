/*
 * Keeps the whole cloud tree in memory and answers reads, writes and subscriptions within the call
 * itself. A change goes through Publish, which hands the complete tree as JSON to a saver thread
 * and then calls the subscribers whose value differs from the last one they heard. The tree and
 * the subscribers have no lock, so calls belong on one thread; only the text to save crosses to
 * the other. Callbacks may call back into the tree, and the order of steps in Subscribe and
 * Publish allows for that.
 */
#include "online/stored_cloud_tree.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "online/cloud_json.h"
#include "online/cloud_tree.h"

namespace baize {

namespace {

QString Native(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Saves the newest text handed over; texts that arrive during a save are folded into the next.
class TreeSaver {
 public:
  explicit TreeSaver(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}
  ~TreeSaver() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Save(std::string text) {
    {
      std::lock_guard lock(mutex_);
      // Replaces a text that is still waiting. If B and C arrive while A is being written, only C
      // follows A.
      pending_ = std::move(text);
    }
    wake_.notify_all();
  }

  void Wait() {
    std::unique_lock lock(mutex_);
    // Both tests are needed: while a text is being written, pending_ is already empty but the file
    // is not finished.
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || pending_; });
      // Reached without a text only when stopping. A text still pending at destruction is written
      // first, and the next round ends the loop.
      if (!pending_) break;
      std::string text = std::move(*pending_);
      pending_.reset();
      // Set before the lock is released, so Wait cannot slip through between taking the text and
      // writing it. The lock is free during the write, so Save does not wait for the disk.
      busy_ = true;
      lock.unlock();
      Write(text);
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  void Write(const std::string& text) const {
    // QSaveFile writes to a temporary file and replaces the real one on commit, so an interrupted
    // save leaves the previous tree readable.
    QSaveFile out(Native(file_));
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(text.data(), static_cast<qint64>(text.size()));
    out.commit();
  }

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::string> pending_;
  bool busy_ = false;
  bool stop_ = false;
  // Declared last because the thread starts in the constructor and uses the members above, which
  // must exist by then.
  std::thread thread_;
};

}  // namespace

struct StoredCloudTree::State {
  struct Subscriber {
    CloudPath path;
    CloudDatabase::Changed changed;
    // The value last reported, which Publish compares to decide whether to call again.
    AnyValue last;
  };
  CloudTree tree;
  std::string notice;
  std::map<uint64_t, Subscriber> subscribers;
  uint64_t nextSubscriber = 1;
  std::unique_ptr<TreeSaver> saver;
};

namespace {

class TreeSubscription final : public CloudSubscription {
 public:
  TreeSubscription(std::weak_ptr<void> state, std::function<void()> end)
      : state_(std::move(state)), end_(std::move(end)) {}
  ~TreeSubscription() override {
    // A subscription may outlive the tree; then there is no entry left to remove.
    if (!state_.expired()) end_();
  }

 private:
  std::weak_ptr<void> state_;
  std::function<void()> end_;
};

}  // namespace

StoredCloudTree::StoredCloudTree(std::filesystem::path dataDir) : state_(std::make_shared<State>()) {
  const std::filesystem::path file = dataDir / kFileName;
  QFile in(Native(file));
  if (in.exists()) {
    const QByteArray bytes = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    std::optional<AnyValue> root =
        CloudJson::Read(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Valid JSON whose root is not a dictionary counts as damaged too. With no file at all, the
    // tree starts empty and without a notice.
    if (root && std::holds_alternative<AnyDict>(*root)) {
      state_->tree = CloudTree(std::move(*root));
    } else {
      in.close();
      // Kept for a person to look at; never overwritten by the next save.
      const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
      const QString aside = Native(dataDir / "cloud-tree.damaged-") + stamp + QStringLiteral(".json");
      // QFile::rename does not replace an existing file, so one with the same stamp has to go
      // first.
      QFile::remove(aside);
      QFile::rename(Native(file), aside);
      state_->notice = "the cloud tree was damaged and is set aside as " + aside.toStdString();
    }
  }
  state_->saver = std::make_unique<TreeSaver>(file);
}

StoredCloudTree::~StoredCloudTree() = default;

const std::string& StoredCloudTree::Notice() const { return state_->notice; }

void StoredCloudTree::Flush() { state_->saver->Wait(); }

void StoredCloudTree::Read(const CloudPath& path, ReadDone done) {
  if (!CloudTree::ValidPath(path)) {
    done(DataTransactionResult::FAILED, {});
    return;
  }
  done(DataTransactionResult::SUCCESS, state_->tree.Get(path));
}

void StoredCloudTree::Commit(CloudTransaction transaction, CommitDone commitDone) {
  auto done = [&commitDone](CommitOutcome outcome) {
    if (commitDone) commitDone(outcome);
  };
  // All paths and conditions are checked before the first write, so a transaction is applied whole
  // or not at all.
  for (const auto& condition : transaction.conditions) {
    if (!CloudTree::ValidPath(condition.path)) return done({CommitOutcome::Failed, 0});
  }
  for (const auto& write : transaction.writes) {
    if (!CloudTree::ValidPath(write.path)) return done({CommitOutcome::Failed, 0});
  }
  if (std::optional<size_t> failing = state_->tree.FirstFailing(transaction.conditions)) {
    return done({CommitOutcome::ConditionFailed, *failing});
  }
  for (const auto& write : transaction.writes) state_->tree.Set(write.path, write.value);
  // Published once after the last write: one save, and no subscriber sees a half-applied
  // transaction. The committer hears the outcome after the subscribers.
  Publish();
  done({CommitOutcome::Committed, 0});
}

void StoredCloudTree::Add(const CloudPath& path, int64_t amount, WriteDone done) {
  if (!CloudTree::ValidPath(path)) {
    if (done) done(DataTransactionResult::FAILED);
    return;
  }
  if (state_->tree.Add(path, amount)) Publish();
  if (done) done(DataTransactionResult::SUCCESS);
}

std::unique_ptr<CloudSubscription> StoredCloudTree::Subscribe(const CloudPath& path, Changed changed) {
  const uint64_t id = state_->nextSubscriber++;
  const AnyValue now = CloudTree::ValidPath(path) ? state_->tree.Get(path) : AnyValue();
  // Registered before the first report, so a write made inside that report already reaches this
  // subscriber.
  state_->subscribers[id] = {path, changed, now};
  std::weak_ptr<State> weak = state_;
  auto subscription = std::make_unique<TreeSubscription>(state_, [weak, id] {
    if (auto state = weak.lock()) state->subscribers.erase(id);
  });
  changed(now);
  return subscription;
}

void StoredCloudTree::Publish() {
  state_->saver->Save(CloudJson::Write(state_->tree.Root()));
  // A report may subscribe, end a subscription or write again: walk a copy of the ids.
  std::vector<uint64_t> ids;
  for (const auto& [id, subscriber] : state_->subscribers) ids.push_back(id);
  for (const uint64_t id : ids) {
    // Looked up again each time because an earlier report may have ended this subscription.
    // Subscribers added during the walk are not in ids; they got the current value when they
    // subscribed.
    auto found = state_->subscribers.find(id);
    if (found == state_->subscribers.end()) continue;
    AnyValue now = state_->tree.Get(found->second.path);
    if (now == found->second.last) continue;
    // Updated before the call. If a report of 7 writes 8, the nested Publish compares 8 with 7 and
    // reports 8 once; with the old value still here, a nested Publish would report an unchanged 7
    // again.
    found->second.last = now;
    // Called through a copy, since the callback may end its own subscription and so destroy the
    // stored function while it runs.
    CloudDatabase::Changed changed = found->second.changed;
    changed(now);
  }
}

}  // namespace baize

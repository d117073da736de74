/*
 * Keeps the cloud tree in etcd through its JSON gateway, with one key for each single value. The
 * public methods check the path and hand the work to a Worker, whose own thread makes the network
 * calls and holds the sign-in token; results go back through the main thread's queue. Commit and
 * Add look first, then write under a guard on revisions, and start over when another writer came
 * between. A subscription reads the node and then watches from the next revision. Shutdown waits
 * for the thread, which is why work on it may use plain pointers to the Worker.
 */
#include "online/etcd_cloud_database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <map>
#include <set>

#include "online/cloud_json.h"
#include "online/cloud_tree.h"

namespace baize {

namespace {

using Json = QJsonObject;

// "a/b" becomes "a%2Fb", so that a slash in a key only separates names. The percent sign is
// escaped too; otherwise a name that is itself "%2F" would come back as a slash.
std::string Escaped(const std::string& name) {
  std::string out;
  for (const char c : name) {
    if (c == '%') {
      out += "%25";
    } else if (c == '/') {
      out += "%2F";
    } else {
      out += c;
    }
  }
  return out;
}

// Goes from left to right and does not look at its own output again, so "%252F" gives "%2F" and
// not "/". A percent sign that starts neither sequence is kept as it is.
std::string Unescaped(const std::string& name) {
  std::string out;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '%' && name.compare(i, 3, "%25") == 0) {
      out += '%';
      i += 2;
    } else if (name[i] == '%' && name.compare(i, 3, "%2F") == 0) {
      out += '/';
      i += 2;
    } else {
      out += name[i];
    }
  }
  return out;
}

QString B64(const std::string& bytes) {
  return QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64());
}

std::string FromB64(const QJsonValue& value) {
  const QByteArray bytes = QByteArray::fromBase64(value.toString().toLatin1());
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

int64_t Number(const QJsonValue& value) {
  // The gateway sends 64-bit numbers as text.
  if (value.isString()) return value.toString().toLongLong();
  return value.toInteger();
}

// The keys that hold a node: its own key and every key below it, as one range.
struct KeyRange {
  std::string own;    // empty for the whole tree
  std::string first;  // the range's start
  std::string end;    // its end, excluded

  // The path a, b gives the start "/a/b" and the end "/a/b0", which takes in "/a/b/c" but not
  // "/a/bc". The whole tree runs from "/" to "0".
  explicit KeyRange(const CloudPath& path) : own(EtcdCloudDatabase::KeyOf(path)) {
    first = own.empty() ? "/" : own;
    end = own + "0";  // '0' follows '/'
  }
  // The range also holds siblings such as "own-x"; keep only the node's own keys.
  bool Holds(const std::string& key) const {
    // For example, "/a/b-x" sorts between "/a/b" and "/a/b/c", because '-' comes before '/', so
    // the range alone cannot keep it out.
    if (!own.empty() && key == own) return true;
    return key.size() > own.size() && key.compare(0, own.size(), own) == 0 && key[own.size()] == '/';
  }
  // The path below the node of one of its keys.
  CloudPath Below(const std::string& key) const {
    // With own "/a/b" the key "/a/b/c/d" is cut at positions 4 and 6 into c and d; the node's own
    // key gives an empty path. Names are unescaped after the cut, so an escaped slash does not
    // split one.
    CloudPath path;
    size_t at = own.size();
    while (at < key.size()) {
      const size_t next = key.find('/', at + 1);
      const size_t stop = next == std::string::npos ? key.size() : next;
      path.push_back(Unescaped(key.substr(at + 1, stop - at - 1)));
      at = stop;
    }
    return path;
  }
  Json Range(bool keysOnly) const {
    Json body{{"key", B64(first)}, {"range_end", B64(end)}};
    if (keysOnly) body["keys_only"] = true;
    return body;
  }
};

// The leaves of a value: (path below the node, JSON text).
void Leaves(const AnyValue& kept, CloudPath& at, std::vector<std::pair<CloudPath, std::string>>& out) {
  // The value must be in kept form: lists are dictionaries there, so each item gets a key of its
  // own. The path in at works as a stack and is left as it was found.
  if (const auto* dict = std::get_if<AnyDict>(&kept)) {
    for (const auto& [key, child] : dict->Entries()) {
      at.push_back(key);
      Leaves(child, at, out);
      at.pop_back();
    }
    return;
  }
  if (!kept.IsNull()) out.emplace_back(at, CloudJson::Write(kept));
}

// The node's value from the keys of its range.
AnyValue Assemble(const KeyRange& range, const QJsonArray& kvs) {
  CloudTree below;
  std::optional<AnyValue> own;
  bool hasChildren = false;
  for (const QJsonValue& entry : kvs) {
    const Json kv = entry.toObject();
    const std::string key = FromB64(kv["key"]);
    if (!range.Holds(key)) continue;
    const std::string text = FromB64(kv["value"]);
    // Text that is not JSON is read as a plain string.
    AnyValue value = CloudJson::Read(text).value_or(AnyValue(text));
    CloudPath path = range.Below(key);
    if (path.empty()) {
      own = std::move(value);
    } else {
      hasChildren = true;
      below.Set(path, value);
    }
  }
  // Children win over a value on the node's own key: with both "/a" and "/a/b" stored, a reads as
  // a dictionary that holds b.
  if (hasChildren) return CloudTree::Shown(below.Root());
  return own.value_or(AnyValue());
}

}  // namespace

// One thread with one network manager and one sign-in token for all requests. context_ lives on
// that thread, so work queued to it and the callbacks connected through it run there. token_, nam_
// and stopping_ are used on that thread and have no lock, so Call, Stream and EnsureSignedIn must
// be called there as well.
class EtcdCloudDatabase::Worker {
 public:
  using Answer = std::function<void(bool ok, const Json& body)>;

  explicit Worker(EtcdSettings settings) : settings_(std::move(settings)) {
    thread_.setObjectName(QStringLiteral("cloud"));
    thread_.start();
    context_.moveToThread(&thread_);
    // Made on the network thread, since a QNetworkAccessManager may be used only on the thread
    // that it belongs to.
    Run([this] { nam_ = std::make_unique<QNetworkAccessManager>(); });
    if (!settings_.caFile.empty()) {
      QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
      ssl.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(settings_.caFile)));
      ssl_ = ssl;
    }
  }

  // The blocking call would deadlock on the network thread itself, so the last owner has to let go
  // on another thread. Dropping the manager inside that call deletes its open replies on the
  // thread that they belong to.
  ~Worker() {
    QMetaObject::invokeMethod(
        &context_,
        [this] {
          stopping_ = true;
          nam_.reset();
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
  }

  const EtcdSettings& Settings() const { return settings_; }
  bool Stopping() const { return stopping_; }
  QObject& Context() { return context_; }

  // Runs on the network thread.
  void Run(std::function<void()> work) { QMetaObject::invokeMethod(&context_, std::move(work), Qt::QueuedConnection); }

  // One call of the gateway; on the network thread. Signs in first when a user is set.
  void Call(const QString& endpoint, const Json& body, Answer answer, bool signedInAgain = false) {
    if (stopping_) return;
    if (!settings_.user.empty() && token_.isEmpty()) {
      SignIn([this, endpoint, body, answer](bool ok) {
        if (!ok) return answer(false, {});
        // The flag is true because the token is fresh: a 401 now is passed on as a failure and
        // does not start another round.
        Call(endpoint, body, answer, true);
      });
      return;
    }
    QNetworkReply* reply = Send(endpoint, body, true);
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, endpoint, body, answer, signedInAgain] {
      reply->deleteLater();
      const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      const Json parsed = QJsonDocument::fromJson(reply->readAll()).object();
      // A token expires; sign in once more and repeat.
      if (!settings_.user.empty() && status == 401 && !signedInAgain) {
        // With the token cleared, the repeated call signs in first. Its flag is set, so a second
        // 401 becomes the answer.
        token_.clear();
        return Call(endpoint, body, answer, true);
      }
      const bool ok = reply->error() == QNetworkReply::NoError && status == 200 && !parsed.contains("error");
      answer(ok, parsed);
    });
  }

  // A long-lived stream of watch answers; no time-out, it ends when the server goes away.
  QNetworkReply* Stream(const Json& body) { return Send(QStringLiteral("/v3/watch"), body, false); }

  // Needed before Stream, which does not sign in by itself as Call does. With no user set there is
  // nothing to do, and done is told true at once.
  void EnsureSignedIn(std::function<void(bool)> done) {
    if (settings_.user.empty() || !token_.isEmpty()) return done(true);
    SignIn(std::move(done));
  }

 private:
  QNetworkReply* Send(const QString& endpoint, const Json& body, bool timed) {
    QNetworkRequest request(QUrl(QString::fromStdString(settings_.address) + endpoint));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (timed) request.setTransferTimeout(static_cast<int>(settings_.timeoutSeconds * 1000));
    if (!token_.isEmpty()) request.setRawHeader("Authorization", token_);
    if (ssl_) request.setSslConfiguration(*ssl_);
    return nam_->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
  }

  void SignIn(std::function<void(bool)> done) {
    const Json body{{"name", QString::fromStdString(settings_.user)},
                    {"password", QString::fromStdString(settings_.password)}};
    QNetworkReply* reply = Send(QStringLiteral("/v3/auth/authenticate"), body, true);
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply, done] {
      reply->deleteLater();
      const Json parsed = QJsonDocument::fromJson(reply->readAll()).object();
      // An answer without a token leaves token_ empty, which means not signed in wherever it is
      // tested.
      token_ = parsed["token"].toString().toUtf8();
      done(reply->error() == QNetworkReply::NoError && !token_.isEmpty());
    });
  }

  EtcdSettings settings_;
  QThread thread_;
  QObject context_;
  std::unique_ptr<QNetworkAccessManager> nam_;
  std::optional<QSslConfiguration> ssl_;
  QByteArray token_;
  bool stopping_ = false;
};

namespace {

// Reads the node on the network thread and answers there.
template <class W>
void ReadNode(W& worker, const CloudPath& path, std::function<void(bool ok, AnyValue value, int64_t revision)> done) {
  const KeyRange range(path);
  worker.Call(QStringLiteral("/v3/kv/range"), range.Range(false), [range, done](bool ok, const Json& body) {
    if (!ok) return done(false, {}, 0);
    done(true, Assemble(range, body["kvs"].toArray()), Number(body["header"].toObject()["revision"]));
  });
}

// Builds one guard of a transaction. With rangeEnd it has to hold for each key from key up to
// rangeEnd, which is excluded; a missing key counts as version 0 and revision 0.
Json Compare(const std::string& key, const char* result, const char* target, const char* field, const QJsonValue& value,
             const std::string& rangeEnd = {}) {
  Json compare{{"key", B64(key)}, {"result", result}, {"target", target}, {field, value}};
  if (!rangeEnd.empty()) compare["range_end"] = B64(rangeEnd);
  return compare;
}

}  // namespace

// The path config, a/b gives "/config/a%2Fb". The empty path gives an empty key, which KeyRange
// takes as the whole tree.
std::string EtcdCloudDatabase::KeyOf(const CloudPath& path) {
  std::string key;
  for (const std::string& name : path) key += "/" + Escaped(name);
  return key;
}

EtcdCloudDatabase::EtcdCloudDatabase(EtcdSettings settings, MainThreadQueue& mainThread)
    : worker_(std::make_shared<Worker>(std::move(settings))), mainThread_(mainThread) {}

EtcdCloudDatabase::~EtcdCloudDatabase() = default;

// A path with an empty name is answered at once, inside the call; other answers come later through
// the queue. The queue is held by address, so it has to outlive the database.
void EtcdCloudDatabase::Read(const CloudPath& path, ReadDone done) {
  if (!CloudTree::ValidPath(path)) return done(DataTransactionResult::FAILED, {});
  worker_->Run([worker = worker_.get(), path, done, queue = &mainThread_] {
    ReadNode(*worker, path, [done, queue](bool ok, AnyValue value, int64_t) {
      queue->Post([done, ok, value = std::move(value)] {
        done(ok ? DataTransactionResult::SUCCESS : DataTransactionResult::FAILED, value);
      });
    });
  });
}

namespace {

// One try of a transaction: look at the keys that the writes replace, then write them in one
// request guarded against any change since the look; a guard that fails means try again.
struct CommitTry : std::enable_shared_from_this<CommitTry> {
  EtcdCloudDatabase::Worker* worker = nullptr;
  CloudTransaction transaction;
  std::function<void(CommitOutcome)> finish;
  // Started once in Commit, so it measures all tries together and not each one.
  QElapsedTimer clock;
  double timeoutSeconds = 10;

  // Asks for the keys of all writes in one transaction, so that they belong to one revision. The
  // old values are not needed and not fetched. Answer i belongs to write i, which Write relies on.
  void Start() {
    Json look;
    QJsonArray ranges;
    for (const auto& write : transaction.writes)
      ranges.append(Json{{"request_range", KeyRange(write.path).Range(true)}});
    look["success"] = ranges;
    auto self = shared_from_this();
    worker->Call(QStringLiteral("/v3/kv/txn"), look, [self](bool ok, const Json& body) {
      if (!ok) return self->finish({CommitOutcome::Failed, 0});
      self->Write(body);
    });
  }

  void Write(const Json& looked) {
    const int64_t revision = Number(looked["header"].toObject()["revision"]);
    const QJsonArray answers = looked["responses"].toArray();
    QJsonArray compares;
    QJsonArray success;
    QJsonArray failure;
    for (const auto& condition : transaction.conditions) {
      const KeyRange range(condition.path);
      const AnyValue kept = CloudTree::Kept(condition.equals);
      if (kept.IsNull()) {
        // Version 0 means that the key does not exist. The root has no key of its own, so there
        // only the range below is checked.
        if (!range.own.empty()) compares.append(Compare(range.own, "EQUAL", "VERSION", "version", "0"));
      } else if (std::holds_alternative<AnyDict>(kept)) {
        return finish({CommitOutcome::Failed, 0});  // only single values are compared
      } else {
        compares.append(Compare(range.own, "EQUAL", "VALUE", "value", B64(CloudJson::Write(kept))));
      }
      // No key may lie below the node either, whether it should be absent or hold a single value.
      // This range starts at the slash, so a sibling such as "/a-x" is not in it.
      compares.append(Compare(range.own + "/", "EQUAL", "VERSION", "version", "0", range.end));
      // Runs only when a guard fails and reads the condition's node in the same step, so Judge
      // sees the state that made it fail. The answers keep the order of the conditions.
      failure.append(Json{{"request_range", range.Range(false)}});
    }
    for (size_t i = 0; i < transaction.writes.size(); ++i) {
      const auto& write = transaction.writes[i];
      const KeyRange range(write.path);
      // Holds while nothing in the range has changed since the look: with revision 41, a key last
      // changed at 41 passes, as 41 is less than 42, and one changed at 42 fails. Without it, a
      // key added after the look would escape the deletes below. An empty range passes.
      compares.append(Compare(range.first, "LESS", "MOD", "mod_revision", QString::number(revision + 1), range.end));
      std::vector<std::pair<CloudPath, std::string>> leaves;
      CloudPath at;
      Leaves(CloudTree::Kept(write.value), at, leaves);
      // A key cannot be both deleted and put in one request, so keys that get a new value are left
      // out of the deletes. Replacing {"b": 1, "c": 2} at a by {"b": 3} deletes "/a/c" and puts
      // "/a/b".
      std::set<std::string> put;
      for (const auto& [below, text] : leaves) {
        CloudPath full = write.path;
        full.insert(full.end(), below.begin(), below.end());
        put.insert(EtcdCloudDatabase::KeyOf(full));
      }
      // Single deletes only: the server refuses a put inside a range deleted in one request.
      const QJsonArray kvs =
          answers[static_cast<qsizetype>(i)].toObject()["response_range"].toObject()["kvs"].toArray();
      for (const QJsonValue& entry : kvs) {
        const std::string key = FromB64(entry.toObject()["key"]);
        if (range.Holds(key) && !put.contains(key))
          success.append(Json{{"request_delete_range", Json{{"key", B64(key)}}}});
      }
      for (const auto& [below, text] : leaves) {
        CloudPath full = write.path;
        full.insert(full.end(), below.begin(), below.end());
        success.append(Json{{"request_put", Json{{"key", B64(EtcdCloudDatabase::KeyOf(full))}, {"value", B64(text)}}}});
      }
    }
    const Json request{{"compare", compares}, {"success", success}, {"failure", failure}};
    auto self = shared_from_this();
    worker->Call(QStringLiteral("/v3/kv/txn"), request, [self](bool ok, const Json& body) {
      if (!ok) return self->finish({CommitOutcome::Failed, 0});
      if (body["succeeded"].toBool()) return self->finish({CommitOutcome::Committed, 0});
      self->Judge(body["responses"].toArray());
    });
  }

  // Which condition failed; when none did, another writer came between: try again.
  void Judge(const QJsonArray& answers) {
    for (size_t i = 0; i < transaction.conditions.size(); ++i) {
      const auto& condition = transaction.conditions[i];
      const QJsonArray kvs =
          answers[static_cast<qsizetype>(i)].toObject()["response_range"].toObject()["kvs"].toArray();
      const AnyValue now = Assemble(KeyRange(condition.path), kvs);
      if (!(now == CloudTree::Shown(CloudTree::Kept(condition.equals))))
        return finish({CommitOutcome::ConditionFailed, i});
    }
    // All conditions hold, so something in a write's range changed after the look. A new look
    // brings a new revision, until the time is used up.
    if (clock.elapsed() > timeoutSeconds * 1000) return finish({CommitOutcome::Failed, 0});
    Start();
  }
};

// Adds to the number at one key: reads it with its revision, then puts the sum only if that
// revision still stands, or else reads again. So two adders at the same time both count: from
// 5002, adding 10 and 5 ends at 5017 in either order.
struct AddTry : std::enable_shared_from_this<AddTry> {
  EtcdCloudDatabase::Worker* worker = nullptr;
  std::string key;
  int64_t amount = 0;
  std::function<void(DataTransactionResult)> finish;
  QElapsedTimer clock;
  double timeoutSeconds = 10;

  void Start() {
    auto self = shared_from_this();
    worker->Call(QStringLiteral("/v3/kv/range"), Json{{"key", B64(key)}}, [self](bool ok, const Json& body) {
      if (!ok) return self->finish(DataTransactionResult::FAILED);
      const QJsonArray kvs = body["kvs"].toArray();
      // A missing node, or a value that is not a whole number, ends as a success with nothing
      // changed.
      if (kvs.isEmpty()) return self->finish(DataTransactionResult::SUCCESS);
      const Json kv = kvs[0].toObject();
      const std::optional<AnyValue> value = CloudJson::Read(FromB64(kv["value"]));
      const int64_t* number = value ? std::get_if<int64_t>(&*value) : nullptr;
      if (number == nullptr) return self->finish(DataTransactionResult::SUCCESS);
      const int64_t sum = static_cast<int64_t>(static_cast<uint64_t>(*number) + static_cast<uint64_t>(self->amount));
      self->Put(sum, kv["mod_revision"].toString());
    });
  }

  void Put(int64_t sum, const QString& seenRevision) {
    const Json request{
        {"compare", QJsonArray{Compare(key, "EQUAL", "MOD", "mod_revision", seenRevision)}},
        {"success", QJsonArray{Json{{"request_put", Json{{"key", B64(key)}, {"value", B64(std::to_string(sum))}}}}}}};
    auto self = shared_from_this();
    worker->Call(QStringLiteral("/v3/kv/txn"), request, [self](bool ok, const Json& body) {
      if (!ok) return self->finish(DataTransactionResult::FAILED);
      if (body["succeeded"].toBool()) return self->finish(DataTransactionResult::SUCCESS);
      if (self->clock.elapsed() > self->timeoutSeconds * 1000) return self->finish(DataTransactionResult::FAILED);
      self->Start();
    });
  }
};

}  // namespace

void EtcdCloudDatabase::Commit(CloudTransaction transaction, CommitDone done) {
  for (const auto& condition : transaction.conditions) {
    if (!CloudTree::ValidPath(condition.path)) return done({CommitOutcome::Failed, 0});
  }
  for (const auto& write : transaction.writes) {
    if (!CloudTree::ValidPath(write.path)) return done({CommitOutcome::Failed, 0});
  }
  auto attempt = std::make_shared<CommitTry>();
  attempt->worker = worker_.get();
  attempt->transaction = std::move(transaction);
  attempt->timeoutSeconds = worker_->Settings().timeoutSeconds;
  attempt->finish = [queue = &mainThread_, done](CommitOutcome outcome) {
    queue->Post([done, outcome] {
      if (done) done(outcome);
    });
  };
  worker_->Run([attempt] {
    attempt->clock.start();
    attempt->Start();
  });
}

void EtcdCloudDatabase::Add(const CloudPath& path, int64_t amount, WriteDone done) {
  if (!CloudTree::ValidPath(path)) {
    if (done) done(DataTransactionResult::FAILED);
    return;
  }
  auto attempt = std::make_shared<AddTry>();
  attempt->worker = worker_.get();
  // One key and not a range, so nodes below this one are neither read nor changed.
  attempt->key = KeyOf(path);
  attempt->amount = amount;
  attempt->timeoutSeconds = worker_->Settings().timeoutSeconds;
  attempt->finish = [queue = &mainThread_, done](DataTransactionResult result) {
    queue->Post([done, result] {
      if (done) done(result);
    });
  };
  worker_->Run([attempt] {
    attempt->clock.start();
    attempt->Start();
  });
}

namespace {

// Reads the node, reports it when it differs from the last report, and watches its range from
// the revision read; when the stream ends it starts over after a pause.
struct Watch : std::enable_shared_from_this<Watch> {
  EtcdCloudDatabase::Worker* worker = nullptr;
  MainThreadQueue* queue = nullptr;
  CloudPath path;
  // Cleared when the subscription ends and read on both threads, hence atomic and shared. The
  // other fields that change while watching are used on the network thread alone.
  std::shared_ptr<std::atomic<bool>> alive;
  std::function<void(const AnyValue&)> changed;  // runs on the main thread
  // Empty until the first report, so the first value is reported even when it is null.
  std::optional<AnyValue> last;
  QNetworkReply* stream = nullptr;
  QByteArray pending;

  void Start() {
    if (!*alive) return;
    auto self = shared_from_this();
    ReadNode(*worker, path, [self](bool ok, AnyValue value, int64_t revision) {
      if (!*self->alive) return;
      if (!ok) return self->Later();
      self->Report(std::move(value));
      // The read already holds the changes up to its revision, so watching from the next one
      // leaves no gap.
      self->Listen(revision + 1);
    });
  }

  void Report(AnyValue value) {
    if (last && *last == value) return;
    last = value;
    queue->Post([alive = alive, changed = changed, value = std::move(value)] {
      // Checked again on the main thread, as the subscription may have ended while the report
      // waited in the queue.
      if (*alive) changed(value);
    });
  }

  // A failed read in Start, a failed sign-in and a stream that ended all lead here. The pause
  // keeps an unreachable server from being asked without rest.
  void Later() {
    if (!*alive || worker->Stopping()) return;
    auto self = shared_from_this();
    QTimer::singleShot(static_cast<int>(worker->Settings().reconnectSeconds * 1000), &worker->Context(),
                       [self] { self->Start(); });
  }

  void Listen(int64_t fromRevision) {
    auto self = shared_from_this();
    // Stream does not renew a token. If an expired one ends the stream, the read in Start goes
    // through Call, which signs in again.
    worker->EnsureSignedIn([self, fromRevision](bool ok) {
      if (!ok || !*self->alive) return self->Later();
      const KeyRange range(self->path);
      Json create = range.Range(false);
      create["start_revision"] = QString::number(fromRevision);
      self->stream = self->worker->Stream(Json{{"create_request", create}});
      self->pending.clear();
      QNetworkReply* reply = self->stream;
      QObject::connect(reply, &QNetworkReply::readyRead, &self->worker->Context(), [self, reply] {
        self->pending += reply->readAll();
        bool anyEvent = false;
        qsizetype end = 0;
        // The gateway sends one JSON object per line, but the bytes arrive in portions of any
        // size. A line whose end has not come yet stays in pending for the next call.
        while ((end = self->pending.indexOf('\n')) >= 0) {
          const Json line = QJsonDocument::fromJson(self->pending.left(end)).object();
          self->pending.remove(0, end + 1);
          if (!line["result"].toObject()["events"].toArray().isEmpty()) anyEvent = true;
        }
        if (anyEvent && *self->alive) {
          // Events serve only as a signal, and the node is read anew as a whole. A change to a
          // sibling in the range causes a read too, but Report drops a value equal to the last
          // one.
          ReadNode(*self->worker, self->path, [self](bool readOk, AnyValue value, int64_t) {
            if (readOk && *self->alive) self->Report(std::move(value));
          });
        }
      });
      QObject::connect(reply, &QNetworkReply::finished, &self->worker->Context(), [self, reply] {
        reply->deleteLater();
        if (self->stream == reply) self->stream = nullptr;
        self->Later();
      });
    });
  }

  // Must run on the network thread, which owns the stream. Aborting makes the reply finish; its
  // handler then cleans up, and Later does not start again because alive is false.
  void Stop() {
    *alive = false;
    if (stream != nullptr) stream->abort();
  }
};

// Ends the watch when it is destroyed. The worker is held weakly, so a subscription may outlive
// the database; the thread is gone by then and there is nothing left to stop.
class EtcdSubscription final : public CloudSubscription {
 public:
  EtcdSubscription(std::weak_ptr<EtcdCloudDatabase::Worker> worker, std::shared_ptr<Watch> watch)
      : worker_(std::move(worker)), watch_(std::move(watch)) {}
  ~EtcdSubscription() override {
    *watch_->alive = false;  // no report reaches the main thread from now on
    if (auto worker = worker_.lock()) worker->Run([watch = watch_] { watch->Stop(); });
  }

 private:
  std::weak_ptr<EtcdCloudDatabase::Worker> worker_;
  std::shared_ptr<Watch> watch_;
};

}  // namespace

std::unique_ptr<CloudSubscription> EtcdCloudDatabase::Subscribe(const CloudPath& path, Changed changed) {
  auto watch = std::make_shared<Watch>();
  watch->worker = worker_.get();
  watch->queue = &mainThread_;
  watch->path = path;
  // For a path with an empty name the watch begins as not alive, so Start returns at once and
  // changed does not run.
  watch->alive = std::make_shared<std::atomic<bool>>(CloudTree::ValidPath(path));
  watch->changed = std::move(changed);
  worker_->Run([watch] { watch->Start(); });
  return std::make_unique<EtcdSubscription>(worker_, watch);
}

}  // namespace baize

/*
 * Keeps player accounts in the cloud tree: a basic and a security record under each user id, and
 * map entries that lead from a user name, e-mail or nickname to the id owning it. The methods are
 * coroutines that poll for cloud answers and report through the callback with Answer. Changes to
 * mapped texts run through ClaimEntries, which reads the entries, turns what it saw into
 * conditions and commits claims, releases and record writes together. If someone else changed an
 * entry in between, the whole commit fails and nothing is half written. Plain fields go through
 * WriteField, which sets no conditions.
 */
#include "online/local_server.h"

#include <optional>
#include <vector>

#include "engine/world.h"
#include "online/cloud_read.h"
#include "online/password_hash.h"
#include "online/path_segment.h"
#include "online/server_data_key.h"
#include "shell/app_clock.h"

namespace baize {

namespace {

using K = ServerDataKey;
using Callback = LocalServer::Callback;

// A creation whose count moved on meanwhile starts again, a few times at most.
constexpr int kCreateAttempts = 5;

// Filled by Awake and read by Instance, one slot for each world.
struct ServiceSlot {
  engine::Ref<LocalServer> instance;
};

// An empty callback is allowed and simply drops the result. Failures carry the default text as
// data, so callers must look at the code first.
void Answer(const Callback& callback, ErrorCode code, AnyValue data = "No data") {
  if (!callback) return;
  RequestResult result;
  result.errorCode = code;
  result.data = std::move(data);
  callback(std::move(result));
}

// Ids come from the count, never from a person; anything else names no account.
bool ValidUserId(const std::string& id) {
  // The id becomes a name in a cloud path, so its form is strict: "UID-" alone (4 characters) is
  // refused, 24 characters leave room for 20 digits, and "UID-7/x" fails on the slash.
  if (!id.starts_with("UID-") || id.size() == 4 || id.size() > 24) return false;
  return id.find_first_not_of("0123456789", 4) == std::string::npos;
}

CloudPath Record(const std::string& id, const char* record) { return {K::User, K::Info, id, record}; }
// Claims, releases and lookups all build their key here, so they agree on how a text is encoded.
// Changing the encoding would cut off the entries already stored.
CloudPath MapEntry(const char* kind, const std::string& text) {
  return {K::User, K::Mapper, kind, PathSegment::Encode(text)};
}

// A field as a record holds it; a number or flag where text belongs still reads as its text.
std::string TextOf(const AnyValue& value) { return Utility::TextForm(value).value_or(std::string()); }

struct ReadOutcome {
  bool ok = false;  // answered, found or not
  AnyValue value;
};

// Folds a time-out and a failed read into ok = false. A node that does not exist is still ok, with
// a null value.
engine::Routine ReadNode(CloudPath path, std::shared_ptr<ReadOutcome> out) {
  CloudRead read(std::move(path));
  co_await read.Wait(LocalServer::kPollSeconds, NetworkSetting::TimeOutRequest);
  out->ok = read.Succeeded();
  out->value = read.Value();
}

// While finished is false the outcome means nothing: no answer came in time, and the commit may
// still have been applied.
struct CommitState {
  bool finished = false;
  CommitOutcome outcome;
};

// The cloud callback writes into its own shared state rather than into out. An answer that comes
// after the time-out therefore still has somewhere to land, but no longer changes what the caller
// has seen.
engine::Routine CommitNow(CloudTransaction transaction, std::shared_ptr<CommitState> out) {
  auto answer = std::make_shared<CommitState>();
  CloudDataConnector::Commit(std::move(transaction), [answer](CommitOutcome outcome) {
    answer->outcome = outcome;
    answer->finished = true;
  });
  auto timedOut = std::make_shared<bool>(false);
  co_await WaitForCloud([answer] { return answer->finished; }, LocalServer::kPollSeconds,
                        NetworkSetting::TimeOutRequest, timedOut);
  *out = *answer;
}

// One account record as a model; the code says whether there was one.
engine::Routine ReadRecord(std::string uid, const char* record, std::shared_ptr<UserDataModel> model,
                           std::shared_ptr<ErrorCode> code) {
  // A malformed id is answered as an unknown user, without a request to the cloud.
  if (!ValidUserId(uid)) {
    *code = ErrorCode::UserNotExist;
    co_return;
  }
  auto read = std::make_shared<ReadOutcome>();
  co_await ReadNode(Record(uid, record), read);
  if (!read->ok) {
    *code = ErrorCode::NotConnected;
    co_return;
  }
  const auto* fields = std::get_if<AnyDict>(&read->value);
  // A value that is not a dictionary counts as no account, just like a missing record.
  if (read->value.IsNull() || fields == nullptr) {
    *code = ErrorCode::UserNotExist;
    co_return;
  }
  // A missing field reads as a null value and does not make the whole record fail.
  auto field = [fields](const char* name) {
    const AnyValue* value = fields->Find(name);
    return value ? *value : AnyValue();
  };
  // Only the fields of the record asked for are set, so two calls can fill one model, as
  // ChangeUserData does. On failure the model is left as it was.
  if (std::string_view(record) == K::Basic) {
    model->nickName = TextOf(field(K::NickName));
    model->photoID = TextOf(field(K::PhotoID));
    model->money = Utility::ParseLong(field(K::Money));
    model->highestMoney = Utility::ParseLong(field(K::HighestMoney));
    model->lastSeen = Utility::ParseLong(field(K::LastSeen));
    model->joinDate = Utility::ParseLong(field(K::JoinDate));
  } else {
    model->email = TextOf(field(K::Email));
    // This is the stored hash, not the password; SetPassword hands it to PasswordHash::Verify.
    model->password = TextOf(field(K::PassWord));
    model->userName = TextOf(field(K::UserName));
  }
  *code = ErrorCode::Success;
}

// A map entry that moves: from the old text (released only while it names this user) to the new
// (claimed only while it is free or already this user's).
struct MapChange {
  // The name of the map, which for nickname and e-mail is also the name of the record's field;
  // MoveMappedField relies on that.
  const char* kind;
  // Without an old text nothing is released, as when an account is created.
  std::optional<std::string> oldText;
  std::optional<std::string> newText;
  // The answer when the new text belongs to somebody else, whether the read shows it or the commit
  // does.
  ErrorCode taken;
};

// Any kind other than user name and e-mail is taken for the nickname.
ErrorCode TakenCode(const char* kind) {
  if (std::string_view(kind) == K::UserName) return ErrorCode::DuplicateUserName;
  if (std::string_view(kind) == K::Email) return ErrorCode::DuplicateEmail;
  return ErrorCode::DuplicateNickName;
}

// Starts as NotConnected, so ClaimEntries can simply return when a read or the commit gets no
// usable answer.
struct MapOutcome {
  ErrorCode code = ErrorCode::NotConnected;
  bool retry = false;  // a condition of the base transaction did not hold
};

// Claims and releases map entries together with the base transaction, all in one commit.
engine::Routine ClaimEntries(std::string userID, std::vector<MapChange> changes, CloudTransaction base,
                             std::shared_ptr<MapOutcome> out) {
  CloudTransaction transaction = base;
  // Runs parallel to transaction.conditions: codes[i] is the answer if condition i fails, so
  // whoever adds a condition must add a code. The base's own conditions come first, which is how a
  // failed one is recognised below.
  std::vector<ErrorCode> codes(base.conditions.size(), ErrorCode::NotConnected);
  for (const MapChange& change : changes) {
    // An unchanged text must be skipped: the claim would find the entry already owned and write
    // nothing, and the release would then delete the entry that the user still needs.
    if (change.oldText && change.newText && *change.oldText == *change.newText) continue;
    if (change.newText) {
      const CloudPath entry = MapEntry(change.kind, *change.newText);
      auto read = std::make_shared<ReadOutcome>();
      co_await ReadNode(entry, read);
      if (!read->ok) co_return;
      // Taken by another user: the change ends here, before anything is committed.
      if (!read->value.IsNull() && !(read->value == AnyValue(userID))) {
        out->code = change.taken;
        co_return;
      }
      if (read->value.IsNull()) {
        // An empty value as a condition means that the entry must still be absent at commit time.
        // This closes the gap between the read and the commit, in which another player could claim
        // the same text.
        transaction.conditions.push_back({entry, {}});
        codes.push_back(change.taken);
        transaction.writes.push_back({entry, userID});
      }
    }
    if (change.oldText) {
      const CloudPath entry = MapEntry(change.kind, *change.oldText);
      auto read = std::make_shared<ReadOutcome>();
      co_await ReadNode(entry, read);
      if (!read->ok) co_return;
      // An old text that is free or names another user is left alone, and the rest of the change
      // still goes ahead.
      if (read->value == AnyValue(userID)) {
        transaction.conditions.push_back({entry, userID});
        codes.push_back(ErrorCode::NotConnected);
        // Writing an empty value removes the entry, which frees the text for others.
        transaction.writes.push_back({entry, {}});
      }
    }
  }
  auto commit = std::make_shared<CommitState>();
  co_await CommitNow(std::move(transaction), commit);
  if (!commit->finished || commit->outcome.result == CommitOutcome::Failed) co_return;
  if (commit->outcome.result == CommitOutcome::ConditionFailed) {
    // When an account is created, the base has two conditions, and free e-mail, user name and
    // nickname add numbers 2, 3 and 4. A failure at 3 gives DuplicateUserName and no retry; a
    // failure at 0, the count, asks for a retry.
    const size_t failed = commit->outcome.failedCondition;
    out->retry = failed < base.conditions.size();
    out->code = failed < codes.size() ? codes[failed] : ErrorCode::NotConnected;
    co_return;
  }
  out->code = ErrorCode::Success;
}

// Takes the finished hash; callers must never pass the plain password here.
AnyDict SecurityRecord(const std::string& userName, const std::string& hash, const std::string& email) {
  AnyDict security;
  security.Set(K::UserName, userName);
  security.Set(K::PassWord, hash);
  security.Set(K::Email, email);
  return security;
}

AnyDict BasicRecord(const std::string& nickName, int64_t money, int64_t highestMoney, int64_t joinDate,
                    const std::string& photoID) {
  AnyDict basic;
  basic.Set(K::NickName, nickName);
  basic.Set(K::Money, money);
  basic.Set(K::HighestMoney, highestMoney);
  // A new account was last seen when it joined.
  basic.Set(K::LastSeen, joinDate);
  basic.Set(K::JoinDate, joinDate);
  basic.Set(K::PhotoID, photoID);
  return basic;
}

MapChange Moved(const char* kind, std::optional<std::string> oldText, std::optional<std::string> newText) {
  return {kind, std::move(oldText), std::move(newText), TakenCode(kind)};
}

// Writes one field without a condition, so the last writer wins and the record's other fields stay
// as they are.
engine::Routine WriteField(std::string userID, const char* record, std::string dataName, AnyValue value,
                           Callback callback) {
  if (!ValidUserId(userID) || dataName.empty()) {
    Answer(callback, ErrorCode::UserNotExist);
    co_return;
  }
  CloudTransaction transaction;
  CloudPath path = Record(userID, record);
  path.push_back(std::move(dataName));
  transaction.writes.push_back({path, std::move(value)});
  auto commit = std::make_shared<CommitState>();
  co_await CommitNow(std::move(transaction), commit);
  const bool committed = commit->finished && commit->outcome.result == CommitOutcome::Committed;
  Answer(callback, committed ? ErrorCode::Success : ErrorCode::NotConnected,
         committed ? AnyValue(userID) : AnyValue("No data"));
}

// A field that a map also holds (nickname, e-mail): the field and both map entries in one commit.
engine::Routine MoveMappedField(std::string userID, const char* record, const char* field, std::string newText,
                                std::string oldText, Callback callback) {
  // Read to make sure that the account exists, since the write below has no condition of its own
  // and would otherwise start a partial record.
  auto current = std::make_shared<UserDataModel>();
  auto code = std::make_shared<ErrorCode>(ErrorCode::NotConnected);
  co_await ReadRecord(userID, record, current, code);
  if (*code != ErrorCode::Success) co_return Answer(callback, *code);
  CloudTransaction base;
  CloudPath path = Record(userID, record);
  path.push_back(field);
  // Copied here because the same text is moved into the map change below.
  base.writes.push_back({path, newText});
  auto maps = std::make_shared<MapOutcome>();
  co_await ClaimEntries(userID, {Moved(field, std::move(oldText), std::move(newText))}, std::move(base), maps);
  Answer(callback, maps->code, maps->code == ErrorCode::Success ? AnyValue(userID) : AnyValue("No data"));
}

}  // namespace

// Null when there is no current world, or before Awake has run in it.
LocalServer* LocalServer::Instance() {
  if (!engine::World::HasCurrent()) return nullptr;
  return engine::World::Current().Singleton<ServiceSlot>().instance.get();
}

void LocalServer::Awake() { GetWorld().Singleton<ServiceSlot>().instance = engine::MakeRef(*this); }

// Records hold money as whole numbers, so the amount is rounded to no decimals before it is
// converted.
int64_t LocalServer::WholeChips(const Money& money) { return money.Round(0).ToInt64(); }

// Reports the first problem in the order user name, e-mail, nickname. It reserves nothing: a text
// that is free here can be taken a moment later, which is why creation checks again inside its
// commit.
engine::Routine LocalServer::CheckUserValid(std::string userName, std::string email, std::string nickName,
                                            Callback callback) {
  // Points into the coroutine's own copies of the arguments, which live on across each co_await.
  const std::pair<const char*, const std::string*> entries[] = {
      {K::UserName, &userName}, {K::Email, &email}, {K::NickName, &nickName}};
  for (const auto& [kind, text] : entries) {
    // Uses CloudRead directly because ReadNode would not tell a time-out from a lost connection.
    CloudRead read(MapEntry(kind, *text));
    co_await read.Wait(kPollSeconds, NetworkSetting::TimeOutRequest);
    if (read.TimedOut()) co_return Answer(callback, ErrorCode::TimeOut);
    if (!read.Succeeded()) co_return Answer(callback, ErrorCode::NotConnected);
    if (read.HasValue()) co_return Answer(callback, TakenCode(kind));
  }
  Answer(callback, ErrorCode::Success);
}

engine::Routine LocalServer::CreateUserWithUserNamePassword(std::string userName, std::string password,
                                                            std::string email, std::string nickName, Money money,
                                                            int64_t joinDate, std::string photoID, Money highestMoney,
                                                            Callback callback) {
  // Hashed once before the loop, as the hash does not depend on the id and every attempt can reuse
  // it.
  auto hash = PasswordHash::Hash(std::move(password));
  co_await PasswordHash::Wait(hash);
  if (!hash->ok) co_return Answer(callback, ErrorCode::NotConnected);
  const AnyDict security = SecurityRecord(userName, hash->result, email);
  const AnyDict basic = BasicRecord(nickName, WholeChips(money), WholeChips(highestMoney), joinDate, photoID);

  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    auto count = std::make_shared<ReadOutcome>();
    co_await ReadNode({K::User, K::Count}, count);
    if (!count->ok) co_return Answer(callback, ErrorCode::NotConnected);
    const int64_t made = Utility::ParseLong(count->value);
    // With a count of 7 the new number is 7 + kFirstUserNumber, and the commit raises the count to
    // 8.
    const std::string id = "UID-" + std::to_string(made + kFirstUserNumber);
    CloudTransaction base;
    // The condition holds the value exactly as read, not the parsed number, so a count that does
    // not exist yet is expected to be still absent. Of two creations that read the same count,
    // only one can commit.
    base.conditions.push_back({{K::User, K::Count}, count->value});
    // The id must be unused as well, so an existing account is never overwritten.
    base.conditions.push_back({{K::User, K::Info, id}, {}});
    base.writes.push_back({{K::User, K::Count}, made + 1});
    base.writes.push_back({Record(id, K::Security), security});
    base.writes.push_back({Record(id, K::Basic), basic});
    auto maps = std::make_shared<MapOutcome>();
    co_await ClaimEntries(
        id, {Moved(K::Email, {}, email), Moved(K::UserName, {}, userName), Moved(K::NickName, {}, nickName)},
        std::move(base), maps);
    // Only a failed base condition is worth another round, with a fresh count and id. A taken name
    // would stay taken, and a commit without an answer may already have gone through.
    if (maps->retry) continue;
    if (maps->code == ErrorCode::Success) co_return Answer(callback, ErrorCode::Success, id);
    co_return Answer(callback, maps->code);
  }
  // Every attempt lost to another change of the count or to an id in use.
  Answer(callback, ErrorCode::NotConnected);
}

engine::Routine LocalServer::CreateGuestUser(int64_t money, Callback callback) {
  auto count = std::make_shared<ReadOutcome>();
  co_await ReadNode({K::User, K::Count}, count);
  if (!count->ok) co_return Answer(callback, ErrorCode::NotConnected);
  // This number only makes the guest's names differ; the creation below reads the count again to
  // choose the id.
  const std::string number = std::to_string(Utility::ParseLong(count->value) + kFirstGuestNumber);
  // The random password is stored only as a hash, and the callback receives the new id, not the
  // password.
  co_await CreateUserWithUserNamePassword("UserName-Guest-" + number, PasswordHash::RandomPassword(),
                                          "Email-Guest-" + number, "NickName-Guest-" + number, Money(money),
                                          Utility::VietnamNowTicks(), "1", Money(money), std::move(callback));
}

engine::Routine LocalServer::ChangeUserData(std::string userID, std::string userName, std::string password,
                                            std::string email, std::string nickName, int64_t money, int64_t joinDate,
                                            std::string photoID, int64_t highestMoney, Callback callback) {
  auto current = std::make_shared<UserDataModel>();
  auto code = std::make_shared<ErrorCode>(ErrorCode::NotConnected);
  // Both records are read into one model because the old e-mail and user name are in the security
  // record and the old nickname in the basic one. They tell ClaimEntries which entries to release.
  co_await ReadRecord(userID, K::Basic, current, code);
  if (*code == ErrorCode::Success) co_await ReadRecord(userID, K::Security, current, code);
  if (*code != ErrorCode::Success) co_return Answer(callback, *code);

  // Hashing waits until the account is known to exist.
  auto hash = PasswordHash::Hash(std::move(password));
  co_await PasswordHash::Wait(hash);
  if (!hash->ok) co_return Answer(callback, ErrorCode::NotConnected);
  CloudTransaction base;
  base.writes.push_back({Record(userID, K::Security), SecurityRecord(userName, hash->result, email)});
  base.writes.push_back({Record(userID, K::Basic), BasicRecord(nickName, money, highestMoney, joinDate, photoID)});
  auto maps = std::make_shared<MapOutcome>();
  // Both records and the moved entries stand or fall together; if one new text is taken, the old
  // account data stays whole.
  co_await ClaimEntries(userID,
                        {Moved(K::Email, current->email, email), Moved(K::UserName, current->userName, userName),
                         Moved(K::NickName, current->nickName, nickName)},
                        std::move(base), maps);
  Answer(callback, maps->code, maps->code == ErrorCode::Success ? AnyValue(userID) : AnyValue("No data"));
}

engine::Routine LocalServer::GetBasicInfo(std::string uid, std::shared_ptr<UserDataModel> input, Callback callback) {
  // Without a model the call still works as a check that the account exists.
  if (!input) input = std::make_shared<UserDataModel>();
  auto code = std::make_shared<ErrorCode>(ErrorCode::NotConnected);
  co_await ReadRecord(uid, K::Basic, input, code);
  // The model travels as the user id it belongs to; the caller keeps the filled model itself.
  Answer(callback, *code, *code == ErrorCode::Success ? AnyValue(uid) : AnyValue("No data"));
}

// Fills e-mail, user name and password hash, and leaves the basic fields of the given model
// untouched.
engine::Routine LocalServer::GetSecurityInfo(std::string uid, std::shared_ptr<UserDataModel> input, Callback callback) {
  if (!input) input = std::make_shared<UserDataModel>();
  auto code = std::make_shared<ErrorCode>(ErrorCode::NotConnected);
  co_await ReadRecord(uid, K::Security, input, code);
  Answer(callback, *code, *code == ErrorCode::Success ? AnyValue(uid) : AnyValue("No data"));
}

// Touches the record alone. A nickname also has a map entry, so it has to go through SetNickName.
engine::Routine LocalServer::SetBasicData(std::string userID, AnyValue value, std::string dataName, Callback callback) {
  co_await WriteField(std::move(userID), K::Basic, std::move(dataName), std::move(value), std::move(callback));
}

engine::Routine LocalServer::SetSecurityData(std::string userID, AnyValue value, std::string dataName,
                                             Callback callback) {
  // The password arrives in plain text and is hashed here, so callers must not hash it first. An
  // e-mail or user name set this way leaves its map entry unchanged.
  if (dataName == K::PassWord) {
    auto hash = PasswordHash::Hash(TextOf(value));
    co_await PasswordHash::Wait(hash);
    if (!hash->ok) co_return Answer(callback, ErrorCode::NotConnected);
    value = hash->result;
  }
  co_await WriteField(std::move(userID), K::Security, std::move(dataName), std::move(value), std::move(callback));
}

engine::Routine LocalServer::SetPhotoID(std::string userID, std::string photoID, Callback callback) {
  co_await SetBasicData(std::move(userID), std::move(photoID), K::PhotoID, std::move(callback));
}

// Sets the balance to the given amount rather than adding to it, and leaves the highest money as
// it is.
engine::Routine LocalServer::SetMoney(std::string userID, int64_t money, Callback callback) {
  co_await SetBasicData(std::move(userID), money, K::Money, std::move(callback));
}

engine::Routine LocalServer::SetLastSeen(std::string userID, int64_t ticks, Callback callback) {
  co_await SetBasicData(std::move(userID), ticks, K::LastSeen, std::move(callback));
}

engine::Routine LocalServer::SetNickName(std::string userID, std::string newNickName, std::string oldNickName,
                                         Callback callback) {
  co_await MoveMappedField(std::move(userID), K::Basic, K::NickName, std::move(newNickName), std::move(oldNickName),
                           std::move(callback));
}

// The old password is checked against the stored hash before anything is written; a mismatch
// answers NotFound. The new one goes on in plain text, since SetSecurityData does the hashing.
engine::Routine LocalServer::SetPassword(std::string userID, std::string newPassword, std::string oldPassword,
                                         Callback callback) {
  auto current = std::make_shared<UserDataModel>();
  auto code = std::make_shared<ErrorCode>(ErrorCode::NotConnected);
  co_await ReadRecord(userID, K::Security, current, code);
  if (*code != ErrorCode::Success) co_return Answer(callback, *code);
  auto check = PasswordHash::Verify(current->password, std::move(oldPassword));
  co_await PasswordHash::Wait(check);
  if (!check->ok) co_return Answer(callback, ErrorCode::NotFound);
  co_await SetSecurityData(std::move(userID), std::move(newPassword), K::PassWord, std::move(callback));
}

// Works like SetNickName, except that the e-mail is kept in the security record.
engine::Routine LocalServer::SetEmail(std::string userID, std::string newMail, std::string oldMail, Callback callback) {
  co_await MoveMappedField(std::move(userID), K::Security, K::Email, std::move(newMail), std::move(oldMail),
                           std::move(callback));
}

}  // namespace baize

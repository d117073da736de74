/*
 * Turns cloud reads that answer through callbacks into numbered requests that a routine can poll.
 * A request draws an id and passes the connector a callback that files the outcome under it;
 * IsFinish lets waiting callbacks run and looks for that outcome, and a typed getter then takes
 * the value out and converts it. Ask IsFailed before the getter, because a getter that deletes
 * also removes the record of the failure. Writes, deletions and subscriptions go straight to the
 * connector and use no id.
 */
#include "online/server_data_manager.h"

#include <unordered_map>

#include "engine/world.h"

namespace baize {

namespace {

// An id in listDataResult is finished, whatever its outcome; listAchievedData has an entry for
// successful reads only. A successful read of a missing node still has an entry, holding null,
// which is how the getters tell it from a failure.
struct Tables {
  int64_t currentTransactionID = 0;
  std::unordered_map<int64_t, AnyValue> listAchievedData;
  std::unordered_map<int64_t, DataTransactionResult> listDataResult;
  bool isInited = false;
};

Tables& Data() { return engine::World::Current().Singleton<Tables>(); }

// The value entry comes first, so a finished id already holds its value.
void Store(int64_t id, DataTransactionResult result, AnyValue value) {
  Tables& tables = Data();
  if (result == DataTransactionResult::SUCCESS) tables.listAchievedData[id] = std::move(value);
  tables.listDataResult[id] = result;
}

// The value entry, taken out when willDelete; nothing when the read left none (then the result
// entry goes when willDelete).
std::optional<AnyValue> Take(int64_t id, bool willDelete) {
  Tables& tables = Data();
  auto found = tables.listAchievedData.find(id);
  if (found == tables.listAchievedData.end()) {
    // For an id that has not finished this erases nothing, and its answer is still filed when it
    // arrives. Getters are therefore meant to follow IsFinish.
    if (willDelete) tables.listDataResult.erase(id);
    return std::nullopt;
  }
  // Copied rather than moved, since the entry has to stay intact when willDelete is false.
  AnyValue value = found->second;
  if (willDelete) {
    tables.listAchievedData.erase(found);
    tables.listDataResult.erase(id);
  }
  return value;
}

}  // namespace

std::string RequestResult::ConvertErrorCodeToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::UserNotExist: return "This user not exist";
    case ErrorCode::DuplicateNickName: return "This display name is already used. Please use other";
    case ErrorCode::DuplicateEmail: return "This emailis already used. Please use other";
    case ErrorCode::DuplicateUserName: return "This user name is already used. Please use other";
    // Codes without a text of their own end here, Success included, so ask for a text only after a
    // failure.
    default: return "Connection failed, please check your internet connection";
  }
}

void ServerDataManager::Init(bool isTestServer) {
  Tables& tables = Data();
  if (tables.isInited) return;
  CloudDataConnector::Init(isTestServer);
  // Starts from empty tables with the counter at 0. Ids drawn before the first Init lose their
  // entries, and their numbers are handed out again.
  tables = Tables();
  tables.isInited = true;
}

bool ServerDataManager::IsInited() { return Data().isInited; }

int64_t ServerDataManager::GetTransactionID() {
  Tables& tables = Data();
  ++tables.currentTransactionID;
  // Ids run from 1 up to kIdWrap - 1. The next step reaches kIdWrap and gives 0 instead, after
  // which counting goes on with 1.
  if (tables.currentTransactionID >= kIdWrap) tables.currentTransactionID = 0;
  return tables.currentTransactionID;
}

void ServerDataManager::SetTransactionCounter(int64_t value) { Data().currentTransactionID = value; }

int64_t ServerDataManager::RequestGetData(std::vector<std::string> listKey) {
  const int64_t id = GetTransactionID();
  CloudDataConnector::GetData(listKey, [id, listKey](AnyValue value, DataTransactionResult result) {
    // The key list is captured only for this log, one line per segment. The test has to come
    // before the value is moved into Store.
    if (value.IsNull()) {
      engine::Log& log = engine::World::Current().GetLog();
      for (const std::string& segment : listKey) log.Debug(segment);
    }
    Store(id, result, std::move(value));
  });
  return id;
}

int64_t ServerDataManager::KeyExist(std::vector<std::string> listKey) {
  const int64_t id = GetTransactionID();
  // The answer is filed as a bool value, so it is fetched with GetBool under the returned id.
  CloudDataConnector::KeyExist(listKey, [id](bool exists, DataTransactionResult result) { Store(id, result, exists); });
  return id;
}

bool ServerDataManager::IsFinish(int64_t transID) {
  // Draining first lets an answer that is already queued count in this same poll. Callbacks run
  // inside this call, so the tables can change during it.
  CloudDataConnector::MainThread().Drain();
  return Data().listDataResult.contains(transID);
}

bool ServerDataManager::IsFailed(int64_t transID) {
  const Tables& tables = Data();
  auto found = tables.listDataResult.find(transID);
  // Also false for an id that is still pending or whose entries a getter has already removed.
  return found != tables.listDataResult.end() && found->second == DataTransactionResult::FAILED;
}

std::optional<std::string> ServerDataManager::GetString(int64_t transID, bool willDelete) {
  std::optional<AnyValue> value = Take(transID, willDelete);
  if (!value) return std::string();
  if (value->IsNull()) return std::nullopt;
  // A value without a text form gives the empty text too, so an empty result alone does not prove
  // that the read failed.
  return Utility::TextForm(*value).value_or(std::string());
}

AnyValue ServerDataManager::GetObject(int64_t transID, bool willDelete) {
  // A failed read gives an empty text here and a missing node gives null, the two being told apart
  // by type.
  return Take(transID, willDelete).value_or(AnyValue(std::string()));
}

bool ServerDataManager::GetBool(int64_t transID, bool willDelete) {
  // A failed read and a missing node both reach the parser as an empty value; only IsFailed, asked
  // beforehand, separates them. GetLong and GetInt work the same way.
  return Utility::ParseBool(Take(transID, willDelete).value_or(AnyValue()));
}

int64_t ServerDataManager::GetLong(int64_t transID, bool willDelete) {
  return Utility::ParseLong(Take(transID, willDelete).value_or(AnyValue()));
}

int64_t ServerDataManager::GetInt(int64_t transID, bool willDelete) {
  return Utility::ParseInt(Take(transID, willDelete).value_or(AnyValue()));
}

std::optional<AnyList> ServerDataManager::GetList(int64_t transID) {
  std::optional<AnyValue> value = Take(transID, false);
  if (!value || value->IsNull()) return std::nullopt;
  engine::World::Current().GetLog().Debug(std::holds_alternative<AnyList>(*value) ? "list" : "not a list");
  if (const auto* list = std::get_if<AnyList>(&*value)) return *list;
  // A node that holds something other than a list reads as an empty list; only a missing node or a
  // failed read gives none.
  return AnyList();
}

std::optional<AnyDict> ServerDataManager::GetDictionary(int64_t transID, bool willDelete) {
  std::optional<AnyValue> value = Take(transID, willDelete);
  if (!value) return AnyDict();
  if (value->IsNull()) return std::nullopt;
  if (const auto* dict = std::get_if<AnyDict>(&*value)) return *dict;
  return AnyDict();
}

engine::Routine ServerDataManager::RequestGet(std::shared_ptr<std::vector<AnyValue>> result, ValueType type,
                                              std::vector<std::string> listKey) {
  const int64_t id = RequestGetData(std::move(listKey));
  while (!IsFinish(id)) co_await engine::RealSeconds(1);
  // Each case appends exactly one element, even after a failed read, so the caller can rely on the
  // new last element once the routine ends.
  switch (type) {
    case ValueType::Int:
    // Int shares the Long path and so is read with GetLong, not GetInt.
    case ValueType::Long: result->emplace_back(GetLong(id)); break;
    case ValueType::String: {
      std::optional<std::string> text = GetString(id);
      result->push_back(text ? AnyValue(*text) : AnyValue());
      break;
    }
    case ValueType::Bool: result->emplace_back(GetBool(id)); break;
    case ValueType::List: {
      std::optional<AnyList> list = GetList(id);
      result->push_back(list ? AnyValue(*list) : AnyValue());
      break;
    }
    case ValueType::Dictionary: {
      std::optional<AnyDict> dict = GetDictionary(id);
      result->push_back(dict ? AnyValue(*dict) : AnyValue());
      break;
    }
  }
}

void ServerDataManager::SetData(AnyValue value, std::vector<std::string> listKey) {
  CloudDataConnector::SetData(listKey, std::move(value));
}

// Deleting is writing an empty value to the node.
void ServerDataManager::DeleteData(std::vector<std::string> listKey) { CloudDataConnector::SetData(listKey, {}); }

void ServerDataManager::ReduceBy(int64_t value, std::vector<std::string> listKey) {
  CloudDataConnector::ReduceBy(listKey, value);
}

void ServerDataManager::IncreaseBy(int64_t value, std::vector<std::string> listKey) {
  // Negates in unsigned arithmetic, where wrapping is defined: 5 becomes -5, and the smallest
  // int64_t, whose signed negation would overflow, comes out unchanged.
  CloudDataConnector::ReduceBy(listKey, static_cast<int64_t>(0 - static_cast<uint64_t>(value)));
}

void ServerDataManager::RequestSubcribeData(CloudDatabase::Changed callback, std::vector<std::string> listKey) {
  CloudDataConnector::RequestSubcribeData(listKey, std::move(callback));
}

}  // namespace baize

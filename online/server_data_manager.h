// What the rest of the app calls for the cloud: every read gets a transaction id, its result and
// value wait in two tables on the main thread, and routines poll them and take the value out with
// a typed getter. Writes are fire and forget.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "online/cloud_data_connector.h"

namespace baize {

// The answer of the account service.
enum class ErrorCode : int32_t {
  Success = 0,
  NotConnected = -1,
  NotFound = -2,
  TimeOut = -3,
  DuplicateUserName = -104,
  DuplicateEmail = -105,
  DuplicateNickName = -106,
  UserNotExist = -107,
};

struct RequestResult {
  ErrorCode errorCode = ErrorCode::Success;
  std::string message;
  AnyValue data = "No data";

  // The text the account panel shows for a code.
  static std::string ConvertErrorCodeToString(ErrorCode code);
};

class ServerDataManager {
 public:
  enum class ValueType { Int, Long, String, Bool, List, Dictionary };

  // Once; later calls return at once.
  static void Init(bool isTestServer);
  static bool IsInited();
  static int64_t GetTransactionID();

  static int64_t RequestGetData(std::vector<std::string> listKey);
  static int64_t KeyExist(std::vector<std::string> listKey);
  // Also runs the answers that network threads have handed to the main thread.
  static bool IsFinish(int64_t transID);
  static bool IsWaitingTransaction(int64_t transID) { return !IsFinish(transID); }
  // Whether the finished read failed (it then has no value entry).
  static bool IsFailed(int64_t transID);

  // None for a missing node; the empty text when the read has no value entry.
  static std::optional<std::string> GetString(int64_t transID, bool willDelete = true);
  static AnyValue GetObject(int64_t transID, bool willDelete = true);
  static bool GetBool(int64_t transID, bool willDelete = true);
  static int64_t GetLong(int64_t transID, bool willDelete = true);
  static int64_t GetInt(int64_t transID, bool willDelete = true);
  // Leaves both entries in place.
  static std::optional<AnyList> GetList(int64_t transID);
  // None for a missing node; an empty dictionary when the read has no value entry.
  static std::optional<AnyDict> GetDictionary(int64_t transID, bool willDelete = true);

  // Reads listKey, checking once a second without a time-out, and appends the value as type.
  static engine::Routine RequestGet(std::shared_ptr<std::vector<AnyValue>> result, ValueType type,
                                    std::vector<std::string> listKey);

  static void SetData(AnyValue value, std::vector<std::string> listKey);
  static void DeleteData(std::vector<std::string> listKey);
  static void ReduceBy(int64_t value, std::vector<std::string> listKey);
  static void IncreaseBy(int64_t value, std::vector<std::string> listKey);
  static void RequestSubcribeData(CloudDatabase::Changed callback, std::vector<std::string> listKey);

  // For the tests of the id counter.
  static void SetTransactionCounter(int64_t value);
  static constexpr int64_t kIdWrap = (int64_t{1} << 62) - 1;
};

}  // namespace baize

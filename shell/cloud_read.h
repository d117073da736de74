// One read of the cloud tree that a routine awaits. The request goes out at once; the routine
// then looks for the answer every `pollSeconds` of real time, so an answer that is there at
// once (offline: a failure) costs no wait at all.
//
//   auto version = std::make_shared<CloudAnswer>();
//   co_await ReadCloud({"Config", "ConfigVersion"}, 1, version);
//   if (version->ok) ... Utility::ParseLong(version->node.value) ...
#pragma once

#include <memory>

#include "engine/routine.h"
#include "shell/online_hooks.h"

namespace baize {

struct CloudAnswer {
  bool done = false;
  bool ok = false;
  CloudValue node;
};

engine::Routine ReadCloud(CloudPath path, double pollSeconds, std::shared_ptr<CloudAnswer> answer);

namespace Utility {
// The answer as a whole number, 0 when the read failed or holds none.
int64_t CloudLong(const CloudAnswer& answer);
// A field of a dictionary answer, as text or as a whole number; empty or 0 when absent.
std::string CloudFieldText(const CloudAnswer& answer, const std::string& key);
int64_t CloudFieldLong(const CloudAnswer& answer, const std::string& key);
}  // namespace Utility

}  // namespace baize

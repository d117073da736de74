/*
 * Sends one cloud read, polls until its callback has filled the shared answer, and converts
 * answers to numbers or text.
 */
#include "shell/cloud_read.h"

#include <utility>

namespace baize {

// The answer is cleared first, so a reused one cannot show an old result.
engine::Routine ReadCloud(CloudPath path, double pollSeconds, std::shared_ptr<CloudAnswer> answer) {
  *answer = CloudAnswer{};
  CloudTree* cloud = OnlineHooks::Get().cloud;
  // With no cloud set, the read ends at once as failed: done is true, ok stays false.
  if (cloud == nullptr) {
    answer->done = true;
    co_return;
  }
  // The callback shares ownership of the answer, so a late reply is harmless to a routine already
  // stopped.
  cloud->ReadOnce(path, [answer](std::optional<CloudValue> node) {
    answer->done = true;
    answer->ok = node.has_value();
    if (node) answer->node = std::move(*node);
  });
  while (!answer->done) co_await engine::RealSeconds(pollSeconds);
}

namespace Utility {

int64_t CloudLong(const CloudAnswer& answer) { return answer.ok ? ParseLong(answer.node.value) : 0; }

std::string CloudFieldText(const CloudAnswer& answer, const std::string& key) {
  auto found = answer.node.fields.find(key);
  if (!answer.ok || found == answer.node.fields.end()) return {};
  // Text is returned as it is and a whole number is formatted; other types give empty text.
  if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  if (const auto* number = std::get_if<int64_t>(&found->second)) return std::to_string(*number);
  return {};
}

int64_t CloudFieldLong(const CloudAnswer& answer, const std::string& key) {
  auto found = answer.node.fields.find(key);
  return answer.ok && found != answer.node.fields.end() ? ParseLong(found->second) : 0;
}

}  // namespace Utility

}  // namespace baize

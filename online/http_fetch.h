// One HTTP request with a time-out, answered once on the main thread. Only http and https links
// are fetched; redirects may not lead from https to http.
#pragma once

#include <functional>
#include <string>

namespace baize {

struct HttpAnswer {
  int status = 0;     // the HTTP status; 0 when no answer came
  std::string body;   // empty for a probe
  std::string error;  // empty only for a 2xx answer that arrived whole
};

struct HttpRequest {
  std::string url;
  double timeOutSeconds = 10;  // for the whole request, however the host paces its answer
  bool headOnly = false;       // a probe: is anyone there
  size_t maxBytes = 8 * 1024 * 1024;
};

// Without an event loop to deliver the answer (no Qt application), answers at once with an error.
void HttpFetch(const HttpRequest& request, std::function<void(HttpAnswer)> done);

bool IsWebLink(const std::string& url);

}  // namespace baize

namespace baize {

// A name for a link that no text can steer: hex digits of its SHA-256.
std::string UrlDigest(const std::string& url);

}  // namespace baize

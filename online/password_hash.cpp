/*
 * Runs the slow libsodium calls on a detached thread for each request and hands the answer back
 * through a shared Job. Hash and Verify return at once; the caller waits with Wait and reads ok
 * and result only once done is true. If libsodium cannot start, the Job comes back done with ok
 * false.
 */
#include "online/password_hash.h"

#include <sodium.h>

#include <thread>

namespace baize::PasswordHash {

namespace {

constexpr size_t kRandomPasswordLength = 24;

bool Ready() {
  // sodium_init returns 1 when it has already run, so only a negative value is a failure.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

template <class Work>
std::shared_ptr<Job> OffMainThread(Work work) {
  auto job = std::make_shared<Job>();
  if (!Ready()) {
    job->done = true;
    return job;
  }
  std::thread([job, work = std::move(work)]() mutable {
    work(*job);
    // Stored last, with release: it pairs with the acquire load in Wait, so whoever sees done also
    // sees ok and result.
    job->done.store(true, std::memory_order_release);
  }).detach();
  return job;
}

}  // namespace

std::shared_ptr<Job> Hash(std::string password) {
  return OffMainThread([password = std::move(password)](Job& job) mutable {
    char hash[crypto_pwhash_STRBYTES];
    job.ok = crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                               crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
    if (job.ok) job.result = hash;
    sodium_memzero(password.data(), password.size());
  });
}

std::shared_ptr<Job> Verify(std::string hash, std::string password) {
  return OffMainThread([hash = std::move(hash), password = std::move(password)](Job& job) mutable {
    // A text too long for crypto_pwhash_STRBYTES with its terminator counts as no match.
    job.ok = hash.size() < crypto_pwhash_STRBYTES &&
             crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    sodium_memzero(password.data(), password.size());
  });
}

engine::Routine Wait(std::shared_ptr<Job> job) {
  while (!job->done.load(std::memory_order_acquire)) co_await engine::NextFrame();
}

std::string RandomPassword() {
  static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  Ready();
  std::string password;
  for (size_t i = 0; i < kRandomPasswordLength; ++i) password += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
  return password;
}

}  // namespace baize::PasswordHash

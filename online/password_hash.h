// Passwords kept only as salted argon2id hashes. Hashing takes a noticeable fraction of a second
// and much memory, so it runs on a thread of its own while a routine waits a frame at a time.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/routine.h"

namespace baize::PasswordHash {

struct Job {
  std::atomic<bool> done = false;
  bool ok = false;     // hashed, or the password matched
  std::string result;  // the hash text (it holds its salt and parameters)
};

std::shared_ptr<Job> Hash(std::string password);
std::shared_ptr<Job> Verify(std::string hash, std::string password);
engine::Routine Wait(std::shared_ptr<Job> job);
// A password that nobody is told, from the system's secure source.
std::string RandomPassword();

}  // namespace baize::PasswordHash

// The social facade: sign-in and leaderboards of the platform's social service. Until a
// back-end is set, the base one answers, which does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace baize {

class SocialTemplate {
 public:
  virtual ~SocialTemplate() = default;
  virtual void Login(std::function<void(bool)> /*callback*/) {}
  virtual void ReportScore(int64_t /*score*/, std::function<void(bool)> /*callback*/) {}
  virtual void ShowLeaderboard() {}
};

// The platform's service. This device has none to sign in to, so a sign-in is refused.
class SocialPlatformService final : public SocialTemplate {
 public:
  static constexpr const char* kLeaderboardId = "baize-leaderboard";

  void Login(std::function<void(bool)> callback) override;
  void ShowLeaderboard() override;

 private:
  bool signedIn_ = false;
};

class SocialController {
 public:
  static SocialController& GetInstance();

  void SetSocial(std::unique_ptr<SocialTemplate> social);
  void DoLogin(std::function<void(bool)> callback) { social_->Login(std::move(callback)); }
  void ReportScore(int64_t score, std::function<void(bool)> callback) {
    social_->ReportScore(score, std::move(callback));
  }
  void ShowLeaderBoard() { social_->ShowLeaderboard(); }

 private:
  std::unique_ptr<SocialTemplate> social_ = std::make_unique<SocialTemplate>();
};

}  // namespace baize

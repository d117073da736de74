// UiHooks: what the shell's dialogs, counters and helpers ask of the layers above it: the open
// table's time factor, the bankroll settings panel, the money panel's free-chips reward and the
// web download of pictures. The table kit and app/ connect them; a hook left empty does the
// neutral thing (time factor 1, no panel, no reward, a failed download).
#pragma once

#include <functional>
#include <string>

namespace baize {

// The table that is open now.
class GameSpeedSource {
 public:
  virtual ~GameSpeedSource() = default;
  // The factor every wait and tween of the table is multiplied by.
  virtual float GetGameSpeed() const = 0;
};

class BankrollPanel {
 public:
  virtual ~BankrollPanel() = default;
  virtual void Show(bool showCurrentBankroll, bool isShowFirstTime) = 0;
};

class MoneyPanelReward {
 public:
  virtual ~MoneyPanelReward() = default;
  // The money panel's free chips: it shows and pays them itself.
  virtual void Reward() = 0;
};

class ImageDownloader {
 public:
  virtual ~ImageDownloader() = default;
  // Answers once, on the main thread: the bytes, or an error text that is not empty.
  virtual void Download(const std::string& url, std::function<void(std::string bytes, std::string error)> done) = 0;
};

struct UiHooks {
  GameSpeedSource* table = nullptr;
  BankrollPanel* bankrollPanel = nullptr;
  MoneyPanelReward* moneyPanelReward = nullptr;
  ImageDownloader* images = nullptr;

  // The hooks of the current world.
  static UiHooks& Get();
};

namespace Utility {
// The open table's time factor, or 1 when no table is open.
float CurrentGameSpeed();
}  // namespace Utility

}  // namespace baize

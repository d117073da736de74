// StatHooks: what the statistics panels ask of the layers above them: the cloud's switch for
// Ultimate Poker as the table read it, the panels' analytics events, and the ads and rate
// prompt the makers' hidden control forces on. app/ connects them; left empty each is neutral.
#pragma once

#include <functional>
#include <string_view>

namespace baize {

struct StatHooks {
  std::function<bool()> showUltimateAio;
  // The "StatPanel" event with its parameter: "Open", "OverAll" or a page's name.
  std::function<void(std::string_view)> logStatPanel;
  std::function<void()> forceShowAds;
  std::function<void()> forceShowRatePrompt;

  // The hooks of the current world.
  static StatHooks& Get();
  static void LogStatPanel(std::string_view parameter) {
    if (auto& log = Get().logStatPanel) log(parameter);
  }
};

}  // namespace baize

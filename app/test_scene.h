// TestScene: the developers' scene for trying parts of the system by hand: the ads, the cloud
// jackpot, the parsers, the statistics charts, the stored money, the card faces and an image
// trimmer. No menu leads here; it works on the device's real data and on the production cloud
// tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "shell/money_run_animation.h"

namespace baize::engine {
class World;
}

namespace baize {
class BarChartController;
class PieChartController;
}  // namespace baize

namespace baize::app {

inline constexpr const char* kTestScene = "TestScene";

class TestScene : public engine::Component {
 public:
  void OnShowAdsButtonClick();
  void OnRewardedVideoButtonClick();
  engine::Routine PushMoneyJackpot();
  // Runs the money counter to the next amount, then moves that amount 123 up or down at random.
  void OnTestButtonClick();
  void TestParseLong();
  // Gives ten games a new random biggest win, lowering it first, and shows the bars.
  void TestBarChart();
  // Adds a random run of losses to eleven games and shows the losses pie.
  void TestPieChart();
  void TestUnAffectedUser();
  void TestAffectedUser();
  void OnTestButtonClick1();
  engine::Routine TestOmahaHand();
  void DoTrimImage();
  engine::Routine TrimImages();

  int64_t Total() const { return total_; }
  int NextMoney() const { return i_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update(float frameTime) override;
  void OnDestroyed() override;

 private:
  // To the log, and on the scene's line so that whoever taps sees it.
  void Say(const std::string& line);
  std::string TotalLine() const;
  // The stage shows the cards, or the chart named.
  void ShowOnStage(engine::Node* chart);

  float start_ = 0;
  int64_t total_ = 0;
  int i_ = 1;
  MoneyRunAnimation* userMoneyPanel_ = nullptr;
  std::vector<int> cards_;
  std::vector<engine::NodeRef> listCardTest_;
  BarChartController* barChart_ = nullptr;
  PieChartController* loseChart_ = nullptr;
};

void RegisterTestScene(engine::World& world);

}  // namespace baize::app

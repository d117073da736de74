/*
 * Drives a panel of buttons for trying parts of the app by hand, among them ads, the jackpot,
 * value parsing, charts, cards and image trimming. Awake ties the view's buttons to their handlers
 * and builds two charts, which share the stage with the row of cards; ShowOnStage picks which of
 * the three is seen. Trials report through Say, to the log and to a text line on the scene. Those
 * that need time run as routines, and total_ and start_ feed the line logged when the scene goes.
 */
#include "app/test_scene.h"

#include <filesystem>
#include <fstream>

#include "engine/image_codec.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "online/create_user_panel_controller.h"
#include "shell/image_files.h"
#include "shell/online_hooks.h"
#include "shell/player_pref_key.h"
#include "shell/shell_hooks.h"
#include "shell/value_parsers.h"
#include "stats/bar_chart_controller.h"
#include "stats/chart_data.h"
#include "stats/pie_chart_controller.h"
#include "stats/stat_controller.h"
#include "stats/visual_stat_controller.h"

namespace baize::app {

using engine::Node;

namespace {

constexpr double kTrimPause = 0.05;
constexpr int kMoneyStep = 123;
constexpr double kOmahaWait = 0.1;
// Floats, so that the pause can fall anywhere between the two bounds and not just on whole
// seconds.
constexpr float kFewestJackpotSeconds = 1.3F;
constexpr float kMostJackpotSeconds = 7.2F;
constexpr int kFewestBiggestWin = 100;
constexpr int kMostBiggestWin = 99999999;  // exclusive
constexpr int kFewestLosses = 10;
constexpr int kMostLosses = 200;  // exclusive

using enum GameType;
// The games the chart trials give figures to; the pie trial adds five-card stud.
constexpr GameType kChartGames[] = {BACCARAT,    BAN_LUCK, BLACKJACK,    CARIBEAN_POKER, HIGH_LOW,
                                    LET_IT_RIDE, MIS_STUD, JUBILEE_DRAW, SICBO,          SPANISH21};

// Spelt out because std::to_string would print a bool as 1 or 0.
std::string Shown(bool value) { return value ? "True" : "False"; }

// Takes the image by value and moves its pixel buffer on, so a caller that passes with std::move
// avoids a copy but must not read its pixels afterwards.
Utility::PixelImage ToPixels(engine::RasterImage image) { return {image.width, image.height, std::move(image.pixels)}; }

}  // namespace

void TestScene::Awake() {
  Node& view = GetNode().Require("view");
  // The named node must exist in the view, but one without a Button is passed over and its action
  // dropped.
  auto on = [&view](const char* name, std::function<void()> action) {
    if (auto* button = view.Require(name).GetComponent<engine::Button>()) button->AddOnClick(std::move(action));
  };
  on("ads", [this] { OnShowAdsButtonClick(); });
  on("video", [this] { OnRewardedVideoButtonClick(); });
  on("jackpot", [this] { StartRoutine(PushMoneyJackpot()); });
  on("parse", [this] { TestParseLong(); });
  on("money", [this] { OnTestButtonClick(); });
  on("unaffected", [this] { TestUnAffectedUser(); });
  on("affected", [this] { TestAffectedUser(); });
  on("cards", [this] { OnTestButtonClick1(); });
  on("omaha", [this] { StartRoutine(TestOmahaHand()); });
  on("trim", [this] { DoTrimImage(); });
  on("account", [] { CreateUserPanelController::Open(); });
  on("barChart", [this] { TestBarChart(); });
  on("pieChart", [this] { TestPieChart(); });
  Node& charts = view.Require("charts");
  Node& bars = Node::Instantiate(charts, "stats/BarChart", "barChartView");
  barChart_ = &bars.AddComponent<BarChartController>();
  Node& pie = Node::Instantiate(charts, "stats/PieChart", "loseChartView");
  loseChart_ = &pie.AddComponent<PieChartController>();
  // Must follow the making of both charts, as it reads their nodes. Null puts the cards on the
  // stage first.
  ShowOnStage(nullptr);
  userMoneyPanel_ = &view.Require("moneyPanel").AddComponent<MoneyRunAnimation>();
  // The five slots are the nodes card0 to card4, kept in that order because the card trial matches
  // them by index.
  for (int slot = 0; slot < 5; ++slot) listCardTest_.push_back(view.Require("card" + std::to_string(slot)).GetRef());
}

// Turns on the frame updates by which start_ counts time.
void TestScene::Start() { SetUpdating(true); }
// Despite its name, start_ holds the sum of the frame times and not a starting moment.
void TestScene::Update(float frameTime) { start_ += frameTime; }
void TestScene::OnDestroyed() { GetWorld().GetLog().Info(TotalLine()); }

void TestScene::Say(const std::string& line) {
  GetWorld().GetLog().Info(line);
  // The text line is optional; without it the message still reaches the log.
  if (Node* said = GetNode().Find("said")) said->SetText(line);
}

std::string TestScene::TotalLine() const {
  return "total: " + std::to_string(total_) + " Time passed " + std::to_string(start_);
}

void TestScene::OnShowAdsButtonClick() {
  AdNetworks* ads = OnlineHooks::Get().ads;
  if (ads == nullptr) {
    Say("no ad network in this build");
    return;
  }
  ads->ShowBannerAds();
  // An interstitial that is not ready is only loaded here, so seeing it takes another tap.
  if (ads->CanShowInterstitial()) {
    ads->ForceShowInterstitialAds();
  } else {
    Say("load interstitial ads");
    ads->LoadInterstitialAds();
  }
}

// The stand-in video can be watched or skipped, so that a reward can be tried here.
void TestScene::OnRewardedVideoButtonClick() {
  AdNetworks* ads = OnlineHooks::Get().ads;
  if (ads == nullptr) {
    Say("no ad network in this build");
    return;
  }
  // The video may end after this scene has gone. The callback therefore tests the node reference
  // before it calls a method on this.
  engine::NodeRef self = GetNode().GetRef();
  const bool shown = ads->ShowRewardedVideo([this, self](bool watched) {
    if (self) Say(watched ? "video watched: reward granted" : "video skipped: no reward");
  });
  if (!shown) Say("video loading: tap again");
}

engine::Routine TestScene::PushMoneyJackpot() {
  if (CloudDataStarter* cloud = ShellHooks::Get().cloudData) cloud->Init(false);
  engine::Random& random = GetWorld().GetRandom();
  // The loop has no end of its own, and each tap on the jackpot button starts one more beside
  // those already running, all adding to the same total_.
  while (true) {
    // An even draw adds 4 and an odd one 2, with equal odds, so a step adds 3 on average.
    const int64_t amount = random.Range(0, 100) % 2 == 0 ? 4 : 2;
    // The same amount goes to two entries, while total_ counts it once. Without a cloud writer the
    // local total still runs.
    if (CloudWriter* tree = OnlineHooks::Get().cloudWriter) {
      tree->IncreaseBy({"Jackpot", "Current", "Overall"}, amount);
      tree->IncreaseBy({"Jackpot", "Current", "Cứu trợ"}, amount);
    }
    total_ += amount;
    Say(TotalLine());
    co_await engine::Seconds(random.Range(kFewestJackpotSeconds, kMostJackpotSeconds));
  }
}

void TestScene::OnTestButtonClick() {
  // Shows i_ before changing it, so each tap displays the result of the tap before: after 246
  // comes 369 or 123. Nothing stops the value from falling below zero.
  userMoneyPanel_->UpdateMoneyValue(Money(i_), false);
  i_ += GetWorld().GetRandom().Range(0, 100) % 2 == 0 ? kMoneyStep : -kMoneyStep;
}

void TestScene::TestParseLong() {
  Say("start test");
  // Covers no value, both bools, and text in differing case. The results are printed and not
  // compared, so they have to be judged by eye.
  for (const AnyValue& value : {AnyValue{}, AnyValue{true}, AnyValue{false}, AnyValue{std::string("true")},
                                AnyValue{std::string("True")}, AnyValue{std::string("false")}}) {
    Say(Shown(Utility::ParseBool(value)));
  }
  Say("end test");
  Say("start test");
  // The inputs are text without a number, empty text, no value, a whole number and a fraction.
  for (const AnyValue& value : {AnyValue{std::string("dfsfsdf")}, AnyValue{std::string()}, AnyValue{},
                                AnyValue{std::string("1")}, AnyValue{std::string("2.5")}}) {
    Say(std::to_string(Utility::ParseLong(value)));
  }
  Say("end test");
}

// Null shows the cards, and a chart's own node shows that chart; the other two are hidden. Nodes
// are compared by address, so a parent or child of a chart would leave the stage empty.
void TestScene::ShowOnStage(Node* chart) {
  GetNode().Require("view").Require("cardRow").SetActive(chart == nullptr);
  barChart_->GetNode().SetActive(chart == &barChart_->GetNode());
  loseChart_->GetNode().SetActive(chart == &loseChart_->GetNode());
}

void TestScene::TestBarChart() {
  engine::Random& random = GetWorld().GetRandom();
  for (GameType game : kChartGames) {
    StatReporter::BaseStatReporter& reporter = *StatController::GetReporter(game);
    // Puts the stored record back to a default amount before the new figure is reported, so that a
    // higher win from an earlier trial does not stand in its way.
    reporter.Seed(StatReporter::Counter::BiggestWin, Money());
    reporter.ReportBiggestWin(Money(random.Range(kFewestBiggestWin, kMostBiggestWin)));
  }
  // The chart is made active before it gets its data, and the data is set before the animation
  // that plays it.
  ShowOnStage(&barChart_->GetNode());
  barChart_->UpdateChartData(StatChart::BuildBars());
  barChart_->AnimUpdateUI();
  Say("new biggest wins for ten games");
}

void TestScene::TestPieChart() {
  engine::Random& random = GetWorld().GetRandom();
  auto addLosses = [&random](GameType game) {
    StatReporter::BaseStatReporter& reporter = *StatController::GetReporter(game);
    // The limit is drawn anew on each pass, and the loop stops at the first draw that is not above
    // the count. That gives at least 10 losses and at most 199, usually nearer the low end.
    for (int reported = 0; reported < random.Range(kFewestLosses, kMostLosses); ++reported) reporter.ReportLose();
  };
  for (GameType game : kChartGames) addLosses(game);
  addLosses(STUD5);
  ShowOnStage(&loseChart_->GetNode());
  loseChart_->UpdateChartUI(
      StatChart::BuildPie(StatChart::WinLosePieType::LOSE, StatPanelVisualStatController::kItemShowSpecific));
  loseChart_->AnimUpdateUI();
  Say("more losses for eleven games");
}

void TestScene::TestUnAffectedUser() {
  // TestAffectedUser writes the same key as text, so the two buttons let the code that reads the
  // money be tried against either stored type. The later tap wins.
  GetWorld().Prefs().SetInt(PlayerPrefKey::UserMoney, 1234);
  Say("stored money 1234 as a whole number");
}

void TestScene::TestAffectedUser() {
  GetWorld().Prefs().SetString(PlayerPrefKey::UserMoney, "1231");
  Say("stored money \"1231\" as text");
}

void TestScene::OnTestButtonClick1() {
  ShowOnStage(nullptr);
  cards_ = {10, 11, 1, 17, 18};
  // The shorter of the two lists sets the count. A slot whose node has gone is skipped without
  // shifting the rest, so card2 still gets the third card, 1.
  for (size_t slot = 0; slot < listCardTest_.size() && slot < cards_.size(); ++slot) {
    Node* image = listCardTest_[slot].get();
    if (image == nullptr) continue;
    const int card = cards_[slot];
    image->SetProperty("card", static_cast<int64_t>(card));
    image->SetProperty("faceUp", true);
  }
  Say("cards 10, 11, 1, 17, 18");
}

engine::Routine TestScene::TestOmahaHand() { co_await engine::Seconds(kOmahaWait); }

void TestScene::DoTrimImage() { StartRoutine(TrimImages()); }

// Saves a cropped copy of each picture in a resource folder: it decodes the picture, finds the
// four edges of its content, copies that box and writes it as a PNG under the data folder. The
// pause after each file lets frames run in between.
engine::Routine TestScene::TrimImages() {
  engine::World& world = GetWorld();
  const std::filesystem::path data = world.Options().dataDir;
  Say("data path " + world.GetResources().Root().string());
  Say("persistent data path " + data.string());
  Say("temporary cache path " + std::filesystem::temp_directory_path().string());
  Say("streaming assets path " + world.GetResources().Root().string());
  const std::filesystem::path out = data / "Resources" / "New Folder" / "New Folder";
  for (const std::string& resource : world.GetResources().ListFolder("New Folder\\")) {
    // Keeps what follows the last slash. Without a slash, find_last_of gives npos, and npos + 1
    // wraps to 0, so the whole name is taken.
    const std::string name = resource.substr(resource.find_last_of('/') + 1);
    Say(name);
    std::optional<std::string> bytes = world.GetResources().LoadText(resource);
    std::optional<engine::RasterImage> image = bytes ? engine::DecodeImage(*bytes) : std::nullopt;
    // A resource that cannot be loaded or decoded is passed over with no file and no pause; its
    // name has already been reported.
    if (!image) continue;
    const Utility::PixelImage pixels = ToPixels(std::move(*image));
    const int top = Utility::FindTop(pixels);
    const int bottom = Utility::FindBottom(pixels);
    const int left = Utility::FindLeft(pixels);
    const int right = Utility::FindRight(pixels);
    engine::RasterImage trimmed;
    // Both edges belong to the box, hence the + 1: left 3 and right 7 make a width of 5. Top is
    // the larger row index, so the height is top less bottom. If the edges cross, max keeps the
    // size at 0 and the loops below copy nothing.
    trimmed.width = std::max(0, right - left + 1);
    trimmed.height = std::max(0, top - bottom + 1);
    for (int y = bottom; y <= top; ++y) {
      for (int x = left; x <= right; ++x) trimmed.pixels.push_back(pixels.At(x, y));
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    std::ofstream(out / (name + ".png"), std::ios::binary) << engine::EncodePng(trimmed);
    co_await engine::Seconds(kTrimPause);
  }
  Say("trimmed into " + out.string());
}

void RegisterTestScene(engine::World& world) {
  world.Scenes().Register(kTestScene, [](Node& root) {
    engine::World& w = root.GetWorld();
    Node::Instantiate(w.LayerRoot(engine::Layer::Table), "kit/Felt", "felt");
    Node& holder = Node::Create(w.LayerRoot(engine::Layer::GameUi), "testScene");
    // The template must be in place under the name "view" before the component is added, because
    // Awake requires that node.
    Node::Instantiate(holder, "menu/TestScene", "view");
    holder.AddComponent<TestScene>();
  });
}

}  // namespace baize::app

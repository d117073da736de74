#include "games/blackjack/lucky_lady/lucky_lady_client.h"

#include <string>

#include "engine/node.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_layouts.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_tables.h"
#include "games/blackjack/lucky_lady/lucky_lady_bet.h"
#include "games/blackjack/lucky_lady/lucky_lady_pay_table.h"
#include "games/blackjack/lucky_lady/lucky_lady_server.h"
#include "online/server_data_key.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"

namespace baize {

namespace {

constexpr double kLead = 0.5;
constexpr double kNamed = 1.3;  // the outcome named and its row lit, before the chips
constexpr double kPaid = 1.2;
constexpr double kAfter = 0.5;

constexpr std::array<const char*, 6> kWinTexts = {
    "Queens of Heart \n& dealer has BJ", "Queens of Heart", "Matched 20", "Suited 20", "Unsuited 20", ""};

BlackjackTableLayout LuckyLadyLayout() {
  BlackjackTableLayout layout = blackjack_layout::ThreePots();
  // Its longer name stays inside the felt's edge.
  layout.spots[BlackjackChipView::kMatchSpot].label = "Lucky Lady";
  layout.spots[BlackjackChipView::kMatchSpot].bet.x = -790;
  layout.spots[BlackjackChipView::k213Spot] = {};
  // A natural's third lands beside the hand's own win.
  layout.bonusPlaces = {layout.spots[0].wins[1]};
  return layout;
}

// Counts the outcome on the game's own page; returns its count.
int Count(LuckyLadyWinType type) {
  auto& stats = StatController::LuckyLadyBlackjack();
  switch (type) {
    case LuckyLadyWinType::Q_HEART_DEALER_BJ: stats.ReportQheartDealerBJ(); return stats.GetQheartDealerBJCount();
    case LuckyLadyWinType::Q_HEART: stats.ReportQheart(); return stats.GetQheartCount();
    case LuckyLadyWinType::MATCH_20: stats.ReportMatch20(); return stats.GetMatch20Count();
    case LuckyLadyWinType::SUITED_20: stats.ReportSuit20(); return stats.GetSuit20Count();
    case LuckyLadyWinType::UNSUITED_20: stats.ReportUnSuit20(); return stats.GetUnSuit20Count();
    case LuckyLadyWinType::NONE: break;
  }
  return 0;
}

// The classic table's waits, and the peek's "No Blackjack" a while.
BlackjackWaits LuckyLadyWaits() {
  BlackjackWaits w;
  w.noBlackjack = 1;
  return w;
}

}  // namespace

// No rebet or settings of its own: it reads only the classic shoe's.
LuckyLadyClient::LuckyLadyClient()
    : BlackjackTableScene(GameType::LUCKY_LADY_BLACKJACK,
                          {.layout = LuckyLadyLayout(),
                           .jackpotKey = ServerDataKey::LuckyLadyBlackjack,
                           .resultsByPot = false,
                           .noBlackjackText = "No Blackjack",
                           .dealerBlackjackText = "Blackjack",
                           .noMatchText = "No Lucky Lady win",
                           .settingsRead = BlackjackSettingsRead::Shoe,
                           .insuranceAsksWholeBet = true,
                           .naturalPaidInThirds = true,
                           .waits = LuckyLadyWaits()},
                          {.sideBets = {{.enterText = "Bet Lucky Lady", .skipText = "No Lucky Lady", .alwaysOn = true}},
                           .hasRebet = false,
                           .hasSettings = false,
                           .jackpot = {}}) {}

std::unique_ptr<BaseGameServerBlackjack> LuckyLadyClient::CreateServer(engine::World& world) {
  return std::make_unique<LuckyLadyServer>(world, *this);
}

StatReporter::StatReportBlackjack& LuckyLadyClient::Reporter() const { return StatController::LuckyLadyBlackjack(); }

// Its one section stands about 112 short of the family's capped pays, and a panel is placed by
// its middle: half of that lower open and higher closed keeps its top and its closed tab where the
// other blackjack tables have theirs, clear of the top bar.
PayoutPanelController& LuckyLadyClient::AddPayTable(engine::Node& node) {
  constexpr float kShorterBy = 112;
  // Wider than the others by what its longest row and count need, on the same left edge.
  constexpr int kWider = 130;
  const engine::Vec3 at = node.LocalPosition();
  node.SetLocalPosition({at.x + kWider / 2.0F, at.y, at.z});
  auto& pays = node.AddComponent<LuckyLadyPayTable>(90.0F + kShorterBy / 2, 600.0F - kShorterBy / 2);
  pays.SetWidth(PayoutPanelController::kWidth + kWider);
  return pays;
}

std::vector<Money> LuckyLadyClient::InitialRemembered() const {
  UserController& user = UserController::GetInstance();
  return {user.LastBet(0), user.LastBet(0)};
}

// Two queens of hearts win more against a dealer blackjack: the peek tells which.
bool LuckyLadyClient::SideBetAwaitsPeek(const BlackjackStartGameResponse& r) const {
  const auto type = static_cast<LuckyLadyWinType>(r.sideBets[0].kind);
  const bool queens = type == LuckyLadyWinType::Q_HEART || type == LuckyLadyWinType::Q_HEART_DEALER_BJ;
  return queens && (r.deal.isDealerHaveAce || r.deal.isDealerHaveTen);
}

// The outcome named and its row counted, then a stack of the stake for each unit it pays.
engine::Routine LuckyLadyClient::PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake) {
  const Widgets& w = GetWidgets();
  const BlackjackSideBetSettled& lady = r.sideBets[static_cast<size_t>(which)];
  const auto type = static_cast<LuckyLadyWinType>(lady.kind);
  const int spot = kSideSpots[which];
  const bool won = lady.returns > 1;
  w.strip->MoveTrailToSpot(spot);
  co_await Wait(kLead);
  const int count = Count(type);
  if (won) {
    w.strip->ShowTextWin(kWinTexts[static_cast<size_t>(type)]);
  } else {
    w.strip->ShowNoWinObject("No Lucky Lady win", true);
  }
  static_cast<LuckyLadyPayTable&>(*w.payTable).ShowResult(type, count);
  co_await Wait(kNamed);
  const Money win = stake * (lady.returns - 1);
  if (won) {
    SideBetWon(win);
    co_await w.chips->PaySideBet(spot, win);
    w.strip->ShowTempWinObject(win);
    w.strip->ShowWinPanel();
    w.strip->UpdateWinPanelMoney(win);
    co_await Wait(kPaid);
  }
  w.chips->SweepSideBet(spot, won, won);
  SideStakeSettled(which);
  if (won) {
    Shown(stake + win);
  } else {
    ShowHandMoney();
  }
  w.strip->HideSideBetResult();
  if (won) w.strip->HideWinPanel();
  co_await Wait(kAfter);
}

namespace games {
void BuildLuckyLadyTable(engine::Node& root) { root.AddComponent<LuckyLadyClient>(); }
}  // namespace games

}  // namespace baize

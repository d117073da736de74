// A tiny game built on the two bases, as a game would be: one bet, one card each from a fresh
// deck, the higher rank wins even money (aces high) and equal ranks push. A player's ace of spades
// also wins the straight-flush jackpot. The table plays the server's answer back with named
// durations at its speed.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/widgets.h"
#include "engine/world.h"
#include "tablekit/base_game_scene.h"
#include "tablekit/base_game_server.h"
#include "tablekit/server_listener.h"

namespace baize::testing {

struct DealResponse {
  int playerCard = 0;
  int dealerCard = 0;
  Money stake{};
  Money payout{};  // stake and win, already in the bankroll
};

using TinyListener = ServerListener<DealResponse>;

class TinyServer final : public BaseGameServer {
 public:
  TinyServer(engine::World& world, TinyListener& table) : BaseGameServer(world), table_(table) {}

  void RequestDeal(const Money& bet) {
    ResetStartGame();
    GenerateCard(1);
    TakeStake(bet);
    DealResponse response{.playerCard = GetCardFromList(6), .dealerCard = GetCardFromList(6), .stake = bet};
    const int player = RankNumber(response.playerCard);
    const int dealer = RankNumber(response.dealerCard);
    if (player >= dealer) response.payout = player > dealer ? bet * 2 : bet;
    PayOut(response.payout);
    jackpot_ = response.playerCard == 0 ? PokerJackpotType::StraightFlush : PokerJackpotType::None;
    table_.OnResponse(std::move(response));
  }
  PokerJackpotType GetPokerJackpotType() const override { return jackpot_; }

 private:
  static int RankNumber(int card) { return card / 4 == 0 ? 14 : card / 4 + 1; }
  TinyListener& table_;
  PokerJackpotType jackpot_ = PokerJackpotType::None;
};

class TinyTable final : public BaseGameScene, public TinyListener {
 public:
  static constexpr double kDealTime = 0.4;
  static constexpr double kRevealTime = 0.6;

  struct Widgets {
    MoneyPanel* money = nullptr;
    ChipTray* tray = nullptr;
    JackpotChips* chips = nullptr;
    JackpotPanel* pot = nullptr;
    SpeedPanel* speed = nullptr;
  };
  explicit TinyTable(Widgets widgets) : widgets_(widgets) {}

  // A chip on the bet spot, if the player can still pay for it; it is debited at the deal.
  void PlaceBet(const Money& chip) {
    if (GetAvailableMoney() >= chip) placed_ += chip;
  }
  engine::Button& DealButton() const { return *deal_; }

  std::vector<DealResponse> revealed;  // what the play-back has shown
  int outsideChanges = 0;
  int acceptedOffers = 0;
  bool started = false;

 protected:
  void Awake() override {
    tinyServer_ = std::make_unique<TinyServer>(GetWorld(), *this);
    SetController(tinyServer_.get(), widgets_.chips, widgets_.pot);
    SetUserMoneyPanel(widgets_.money);
    SetChipBetPanel(widgets_.tray);
    SetSpeedPanel(widgets_.speed);
    deal_ = &engine::Node::Create(GetNode(), "deal").AddComponent<engine::Button>();
  }
  void OnTableStart() override {
    AddAction(*deal_, [this] { OnClickDeal(); });
    started = true;
  }
  Money GetPendingStakes() const override { return placed_; }
  void OnBankrollChangedFromOutside() override { ++outsideChanges; }
  void OnSuccessWatchAdsHigherHandRankPanel() override { ++acceptedOffers; }
  void OnResponse(DealResponse response) override { StartRoutine(AnimDeal(std::move(response), WinJackpotPoker())); }

 private:
  void OnClickDeal() {
    const Money bets[] = {placed_};
    InitStartGame(bets);
    if (widgets_.pot != nullptr) widgets_.pot->BetJackpot();
    placed_ = 0;
    tinyServer_->RequestDeal(bets[0]);
  }
  engine::Routine AnimDeal(DealResponse response, PokerJackpotWin jackpot) {
    co_await Wait(kDealTime);
    co_await Wait(kRevealTime);
    revealed.push_back(response);
    const bool won = response.payout > response.stake;
    if (userMoneyPanel_ != nullptr) userMoneyPanel_->UpdateMoneyValue(GetAvailableMoney(), won);
    co_await AnimWinJackpotPoker(std::move(jackpot));
    RequestShowRatePanel(won);
    SetReady();
  }

  Widgets widgets_;
  std::unique_ptr<TinyServer> tinyServer_;
  engine::Button* deal_ = nullptr;
  Money placed_;
};

// Opens a scene of that name holding a tiny table, as the scene manager does, and starts it.
inline TinyTable& OpenTable(engine::World& world, const std::string& scene, TinyTable::Widgets widgets = {}) {
  world.Scenes().Register(
      scene, [widgets](engine::Node& root) { engine::Node::Create(root, "table").AddComponent<TinyTable>(widgets); });
  world.Scenes().Load(scene);
  world.Step();
  auto* table = dynamic_cast<TinyTable*>(BaseGameScene::Instance());
  if (table == nullptr || !table->started) throw std::logic_error("the tiny table did not start in " + scene);
  return *table;
}

}  // namespace baize::testing

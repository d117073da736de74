#include "games/house_poker/house_poker_table_scene.h"

#include <array>

namespace baize {

HouseSideBet SwitchedSideBet(GameType game, TableSwitch setting) {
  HouseSideBet bet;
  bet.isOn = [game, setting] { return TableSettings::Load(game, std::array{setting}).Flag(setting); };
  return bet;
}

void HousePokerTableScene::FoldHand() {
  HideButtons();
  ExpectBankroll(Bankroll());
  DismissTrail();
}

auto HousePokerTableScene::HoldBackWithJackpot(bool decides) -> PokerJackpotWin {
  HoldBackCredited();
  PokerJackpotWin jackpot = decides ? WinJackpotPoker() : PokerJackpotWin{};
  ShowHandMoney();
  return jackpot;
}

std::function<void(const Money&)> HousePokerTableScene::RevealBefore(bool laterWin, const Money& credited) {
  return [this, laterWin, credited](const Money& /*win*/) {
    if (laterWin) {
      Release(credited);
    } else {
      ReleaseAll();
    }
    ShowHandMoney();
  };
}

bool HousePokerTableScene::ShowsDealerAfterFold() const {
  const BaseSettingPanel* settings = SettingsPanel();
  return settings == nullptr || settings->EnableShowCardAfterFold();
}

void HousePokerTableScene::MainBetsShown(const Money& booked) {
  Release(booked);
  SetPaying(false);
  Flow().SettledMainBets();
  ShowHandMoney();
}

SideBetStage HousePokerTableScene::SixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue) {
  SideBetStage stage = SideBetShow(flowSpot);
  stage.lightRow = [pays, handValue](bool isWin) {
    if (pays != nullptr) pays->HightLightSixCard(handValue, isWin);
  };
  return stage;
}

SideBetStage HousePokerTableScene::NamedSixCardShow(int flowSpot, SixCardBonusPayoutPanel* pays, int handValue,
                                                    const std::string& name) {
  SideBetStage stage = SixCardShow(flowSpot, pays, handValue);
  stage.winText = name;
  stage.noWinText = kNoSixCard;
  stage.lossName = name;
  stage.winPanel = SideBetWinPanel::WithStake;
  return stage;
}

SideBetStage HousePokerTableScene::NamedThreeCardShow(int flowSpot, ThreeCardBonusPayoutTable* pays, int handValue,
                                                      const std::string& name, const Money& stake,
                                                      StatReporter::BaseStatReporter& reporter) {
  SideBetStage stage = SideBetShow(flowSpot);
  stage.winText = name;
  stage.noWinText = kNoThreeCard;
  stage.lossName = name;
  stage.winPanel = SideBetWinPanel::WithStakeAfterStacks;
  stage.lightRow = [pays, handValue](bool /*isWin*/) {
    if (pays != nullptr) pays->HightLightThreeCard(handValue);
  };
  stage.onPanel = [stake, &reporter](const Money& win) { reporter.ReportBiggestWin(stake + win); };
  return stage;
}

engine::Routine HousePokerTableScene::ClearHand(double pause) {
  if (ResultBanner() != nullptr) ResultBanner()->HideAllImmediately();
  DismissLabels();
  if (HandCards() != nullptr) co_await HandCards()->AnimMoveAllCardToPot();
  co_await Wait(pause);
}

engine::Routine HousePokerTableScene::SweepCards(double pause) {
  if (HandCards() == nullptr) co_return;
  co_await HandCards()->AnimMoveAllCardToPot();
  if (pause > 0) co_await Wait(pause);
}

void HousePokerTableScene::CountFold(StatReporter::BaseStatReporter& reporter) {
  reporter.ReportFold();
  reporter.ReportLose();
  reporter.ReportRound();
}

}  // namespace baize

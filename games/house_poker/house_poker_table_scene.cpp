#include "games/house_poker/house_poker_table_scene.h"

#include <array>

#include "shell/sound_manager.h"
#include "tablekit/trail_controller.h"

namespace baize {

HouseSideBet SwitchedSideBet(GameType game, TableSwitch setting) {
  HouseSideBet bet;
  bet.isOn = [game, setting] { return TableSettings::Load(game, std::array{setting}).Flag(setting); };
  return bet;
}

void HousePokerTableScene::ShowWinBanner(const Money& amount, float delay) {
  if (hand_.result != nullptr) hand_.result->ShowWin(Game(), amount, delay);
  SoundManager::PlayWinSoundEffect();
}

void HousePokerTableScene::ShowDrawBanner() {
  if (hand_.result != nullptr) hand_.result->ShowDraw(Game());
  SoundManager::PlayDrawSound();
}

void HousePokerTableScene::ShowLoseBanner(const Money& amount) {
  if (hand_.result != nullptr) hand_.result->ShowLose(Game(), amount);
  SoundManager::PlayLostSound();
}

void HousePokerTableScene::DismissHandLabels() {
  for (HandRankItem* label : hand_.labels) {
    if (label != nullptr) label->Dissmiss();
  }
}

void HousePokerTableScene::DismissTrail() {
  if (Trail() != nullptr) Trail()->Dissmiss();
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
  if (hand_.result != nullptr) hand_.result->HideAllImmediately();
  DismissHandLabels();
  if (hand_.cards != nullptr) co_await hand_.cards->AnimMoveAllCardToPot();
  co_await Wait(pause);
}

}  // namespace baize

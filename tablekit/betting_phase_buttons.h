// BaseButtonControllerPoker: the button bar of the house poker tables whose betting runs in
// phases (0 the ante, 1 the three-card bet, 2 the six-card bonus). Each show hides every button
// first, so the bar never shows two phases at once; a button may be absent (the rebet).
#pragma once

#include "engine/node.h"

namespace baize {

class BaseButtonControllerPoker {
 public:
  struct Buttons {
    engine::Node* deal = nullptr;
    engine::Node* clearBet = nullptr;
    engine::Node* lastBet = nullptr;
    engine::Node* okAnte = nullptr;
    engine::Node* noBetThreeCard = nullptr;
    engine::Node* enterThreeCard = nullptr;
    engine::Node* finishThreeCard = nullptr;
    engine::Node* rebet = nullptr;
    engine::Node* noBetSixCard = nullptr;
    engine::Node* enterSixCard = nullptr;
  };
  explicit BaseButtonControllerPoker(Buttons buttons) : b_(buttons) {}

  void DismissAll();
  // isShowLastBet: the phase's bet is empty and there is one to repeat.
  void ShowEntryButton(int bettingPhase, bool isShowLastBet);
  void ShowEntryButton(bool isShowLastBet);
  void ShowThreeCardButton(bool isShowLastBet);
  void ShowSixCardButton(bool isShowLastBet);
  void ShowAskBetThreeCard();
  void ShowAskBetSixCard();

 private:
  void Only(std::initializer_list<engine::Node*> shown);
  Buttons b_;
};

}  // namespace baize

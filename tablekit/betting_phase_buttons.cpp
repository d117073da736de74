/*
 * Switches the button bar between betting phases by hiding every button and then showing the few
 * that the phase needs. The public show methods end in Only, which keeps that order in one place.
 */
#include "tablekit/betting_phase_buttons.h"

namespace baize {

void BaseButtonControllerPoker::DismissAll() {
  // A button added to the struct must join this list as well, or it would stay visible when the
  // phase changes.
  for (engine::Node* button : {b_.deal, b_.clearBet, b_.lastBet, b_.okAnte, b_.noBetThreeCard, b_.enterThreeCard,
                               b_.finishThreeCard, b_.rebet, b_.noBetSixCard, b_.enterSixCard}) {
    if (button != nullptr) button->SetActive(false);
  }
}

void BaseButtonControllerPoker::Only(std::initializer_list<engine::Node*> shown) {
  DismissAll();
  for (engine::Node* button : shown) {
    if (button != nullptr) button->SetActive(true);
  }
}

void BaseButtonControllerPoker::ShowEntryButton(int bettingPhase, bool isShowLastBet) {
  switch (bettingPhase) {
    case 0: ShowEntryButton(isShowLastBet); break;
    case 1: ShowThreeCardButton(isShowLastBet); break;
    case 2: ShowSixCardButton(isShowLastBet); break;
    // An unknown phase leaves the bar as it stands, without hiding anything.
    default: break;
  }
}

void BaseButtonControllerPoker::ShowEntryButton(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({b_.lastBet, b_.rebet});
  } else {
    Only({b_.clearBet, b_.okAnte});
  }
}

void BaseButtonControllerPoker::ShowThreeCardButton(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({b_.lastBet});
  } else {
    Only({b_.clearBet, b_.finishThreeCard});
  }
}

void BaseButtonControllerPoker::ShowSixCardButton(bool isShowLastBet) {
  if (isShowLastBet) {
    Only({b_.lastBet});
  } else {
    Only({b_.clearBet, b_.deal});
  }
}

// The two questions offer just a refusal and an entry.
void BaseButtonControllerPoker::ShowAskBetThreeCard() { Only({b_.noBetThreeCard, b_.enterThreeCard}); }
void BaseButtonControllerPoker::ShowAskBetSixCard() { Only({b_.noBetSixCard, b_.enterSixCard}); }

}  // namespace baize

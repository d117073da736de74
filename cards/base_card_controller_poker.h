// BaseCardControllerPoker: the card routines the house poker tables share: the six-card bonus
// card, the extra card of the higher-hand offer, and a result shown as every card greyed, then the
// cards that make the hand lit one by one (the player's frame on a win, the other frame on a loss).
#pragma once

#include <vector>

#include "cards/base_card_controller.h"
#include "cards/card_hand.h"
#include "shell/game_type.h"

namespace baize {

class BaseCardControllerPoker : public BaseCardController {
 public:
  static constexpr float kLightStep = 0.1F;  // between two cards greyed or lit, at speed 1

  // The dealer's cards (if any) go to the pile, the player's slide left, and the sixth card is
  // dealt beside them and turned. The card joins listUserCard, which must outlive the routine.
  engine::Routine AnimSixCard(std::vector<SpriteCard*> listDealerCard, std::vector<SpriteCard*>* listUserCard,
                              int sixCardID, float durationMove);
  // Sends the six-card bonus card to the pile and frees it when it lands.
  engine::Routine MoveSixCardToPot();

  // Greys listCard, records the player's best hand (the cards of handRank) and lights the cards
  // that make it.
  engine::Routine AnimShowHighestCardStandardPoker(CardHand handRank, bool isWin, std::vector<SpriteCard*> listCard,
                                                   GameType gameType);
  // The same with the six-card bonus card added to a list of five or fewer.
  engine::Routine ShowHighestCardSixCard(CardHand playerHand, bool isWin, std::vector<SpriteCard*>* listCard);
  engine::Routine AnimShowHighestThreeCard(CardHand threeCardHand, bool isWin, std::vector<SpriteCard*> listAllCard,
                                           std::vector<SpriteCard*> listThreeCard);

  SpriteCard* CurrentSixCard() const { return currentSixCard_; }

 private:
  // Grey every card, then walk `walk`, lighting those whose id is among `lit` (each id once),
  // one step between cards whether lit or not.
  engine::Routine GreyThenLight(std::vector<SpriteCard*> greyed, std::vector<SpriteCard*> walk, std::vector<int> lit,
                                bool isWin);
  engine::Routine SlideLeftAndDeal(std::vector<SpriteCard*>* listUserCard, int cardID, CardPlace place,
                                   float durationMove, bool isSixCard);

  SpriteCard* currentSixCard_ = nullptr;
};

}  // namespace baize

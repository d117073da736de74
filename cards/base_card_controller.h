// BaseCardController: a table's pool of sprite cards. It hands out a free card for each deal,
// places it at the shoe, sweeps cards to the discard pile with the table's timing and turns the
// player's cards over one after another. Cards are never destroyed while the scene lives: a card
// on the table is active, a free one inactive, and the earliest-made free card goes out first.
#pragma once

#include <vector>

#include "cards/card_pool.h"
#include "cards/sprite_card.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace baize {

class BaseCardController : public engine::Component {
 public:
  static constexpr float kTimeCardMove = 0.35F;  // one card move at speed 1

  void Start() override;

  // Every duration below is multiplied by the speed: 1 normal, 0.5 twice as fast.
  void SetSpeed(float speed);
  float Speed() const { return speed_; }

  // A free card face down in its normal look, or a new one.
  SpriteCard& GetCard();
  // Makes the pool hold count cards before the first deal (a hand's busiest moment, its bonus
  // card included), so that it never grows during play.
  void Prewarm(size_t count);
  // Gives the card its id, face down, at the shoe.
  void MakeCardReady(SpriteCard& card, int id);
  // A free card made ready with the id (GetCard, then MakeCardReady).
  SpriteCard& ReadyCard(int id);
  // Starts the sweep of every card on the table to the discard pile.
  void MoveAllCardToPot();
  // Sweeps every card on the table to the pile, later ones on top, then frees the pool.
  engine::Routine AnimMoveAllCardToPot();
  // Sweeps the given cards; ends half a move before the last lands, and frees none.
  engine::Routine MoveListCardToPot(std::vector<SpriteCard*> listCard);
  // Turns the player's cards startIndex .. endIndex - 1 face up, one after another.
  engine::Routine ShowListCardFrom(int startIndex, int endIndex, bool isUserCard = true);
  void ShowCardAtIndex(int index);
  void ResetHighlight();

  const std::vector<SpriteCard*>& Pool() const { return pool_.Cards(); }

  // Places for a fanned hand of count cards around centre: spacing apart, each turned
  // degreesPerCard more than the last (clockwise to the right) and dropped along the arc, so the
  // top-left corner of every card, rank and suit, stays in view.
  static std::vector<CardPlace> FanOut(int count, engine::Vec3 centre, float spacing, float degreesPerCard,
                                       engine::Vec3 scale = engine::Vec3::One());
  // The narrowest spacing that leaves a card's corner index uncovered.
  static constexpr float kMinFanSpacing = 52;

  // The places of the table, set by the table before it deals.
  CardPlace holePos;           // the shoe
  CardPlace trapPos;           // the discard pile
  engine::Vec3 startRotation;  // a new card's angles at the shoe
  engine::Vec3 cardScale = engine::Vec3::One();
  CardPlace sixCardPos;               // where the six-card bonus card lands
  engine::Vec3 higherHandCardPos;     // where the extra card of the higher-hand offer lands
  float xDiffMoveListCardToLeft = 6;  // how far the player's cards slide left for one more
  float timeCardMove = kTimeCardMove;

  std::vector<SpriteCard*> listUserCard;
  std::vector<SpriteCard*> listDealerCard;

 protected:
  // One card of a sweep: to the pile, i cards up, face down and normal on arrival.
  void SweepOne(SpriteCard& card, int i);
  float speed_ = 1;

 private:
  SpriteCard& NewCard();

  cards::CardPool<SpriteCard> pool_;
};

}  // namespace baize

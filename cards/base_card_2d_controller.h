// BaseCard2DController: the pool of canvas cards of a panel table: a free card for each deal, put
// at the dealing place, and one linear sweep of the whole pool to the discard pile, in fixed
// times. Its speed reaches the cards' flips only.
#pragma once

#include "cards/card_2d.h"
#include "cards/card_pool.h"
#include "engine/component.h"

namespace baize {

class BaseCard2DController : public engine::Component {
 public:
  static constexpr float kTimeCardMove = 0.5F;   // one card's sweep
  static constexpr float kSettleSeconds = 0.5F;  // after the last card leaves, before the pool is freed

  void Start() override { pool_.Clear(); }

  // The flip factor of every pooled card and of those made later.
  void SetSpeed(float speed);
  Card2D& GetCard();
  // A table's own controller may place its cards its own way.
  virtual void MakeCardReady(Card2D& card, int id);
  virtual void MoveAllCardToPot();
  const std::vector<Card2D*>& Pool() const { return pool_.Cards(); }

  CardPlace holePos;
  CardPlace trapPos;
  engine::Vec3 startRotation;
  engine::Vec3 cardScale = engine::Vec3::One();
  float timeCardMove = kTimeCardMove;

 private:
  cards::CardPool<Card2D> pool_;
  float speed_ = 0;  // until SetSpeed: a zero flip factor flips at 1
};

}  // namespace baize

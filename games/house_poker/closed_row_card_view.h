// ClosedRowCardView: the card view of the tables dealt in two closed rows of the same size against
// the dealer (Three Card Poker, Crazy Four, High Card Flush, Caribbean Stud). It deals both rows
// face down, turns the player's one by one (and the dealer's first where it stays up), and turns
// the dealer's others together at the showdown; a light greys only its own row. A game's view
// derives it with its deal and adds its own lights.
#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/card_hand.h"
#include "engine/routine.h"
#include "shell/game_type.h"
#include "tablekit/house_row_card_view.h"

namespace baize {

class HandRankItem;

class ClosedRowCardView : public HouseRowCardView {
 public:
  static constexpr float kBetweenCards = 0.1F;
  static constexpr float kAfterRow = 0.3F;
  static constexpr float kTurnGap = 0.2F;

  // The cards of a hand that its light shows, where the game's scale is not the five-card one.
  using LitBy = std::vector<Card> (*)(const CardHand& hand);
  // The words a dealer's hand is named by on its label, where the game's scale is not the five-card one.
  using NamedBy = void (*)(HandRankItem& label, const CardHand& hand);
  // A game's deal: its row size, its pauses, the pause between the player's cards turned, whether
  // the dealer's first card is turned up with them, and the cards a hand's light shows and the
  // dealer's hand's name (by default the five-card scale's deciding cards and value).
  struct RowDeal {
    int cards = 0;
    ClosedDealPauses pauses{.betweenCards = kBetweenCards, .afterPlayer = kAfterRow, .afterDealer = kAfterRow};
    float turnGap = kTurnGap;
    bool dealerFirstUp = false;
    LitBy lit = nullptr;
    NamedBy named = nullptr;
  };
  // Every card a hand holds: for a hand that is only its deciding cards (a flush, a best four).
  static std::vector<Card> AllCards(const CardHand& hand) { return hand.listCard; }

  ClosedRowCardView(GameType game, RowDeal deal)
      : HouseRowCardView(game, GreyScope::OwnRow), game_(game), deal_(deal) {}

  // Takes the hands face down at the shoe and starts the deal: the player's row, the dealer's,
  // then the player's turned one by one; the dealer's stay down but for an up card. Returns at once.
  void AnimateStartGame(const std::vector<int>& user, const std::vector<int>& dealer);
  // The dealer's cards still down turned, one after another.
  engine::Routine AnimShowDealerCard() {
    return TurnCards(Row::Dealer, deal_.dealerFirstUp ? 1 : 0, deal_.cards, kTurnGap, false);
  }
  // Greys the six cards of the six-card bonus and lights its hand among them: the player's row,
  // the dealer's first `dealerCards`, and the bonus card when one was dealt.
  engine::Routine LightSixCard(CardHand hand, bool isWin, int dealerCards);
  // The player's cards greyed: a fold's, or before a hand of the player's lights card by card.
  void FadeOutUserCard();
  // The dealer's hand named on its label once lit: by the deal's words, else as a dealer's poker value.
  void NameDealer(HandRankItem& label, const CardHand& hand) const;

 protected:
  std::vector<Card> LitCards(const CardHand& hand) const override {
    return deal_.lit != nullptr ? deal_.lit(hand) : HouseRowCardView::LitCards(hand);
  }

 private:
  GameType game_;
  RowDeal deal_;
};

}  // namespace baize

/*
 * Plays a stud hand from the server's answers. The start response opens the hand and runs the
 * deal: antes, pot, two cards a seat, then the chooser. A pick and the end of the choosing time
 * both ask the server to open a card, and the first request to reach it in the dealt phase brings
 * the reveal response, which closes the chooser and turns the seats in order. Later cards come one
 * at a time through DealRoundCard.
 */
#include "games/ring/stud5/stud5_game_controller.h"

#include <string>
#include <utility>

namespace baize {

namespace {

constexpr double kAnteShown = 1;
constexpr double kPotShown = 1;
constexpr double kBetweenReveals = 0.2;

}  // namespace

RingServer::StartResult Stud5GameController::StartHand() {
  const Stud5Settings settings = GameView().ChosenSettings();
  return Server().RequestStartGame(settings.playerCount, settings.stake, static_cast<float>(settings.turnDuration),
                                   settings.variant);
}

// ---- The deal ----

void Stud5GameController::OnResponse(RingStartResponse start) {
  // The settings that dealt this hand: the panel stays hidden while it is played.
  const Stud5Settings settings = GameView().ChosenSettings();
  // The pattern's short name, the seats dealt and the turn time: four players at 20 seconds end
  // the note in "_4_20".
  const std::string note = Stud5Settings::PanelLayout().choice.shortNames.at(static_cast<size_t>(settings.variant)) +
                           "_" + std::to_string(start.players.size()) + "_" + std::to_string(settings.turnDuration);
  BeginHand(start.players, start.potMoney, note);
  // The response is moved only here, after BeginHand has read it; the routine takes it by value
  // because it outlives this call.
  StartRoutine(AnimStartGame(std::move(start)));
}

engine::Routine Stud5GameController::AnimStartGame(RingStartResponse start) {
  const RingTimings& k = Times();
  for (const RingPlayer& player : start.players) {
    GameView().ShowAction(player.id, RingAction::BET, start.stake);
    ShowChips(player.id, player.moneyLeft);
  }
  co_await Wait(k.timeFadeInShowActionItem + kAnteShown);
  for (const RingPlayer& player : start.players) GameView().BubbleToPot(player.id);
  co_await Wait(k.timePotMoneyItemMoveFromSeatToPot);
  GameView().ShowPot(start.potMoney, true);
  co_await Wait(kPotShown);
  co_await AnimHoleCards(start.players, 2);
  co_await Wait(k.timeCardShowUp + k.timeWaitShowChooseCardPanelAfterDealCard);
  // This refers into the routine's own copy of the response, so it stays valid across the waits
  // below.
  const CardHand& mine = start.players[kRingUser].hand;
  GameView().ShowChooser(mine.GetCardAtIndex(0).ID(), mine.GetCardAtIndex(1).ID(), k.SelectCardDuration);
  // After a pick made during this wait, the request that follows finds betting already open and
  // the server ignores it.
  co_await Wait(k.SelectCardDuration);
  // Time is up: the first card shows, unless the user has already chosen.
  Server().RequestOpenCard(mine.GetCardAtIndex(0).ID());
}

void Stud5GameController::OnResponse(Stud5RevealResponse reveal) {
  GameView().HideChooser();
  StartRoutine(AnimRevealCard(reveal.cardId, static_cast<int>(TablePlayers().size())));
}

engine::Routine Stud5GameController::AnimRevealCard(int cardId, int seats) {
  for (int seat = 0; seat < seats; ++seat) {
    // The user's chosen id goes to every seat, though a computer's seat turns its last card
    // whatever the id.
    GameView().RevealCard(cardId, seat);
    co_await Wait(kBetweenReveals);
  }
}

// ---- Later cards ----

double Stud5GameController::DealRoundCard(const RingRoundCards::Dealt& card) {
  // With the fifth card down, a computer's lands face down, while the user's lands face up and is
  // then darkened to mark it as hidden from the others.
  GameView().DealHoleCard(card.seat, card.card, card.place, !card.faceDown || card.seat == kRingUser);
  if (card.seat == kRingUser && card.faceDown) GameView().DarkenHoleCard(kRingUser, card.card);
  return Times().timeWaitBetweenEachCardDeal;
}

}  // namespace baize

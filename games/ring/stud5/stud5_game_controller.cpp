#include "games/ring/stud5/stud5_game_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "online/anal_manager.h"
#include "shell/game_setting.h"

namespace baize {

namespace {

constexpr int kUser = 0;
constexpr double kAnteShown = 1;
constexpr double kPotShown = 1;
constexpr double kBetweenReveals = 0.2;

}  // namespace

RingServer::StartResult Stud5GameController::StartHand() {
  const Stud5Settings settings = GameView().ChosenSettings();
  turnDuration_ = static_cast<float>(settings.turnDuration);
  return Server().RequestStartGame(settings.playerCount, settings.stake, turnDuration_, settings.variant);
}

// ---- The deal ----

void Stud5GameController::OnResponse(RingStartResponse start) {
  const std::string note = GameView().VariantName() + "_" + std::to_string(start.players.size()) + "_" +
                           std::to_string(static_cast<int>(turnDuration_));
  AnalManager::GetInstance().LogStartGame(note);
  BeginHand(start.players, start.potMoney);
  StartRoutine(AnimStartGame(std::move(start)));
}

engine::Routine Stud5GameController::AnimStartGame(RingStartResponse start) {
  const RingTimings& k = Times();
  GameView().HideSettings();
  GameView().SeatPlayers(start.players);
  for (const RingPlayer& player : start.players) {
    GameView().ShowAction(player.id, RingAction::BET, start.stake);
    ShowChips(player.id, player.moneyLeft);
  }
  co_await Wait(k.timeFadeInShowActionItem + kAnteShown);
  for (const RingPlayer& player : start.players) GameView().BubbleToPot(player.id);
  co_await Wait(k.timePotMoneyItemMoveFromSeatToPot);
  GameView().ShowPot(start.potMoney, true);
  co_await Wait(kPotShown);
  co_await AnimHoleCards(start.players, 2,
                         [this](int seat, int id, int) { GameView().DealCard(seat, id, seat != kUser); });
  co_await Wait(k.timeCardShowUp + k.timeWaitShowChooseCardPanelAfterDealCard);
  const CardHand& mine = start.players[kUser].hand;
  GameView().ShowChooser(mine.GetCardAtIndex(0).ID(), mine.GetCardAtIndex(1).ID(), k.SelectCardDuration);
  co_await Wait(k.SelectCardDuration);
  // Time is up: the first card shows, unless the user has already chosen.
  GameView().HideChooser();
  Server().RequestOpenCard(mine.GetCardAtIndex(0).ID());
}

void Stud5GameController::OnClickChooseCardOpen(int cardId) {
  GameView().HideChooser();
  Server().RequestOpenCard(cardId);
}

void Stud5GameController::OnResponse(Stud5RevealResponse reveal) {
  GameView().HideChooser();
  StartRoutine(AnimRevealCard(reveal.cardId, static_cast<int>(TablePlayers().size())));
}

engine::Routine Stud5GameController::AnimRevealCard(int cardId, int seats) {
  for (int seat = 0; seat < seats; ++seat) {
    GameView().RevealCard(cardId, seat);
    co_await Wait(kBetweenReveals);
  }
}

// ---- Later cards ----

bool Stud5GameController::IsHoleCardRound(int round) const {
  return Server().CurrentVariant() != Stud5Variants::ONE_DOWN_FOUR_UP && round == GameSetting::STUD5_MAX_CARD - 2;
}

void Stud5GameController::OnResponse(Stud5NextRoundResponse next) {
  DealRound(std::move(next.cards), next.round, next.myHandRank, false);
}

void Stud5GameController::OnResponse(Stud5DealCardResponse deal) {
  DealRound(std::move(deal.cards), deal.round, 0, true);
}

void Stud5GameController::DealRound(Stud5SeatCards cards, int round, int myHandRank, bool isRunOut) {
  const bool hole = IsHoleCardRound(round);
  const bool userIn = std::any_of(cards.begin(), cards.end(), [](const auto& dealt) { return dealt.first == kUser; });
  const int count = static_cast<int>(cards.size());
  auto dealOne = [this, cards = std::move(cards), hole](int card) {
    const auto [seat, id] = cards[static_cast<size_t>(card)];
    GameView().DealCard(seat, id, hole && seat != kUser);
    if (seat == kUser && hole) GameView().DarkenHoleCard(kUser, id);
    return static_cast<double>(Times().timeWaitBetweenEachCardDeal);
  };
  StartRoutine(AnimRoundCards({.cards = count,
                               .dealOne = std::move(dealOne),
                               .isRunOut = isRunOut,
                               .runOutShown = 0,
                               .showUsersHand = [this, userIn, myHandRank] {
                                 if (userIn) GameView().ShowHandRank(kUser, myHandRank);
                               }}));
}

}  // namespace baize

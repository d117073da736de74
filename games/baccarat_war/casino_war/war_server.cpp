#include "games/baccarat_war/casino_war/war_server.h"

#include <utility>

#include "shell/user_controller.h"

namespace baize {

WarServer::WarServer(engine::World& world, WarListener& client)
    : HouseCardServerOf(world, client, {.decks = kDecks}, 0) {}

void WarServer::RequestStartGame(const Money& betMoney, const Money& tieBetMoney) {
  if (!Awaits(WarRound::None) || betMoney <= 0) return;
  tieBetMoney_ = StartStakedRound(betMoney, tieBetMoney);
  isInWar_ = false;

  WarDealResponse deal;
  deal.userCard = Draw();
  deal.dealerCard = Draw();
  const int user = PointAceHigh(deal.userCard);
  const int dealer = PointAceHigh(deal.dealerCard);
  deal.tieBet = tieBetMoney_;
  deal.isTie = user == dealer;
  if (deal.isTie) {
    // The tie bet is settled now; the ante waits for the player's answer.
    if (tieBetMoney_ > 0) {
      deal.tieWin = tieBetMoney_ * kTiePays;
      deal.tieBooked = PayEach({tieBetMoney_ + deal.tieWin});
    }
    SetRound(WarRound::WarOrSurrender);
  } else if (user > dealer) {
    deal.outcome = WarEndGameType::USER_WIN;
    deal.winMoney = betMoney_ * kAntePays;
    deal.mainBooked = PayEach({betMoney_ + deal.winMoney});
  } else {
    deal.outcome = WarEndGameType::DEALER_WIN;
  }
  client_.OnResponse(std::move(deal));
}

void WarServer::RequestWar() {
  if (!Awaits(WarRound::WarOrSurrender)) return;
  // A war stake the bankroll does not hold is refused: the floor would make it free.
  if (UserController::GetInstance().BankRoll() < betMoney_) return;
  SetRound(WarRound::None);
  isInWar_ = true;
  TakeStake(betMoney_);

  WarEndResponse end;
  end.warBet = betMoney_;
  end.userCard = Draw();
  end.dealerCard = Draw();
  const int user = PointAceHigh(end.userCard);
  const int dealer = PointAceHigh(end.dealerCard);
  if (dealer > user) {
    end.outcome = WarEndGameType::DEALER_WIN;
  } else {
    // A won war pays one ante and pushes the other; a tie after the war pays the same.
    end.outcome = user == dealer ? WarEndGameType::TIE_AFTER_WAR : WarEndGameType::WIN_AFTER_WAR;
    end.winMoney = betMoney_ * kAntePays;
    end.mainBooked = PayEach({betMoney_ * 2 + end.winMoney});
  }
  client_.OnResponse(std::move(end));
}

void WarServer::RequestSurrender() {
  if (!Awaits(WarRound::WarOrSurrender)) return;
  SetRound(WarRound::None);
  const Money half = betMoney_ / 2;
  client_.OnResponse(WarSurrenderResponse{.returned = half, .booked = PayEach({half})});
}

}  // namespace baize

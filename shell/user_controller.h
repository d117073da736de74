// UserController: the player's chips and the few values every table shares, loaded from the
// store on first use and written back the moment they change.
//
// Every chip movement goes through the bankroll setter, which applies the money rules (a
// ceiling, a floor, damping of large gains on large balances) and then recomputes the money as
// held-back session money plus bankroll, under the same rules and rounded to whole chips.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "shell/game_type.h"
#include "shell/money.h"

namespace baize {

class UserController {
 public:
  UserController();  // loads; the world makes the one instance on first use
  static UserController& GetInstance();

  // The highest amount either setter accepts: a third of Money::Max(), divided by ten.
  static const Money& Ceiling();

  // All of the player's chips, whole chips only. It changes only through the bankroll.
  const Money& UserMoney() const { return money_; }
  const Money& BankRoll() const { return bankRoll_; }
  void BankRoll(const Money& value);
  // Bankroll management: puts `value` in play and holds the rest of the money back. Neither
  // damps nor changes the money, so taking all of it back into play loses nothing.
  void SetBankRoll(const Money& value);
  const Money& CurrentSessionMoney() const { return currentSessionMoney_; }

  const Money& HighestMoney() const { return highestMoney_; }
  void HighestMoney(const Money& value);
  const Money& StartBankroll() const { return startBankroll_; }
  void StartBankroll(const Money& value) { startBankroll_ = value; }
  bool EnableBankroll() const { return enableBankroll_; }
  void EnableBankroll(bool enable) { enableBankroll_ = enable; }
  // When bankroll management left the bankroll far below zero, a fresh start.
  void UpdateMoney();

  // The remembered bets of the last deal: the main bet (slot 0), then up to three side bets.
  // A remembered bet of 0 or less reads, and from then on is stored, as GameSetting::DefaultLastBet.
  static constexpr int kLastBetSlots = 4;
  Money LastBet(int slot = 0);
  void LastBet(int slot, const Money& value);  // a negative bet is remembered as 1

  int TimeRefillMoney() const { return timeRefillMoneyFree_; }
  void TimeRefillMoney(int count);
  // The daily allowance of free refills, whatever is left of today's.
  void RechargeRefillMoney();

  // Chips handed out free by bankroll management this run (not stored). A rise tells the player
  // what was received, in a box that closes itself after five seconds.
  const Money& ChipFromFreeBankroll() const { return chipFromFreeBankroll_; }
  void ChipFromFreeBankroll(const Money& value);
  // Adds quietly: the money panel's own reward shows its own notice.
  void IncChipFromFreeBankroll(const Money& amount) { chipFromFreeBankroll_ += amount; }

  const std::string& UserID() const { return userID_; }
  void UserID(std::string id);
  const std::string& CustomCardBackName() const { return customCardBackName_; }
  void CustomCardBackName(std::string name);
  int LastBetPaiGow() const { return lastBetPaiGow_; }

  // The best and worst poker hand per game, with the ids of their cards.
  void LogHighestHand(std::span<const int> cardIds, int handRank, GameType game);
  void LogLowestHand(std::span<const int> cardIds, int handRank, GameType game);
  // The first five cards stored with the best or worst hand of a game; none while none is.
  std::optional<std::array<int, 5>> HighestHandCards(GameType game) const;
  std::optional<std::array<int, 5>> LowestHandCards(GameType game) const;

  bool DidPlayOtherGame() const;
  void SetDidPlayOtherGame();
  // More than two minutes on the app clock since the more-games notice last showed.
  bool CanShowMoreGameGuide() const;

  // The statistics' slower counters, then the whole store to disk.
  void Save();

 private:
  void Load();
  void SetMoneyByRules(const Money& value);

  Money highestMoney_;
  Money chipFromFreeBankroll_;
  Money startBankroll_;
  Money money_;
  Money bankRoll_;
  Money currentSessionMoney_;
  std::array<Money, kLastBetSlots> lastBets_{};
  int timeRefillMoneyFree_ = 0;
  bool enableBankroll_ = false;
  std::string userID_;
  std::string customCardBackName_;
  int lastBetPaiGow_ = 0;
};

}  // namespace baize

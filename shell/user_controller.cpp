/*
 * Holds the player's chips and shared settings in memory and mirrors them to the store. The
 * constructor runs Load, and from then on the setters of stored fields write the field and its key
 * in one call. Chip changes enter through BankRoll, which limits and damps the new bankroll, adds
 * the held-back currentSessionMoney_ and passes the sum to SetMoneyByRules; SetBankRoll only
 * splits the existing money between in play and held back. Poker hands have no field here: they
 * are read from the store when asked for.
 */
#include "shell/user_controller.h"

#include <algorithm>

#include "engine/world.h"
#include "shell/app_clock.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/shell_hooks.h"

namespace baize {

namespace {

using Saver = MyPlayerDataSaver;
namespace Key = PlayerPrefKey;

// The index is the bet slot, so reordering the keys would hand stored bets to other slots.
constexpr std::array<std::string_view, UserController::kLastBetSlots> kLastBetKeys = {
    Key::UserLastBet, Key::UserLastBet1, Key::UserLastBet2, Key::UserLastBet3};

// Gains on large balances are damped: above `balance`, a gain larger than `gain` (and smaller
// than a thirtieth of the old value) counts only `percent` of itself.
struct DampTier {
  Money balance;
  Money gain;
  int percent;
};
// Highest balance first: ClampAndDamp uses the first tier the balance exceeds, and its early
// return takes the last entry for the lowest.
constexpr DampTier kDampTiers[] = {
    {GameSetting::OneQuintillion, GameSetting::OneTrillion, 88},
    {GameSetting::OneQuadrillion, GameSetting::OneBillion, 90},
    {GameSetting::OneTrillion, GameSetting::OneMillion, 93},
    {GameSetting::OneBillion, GameSetting::OneMillion, 95},
};
constexpr Money kMoneyFloor = -3456;
constexpr Money kHighestFloor = -34567;

// Below the floor the result is zero, not the floor: with -3456, a value of -3456 stays and -3457
// becomes 0.
Money Clamp(const Money& value, const Money& floor) {
  if (value >= UserController::Ceiling()) return UserController::Ceiling();
  return value < floor ? Money() : value;
}

// The money rules of both setters; only the money is rounded afterwards.
Money ClampAndDamp(const Money& value, const Money& old) {
  const Money clamped = Clamp(value, kMoneyFloor);
  // Below the lowest tier nothing is damped: one comparison instead of one a tier.
  if (clamped <= std::end(kDampTiers)[-1].balance) return clamped;
  const Money gain = clamped - old;
  for (const DampTier& tier : kDampTiers) {
    if (clamped <= tier.balance) continue;
    // With old at 2,000,000,000 and a gain of 10,000,000, the 95 tier applies and 9,500,000 is
    // added. A gain of 100,000,000 is over a thirtieth of old and counts in full, as do losses.
    // Multiplying before dividing has room: old is at most the ceiling here, so the gain is under
    // 1/900 of Money::Max().
    if (gain > tier.gain && gain < old / 30) return old + gain * tier.percent / 100;
    return clamped;
  }
  return clamped;
}

// Older versions stored these keys as integers; they become decimal text, straight in the store.
void MigrateIntegerForm(std::string_view key, int fallback) {
  engine::PreferenceStore& prefs = engine::World::Current().Prefs();
  // A stored integer equal to the fallback needs no copy, since Load reads the decimal with the
  // same default. The text "123" stands for no text form yet, so an existing one is not
  // overwritten.
  const int whole = prefs.GetInt(key, fallback);
  if (whole != fallback && prefs.GetString(key, "123") == "123") prefs.SetString(key, std::to_string(whole));
}

// The game's name in front keeps the records of different games apart.
std::string HandKey(GameType game, std::string_view what) {
  return std::string(Utility::GetGameNameFromGameType(game)) + std::string(what);
}

void StoreHand(GameType game, std::string_view rankKey, std::string_view cardKey, std::span<const int> cards,
               int rank) {
  Saver::SetInt(HandKey(game, rankKey), rank);
  // One key a card, ending in its index; StoredHand reads back indices 0 to 4, with 0 for a card
  // that has no key.
  for (size_t i = 0; i < cards.size(); ++i) Saver::SetInt(HandKey(game, cardKey) + std::to_string(i), cards[i]);
}

std::optional<std::array<int, 5>> StoredHand(GameType game, std::string_view cardKey, bool stored) {
  if (!stored) return std::nullopt;
  std::array<int, 5> cards{};
  for (size_t i = 0; i < cards.size(); ++i) cards[i] = Saver::GetInt(HandKey(game, cardKey) + std::to_string(i), 0);
  return cards;
}

}  // namespace

UserController::UserController() { Load(); }

UserController& UserController::GetInstance() { return engine::World::Current().Singleton<UserController>(); }

const Money& UserController::Ceiling() {
  static const Money ceiling = Money::Max() / 3 / 10;
  return ceiling;
}

void UserController::Load() {
  // Must come before the decimal read of the same key, or an amount still stored as an integer
  // would be missed.
  MigrateIntegerForm(Key::UserMoney, GameSetting::DEFAULT_MONEY);
  money_ = Saver::GetDecimal(Key::UserMoney, GameSetting::DEFAULT_MONEY);
  bankRoll_ = Saver::GetDecimal(Key::UserBankRoll, GameSetting::DEFAULT_MONEY);
  highestMoney_ = Saver::GetDecimal(Key::HighestUserMoney, GameSetting::DEFAULT_MONEY);
  // Repaired before the bankroll check below, which compares with the money and may copy it.
  if (money_ < 1) money_ = GameSetting::DEFAULT_MONEY;
  // Chips held back by bankroll management are not stored: a bankroll well below the money
  // means some were, and they come back into play rather than being lost at the next stake.
  if (bankRoll_ < 1 || money_ - bankRoll_ >= 1) bankRoll_ = money_;
  MigrateIntegerForm(Key::UserLastBet, GameSetting::DEFAULT_BET_MONEY);
  for (int i = 0; i < kLastBetSlots; ++i) {
    lastBets_[i] = Saver::GetDecimal(kLastBetKeys[i], GameSetting::DEFAULT_BET_MONEY);
  }
  lastBetPaiGow_ = Saver::GetInt(Key::UserLastBetPaiGow, GameSetting::DEFAULT_BET_MONEY);
  timeRefillMoneyFree_ = Saver::GetInt(Key::UserRefillMoneyCount, GameSetting::DEFAULT_REFILL_MONEY);
  customCardBackName_ = Saver::GetString(Key::CustomCardBackName, GameSetting::DEFAULT_CARD_BACK_NAME);
  userID_ = Saver::GetString(Key::UserID);
}

// Damping is measured against the money before this call, so money_ has to be read before it is
// replaced.
void UserController::SetMoneyByRules(const Money& value) {
  money_ = ClampAndDamp(value, money_).Round(0);
  Saver::SetDecimal(Key::UserMoney, money_);
  if (money_ > highestMoney_) HighestMoney(money_);
}

// A gain on a large balance is damped here and again in the total. With nothing held back and both
// amounts at 2,000,000,000, setting 2,010,000,000 gives a bankroll of 2,009,500,000 and money of
// 2,009,025,000.
void UserController::BankRoll(const Money& value) {
  bankRoll_ = ClampAndDamp(value, bankRoll_);
  Saver::SetDecimal(Key::UserBankRoll, bankRoll_);
  SetMoneyByRules(currentSessionMoney_ + bankRoll_);
}

void UserController::SetBankRoll(const Money& value) {
  // No more in play than the money: the held-back part is not stored, so a negative one would
  // turn into real chips at the next start.
  bankRoll_ = std::min(Clamp(value, kMoneyFloor), money_);
  // With money 1000, a value of 400 holds back 600, while 1500 is cut to 1000 and holds back
  // nothing. BankRoll later adds this amount to each new bankroll.
  currentSessionMoney_ = money_ - bankRoll_;
  startBankroll_ = bankRoll_;
  Saver::SetDecimal(Key::UserBankRoll, bankRoll_);
}

void UserController::ChipFromFreeBankroll(const Money& value) {
  // Compared with the old total before it is replaced, so the box names only the rise: from 200 to
  // 500 it says 300. An equal or lower total is stored without a box.
  if (value > chipFromFreeBankroll_) {
    constexpr float kReceivedSelfClose = 5;
    DialogManager::Show("You have received " + Utility::ConvertMoneyNormal(value - chipFromFreeBankroll_) + " chip",
                        kReceivedSelfClose);
  }
  chipFromFreeBankroll_ = value;
}

// Replaces the record even with a lower value; the check that it only rises is in SetMoneyByRules.
void UserController::HighestMoney(const Money& value) {
  highestMoney_ = Clamp(value, kHighestFloor);
  Saver::SetDecimal(Key::HighestUserMoney, highestMoney_);
}

void UserController::UpdateMoney() {
  if (bankRoll_ < kHighestFloor) BankRoll(GameSetting::DEFAULT_MONEY);
}

Money UserController::LastBet(int slot) {
  // at() throws on a slot outside 0 to 3, before the unchecked access below. Reading can write to
  // the store, which is why this getter is not const.
  if (lastBets_.at(slot) <= 0) LastBet(slot, GameSetting::DefaultLastBet);
  return lastBets_[slot];
}

void UserController::LastBet(int slot, const Money& value) {
  // Zero is kept here, but the next read replaces it with DefaultLastBet.
  lastBets_.at(slot) = value.IsNegative() ? Money(1) : value;
  Saver::SetDecimal(kLastBetKeys[slot], lastBets_[slot]);
}

void UserController::TimeRefillMoney(int count) {
  timeRefillMoneyFree_ = count;
  Saver::SetInt(Key::UserRefillMoneyCount, count);
}

void UserController::RechargeRefillMoney() { TimeRefillMoney(GameSetting::DEFAULT_REFILL_MONEY); }

void UserController::UserID(std::string id) {
  userID_ = std::move(id);
  Saver::SetString(Key::UserID, userID_);
}

void UserController::CustomCardBackName(std::string name) {
  customCardBackName_ = std::move(name);
  Saver::SetString(Key::CustomCardBackName, customCardBackName_);
}

void UserController::LogHighestHand(std::span<const int> cardIds, int handRank, GameType game) {
  // A tie keeps the earlier hand. No record reads as 0, so only ranks from 1 up are stored, which
  // is what HighestHandCards tests for.
  if (Saver::GetInt(HandKey(game, Key::PokerHighestHandRank), 0) >= handRank) return;
  StoreHand(game, Key::PokerHighestHandRank, Key::PokerHighestHandCard, cardIds, handRank);
}

void UserController::LogLowestHand(std::span<const int> cardIds, int handRank, GameType game) {
  // 99999 stands for no record, here and in LowestHandCards, so a hand must rank below it to be
  // stored.
  if (handRank >= Saver::GetInt(HandKey(game, Key::PokerLowestHandRank), 99999)) return;
  StoreHand(game, Key::PokerLowestHandRank, Key::PokerLowestHandCard, cardIds, handRank);
}

std::optional<std::array<int, 5>> UserController::HighestHandCards(GameType game) const {
  const bool stored = Saver::GetInt(HandKey(game, Key::PokerHighestHandRank), 0) >= 1;
  return StoredHand(game, Key::PokerHighestHandCard, stored);
}

std::optional<std::array<int, 5>> UserController::LowestHandCards(GameType game) const {
  const bool stored = Saver::GetInt(HandKey(game, Key::PokerLowestHandRank), 99999) < 99999;
  return StoredHand(game, Key::PokerLowestHandCard, stored);
}

bool UserController::DidPlayOtherGame() const { return Saver::GetInt(Key::DidPlayOtherGame, 0) == 1; }

void UserController::SetDidPlayOtherGame() { Saver::SetInt(Key::DidPlayOtherGame, 1); }

bool UserController::CanShowMoreGameGuide() const {
  constexpr double kTicksPerMinute = 60.0 * engine::AppClock::kTicksPerSecond;
  const int64_t shown = Saver::GetLong(Key::LastTimeShowMoreGame, 0);
  // Divided as doubles so that part minutes count: 2 minutes 1 second is already enough, where
  // whole minutes would wait for the third.
  return static_cast<double>(Utility::VietnamNowTicks() - shown) / kTicksPerMinute > 2.0;
}

void UserController::Save() {
  // The statistics go first so that what they put in the store is there when it is saved.
  if (StatSaver* stats = ShellHooks::Get().stats) stats->SaveStat();
  MyPlayerDataSaver::Save();
}

}  // namespace baize

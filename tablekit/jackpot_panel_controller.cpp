/*
 * Keeps a table's jackpot figure in step with the overall pot in the cloud, or counts it locally
 * when there is no cloud to follow. Init starts a delayed read of the ceiling and then subscribes;
 * from then on each readable report replaces currentValue_ and the text. A report below the floor
 * schedules a reseed, and one above the ceiling writes the ceiling back. The list of games near
 * the end gives a poker table's panel its store key and its rule text.
 */
#include "tablekit/jackpot_panel_controller.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "engine/widgets.h"
#include "engine/world.h"
#include "online/cloud_data_connector.h"
#include "online/server_data_key.h"
#include "online/server_data_manager.h"
#include "shell/money_text.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

using K = ServerDataKey;

std::vector<std::string> PotPath(const std::string& game) { return {K::Jackpot, K::Current, game}; }

// The poker prizes as the rules pop-up lists them, best first.
std::string PokerPrizeRows() {
  static constexpr PokerJackpotType kShown[] = {PokerJackpotType::RoyalFlush, PokerJackpotType::StraightFlush,
                                                PokerJackpotType::FourOfKind, PokerJackpotType::FullHouse,
                                                PokerJackpotType::Flush};
  std::string rows;
  for (const PokerJackpotType type : kShown) {
    const JackpotPrize prize = PokerPrize(type);
    std::string pays = prize.potPercent == 100 ? "Whole pot"
                       : prize.potPercent > 0  ? std::to_string(prize.potPercent) + "% of pot"
                                               : Utility::ConvertMoneyNormal(prize.fixed);
    // Each row is the hand and its pay split by a bar and ended by a newline, as in "Straight
    // Flush|10% of pot".
    rows += std::string(prize.hand) + "|" + pays + "\n";
  }
  return rows;
}

}  // namespace

// The caller owns the returned handle, and InitMaxValue takes a null one to mean that there is no
// pot to follow.
std::unique_ptr<CloudSubscription> JackpotController::RequestSubcribeOverall(
    std::function<void(const AnyValue&)> changed) {
  return CloudDataConnector::Subscribe(CloudDataConnector::GetRef(PotPath(K::Overall), CloudDataConnector::RootRef()),
                                       std::move(changed));
}

void BaseJackpotPanelController::Awake() {
  if (valueText_ != nullptr) {
    OnPartTap(*valueText_, [this] { OnClickInfo(); });
  }
  // The info panel's items are made when it first shows.
  if (infoPanel_ != nullptr && !infoPanel_->TemplatePending()) BindInfoClose();
}

void BaseJackpotPanelController::BindInfoClose() {
  // Awake calls this when the panel's items already exist, and OnClickInfo calls it at every
  // opening, so the flag keeps the button from being bound twice. Callers must have checked
  // infoPanel_ for null.
  if (infoBound_) return;
  infoBound_ = true;
  if (engine::Node* close = infoPanel_->Find("confirm")) {
    OnPartTap(*close, [this] { OnClickDismissInfo(); });
  }
}

void BaseJackpotPanelController::Init() {
  if (infoPanel_ != nullptr) {
    infoPanel_->SetActive(false);
    infoPanel_->SetProperty("prizes", PokerPrizeRows());
  }
  if (valueText_ != nullptr) valueText_->SetProperty("amount", std::string());
  // A repeated Init stops the earlier read, so that two routines do not both go on to subscribe.
  StopRoutine(ceilingRead_);
  ceilingRead_ = StartRoutine(InitMaxValue());
}

engine::Routine BaseJackpotPanelController::InitMaxValue() {
  co_await engine::Seconds(kCeilingReadDelay);
  const int64_t read = ServerDataManager::RequestGetData({K::Jackpot, K::Config, K::Max});
  while (!ServerDataManager::IsFinish(read)) co_await engine::RealSeconds(kCeilingPoll);
  // Set before the subscription starts, because OnValueChanged compares each report with the
  // ceiling.
  maxValue_ = ServerDataManager::GetLong(read);
  // Live only with a pot to follow: with no cloud the table keeps counting its own.
  subscription_ = JackpotController::RequestSubcribeOverall([this](const AnyValue& value) { OnValueChanged(value); });
  isLiveJackpot_ = subscription_ != nullptr;
}

int64_t BaseJackpotPanelController::CurrentValue() const { return std::max<int64_t>(currentValue_, 0); }

void BaseJackpotPanelController::ReduceBy(int64_t value) {
  // The local count stops at 0, so taking 80 from 50 leaves 0. With a live pot the text waits for
  // the next report, and the full value, not the clamped one, is taken from the overall pot and
  // from the game's own pot if it has a key.
  currentValue_ = std::max<int64_t>(currentValue_ - value, 0);
  if (!isLiveJackpot_) {
    UpdateText();
    return;
  }
  if (!jackPotKey_.empty()) ServerDataManager::ReduceBy(value, PotPath(jackPotKey_));
  ServerDataManager::ReduceBy(value, PotPath(K::Overall));
}

namespace {

// A missing pot is an empty one, which the floor then seeds. A store may hand a count back as a
// real number; a whole one is the same count, anything else tells nothing.
std::optional<int64_t> PotOf(const AnyValue& value) {
  if (value.IsNull()) return 0;
  if (const auto* whole = std::get_if<int64_t>(&value)) return *whole;
  const auto* real = std::get_if<double>(&value);
  constexpr double kLimit = 9.2e18;  // within a 64-bit count
  // These tests must precede the cast, since converting a double outside the 64-bit range is
  // undefined. 5000.0 passes as 5000, while 5000.5 gives no value.
  if (real == nullptr || !std::isfinite(*real) || std::trunc(*real) != *real || std::fabs(*real) > kLimit) {
    return std::nullopt;
  }
  return static_cast<int64_t>(*real);
}

}  // namespace

void BaseJackpotPanelController::OnValueChanged(const AnyValue& value) {
  const std::optional<int64_t> pot = PotOf(value);
  // An unreadable report leaves the last known pot and its text in place.
  if (!pot) return;
  currentValue_ = *pot;
  // While one reseed is pending no other is scheduled, so several low reports in a row lead to a
  // single one.
  if (currentValue_ < kFloor && !reseed_.Pending()) {
    reseed_ = GetWorld().Delays().After(kReseedDelay, GetNode(), [this] { Reseed(); });
  }
  // Only the store is corrected here; currentValue_ and the text keep the reported sum until the
  // next report.
  if (currentValue_ > GetMaxValue()) ServerDataManager::SetData(GetMaxValue(), PotPath(K::Overall));
  UpdateText();
}

// Sets the local count, the overall pot and, when there is a key, the game's own pot to the same
// sum. The text is not redrawn here.
void BaseJackpotPanelController::Reseed() {
  currentValue_ = kReseed;
  ServerDataManager::SetData(kReseed, PotPath(K::Overall));
  if (!jackPotKey_.empty()) ServerDataManager::SetData(kReseed, PotPath(jackPotKey_));
}

int64_t BaseJackpotPanelController::GetMaxValue() {
  // The ceiling has to lie above the floor. Otherwise the fallback is written into maxValue_
  // itself, so later calls use it too, until a new read replaces it.
  if (maxValue_ > kFloor) return maxValue_;
  GetWorld().GetLog().Error("jackpot max <5000");
  maxValue_ = kFallbackMax;
  return maxValue_;
}

void BaseJackpotPanelController::UpdateText() {
  if (valueText_ != nullptr) valueText_->SetProperty("amount", Utility::ConvertMoneyNormal(CurrentValue()));
}

void BaseJackpotPanelController::OnClickInfo() {
  SoundManager::GetInstance().PlaySoundTap();
  if (infoPanel_ == nullptr) return;
  BindInfoClose();
  Utility::AnimShow(*infoPanel_);
}

void BaseJackpotPanelController::OnClickDismissInfo() {
  SoundManager::GetInstance().PlaySoundTap();
  if (infoPanel_ != nullptr) Utility::AnimHide(*infoPanel_);
}

void BaseJackpotPanelController::OnDestroyed() {
  // The subscription's callback captures this panel, so it is dropped here along with the pending
  // reseed.
  subscription_.reset();
  reseed_.Cancel();
}

std::span<const PokerJackpotGame> PokerJackpotGames() {
  // The array is static, so the returned span stays valid after the call.
  static constexpr PokerJackpotGame kGames[] = {
      {GameType::JUBILEE_DRAW, "Based on “Player’s Two Hole Cards” & “First Three Community Cards (Flop)”",
       K::JubileeDraw},
      {GameType::CARIBEAN_POKER, "Based on “Player’s Five Cards”", K::CaribbeanStud},
      // Three Card Poker feeds Jubilee Draw's tally.
      {GameType::THREE_CARD_POKER, "Based on “Player’s Three Cards” & “Dealer's First Two Card”", K::JubileeDraw},
      {GameType::THREE_CARD_HOLDEM, "Based on “Player’s Hole Cards” & “Community Cards”", K::ThreeCardHoldem},
      {GameType::LET_IT_RIDE, "Based on “Player’s Five Cards”", K::LetItRide},
      {GameType::MIS_STUD, "Based on “Player’s Five Cards” (a fold counts with a side bet)", K::MisStud},
      {GameType::CARIBBEAN_BLACKJACK, "Based on first “4 Player’s Cards” & dealer's face up card",
       K::CaribbeanBlackjack},
      {GameType::BONUS_SIX, "Based on first 5 cards", K::BonusSix},
      {GameType::ULTIMATE_TEXAS_HOLDEM, "Based on “Player’s Two Hole Cards” & “First Three Community Cards (Flop)”",
       K::UltimateTexasHoldem},
      {GameType::CRAZY_FOUR, "Based on “Player’s Five Cards”", K::CrazyFour},
      {GameType::POKER_Bo, "Based on player's 5 cards", K::PokerBo},
  };
  return kGames;
}

void JubileeDrawJackpotController::Init() {
  // The base only starts the delayed ceiling read here, so the key set below is in place before
  // the first report can arrive.
  BaseJackpotPanelController::Init();
  const auto games = PokerJackpotGames();
  const auto game = std::find_if(games.begin(), games.end(), [this](const auto& g) { return g.game == myGameType_; });
  // A game outside the list gets no key or rule text here; while the key is empty, ReduceBy and
  // Reseed write to the overall pot alone.
  if (game == games.end()) return;
  SetJackpotKey(game->key);
  if (engine::Node* info = InfoPanel()) info->SetProperty("message", std::string(game->ruleText));
}

}  // namespace baize

/*
 * Adapts the shared house poker widgets to this table and supplies its pay-table words and
 * side-bet switches. The chip view maps bets and wins to named spots, dividing the flop amount
 * over two stacks. The settings panel keeps two flags: Init loads them from the player's saved
 * data, a click flips, stores and redraws one, and Show redraws both. The bonus words and rows
 * follow the server's classes, so the enum, its payouts and these tables must change together.
 */
#include "games/house_poker/jubilee_draw/jd_views.h"

#include <algorithm>

#include "cards/card_utils.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "games/house_poker/own_setting_toggles.h"
#include "shell/game_identity.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "tablekit/setting_panel.h"

namespace baize {

// Each step is awaited, so the dealer's cards start only once the board routine has ended.
engine::Routine CardViewController::ShowCardOnFold() {
  co_await ShowCommunityCard();
  co_await AnimShowDealerCard();
}

void ChipController::AddChipFlop(const Money& money) {
  Add(kFlop0, money / 2);
  Add(kFlop1, money / 2);
}

void ChipController::AddChipWin(const std::vector<Money>& listWinMoney) {
  // An entry past the end of the list reads as a default amount, so a short or empty list never
  // indexes out of range.
  const auto at = [&listWinMoney](size_t i) { return i < listWinMoney.size() ? listWinMoney[i] : Money(); };
  // Entry 1 is the whole flop win, halved to match the two flop stacks: a win of 40 puts 20 on
  // each.
  HouseChipView::AddChipWin(
      {{kAnte, at(0)}, {kFlop0, at(1) / 2}, {kFlop1, at(1) / 2}, {kTurn, at(2)}, {kRiver, at(3)}});
}

std::string BonusWinText(PokerDJBonusBetWinType type, const std::vector<int>& holeCards) {
  using T = PokerDJBonusBetWinType;
  // The ace may be either hole card, so both are searched. In the two classes that use this, no
  // queen means the other card is a jack.
  const bool queen =
      std::any_of(holeCards.begin(), holeCards.end(), [](int id) { return CardUtils::GetCardRankName(id) == "Q"; });
  const std::string first = holeCards.empty() ? std::string() : CardUtils::GetCardRankName(holeCards.front());
  switch (type) {
    case T::PlayerAA_DealerAA: return "Player has AA \n& Dealer has AA";
    case T::AA: return "Player has AA";
    case T::AkSuited: return "Player has A-K suited";
    case T::AqAjSuited: return queen ? "AQ suited" : "AJ suited";
    case T::AkUnsuited: return "Player has A-K unsuited";
    // Both cards of a pair share one rank, so the first card names it.
    case T::KKQQJJ:
    case T::Pair221010: return "Pair of " + first;
    case T::AqAjUnsuited: return queen ? "AQ unsuited" : "AJ unsuited";
    case T::Loss: break;
  }
  return {};
}

namespace {

// The C5 pays by the standard poker rows; it pays from three of a kind up.
constexpr PayoutRowText kC5Rows[] = {
    {"Royal flush", "100 to 1"},   {"Straight flush", "60 to 1"}, {"Four of a kind", "40 to 1"},
    {"Full house", "8 to 1"},      {"Flush", "6 to 1"},           {"Straight", "4 to 1"},
    {"Three of a kind", "2 to 1"}, {"Two pair", "loses"},         {"Less", "loses"},
};
// In the order of the bonus classes.
constexpr const char* kBonusRows[] = {"A-A v A-A", "A-A",           "A-K suited", "A-Q, A-J suited",
                                      "A-K",       "K-K, Q-Q, J-J", "A-Q, A-J",   "2-2 to 10-10"};

}  // namespace

// Names and payouts pair up by position. There are eight names for nine payouts, because the ninth
// is Loss, which pays 0 and has no row.
ClassPayRows BonusPays() { return {"Bonus pays", kBonusRows, PokerJDServer::kBonusBetPayouts}; }

std::span<const PayoutRowText> C5Rows() { return kC5Rows; }

namespace {

constexpr const char* kBonusToggle = "bonusBetToggle";
constexpr const char* kC5Toggle = "c5BetToggle";

}  // namespace

void PokerJDSettingPanel::BindParts() {
  BaseSettingShowHintPanel::BindParts();
  BindOwnToggle(GetNode(), kBonusToggle, [this] { OnClickEnableBonusBet(); });
  BindOwnToggle(GetNode(), kC5Toggle, [this] { OnClickEnableC5Bet(); });
  // Hints and the cards after a fold act only in the game's own edition: the collection does not
  // offer switches that would do nothing.
  if (Utility::IsAllInOneApp()) {
    // A panel without one of these parts is left as it is.
    for (const char* part : {"trainerToggle", "showCardAfterFoldToggle"}) {
      if (engine::Node* node = GetNode().Find(part)) node->SetActive(false);
    }
  }
}

void PokerJDSettingPanel::Init() {
  BaseSettingShowHintPanel::Init();
  // Both side bets count as switched on until the player has saved a choice.
  enableBonusBet_ = MyPlayerDataSaver::GetBool(std::string(PlayerPrefKey::JdBonusBetOption), true);
  enableC5Bet_ = MyPlayerDataSaver::GetBool(std::string(PlayerPrefKey::JdC5BetOption), true);
  Mark();
}

void PokerJDSettingPanel::Show() {
  BaseSettingShowHintPanel::Show();
  Mark();
}

void PokerJDSettingPanel::Mark() const {
  MarkOwnToggles(GetNode(), {{kBonusToggle, enableBonusBet_}, {kC5Toggle, enableC5Bet_}});
}

void PokerJDSettingPanel::OnClickEnableBonusBet() {
  SoundManager::GetInstance().PlaySoundTap();
  // The new value is stored with the click itself, so no later confirm or close step has to save
  // it.
  enableBonusBet_ = !enableBonusBet_;
  MyPlayerDataSaver::SetBool(std::string(PlayerPrefKey::JdBonusBetOption), enableBonusBet_);
  Mark();
}

void PokerJDSettingPanel::OnClickEnableC5Bet() {
  SoundManager::GetInstance().PlaySoundTap();
  enableC5Bet_ = !enableC5Bet_;
  MyPlayerDataSaver::SetBool(std::string(PlayerPrefKey::JdC5BetOption), enableC5Bet_);
  Mark();
}

}  // namespace baize

/*
 * Builds the pay table of an Ultimate Texas Hold'em table and runs the settings panel where its
 * bets and pay tables are chosen. Each bet's rows follow a descending list of lowest hand values,
 * and that one list drives the names, the pays and the lookup of the row to light. Start lays the
 * rows, and ShowTables keeps the chosen tables and rewrites the pays that depend on them. The
 * settings panel holds its choices in own_: a change is stored first, then marked on the panel,
 * and a new trips or bad beat table is announced last through onTablesChanged.
 */
#include "games/house_poker/ultimate_holdem/ultimate_holdem_labels.h"

#include <string>

#include "cards/card_hand.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/house_poker/own_setting_toggles.h"
#include "games/house_poker/ultimate_holdem/ultimate_holdem_server.h"
#include "shell/game_identity.h"
#include "shell/sound_manager.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

namespace Rank = CardHandRank;
using Bet = UltimateHoldemPayoutTable::Bet;
constexpr float kUnchosenAlpha = 0.5F;

// Each table's rows by the lowest hand value each covers, top down.
constexpr std::array<int, 7> kTripsRows = {900, 800, 700, 600, 500, 400, 300};
// The closing 0 gives every hand below a straight a row of its own, where the trips list ends at
// 300 and leaves lower hands without one.
constexpr std::array<int, 7> kBlindRows = {900, 800, 700, 600, 500, 400, 0};
// One band more than the other lists, at the top, so its row numbers run one ahead of kNames.
constexpr std::array<int, 8> kSixCardRows = {1900, 900, 800, 700, 600, 500, 400, 300};
constexpr std::array<const char*, 8> kNames = {"Royal flush", "Straight flush", "Four of a kind",  "Full house",
                                               "Flush",       "Straight",       "Three of a kind", "Other hands"};

// Trips and bad beat share the default list. The spans view constants of this namespace, so they
// stay valid after the return.
std::span<const int> Bands(Bet bet) {
  switch (bet) {
    case Bet::Blind: return kBlindRows;
    case Bet::SixCard: return kSixCardRows;
    default: return kTripsRows;
  }
}

// The blind's pays never change with the tables chosen.
std::string BlindPays(int value) {
  // The equality holds only because the caller passes a band's lowest value, not the full value of
  // a dealt hand. The flush is written out because its pay is not a whole number to one.
  if (value == Rank::FLUSH_RANK) return "3 to 2";
  const Money factor = UltimateTexasHoldemServer::BlindFactor(value);
  return factor > 0 ? std::to_string(factor.ToInt64()) + " to 1" : "Push";
}

std::string NameOf(Bet bet, size_t row) {
  // Row 1 (900) takes kNames[0], "Royal flush", and row 7 (300) takes kNames[6], "Three of a
  // kind".
  if (bet == Bet::SixCard) return row == 0 ? "Super royal" : kNames[row - 1];
  if (bet == Bet::Blind && row == 6) return "Below a straight";
  return kNames[row];
}

}  // namespace

void UltimateHoldemPayoutTable::Start() {
  PayoutPanelController::Start();
  const std::array<std::pair<Bet, const char*>, 4> sections = {{{Bet::Trips, "Trips pays"},
                                                                {Bet::Blind, "Blind pays"},
                                                                {Bet::BadBeat, "Bad beat pays"},
                                                                {Bet::SixCard, "Six-card pays"}}};
  for (const auto& [bet, title] : sections) {
    PayoutSection& section = AddSection(title);
    // Indexed by the bet's enum value, so the order of the sections on the panel can change
    // without touching the lookups.
    std::vector<PayoutTableItem*>& rows = rows_[static_cast<size_t>(bet)];
    rows.clear();
    for (size_t row = 0; row < Bands(bet).size(); ++row) {
      // Only the blind gets its final text here; the other rows start blank and are filled by
      // ShowTables below.
      const std::string pays = bet == Bet::Blind ? BlindPays(Bands(bet)[row]) : std::string();
      rows.push_back(&AddRow(section, NameOf(bet, row), pays));
    }
  }
  // Until the settings speak, the first six-card table, as a new player's settings choose.
  const std::vector<std::pair<int, int>> sixCard =
      sixCard_.empty() ? std::vector<std::pair<int, int>>(kSixCardPayTables[0].begin(), kSixCardPayTables[0].end())
                       : sixCard_;
  // The local copy matters: ShowTables assigns into sixCard_, and a vector must not be assigned
  // from a range of its own elements.
  ShowTables(settings_, sixCard);
}

// Can be called before Start: with no rows yet the loops write nothing, but the tables are kept
// and Start shows them.
void UltimateHoldemPayoutTable::ShowTables(const UltimateHoldemSettings& settings, PayTable sixCard) {
  settings_ = settings;
  sixCard_.assign(sixCard.begin(), sixCard.end());
  const auto write = [this](Bet bet, auto pays) {
    const std::vector<PayoutTableItem*>& rows = rows_[static_cast<size_t>(bet)];
    for (size_t row = 0; row < rows.size(); ++row) rows[row]->UpdateTextPayout(pays(Bands(bet)[row]));
  };
  write(Bet::Trips, [&](int value) { return UltimateTexasHoldemServer::TripsFactor(value, settings_); });
  write(Bet::BadBeat, [&](int value) { return UltimateTexasHoldemServer::BadBeatFactor(value, settings_); });
  write(Bet::SixCard, [&](int value) { return PayOf(sixCard_, value); });
}

// The first band at or below the value wins, so the lists must run from high to low. A trips value
// of 750 passes 900 and 800 and stops at 700, the four of a kind row. The result is null below the
// lowest band, such as 250 for trips, or before the rows exist.
PayoutTableItem* UltimateHoldemPayoutTable::Row(Bet bet, int handValue) const {
  const std::vector<PayoutTableItem*>& rows = rows_[static_cast<size_t>(bet)];
  const std::span<const int> bands = Bands(bet);
  for (size_t row = 0; row < rows.size(); ++row) {
    if (handValue >= bands[row]) return rows[row];
  }
  return nullptr;
}

void UltimateHoldemPayoutTable::Light(Bet bet, int handValue, bool won) {
  HighlightItem(Row(bet, handValue), won, false);
}

// The settings.

void UltimateHoldemSettingPanel::BindParts() {
  BaseSettingShowHintPanel::BindParts();
  BindOwnToggle(GetNode(), "tripsToggle", [this] { OnClickEnableTrip(); });
  BindOwnToggle(GetNode(), "badBeatToggle", [this] { OnClickEnableBadBeat(); });
  for (const int table : {1, 2}) {
    if (engine::Node* node = GetNode().Find("tripsTable" + std::to_string(table))) {
      // The table number is captured by value, as the handler outlives the loop.
      OnPartTap(*node, [this, table] { OnTripsTableChosen(table); });
    }
    if (engine::Node* node = GetNode().Find("badBeatTable" + std::to_string(table))) {
      OnPartTap(*node, [this, table] { OnBadBeatTableChosen(table); });
    }
  }
  // Hints show only in the game's own edition: the collection does not offer a switch that does nothing.
  if (Utility::IsAllInOneApp()) {
    if (engine::Node* node = GetNode().Find(PartName(TableSwitch::ShowHint))) node->SetActive(false);
  }
}

void UltimateHoldemSettingPanel::Init() {
  BaseSettingShowHintPanel::Init();
  own_ = UltimateHoldemSettings::Load();
  Mark();
  // Called after the load, so a listener that reads the settings finds the stored choice, not the
  // defaults.
  if (onTablesChanged) onTablesChanged();
}

void UltimateHoldemSettingPanel::Show() {
  BaseSettingShowHintPanel::Show();
  // Marks again because Mark does nothing while the panel's template is pending, as it may be
  // during Init.
  Mark();
}

void UltimateHoldemSettingPanel::Mark() const {
  if (GetNode().TemplatePending()) return;  // marked as the panel first shows
  MarkOwnToggles(GetNode(), {{"tripsToggle", own_.trips}, {"badBeatToggle", own_.badBeat}});
  for (const int table : {1, 2}) {
    const auto mark = [this, table](const std::string& part, int chosen, PayTable pays) {
      if (engine::Node* node = GetNode().Find(part)) {
        node->SetProperty("highlighted", table == chosen);
        node->SetGroupAlpha(table == chosen ? 1 : kUnchosenAlpha);
        node->SetProperty("rows", PayTableText(pays, false));
      }
    };
    // Tables are numbered from 1 in the part names and in own_, but from 0 in the arrays.
    const auto at = static_cast<size_t>(table - 1);
    mark("tripsTable" + std::to_string(table), own_.tripsTable, UltimateHoldemSettings::kTripsTables[at]);
    mark("badBeatTable" + std::to_string(table), own_.badBeatTable, UltimateHoldemSettings::kBadBeatTables[at]);
  }
}

// The switches skip TakesChoice, so each tap flips the bet, and they leave onTablesChanged alone
// because no pay table changes.
void UltimateHoldemSettingPanel::OnClickEnableTrip() {
  SoundManager::GetInstance().PlaySoundTap();
  own_.trips = !own_.trips;
  own_.Store();
  Mark();
}

void UltimateHoldemSettingPanel::OnClickEnableBadBeat() {
  SoundManager::GetInstance().PlaySoundTap();
  own_.badBeat = !own_.badBeat;
  own_.Store();
  Mark();
}

// Not a plain query: a true answer starts a new waiting time, so ask once per tap. The time is
// shared by the six-card, trips and bad beat choices, so one accepted choice holds off all three
// for kChoiceGuard. A refused tap leaves lastChoice_ as it was and does not lengthen the wait.
bool UltimateHoldemSettingPanel::TakesChoice() {
  if (!IsInited() || !GetNode().ActiveInHierarchy()) return false;
  const double now = GetWorld().GetClock().RealTime();
  if (now - lastChoice_ < kChoiceGuard) return false;
  lastChoice_ = now;
  return true;
}

void UltimateHoldemSettingPanel::OnSixCardTableChosen(int index) {
  // The six-card choice goes on to the base class and is not written to own_.
  if (TakesChoice()) BaseSettingShowHintPanel::OnSixCardTableChosen(index);
}

void UltimateHoldemSettingPanel::OnTripsTableChosen(int table) {
  if (!TakesChoice()) return;
  own_.tripsTable = table;
  own_.Store();
  Mark();
  // Comes after the new table is in own_ and stored, so a listener reading either sees the new
  // choice.
  if (onTablesChanged) onTablesChanged();
}

void UltimateHoldemSettingPanel::OnBadBeatTableChosen(int table) {
  if (!TakesChoice()) return;
  own_.badBeatTable = table;
  own_.Store();
  Mark();
  if (onTablesChanged) onTablesChanged();
}

}  // namespace baize

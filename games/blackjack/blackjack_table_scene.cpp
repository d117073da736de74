/*
 * Runs a blackjack table: it builds the felt and widgets, turns taps into server requests and
 * plays the server's answers back as animation. A tap goes through Ask, the server answers inside
 * the request by OnResponse, the answers wait in queue_, and PlayBack gives each to its Play
 * overload until CleanUp ends the round. The bankroll is settled during the request, ahead of the
 * show, so Ask holds winnings back and Shown or PlayBack releases them once the felt has caught
 * up. potStakes_, sideInPlay_ and insuranceInPlay_ follow what lies on the felt. Awake must come
 * first, since it makes the server and the widgets that the other methods use.
 */
#include "games/blackjack/blackjack_table_scene.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "cards/card_view.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "games/blackjack/blackjack_buttons.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "games/blackjack/blackjack_felt_print.h"
#include "games/blackjack/blackjack_pay_panels.h"
#include "games/blackjack/blackjack_result_strip.h"
#include "games/blackjack/blackjack_setting_panel.h"
#include "games/blackjack/blackjack_table_frame.h"
#include "online/anal_manager.h"
#include "shell/custom_slider.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/game_setting.h"
#include "shell/messenger_define.h"
#include "shell/money_text.h"
#include "shell/number_rounding.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_reporters.h"
#include "tablekit/chip_tray.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/misc_controller.h"
#include "tablekit/part_tap.h"
#include "tablekit/round_outcome.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

using engine::Node;

namespace {

// The side bets as the style offers them; those it does not keep always on, the settings switch.
HouseBettingRules BettingRules(const BlackjackTableStyle& style, const BlackjackTableOptions& options,
                               std::function<bool()> matchOn, std::function<bool()> on213,
                               std::function<Money()> chosen) {
  HouseBettingRules rules;
  // The flow knows two side spots, Match the Dealer first and 21+3 second, so a third entry in the
  // options is ignored.
  for (size_t i = 0; i < options.sideBets.size() && i < 2; ++i) {
    const BlackjackSideBetStyle& bet = options.sideBets[i];
    HouseSideBet side{.stake = bet.chosenOnSlider ? HouseSideBet::Stake::Chosen : HouseSideBet::Stake::Chips,
                      .skipped = HouseSideBet::WhenSkipped::KeepsLast};
    // Without isOn the bet has no switch to ask. With it, the server's current settings are read
    // at each call, so a change in the settings panel needs no rebuild of these rules.
    if (!bet.alwaysOn) side.isOn = i == 0 ? matchOn : on213;
    if (bet.chosenOnSlider) side.chosen = chosen;
    rules.sideBets.push_back(std::move(side));
  }
  // One ante covers each dealt pot: a layout with three dealt pots gives three ante spots, and the
  // stake is charged three times.
  rules.anteSpots = static_cast<int>(style.layout.dealtPots.size());
  rules.hasRebet = options.hasRebet;
  // The server books the fee with the deal, through the table's books.
  rules.hasFee = false;
  rules.stepDelay = 0.25;
  rules.rebetDelay = 0;
  rules.shortDealReturnsChips = true;
  return rules;
}

// The side bets' asks name their bet: nothing else on the felt says what is asked.
constexpr const char* kButtonTexts[] = {"OK",  "Clear",    "Last bet", "Deal",      "Split",     "Double",
                                        "Hit", "Stand",    "Insure",   "Continue",  "Bet Match", "No Match",
                                        "OK",  "Bet 21+3", "No 21+3",  "Surrender", "Rebet"};

bool Has(const std::vector<BlackjackAction>& actions, BlackjackAction action) {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

}  // namespace

// Gives the two times PlayJackpots needs for a prize: extraWait is added to the pause before the
// chips leave, and chipTime is how long they travel.
BlackjackJackpotTimes GetBlackjackJackpotTimes(BlackjackJackPot kind, const Money& prize) {
  switch (kind) {
    case BlackjackJackPot::TWO_UNSUITED_A: return {1, 0};
    case BlackjackJackPot::TWO_SUITED_A: return {1.1, 0.2};
    case BlackjackJackPot::THREE_A_DIFF_SUIT: return {1.2, 0.4};
    case BlackjackJackPot::FOUR_A_DIFF_SUIT: return {1.3, 0.5};
    case BlackjackJackPot::THREE_A_SAME_SUIT: return {1.4, 0.6};
    // This class leaves the switch because its time goes by the size of the prize, while the
    // classes above have fixed times.
    case BlackjackJackPot::FOUR_RED_BLACK_A: break;
    default: return {};
  }
  // The top prize's chips take longer the bigger it is.
  constexpr double kTopWait = 1.3;
  if (prize > GameSetting::OneMillion) return {9, kTopWait};
  if (prize > 100'000) return {5, kTopWait};
  return {4 + (prize / 10'000).ToDouble(), kTopWait};
}

// The base is built first, so BettingRules reads style and options before they are moved into the
// members. The lambdas read server_ when they are called, and it is set in Awake, so none of them
// may run before that.
BlackjackTableScene::BlackjackTableScene(GameType game, BlackjackTableStyle style, BlackjackTableOptions options)
    : HouseTableScene(game, BettingRules(
                                style, options, [this] { return server_->Settings().enableMatchDealer; },
                                [this] { return server_->Settings().enable213; }, [this] { return SliderStake(); })),
      style_(std::move(style)),
      options_(std::move(options)) {}

// The felt, the widgets and the server; the kit's start follows.
void BlackjackTableScene::Awake() {
  engine::World& world = GetWorld();
  // The server comes before the rest because SetBooks and SetController below need it.
  server_ = CreateServer(world);

  // The ace jackpots' pill, under the style's cloud key, unless the table brings its own.
  const BlackjackFrame built = BuildBlackjackFrame(
      world, Game(),
      options_.jackpot ? options_.jackpot
                       : [key = style_.jackpotKey](Node& pill, Node& info) -> BaseJackpotPanelController& {
        return pill.AddComponent<BlackjackJackpotPanel>(key, &pill, &info);
      });
  const TableFrame& frame = built.frame;
  Node& top = world.LayerRoot(engine::Layer::TopUi);
  // The panel is dereferenced here, so the frame must come with a jackpot; the factory chosen
  // above falls back to the ace jackpots' pill for that reason.
  panelBooks_ = std::make_unique<JackpotPanelBooks>(*frame.jackpot);
  // The scene is the server's books and passes the calls on to panelBooks_. Standing between them
  // lets it measure the fee, which Ask has to tell apart from stakes and winnings.
  server_->SetBooks(this);
  UserMoneyPanel& stakes = *built.stakes;
  // The chip is remembered before the broadcast, so that a later tap on the open ring can add the
  // same value again.
  frame.tray->SetOnTap([this](int64_t value) {
    lastChip_ = value;
    GetWorld().Bus().Broadcast<int64_t>(MessengerDefine::ChipBetClick, value);
  });

  auto& cardsNode = Node::Create(world.LayerRoot(engine::Layer::Table), "cards");
  widgets_.cards = &cardsNode.AddComponent<BlackjackCardView>();
  Node& table = Node::Create(world.LayerRoot(engine::Layer::GameUi), "table");
  BlackjackFelt felt = BuildBlackjackFelt(table, style_.layout);
  felt_ = built.cloth;
  PlaceFeltPrint(*felt_, style_.layout);
  const BlackjackFeltChips chips = AddBlackjackChips(table, felt);
  widgets_.chips = chips.view;
  widgets_.chips->SetJackpotAnchors(felt.jackpotPlaces, chips.dealer);
  // A tap on the spot being bet on adds the chip last tapped in the tray again; the other rings
  // take no tap. The ante's rings are every dealt pot's.
  for (int spot = 0; spot < 3; ++spot) {
    for (const int chipSpot : ChipSpots(spot)) {
      Node* ring = felt.chipNodes.spots[static_cast<size_t>(chipSpot)].bet;
      if (ring == nullptr) continue;
      rings_[static_cast<size_t>(spot)].push_back(ring);
      OnPartTap(*ring, [this, spot] {
        if (Flow().IsBetting() && Flow().Spot() == spot) Flow().OnChip(lastChip_);
      });
    }
  }

  BlackjackButtons::Nodes nodes{};
  for (int i = 0; i < BlackjackButtons::kCount; ++i) {
    nodes[static_cast<size_t>(i)] = &frame.AddAction("button" + std::to_string(i), ButtonText(i));
  }
  // A table without a rebet shows its last bet alone.
  if (!options_.hasRebet) nodes[static_cast<size_t>(BlackjackButton::Rebet)] = nullptr;
  widgets_.buttons = &frame.dock->AddComponent<BlackjackButtons>(nodes);
  // This dereferences the node, so it must not be asked for Rebet on a table without one, whose
  // slot was set to null above. The lambda holds nodes by reference and is for use inside Awake
  // alone.
  auto button = [&nodes](BlackjackButton which) { return &ButtonOf(*nodes[static_cast<size_t>(which)]); };
  // The ok, enter and skip lists are indexed by spot: 0 the ante, 1 Match the Dealer, 2 21+3. A
  // null marks a step without its own button: the ante is neither entered nor skipped, and 21+3 is
  // confirmed by Deal.
  SetBetButtons({.clear = button(BlackjackButton::ClearBet),
                 .lastBet = button(BlackjackButton::LastBet),
                 .rebet = options_.hasRebet ? button(BlackjackButton::Rebet) : nullptr,
                 .deal = button(BlackjackButton::Deal),
                 .ok = {button(BlackjackButton::OkBet), button(BlackjackButton::OkMatch), nullptr},
                 .enter = {nullptr, button(BlackjackButton::EnterMatch), button(BlackjackButton::Enter213)},
                 .skip = {nullptr, button(BlackjackButton::NoMatch), button(BlackjackButton::No213)}});
  const std::pair<BlackjackButton, void (BlackjackTableScene::*)()> play[] = {
      {BlackjackButton::Hit, &BlackjackTableScene::OnClickHit},
      {BlackjackButton::Stand, &BlackjackTableScene::OnClickStand},
      {BlackjackButton::Double, &BlackjackTableScene::OnClickDouble},
      {BlackjackButton::Split, &BlackjackTableScene::OnClickSplit},
      {BlackjackButton::Surrender, &BlackjackTableScene::OnClickSurrender},
      {BlackjackButton::Insurance, &BlackjackTableScene::OnClickInsurrance},
      {BlackjackButton::Continue, &BlackjackTableScene::OnClickIgnoreInsurrance},
  };
  // The method pointer is copied into each handler, because the play array is gone once Awake
  // returns.
  for (const auto& [which, action] : play) {
    AddAction(*button(which), [this, action] {
      TapSound();
      (this->*action)();
    });
  }

  BlackjackResultStrip::Extra extra;
  for (Node* info : felt.potInfo) extra.pots.push_back(&info->AddComponent<BlackjackPotInfo>(Game()));
  extra.trailPlaces = felt.trailPlaces;
  extra.dealerLabel = &AddBlackjackHandLabel(*felt.dealerLabel);
  extra.bonusSign = felt.bonusSign->Parent();
  extra.bonusStart = felt.bonusStart;
  extra.bonusFinish = felt.bonusFinish;
  extra.onBust = [this](int pot) { widgets_.cards->TintBusted(pot); };
  // The edge is reckoned for at least two cards, so an empty or one-card hand gives the same place
  // as the full first deal. It is worked out at each call, since the hand spreads as the dealer
  // draws: the first card's centre less half its scaled width.
  extra.dealerLeftEdge = [this] {
    const HandPlace& dealer = widgets_.cards->Layout().dealer;
    const auto shown = static_cast<int>(std::max<size_t>(2, widgets_.cards->DealerHand().size()));
    return BlackjackCardView::HandPlaces(dealer, shown).front().position.x - CardView::kWidth * dealer.scale / 2;
  };
  extra.noMatchText = style_.noMatchText;
  widgets_.strip = &table.AddComponent<BlackjackResultStrip>(BlackjackStripParts(felt), std::move(extra), 0.3F);

  Node& payNode = Node::Instantiate(world.LayerRoot(engine::Layer::Table), "kit/PayoutPanel", "payout");
  payNode.SetLocalPosition({-680, 90, 0});
  payNode.SetProperty("maxHeight", 480);
  widgets_.payTable = &AddPayTable(payNode);
  // The picker is made only when some side bet is chosen on it. Otherwise slider_ is left unset,
  // and ShowSlider and SliderStake both check for that.
  if (std::any_of(options_.sideBets.begin(), options_.sideBets.end(),
                  [](const BlackjackSideBetStyle& bet) { return bet.chosenOnSlider; })) {
    Node& picker = Node::Instantiate(world.LayerRoot(engine::Layer::GameUi), "prefab/CustomSlider", "sideStake");
    picker.SetLocalPosition(style_.layout.sliderPlace);
    slider_ = &picker.AddComponent<CustomSlider>();
    slider_->SetSoundGap(kSliderSoundGap);
    picker.SetActive(false);
  }

  // Tables that show results by pot get no banner. ResetTableWidgets and CleanUp therefore test
  // the pointer, while PlayBanner uses it untested and must run only where this branch did.
  if (!style_.resultsByPot) {
    // The kit's banners.
    widgets_.banner = &BuildBlackjackBanner(world, style_.layout);
  }

  // The settings, from the top bar.
  if (options_.hasSettings) {
    Node& settingsNode = Node::Instantiate(top, "blackjack/BlackjackSettingPanel", "settings");
    settingsPanel_ = &settingsNode.AddComponent<BlackjackSettingPanel>();
    // Both callbacks apply the settings to the running server; onStore also writes them away for
    // the next visit.
    settingsPanel_->onChange = [this](const BlackjackSettings& settings) { ApplySettings(settings, false); };
    settingsPanel_->onStore = [this](const BlackjackSettings& settings) { ApplySettings(settings, true); };
    OnPartTap(frame.bar->Require("settings"), [this] { OpenSettings(); });
  } else {
    frame.bar->Require("settings").SetActive(false);
  }

  // A poker jackpot's chips come through the felt's chips; the ace jackpots' show is the table's.
  SetController(server_.get(), widgets_.chips, frame.jackpot);
  SetUserMoneyPanel(frame.money);
  SetStakeLabel(&stakes);
  SetTray(frame.tray);
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {760, 380, 0}, SpeedIconTap::Shows, false));
  SetTrail(nullptr, {});
  FollowSpeed(widgets_.cards, widgets_.chips, widgets_.strip, widgets_.banner);
  ResetEachHand(widgets_.cards);
}

void BlackjackTableScene::OnTableStart() {
  // The message box pool is made before play, so that a first message never grows the scene.
  DialogManager::GetInstance().GetItem({}, 0, {}, false, {}, 0);
  DialogManager::HideAll();
  HouseTableScene::OnTableStart();
}

// Does nothing on a table without settings. The panel is filled from the server, so it opens on
// what is being played and not on what was last stored.
void BlackjackTableScene::OpenSettings() {
  if (settingsPanel_ != nullptr) settingsPanel_->Show(server_->Settings());
}

PayoutPanelController& BlackjackTableScene::AddPayTable(Node& node) {
  return node.AddComponent<BlackjackPayoutPanel>(90.0F, 600.0F, true);
}

// The asks of the two side bets take their words from the table's options. A button is made for
// both bets even where the table offers fewer, and then the first plain text stands in, so that
// sideBets is not read past its end.
std::string BlackjackTableScene::ButtonText(int button) const {
  const auto side = [this](size_t bet, bool enter) {
    if (bet >= options_.sideBets.size()) return std::string(kButtonTexts[0]);
    return enter ? options_.sideBets[bet].enterText : options_.sideBets[bet].skipText;
  };
  switch (static_cast<BlackjackButton>(button)) {
    case BlackjackButton::EnterMatch: return side(0, true);
    case BlackjackButton::NoMatch: return side(0, false);
    case BlackjackButton::Enter213: return side(1, true);
    case BlackjackButton::No213: return side(1, false);
    // The texts are indexed by the button's enum value, so the array must keep the order of
    // BlackjackButton, and a new button needs its text at the same place.
    default: return kButtonTexts[button];
  }
}

// Turns a betting spot into the chip places it fills. Spot 0, the ante, gives every dealt pot of
// the layout; spot 1 gives kSideSpots[0] and spot 2 gives kSideSpots[1].
std::vector<int> BlackjackTableScene::ChipSpots(int spot) const {
  if (spot > 0) return {kSideSpots[spot - 1]};
  std::vector<int> pots;
  for (const int pot : style_.layout.dealtPots) pots.push_back(pot);
  return pots;
}

// The layout must name at least one dealt pot, since front() of an empty list is undefined.
int BlackjackTableScene::FirstDealtPot() const { return style_.layout.dealtPots.front(); }

// Settings apply at once: the server reads them at its next use, the betting at its next ask.
void BlackjackTableScene::ApplySettings(const BlackjackSettings& settings, bool store) {
  // The server gets the settings first: both the store and the print below read them back from it,
  // so the other order would keep and print the old rules.
  server_->SetSettings(settings);
  if (store) server_->Settings().Store(Game());
  PrintRules();
}

// A setting can change the dealer's rule: the cloth is printed again from what the server plays.
void BlackjackTableScene::PrintRules() { PrintOnFelt(*felt_, BlackjackFeltPrint(*server_)); }

// A variant reads only the settings its rules leave open, so no classic choice leaks onto it.
BlackjackSettings BlackjackTableScene::ReadSettings() const {
  // Starts from default settings and copies over only what the style allows. A Shoe table takes
  // the deck count, the shuffle mode and the dealer's rule on 17; a None table keeps the defaults.
  // Both are sanitized before use.
  const BlackjackSettings stored = BlackjackSettings::Load(Game());
  BlackjackSettings read;
  switch (style_.settingsRead) {
    case BlackjackSettingsRead::All: return stored;
    case BlackjackSettingsRead::Shoe:
      read.deckCount = stored.deckCount;
      read.shuffleMode = stored.shuffleMode;
      read.enableHit17 = stored.enableHit17;
      break;
    case BlackjackSettingsRead::None: break;
  }
  return read.Sanitized();
}

void BlackjackTableScene::ResetTableWidgets() {
  widgets_.cards->ConfigureFromShoe(style_.layout.cards);
  // The pools are filled once for a busy round, so that play never grows them while the table is open.
  for (int i = 0; i < kPooledCards; ++i) widgets_.cards->GetCard();
  for (int i = 0; i < kPooledChips; ++i) widgets_.chips->GetChip(1);
  widgets_.chips->Reset();
  widgets_.chips->ResetRound();
  widgets_.strip->Reset();
  widgets_.buttons->HideAll();
  if (widgets_.banner != nullptr) widgets_.banner->HideAllImmediately();
}

void BlackjackTableScene::ReadTableSettings() {
  // Must come before PrintRules, which prints what the server plays.
  server_->SetSettings(ReadSettings());
  PrintRules();
  widgets_.payTable->ResetHighlight();
  // Put away until asked for: open, it covers the left of the felt where split hands go.
  if (widgets_.payTable->IsOpen()) widgets_.payTable->OnClickClose();
}

// --- Betting, drawn on the family's widgets --------------------------------------------------

// The ante's chips land on every dealt pot.
void BlackjackTableScene::PlaceChips(int spot, const Money& added, const Money& /*spotTotal*/) {
  // The amount is laid on each place in full: a 25 chip on an ante with three dealt pots puts 25
  // on every pot. RequestDeal counts the ante once for each ante spot to match.
  for (const int chipSpot : ChipSpots(spot)) widgets_.chips->AddBet(chipSpot, added);
}

void BlackjackTableScene::ClearChips(int spot) {
  for (const int chipSpot : ChipSpots(spot)) widgets_.chips->ClearBet(chipSpot);
}

// Enables the rings of one spot and disables the others. Passing -1 disables all of them, because
// no index equals it.
void BlackjackTableScene::EnableRings(int spot) {
  for (int i = 0; i < 3; ++i) {
    for (Node* ring : rings_[static_cast<size_t>(i)]) ring->SetProperty("enabled", i == spot);
  }
}

void BlackjackTableScene::ShowBettingButtons(const Buttons& buttons) {
  // Rings take chips only while an ante or a side bet is being laid. During an ask there is a
  // question to answer first, so they are all off.
  EnableRings(buttons.phase == HousePhase::Ante || buttons.phase == HousePhase::Side ? buttons.spot : -1);
  // The slider belongs to the ask alone; 0 is the ante's spot, which ShowSlider treats as nothing
  // to choose.
  ShowSlider(buttons.phase == HousePhase::Ask ? buttons.spot : 0);
  BlackjackButtons& bar = *widgets_.buttons;
  const bool empty = Flow().Stake(buttons.spot) <= 0;
  switch (buttons.phase) {
    case HousePhase::Ante: bar.ShowEntry(empty && buttons.showLastBet); break;
    case HousePhase::Ask:
      if (buttons.spot == 1) {
        bar.ShowAskMatch();
      } else {
        bar.ShowAsk213();
      }
      break;
    case HousePhase::Side:
      // The Match OK deals when 21+3 is off; Deal confirms 21+3.
      if (buttons.spot == 1) {
        bar.ShowMatch(empty);
      } else {
        bar.Show213(empty);
      }
      break;
    default: bar.HideAll(); break;
  }
  // An empty ante with no last bet to repeat has nothing to offer, so the entry buttons shown just
  // above are put away again.
  if (buttons.phase == HousePhase::Ante && empty && !buttons.showLastBet) bar.HideAll();
  SetReady();
}

void BlackjackTableScene::HideButtons() {
  EnableRings(-1);
  ShowSlider(0);
  widgets_.buttons->HideAll();
}

// A side bet chosen on the slider is asked with it: from none to one hand's bet, starting
// halfway; the deal asks the bankroll for the whole.
void BlackjackTableScene::ShowSlider(int spot) {
  // A table without a slider bet has no picker to show or hide.
  if (slider_ == nullptr) return;
  const bool chosen = spot > 0 && static_cast<size_t>(spot) <= options_.sideBets.size() &&
                      options_.sideBets[static_cast<size_t>(spot - 1)].chosenOnSlider;
  if (!chosen) {
    slider_->GetNode().SetActive(false);
    return;
  }
  // The bounds are fixed from the ante each time the bet is asked. With an ante of 25 the slider
  // runs from 0 to 25 and starts at 12, the whole part of 12.5. The floor of 0 also keeps the
  // clamp in SliderStake valid, as its upper bound may not lie below its lower one.
  sliderMost_ = std::max(Money(0), Flow().Stake(0)).Truncate(0);
  slider_->InitThenShow(0, sliderMost_, (sliderMost_ / 2).Truncate(0));
}

// The picker is exact in money; the stake never passes one hand's bet.
Money BlackjackTableScene::SliderStake() const {
  if (slider_ == nullptr) return 0;
  return std::clamp(slider_->GetCurrentValue(), Money(0), sliderMost_);
}

// Spot 0 has several pots on some layouts, so the trail goes to the first dealt one; side spots
// have one place each.
void BlackjackTableScene::TrailTo(int spot) {
  widgets_.strip->MoveTrailToSpot(spot == 0 ? FirstDealtPot() : kSideSpots[spot - 1]);
}

// Before the hand the flow's own sum is right. During it, doubles, splits, surrenders and swept
// side bets change the felt, so the label goes by StakesInPlay instead.
void BlackjackTableScene::ShowStakes(const Money& onTable, const Money& available) {
  HouseTableScene::ShowStakes(Flow().Phase() != HousePhase::Hand ? onTable : StakesInPlay(), available);
}

// Adds the three kinds of stake still lying on the felt: 50 on a pot, 10 on Match the Dealer and
// 25 on insurance make 85. The play-back changes these fields as it shows each step, so the label
// moves with the chips.
Money BlackjackTableScene::StakesInPlay() const {
  Money total = insuranceInPlay_ + sideInPlay_[0] + sideInPlay_[1];
  for (const Money& stake : potStakes_) total += stake;
  return total;
}

// --- Requests -----------------------------------------------------------------------------------

void BlackjackTableScene::BookFee() {
  // The fee is measured as the drop in the bankroll, whatever the panel charges. It is added up,
  // since one request can book more than one fee, and Ask starts the count again at 0.
  const Money before = Bankroll();
  panelBooks_->BookFee();
  feesBooked_ += before - Bankroll();
}

// Unlike the fee, the prize is not counted apart. It stays inside the credit Ask holds back until
// PlayJackpots shows it.
int64_t BlackjackTableScene::BookAcePrize(BlackjackJackPot kind) { return panelBooks_->BookAcePrize(kind); }

// Sends one request and works out how much of the bankroll's change must stay hidden until the
// answers have been shown. Staked is what the request itself costs. The stake and the fees are
// added back and the poker jackpot is taken out, which leaves the winnings: from 1000, a stake of
// 100, a fee of 1 and a payout of 200 leave 1099, and 1099 - 1000 + 100 + 1 gives a credit of 200.
template <class Request>
void BlackjackTableScene::Ask(Request request, const Money& staked) {
  const Money before = Bankroll();
  feesBooked_ = 0;
  jackpotBooked_ = 0;
  const size_t queued = queue_.size();
  const bool asked = request();
  // A poker jackpot is held back by its own show.
  const Money credit = Bankroll() - before + staked + feesBooked_ - jackpotBooked_;
  // The credit goes on the last answer of this request, so it is released after the request's
  // whole show. If the request queued nothing, there is no show to wait for and nothing is held
  // back.
  if (asked && credit != 0 && queue_.size() > queued) {
    queue_.back().credit += credit;
    HoldBack(credit);
  }
  // The handlers hide the buttons before they ask, so a refused request must bring them back. The
  // turn is rebuilt from the server while a hand is being played; in other phases an empty turn
  // shows nothing. A running play-back is left to show its own turn at its end.
  if (!asked && !IsPlayingBack()) {
    ShowTurn(server_->Phase() == BlackjackPhase::Playing
                 ? BlackjackTurn{.pot = server_->GetCurrentPot(),
                                 .isEndGame = false,
                                 .listAction = server_->GetListAvailableAction()}
                 : BlackjackTurn{});
  }
  ShowHandMoney();
  // Only one play-back runs at a time. If one is already running, its loop picks up the answers
  // just queued.
  if (!playing_ && !queue_.empty()) StartRoutine(PlayBack());
}

// Only the flow's spots: a slot the table has no spot for deals 0.
void BlackjackTableScene::RequestDeal(std::span<const Money> stakes) {
  const auto at = [&stakes](size_t spot) { return spot < stakes.size() ? stakes[spot] : Money(0); };
  // The ante counts once for each ante spot: 25 on three spots with side bets of 5 and 10 stakes
  // 75 + 5 + 10 = 90.
  const Money staked = at(0) * AnteSpots() + at(1) + at(2);
  // Set before Ask, since PlayBack releases winnings and shows a turn only while the round is
  // open.
  roundOpen_ = true;
  natural_.reset();
  potStakes_ = {};
  Ask([&] { return server_->RequestDeal(at(0), at(1), at(2)); }, staked);
}

void BlackjackTableScene::RequestFreeChips() { server_->RequestGetMoneyAfterWatchAds(); }

// Like the other play handlers, it hides the buttons before asking, so a second tap cannot land on
// the same turn. The stake passed is 0 because a hit costs nothing.
void BlackjackTableScene::OnClickHit() {
  HideButtons();
  Ask([this] { return server_->RequestHit(); }, 0);
}

void BlackjackTableScene::OnClickStand() {
  HideButtons();
  Ask([this] { return server_->RequestStand(); }, 0);
}

// Doubling adds the pot's whole bet again. The bankroll is asked before the buttons are hidden, so
// a double the player cannot afford leaves the turn as it was.
void BlackjackTableScene::OnClickDouble() {
  const Money cost = server_->GetCurrentPotBetMoney();
  if (!Flow().CanBet(cost)) {
    SetReady();
    return;
  }
  HideButtons();
  Ask([this] { return server_->RequestDouble(); }, cost);
}

// The second hand needs a bet equal to the first, so the cost and the check are those of a double.
void BlackjackTableScene::OnClickSplit() {
  const Money cost = server_->GetCurrentPotBetMoney();
  if (!Flow().CanBet(cost)) {
    SetReady();
    return;
  }
  HideButtons();
  Ask([this] { return server_->RequestSplit(); }, cost);
}

void BlackjackTableScene::OnClickSurrender() {
  HideButtons();
  Ask([this] { return server_->RequestSurrender(); }, 0);
}

// Insurance costs half the bet; some tables ask the bankroll for the whole bet.
void BlackjackTableScene::OnClickInsurrance() {
  const Money cost = server_->GetInsuranceCost();
  // Only the check differs, not the price. With 100 on the pot, 80 in the bankroll and a cost of
  // 50, the insurance goes through, but a style that asks for the whole bet turns it down.
  const Money asked = style_.insuranceAsksWholeBet ? potStakes_[static_cast<size_t>(FirstDealtPot())] : cost;
  if (!Flow().CanBet(asked)) {
    SetReady();
    return;
  }
  HideButtons();
  // The chips and insuranceInPlay_ are set before Ask, whose closing ShowHandMoney then counts the
  // insurance among the stakes.
  widgets_.chips->Insure(cost);
  insuranceInPlay_ = cost;
  Ask([this] { return server_->RequestInsurranceBet(true); }, cost);
}

void BlackjackTableScene::OnClickIgnoreInsurrance() {
  HideButtons();
  Ask([this] { return server_->RequestInsurranceBet(false); }, 0);
}

// --- Answers ------------------------------------------------------------------------------------

// Answers arrive inside a request; Ask starts their play-back once the request has returned.
void BlackjackTableScene::Enqueue(Record record) { queue_.push_back({std::move(record), Money()}); }

// The poker jackpot is booked as its deal arrives, while the server still names it.
void BlackjackTableScene::OnResponse(BlackjackStartGameResponse r) {
  // Kept until the deal's play-back shows it. Its win is added to jackpotBooked_, so Ask leaves it
  // out of the credit and it is not held back twice.
  pokerJackpot_ = WinJackpotPoker();
  jackpotBooked_ += pokerJackpot_.win;
  Enqueue(std::move(r));
}
void BlackjackTableScene::OnResponse(BjPlayerHaveBlackjackRes r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackInsurranceResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackHitResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackSplitResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackStandResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackSurrenderResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackResultResponse r) { Enqueue(std::move(r)); }
void BlackjackTableScene::OnResponse(BlackjackShuffleResponse r) { Enqueue(r); }
// A refill has nothing to play on the felt, so it skips the queue and goes straight to the
// bankroll.
void BlackjackTableScene::OnResponse(BlackjackRefillResponse /*r*/) { OnBankrollChangedFromOutside(); }

// The one play-back: each answer in the order sent, each to its end, then the next actions.
engine::Routine BlackjackTableScene::PlayBack() {
  playing_ = true;
  // Leftovers of the previous play-back are cleared, so the buttons at the end come from the
  // answers played now.
  turn_.reset();
  offerInsurance_ = false;
  while (!queue_.empty()) {
    // The answer leaves the queue before it is played, because new ones may be added while the
    // routine waits.
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    co_await std::visit([this](auto& record) { return Play(std::move(record)); }, next.record);
    // A clean-up has shown everything already.
    if (next.credit != 0 && roundOpen_) {
      // Part of the credit may already have been shown by Shown, and that part must not be
      // released again: a credit of 200 with 30 shown early releases 170. shownEarly_ carries over
      // until an answer with a credit settles it.
      Release(next.credit - shownEarly_);
      shownEarly_ = 0;
      ShowHandMoney();
    }
  }
  playing_ = false;
  // Insurance goes before the turn, which the same deal also set: the player must take or decline
  // it before the hand can be played. Each answer overwrites turn_, so the last one decides the
  // buttons.
  if (offerInsurance_) {
    widgets_.buttons->ShowInsurance();
    SetReady();
  } else if (turn_ && !turn_->isEndGame && roundOpen_) {
    ShowTurn(*turn_);
  }
}

// Points the trail and the chips at the pot to act and offers what the server allows. Split,
// surrender and double are passed as flags; a turn that ends the game or has no actions leaves
// everything as it is.
void BlackjackTableScene::ShowTurn(const BlackjackTurn& turn) {
  if (turn.isEndGame || turn.listAction.empty()) return;
  widgets_.strip->MoveTrailToSpot(turn.pot);
  widgets_.chips->SetActivePot(turn.pot);
  widgets_.buttons->ShowPlay(Has(turn.listAction, BlackjackAction::Split),
                             Has(turn.listAction, BlackjackAction::Surrender),
                             Has(turn.listAction, BlackjackAction::Double));
  SetReady();
}

// Releases money in the middle of an answer, as soon as its chips have arrived. The sum is noted
// in shownEarly_, which PlayBack subtracts from the credit still to come.
void BlackjackTableScene::Shown(const Money& pay) {
  if (pay <= 0) return;
  shownEarly_ += pay;
  Release(pay);
  ShowHandMoney();
}

// The sum is kept for the end of the round, when the result routines add it to the hands' winnings
// for the biggest-win report.
void BlackjackTableScene::SideBetWon(const Money& win) {
  if (win <= 0) return;
  sideWon_ += win;
  Reporter().ReportBiggestWin(win);
}

void BlackjackTableScene::Dealer(const std::string& text, float life) { widgets_.strip->ShowDealerText(text, life); }

// Plays the deal in a fixed order: cards, poker jackpot, side bets, hand labels, and then what the
// dealer's up card calls for. Waits from the style time it against the card animation, which runs
// on its own.
engine::Routine BlackjackTableScene::Play(BlackjackStartGameResponse r) {
  for (const BlackjackDealtHand& hand : r.dealtPots) potStakes_[static_cast<size_t>(hand.pot)] = r.deal.anteMoney;
  const Money stakes[2] = {r.sideBets[0].stake, r.sideBets[1].stake};
  sideInPlay_[0] = stakes[0];
  sideInPlay_[1] = stakes[1];
  sideBetsShown_ = stakes[0] > 0 || stakes[1] > 0;
  ShowHandMoney();
  const BlackjackWaits& w = style_.waits;
  // The round ends at the deal only when every dealt hand is a natural.
  const bool blackjack = std::all_of(r.dealtPots.begin(), r.dealtPots.end(),
                                     [](const BlackjackDealtHand& hand) { return hand.rank.isBlackjack; });
  // The cards are dealt while the table goes on: the side bets' results come as they land.
  if (r.dealtPots.size() > 1) {
    std::vector<BlackjackCardView::PotCards> hands;
    for (const BlackjackDealtHand& hand : r.dealtPots) hands.push_back({.pot = hand.pot, .ids = hand.cards});
    StartRoutine(widgets_.cards->AnimStartGame(std::move(hands), r.deal.listDealerCard));
  } else {
    StartRoutine(widgets_.cards->AnimStartGame(r.deal.listUserCard, r.deal.listDealerCard));
  }
  co_await engine::NextFrame();
  co_await Wait(w.afterDeal);
  if (sideBetsShown_) co_await Wait(w.beforeSideBets);
  // The jackpot, read from the same cards, shows before the side bet's result.
  co_await AnimWinJackpotPoker(std::exchange(pokerJackpot_, {}));
  // Some side bets cannot be decided until the dealer's hole card has been checked. With a ten up
  // that check is played right here; otherwise the bet is put off to the insurance answer.
  const bool awaitsPeek = stakes[0] > 0 && SideBetAwaitsPeek(r);
  if (awaitsPeek && r.deal.isDealerHaveTen) {
    co_await PlayPeek(r.deal.dealerHandRank.isBlackjack, w.peekLead, w.peek);
    if (!r.deal.dealerHandRank.isBlackjack && w.noBlackjack > 0) {
      Dealer(style_.noBlackjackText, static_cast<float>(w.noBlackjack * Speed()));
      co_await Wait(w.noBlackjack);
    }
    widgets_.strip->DismissDealerText();
    // Marks the check as done, so that neither the branch for a ten below nor the result plays it
    // a second time.
    peeked_ = true;
  }
  for (int which = 0; which < 2; ++which) {
    if (stakes[which] <= 0) continue;
    if (which == 0 && awaitsPeek && !r.deal.isDealerHaveTen) {
      // The deal is copied, since r ends with this routine and the bet is played later, inside the
      // insurance answer.
      afterPeek_.emplace(r, stakes[0]);
      continue;
    }
    co_await PlaySideBet(which, r, stakes[which]);
  }
  widgets_.strip->MoveTrailToSpot(FirstDealtPot());
  // A natural settled at the deal plays on at once after the side bets; its label comes with it.
  if (!(blackjack && server_->Rules().naturalAtDeal && sideBetsShown_)) co_await Wait(w.beforeLabel);
  for (const BlackjackDealtHand& hand : r.dealtPots) {
    widgets_.strip->ShowRankAtPot(hand.rank, hand.pot);
    if (hand.rank.isBlackjack) Reporter().ReportBlackjack();
  }
  co_await Wait(w.afterLabel);
  // The order of the cases matters. When all hands are naturals nothing is left to ask, insurance
  // comes before any play, and a ten up is checked here unless the side bets already did so.
  if (blackjack) {
    if (!server_->Rules().naturalAtDeal) co_await Wait(w.naturalEnd);
  } else if (r.offersInsurance) {
    Dealer("Dealer have ace!");
    co_await Wait(w.aceLead);
    offerInsurance_ = true;
  } else if (r.deal.isDealerHaveTen && !r.next.isEndGame && !peeked_) {
    // The peek found nothing: a dealer blackjack would have ended the round at the deal.
    co_await PlayPeek(false, w.peekLead, w.peek);
    if (w.noBlackjack > 0) {
      Dealer(style_.noBlackjackText, static_cast<float>(w.noBlackjack * Speed()));
      co_await Wait(w.noBlackjack);
    } else {
      widgets_.strip->DismissDealerText();
    }
    co_await Wait(w.beforeButtons);
  } else if (!r.next.isEndGame) {
    co_await Wait(w.beforeButtons);
  }
  turn_ = r.next;
}

// The card's animation is started without waiting for its end. The caller's second time decides
// how long the check holds the table, so a style can let the next text overlap it.
engine::Routine BlackjackTableScene::PlayPeek(bool isBlackjack, double lead, double peeked) {
  Dealer("Checking for blackjack");
  co_await Wait(lead);
  StartRoutine(widgets_.cards->AnimPeek(isBlackjack));
  co_await Wait(peeked);
}

// Takes the deal by reference, so a caller must await this routine and keep the deal alive until
// it ends; starting it loose would leave the reference dangling.
engine::Routine BlackjackTableScene::PlaySideBet(int which, const BlackjackStartGameResponse& r, Money stake) {
  if (which == 0) {
    widgets_.strip->MoveTrailToSpot(kSideSpots[0]);
    co_await Wait(style_.waits.matchLead);
    co_await PlayClassicSideBet(0, static_cast<int>(r.matchWinType), stake, r.matchWinMoney);
  } else {
    co_await PlayClassicSideBet(1, static_cast<int>(r.blackjack213Result.winType), stake,
                                r.blackjack213Result.winMoney);
  }
}

engine::Routine BlackjackTableScene::PlayClassicSideBet(int which, int kind, Money stake, Money win) {
  // The cast is unchecked. A table that makes another kind of panel in AddPayTable must not reach
  // this routine.
  auto& payTable = static_cast<BlackjackPayoutPanel&>(*widgets_.payTable);
  const BlackjackWaits& w = style_.waits;
  const int spot = kSideSpots[which];
  const bool won = win > 0;
  widgets_.strip->MoveTrailToSpot(spot);
  if (which == 0) {
    widgets_.strip->ShowMatchResult(kind);
    payTable.ShowMatchResult(kind);
    co_await Wait(won ? w.matchShownWin : w.matchShownLoss);
  } else {
    // A 21+3 bet that paid nothing is shown on the Loss row, whatever type came with it.
    const int row = won ? kind : static_cast<int>(Blackjack213WinType::Loss);
    co_await Wait(w.lead213);
    widgets_.strip->Show213Result(row);
    co_await Wait(w.text213);
    payTable.Show213Result(row);
    co_await Wait(w.row213);
  }
  if (won) {
    co_await widgets_.chips->PaySideBet(spot, win);
    if (which == 0) co_await Wait(w.matchPaid);
    widgets_.strip->ShowTempWinObject(win);
    co_await Wait(w.winText);
    widgets_.strip->ShowWinPanel();
    widgets_.strip->UpdateWinPanelMoney(win);
    co_await Wait(w.winPanel + (which == 0 ? 0 : w.win213));
  }
  widgets_.chips->SweepSideBet(spot, won, won);
  // Cleared as the chips are swept and before the money is shown, so the stakes label no longer
  // counts the bet.
  sideInPlay_[which] = 0;
  if (which == 0) co_await Wait(won ? w.matchSweptWin : w.matchSweptLoss);
  if (won) {
    // The stake comes back with the winnings: a stake of 10 that wins 90 releases 100.
    Shown(stake + win);
  } else {
    ShowHandMoney();
  }
  widgets_.strip->HideSideBetResult();
  if (won) widgets_.strip->HideWinPanel();
  co_await Wait(which == 0 ? w.matchAfter : w.after213);
}

engine::Routine BlackjackTableScene::Play(BjPlayerHaveBlackjackRes r) {
  // Kept for the rest of the round: the result skips the dealer's check, and the banner takes its
  // outcome and amount from here.
  natural_ = r;
  const BlackjackWaits& w = style_.waits;
  if (!sideBetsShown_) co_await Wait(w.naturalLead);
  // With an ace as the dealer's first card, the dealer's hand is turned and labelled before the
  // natural is paid.
  if (server_->IsDealerHaveAceAsFirstCard()) {
    co_await widgets_.cards->ShowDealerCards();
    co_await Wait(w.naturalDealer);
    widgets_.strip->ShowDealerRank(r.dealerHandRank);
    co_await Wait(w.naturalLabel);
  }
  if (r.winMoney > 0 && style_.naturalPaidInThirds) {
    co_await widgets_.chips->PayPot(0, r.winMoney, r.winMoney / 3);
  } else if (r.winMoney > 0) {
    // winMoney includes the stake, which already lies on the pot, so only the rest is paid out in
    // chips: 250 on a stake of 100 brings 150.
    co_await widgets_.chips->PayPot(0, r.winMoney - potStakes_[0]);
  }
  co_await Wait(w.naturalAfter);
}

engine::Routine BlackjackTableScene::Play(BlackjackInsurranceResponse r) {
  // The check is played just below, so the result must not repeat it.
  peeked_ = true;
  const BlackjackWaits& w = style_.waits;
  if (r.isBetInsurrance) co_await Wait(w.insured);
  co_await PlayPeek(r.isDealerHaveBlackjack, w.insuranceLead, w.insurancePeek);
  // The side bet put off at the deal is played now that the hole card has been checked. It is
  // moved out and the slot emptied first, so it plays once.
  if (afterPeek_) {
    auto [start, stake] = std::move(*afterPeek_);
    afterPeek_.reset();
    co_await PlaySideBet(0, start, stake);
  }
  if (r.isDealerHaveBlackjack) {
    co_await Wait(w.dealerBlackjackLead);
    Dealer(style_.dealerBlackjackText);
    co_await Wait(w.dealerBlackjack);
    if (r.isBetInsurrance) {
      widgets_.chips->PayInsurance(r.winMoneyInsurrance);
      co_await Wait(w.insurancePaid);
      widgets_.chips->SweepInsurance(true, true);
      co_await Wait(w.insuranceSwept);
    }
  } else {
    Dealer(style_.noBlackjackText, static_cast<float>(w.insuranceClear * Speed()));
    co_await Wait(w.insuranceClear);
    if (r.isBetInsurrance) {
      widgets_.chips->SweepInsurance(false, false);
      co_await Wait(w.insuranceLost);
    }
  }
  // Won or lost, the insurance has left the felt by now, so it drops out of the stakes before the
  // label is refreshed.
  insuranceInPlay_ = 0;
  ShowHandMoney();
  turn_ = r.next;
}

// Answers both a hit and a double; a double is one that brings money to the pot. Its chips go down
// before the card, and a pot of 25 that gets 25 more counts as 50 from then on.
engine::Routine BlackjackTableScene::Play(BlackjackHitResponse r) {
  if (r.moneyTobeAddedToPot > 0) {
    widgets_.chips->Double(r.pot, r.moneyTobeAddedToPot);
    potStakes_[static_cast<size_t>(r.pot)] += r.moneyTobeAddedToPot;
    ShowHandMoney();
    co_await Wait(style_.waits.doubled);
  }
  // The deal is started and not awaited: the hand's new total appears after the style's hitCard
  // time, whether or not the card has come to rest.
  StartRoutine(widgets_.cards->DealToPot(r.pot, r.cardID));
  co_await Wait(style_.waits.hitCard);
  widgets_.strip->ShowRankAtPot(r.rank, r.pot);
  co_await Wait(style_.waits.hit);
  co_await MoveOn(r.pot, r.next, r.moneyTobeAddedToPot > 0 ? style_.waits.doubleMove : style_.waits.hitMove);
  turn_ = r.next;
}

engine::Routine BlackjackTableScene::Play(BlackjackSplitResponse r) {
  const int p = r.potToBeSplit;
  // Pots are numbered like a binary tree: splitting pot p leaves it empty and fills 2p + 1 and 2p
  // + 2. Pot 0 becomes 1 and 2, and splitting pot 1 again gives 3 and 4, so no two hands share a
  // number.
  const int a = 2 * p + 1;
  const int b = 2 * p + 2;
  potStakes_[static_cast<size_t>(p)] = 0;
  potStakes_[static_cast<size_t>(a)] = r.splitMoney;
  potStakes_[static_cast<size_t>(b)] = r.splitMoney;
  ShowHandMoney();
  widgets_.strip->HidePotInfo(p);
  widgets_.chips->Split(p, r.splitMoney);
  const BlackjackHandRank ranks[2] = {r.rank0, r.rank1};
  // The second card of each new hand is the one dealt after the split, and at() throws if it is
  // missing. The callback gets a pot number and subtracts the first child's to find its rank:
  // after splitting pot 1, pot 4 reads ranks[4 - 3], the second.
  co_await widgets_.cards->AnimSplit(p, r.listCardSplit0.at(1), r.listCardSplit1.at(1),
                                     [this, a, ranks](int pot) { widgets_.strip->ShowRankAtPot(ranks[pot - a], pot); });
  co_await Wait(style_.waits.split);
  turn_ = r.next;
}

engine::Routine BlackjackTableScene::Play(BlackjackStandResponse r) {
  co_await MoveOn(r.pot, r.next, style_.waits.standMove);
  turn_ = r.next;
}

// Moves the trail on only when another pot has something to do. With the same pot, no actions or
// the end of the game it returns at once, without the pause.
engine::Routine BlackjackTableScene::MoveOn(int from, BlackjackTurn next, double pause) {
  if (next.isEndGame || next.listAction.empty() || next.pot == from) co_return;
  widgets_.strip->MoveTrailToSpot(next.pot);
  co_await Wait(pause);
}

engine::Routine BlackjackTableScene::Play(BlackjackSurrenderResponse r) {
  widgets_.chips->Surrender(r.pot);
  widgets_.strip->ShowSurrender(r.pot);
  // The stake leaves the count before Shown refreshes the label, so the returned money is not seen
  // in both places.
  potStakes_[static_cast<size_t>(r.pot)] = 0;
  Reporter().ReportSurrender();
  Shown(r.surrenderMoney);
  co_await Wait(style_.waits.surrender);
  co_await MoveOn(r.pot, r.next, style_.waits.surrenderMove);
  turn_ = r.next;
}

engine::Routine BlackjackTableScene::Play(BlackjackShuffleResponse /*r*/) {
  const BlackjackWaits& w = style_.waits;
  Dealer("The deck was shuffled", static_cast<float>(w.shuffleNotice * (w.shuffleNoticeScaled ? Speed() : 1)));
  // The notice runs out by itself, so the next answer starts without waiting for it.
  co_return;
}

engine::Routine BlackjackTableScene::Play(BlackjackResultResponse r) {
  // The hand is over, so no turn or insurance offer may survive to bring buttons back when
  // PlayBack ends.
  turn_.reset();
  offerInsurance_ = false;
  HideButtons();
  widgets_.chips->SetActivePot(-1);
  widgets_.strip->HighlightAllPots();
  // A dealer blackjack found at the deal is the peek's, before any jackpot of the hands.
  if (r.endedBy == BlackjackRoundEnd::DealerBlackjack && !natural_ && !peeked_) {
    co_await PlayPeek(true, style_.waits.peekLead, style_.waits.peekBlackjack);
  }
  co_await PlayJackpots(r);
  // Bust pots lose whatever the dealer holds, so they are swept before the dealer's hand is
  // turned.
  for (const BlackjackPotResult& pot : r.potResult) {
    if (!pot.isBust) continue;
    widgets_.chips->SweepPot(pot.pot, false, false);
    co_await Wait(style_.waits.bustSwept);
    if (style_.waits.bustRing > 0) {
      widgets_.chips->HideFrame(pot.pot);
      co_await Wait(style_.waits.bustRing);
    }
  }
  co_await PlayDealer(r);
  const bool allBust =
      std::all_of(r.potResult.begin(), r.potResult.end(), [](const BlackjackPotResult& pot) { return pot.isBust; });
  const bool splitBanner = !style_.resultsByPot && r.potResult.size() > 1;
  // A split hand with a banner gets its own pause first of all, even when every pot is bust.
  // Otherwise an all-bust round goes straight on, as there is no comparison to take in.
  co_await Wait(splitBanner ? style_.waits.splitBeforeResults : allBust ? 0 : style_.waits.beforeResults);
  if (style_.resultsByPot) {
    co_await PlayResultsByPot(r);
  } else {
    co_await PlayBanner(r);
  }
  Money won;
  for (const BlackjackPotResult& pot : r.potResult) won += pot.potWinMoney;
  // A natural counts as won even when it is a push, that is with a winMoney of 0.
  co_await CleanUp(won > 0 || (natural_ && natural_->winMoney >= 0));
}

// Each ace jackpot was booked with the hand: its show, and then the money panel counts it in.
engine::Routine BlackjackTableScene::PlayJackpots(const BlackjackResultResponse& r) {
  for (const BlackjackAceJackpot& win : r.aceJackpots) {
    co_await widgets_.cards->HighLightAces(win.pot);
    co_await engine::Seconds(kJackpotPause);
    // The flag is shared between this routine and the dialog's callback, so it outlives whichever
    // of them ends first. The routine polls it, and the show goes on when the player closes the
    // message.
    auto waiting = std::make_shared<bool>(true);
    const std::string text = jackPotPanel_ != nullptr ? jackPotPanel_->GetDescriptionBlackjack(win.kind) : "";
    DialogManager::Show(text, 0, [waiting] { *waiting = false; });
    while (*waiting) co_await engine::Seconds(kDialogPoll);
    co_await widgets_.chips->AddChipJackPot(win.kind, win.prize);
    AnalManager::GetInstance().LogJackPotWin(win.kind);
    const BlackjackJackpotTimes times = GetBlackjackJackpotTimes(win.kind, win.prize);
    co_await engine::Seconds(times.extraWait + kJackpotAfter);
    widgets_.chips->MoveJackpotChip(static_cast<float>(times.chipTime));
    widgets_.cards->UnHighLight();
    co_await engine::Seconds(times.chipTime + kJackpotSent);
    // The prize is part of the credit held back in Ask. Releasing it here lets the money rise as
    // the chips arrive, and PlayBack then releases that much less.
    Shown(win.prize);
  }
}

// The dealer's draws show only while a hand is left for them to beat: with none (every pot bust,
// given up or a blackjack), or a lone 21 that always wins, the dealer draws unseen.
engine::Routine BlackjackTableScene::PlayDealer(const BlackjackResultResponse& r) {
  // Counts the hands the dealer's draw can still decide.
  int live = 0;
  for (const BlackjackPotResult& pot : r.potResult) {
    if (!pot.isSurrender && !pot.isBust && !pot.isBlackjack) ++live;
  }
  // This holds only under rules with a pay of their own for 21, and only for a single pot; after a
  // split the other hand may still need the draw.
  const bool loneTwentyOne =
      server_->Rules().twentyOnePay != nullptr && r.potResult.size() == 1 && r.potResult.front().is21;
  bool draws = !r.listDealerMove.empty() && live > 0 && !loneTwentyOne;
  bool show =
      draws || r.endedBy == BlackjackRoundEnd::DealerBlackjack || server_->Settings().enableAlwaysShowDealerCards;
  // This style replaces both decisions above. The dealer is shown whenever some hand is neither
  // bust nor surrendered, even if the only one standing is a blackjack.
  if (style_.dealerShownUnlessAllBust) {
    const bool standing = std::any_of(r.potResult.begin(), r.potResult.end(),
                                      [](const BlackjackPotResult& pot) { return !pot.isBust && !pot.isSurrender; });
    // A dealer blackjack that decides a standing hand is always turned, with no draw to show.
    const bool dealerBlackjack = server_->GetDealerRank().isBlackjack;
    draws = standing && !dealerBlackjack;
    show = standing;
  }
  if (!show) co_return;
  const BlackjackWaits& w = style_.waits;
  if (!draws) {
    // The two first cards only: the rest stay in the shoe's side of the felt.
    co_await widgets_.cards->ShowDealerCards();
    co_await Wait(w.shownOnly);
    widgets_.strip->ShowDealerRank(server_->GetDealerRank());
    co_await Wait(w.shownOnly);
    co_return;
  }
  co_await widgets_.cards->ShowDealerCards();
  co_await Wait(w.holeCard);
  // Fewer than two recorded totals means there is no sequence to follow, so the label comes from
  // the server.
  if (r.listDealerMove.size() < 2) {
    widgets_.strip->ShowDealerRank(server_->GetDealerRank());
    co_await Wait(w.dealerLabel);
    co_return;
  }
  // Entry i is the dealer's hand after card i, counted from 0. Entry 1 therefore belongs to the
  // two cards just turned, and the loop deals from card 2 on; both lists bound it, so a shorter
  // one ends it early.
  widgets_.strip->ShowDealerRank(r.listDealerMove[1]);
  co_await Wait(w.dealerLabel);
  for (size_t i = 2; i < r.listDealerMove.size() && i < r.listDealerCard.size(); ++i) {
    co_await widgets_.cards->DealDealer(r.listDealerCard[i]);
    co_await Wait(w.dealerCard);
    widgets_.strip->ShowDealerRank(r.listDealerMove[i]);
    const bool last = i + 1 >= r.listDealerMove.size();
    if (w.pauseByTotal) {
      // The pause grows with the dealer's total.
      if (!last) co_await Wait(r.listDealerMove[i].point / 10.0 + w.drawPause);
    } else {
      // Its own source, so that the pause never takes a card from a stacked shoe.
      std::uniform_real_distribution<double> jitter(0, w.drawJitter);
      // This pause follows the last card as well, whereas the pause by total is left out there. By
      // total, a dealer on 16 waits 1.6 plus drawPause.
      co_await Wait(w.drawPause + jitter(pauseRandom_));
    }
  }
}

// Every pot its own result and its own count: a round a pot, a lone surrender a round alone.
engine::Routine BlackjackTableScene::PlayResultsByPot(const BlackjackResultResponse& r) {
  StatReporter::StatReportBlackjack& stats = Reporter();
  Money total;
  bool lost = false;
  // The whole round is summed before any pot is shown, since the one sound and the biggest-win
  // report need the total first.
  for (const BlackjackPotResult& pot : r.potResult) {
    total += pot.potWinMoney;
    lost = lost || pot.isBust || pot.compareResult == BlackjackResult::LOSE;
  }
  stats.ReportBiggestWin(total + sideWon_);
  // One sound for the round: any win, else any loss, else a push.
  if (total > 0) {
    SoundManager::PlayWinSoundEffect();
  } else if (lost) {
    SoundManager::PlayLostSound();
  } else {
    SoundManager::PlayDrawSound();
  }
  for (const BlackjackPotResult& pot : r.potResult) {
    if (pot.isSurrender) {
      // A surrendered pot counts as a round only when it was the sole hand; beside other pots it
      // is passed over.
      if (r.potResult.size() == 1) stats.ReportRound();
      continue;
    }
    stats.ReportRound();
    // The chips of a bust pot were swept before the dealer played, so only its count and its label
    // remain.
    if (pot.isBust) {
      stats.ReportLose();
      widgets_.strip->ShowOutcome(pot.pot, PotOutcome::Lose);
      continue;
    }
    const Money win = pot.superBonusMoney != 0 ? pot.superBonusMoney : pot.potWinMoney;
    if (win > 0) {
      if (pot.superBonusMoney > 0) {
        widgets_.strip->ShowSuperBonus();
        co_await Wait(style_.waits.superBonus);
      }
      co_await widgets_.chips->PayPot(pot.pot, win, pot.superBonusMoney);
      co_await Wait(style_.waits.potWinText + style_.waits.potWinPanel);
    }
    co_await Wait(style_.waits.potBeforeOutcome);
    // The two flags of SweepPot tell the cases apart: a win passes true and true, a push true and
    // false, a loss false twice.
    switch (pot.compareResult) {
      case BlackjackResult::WIN:
        stats.ReportWin();
        widgets_.strip->ShowOutcome(pot.pot, PotOutcome::Win, Utility::ConvertMoneyNormal(win));
        widgets_.chips->SweepPot(pot.pot, true, true);
        break;
      case BlackjackResult::LOSE:
        stats.ReportLose();
        widgets_.strip->ShowOutcome(pot.pot, PotOutcome::Lose);
        widgets_.chips->SweepPot(pot.pot, false, false);
        break;
      case BlackjackResult::DRAW:
        stats.ReportDraw();
        widgets_.strip->ShowOutcome(pot.pot, PotOutcome::Push);
        widgets_.chips->SweepPot(pot.pot, true, false);
        break;
    }
    co_await Wait(style_.waits.potResult);
  }
}

// One banner for the round; a natural's and a surrender's rounds were decided at their answer.
engine::Routine BlackjackTableScene::PlayBanner(const BlackjackResultResponse& r) {
  GameResultPanel& banner = *widgets_.banner;
  // A round ended by surrender was shown at its own answer, so it is only counted here and gets no
  // banner.
  if (r.endedBy == BlackjackRoundEnd::Surrender) {
    Reporter().ReportRound();
    co_return;
  }
  int score = 0;
  Money amount;
  // The natural's own answer outranks the result lists: any pay is a win and 0 is a push.
  if (natural_) {
    score = natural_->winMoney > 0 ? 1 : 0;
    amount = natural_->winMoney;
  } else {
    for (size_t i = 0; i < r.result.size(); ++i) {
      // Each hand adds 1 for a win and takes 1 for a loss, and the sign of the sum names the
      // round. A split with one win and one loss scores 0 and shows as a draw, whatever the
      // amounts. The money lists may be shorter than the results, so each is checked before it is
      // read.
      score += r.result[i] == BlackjackResult::WIN ? 1 : r.result[i] == BlackjackResult::LOSE ? -1 : 0;
      if (i < r.winMoney.size()) amount += r.winMoney[i];
      if (i < r.winMoneyDouble.size()) amount += r.winMoneyDouble[i];
    }
  }
  banner.GetNode().SetLocalPosition(r.potResult.size() > 1 ? style_.layout.bannerBetweenHands
                                                           : style_.layout.bannerBesideHand);
  const CardHandCompareResult outcome = score > 0    ? CardHandCompareResult::Win
                                        : score == 0 ? CardHandCompareResult::Draw
                                                     : CardHandCompareResult::Lose;
  ShowRoundOutcome(banner, Game(), outcome, amount, 2.5F);
  if (score > 0 && sideWon_ > 0) Reporter().ReportBiggestWin(amount + sideWon_);
  for (const BlackjackPotResult& pot : r.potResult) {
    if (pot.isBust || pot.isSurrender) continue;
    // A natural is left out because its chips were paid when its answer was played.
    if (pot.potWinMoney > 0 && !natural_) co_await widgets_.chips->PayPot(pot.pot, pot.potWinMoney);
  }
  co_await Wait(style_.waits.bannerStay);
  for (const BlackjackPotResult& pot : r.potResult) {
    if (pot.isBust) continue;
    // With a natural, pot 0 is not treated as lost even if the comparison says so.
    const bool lost = pot.compareResult == BlackjackResult::LOSE && !(natural_ && pot.pot == 0);
    widgets_.chips->SweepPot(pot.pot, !lost, pot.compareResult == BlackjackResult::WIN || natural_.has_value());
  }
}

// Cards and chips leave and the felt fades back to rest before betting opens again, so nothing
// of the round is still moving when the next one starts.
engine::Routine BlackjackTableScene::CleanUp(bool won) {
  // Only the cards' exit is awaited. The strip, the chips and the banner start their own way out
  // together, and the fade's time covers them.
  co_await Wait(style_.waits.cleanUpLead);
  co_await widgets_.cards->AnimMoveAllCardToPot();
  widgets_.strip->AnimReset();
  widgets_.payTable->ResetHighlight();
  widgets_.chips->ResetRound();
  if (widgets_.banner != nullptr) widgets_.banner->HideAll();
  co_await engine::Seconds(kRestFade);
  // These must be settled before EndRound. With roundOpen_ off, PlayBack releases nothing more and
  // shows no turn; with playing_ off, a request made from there can start a play-back of its own.
  shownEarly_ = 0;
  roundOpen_ = false;
  playing_ = false;
  ++cleanUps_;
  EndRound({.won = won, .folded = false});
}

// Clears what belongs to one round. The counters of booked fees and jackpots are not here because
// Ask resets them for each request, and shownEarly_ is settled by PlayBack and CleanUp.
void BlackjackTableScene::ResetRoundWidgets() {
  potStakes_ = {};
  sideInPlay_[0] = sideInPlay_[1] = 0;
  insuranceInPlay_ = 0;
  natural_.reset();
  peeked_ = false;
  sideBetsShown_ = false;
  pokerJackpot_ = {};
  afterPeek_.reset();
  sideWon_ = 0;
}

}  // namespace baize

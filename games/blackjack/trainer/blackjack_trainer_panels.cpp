/*
 * Drives the trainer's panels: menu, side panel, drill result, statistics, strategy chart, drill
 * set-up and house-edge calculator. An Awake finds the named parts of its node, wires their
 * handlers and hides the panel; the show methods later raise it above its siblings and fade it in.
 * Chart, set-up and calculator each hold a TrainerRuleChoices, which keeps the picked rules and
 * calls back when the user moves a tab. Set-up and chart pass rules to each other, and the chart's
 * copy is the one loaded from and saved to the settings. Quiet flags mute handlers while code, not
 * the user, moves a control.
 */
#include "games/blackjack/trainer/blackjack_trainer_panels.h"

#include <cmath>

#include "cards/card_utils.h"
#include "engine/world.h"
#include "games/blackjack/trainer/blackjack_trainer_settings.h"
#include "online/ads_manager.h"
#include "shell/app_links.h"
#include "shell/dialog_manager.h"
#include "shell/loading_spinner.h"
#include "shell/popup_animation.h"
#include "shell/sound_manager.h"
#include "stats/stat_info_item.h"
#include "tablekit/part_tap.h"

namespace baize {

namespace {

using engine::Node;

// Uses the component the template already carries and adds one just when it is missing, so a part
// does not end up with two widgets.
template <typename Widget>
Widget& WidgetOf(Node& part) {
  auto* widget = part.GetComponent<Widget>();
  return widget != nullptr ? *widget : part.AddComponent<Widget>();
}

void Tap() { SoundManager::GetInstance().PlaySoundTap(); }

// A panel opens over every other one.
void Raise(Node& panel) { panel.SetAsLastSibling(); }

// A confirm or cancel of the kit's dialog frame, when the template has it.
void OnNamed(Node& panel, std::string_view name, std::function<void()> action) {
  if (Node* part = panel.Find(name)) OnPartTap(*part, std::move(action));
}

constexpr std::array<int, 3> kDecks = {1, 2, 4};
constexpr std::array<int, 6> kWideDecks = {1, 2, 4, 5, 6, 8};

// A value not in the list gives the last index: 6 decks against {1, 2, 4} gives 2, the tab for
// four or more.
int IndexOf(std::span<const int> values, int value) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) return static_cast<int>(i);
  }
  return static_cast<int>(values.size()) - 1;
}

}  // namespace

namespace TrainerRuleText {

std::string Decks(int deck) { return deck == 1 ? "1" : deck == 2 ? "2" : "4 or more"; }

std::string Surrender(int kind) {
  if (kind == 0) return "Not Allowed";
  if (kind == 1) return "Allowed with any dealer up card";
  return "Allowed on a dealer 2 through 10";
}

std::string Peek(bool peek) { return peek ? "Dealer peek for blackjack" : "No peek/ No hole card (European style)"; }

std::string Rule(const BlackjackTrainerRules& rules) {
  std::string text = rules.deck == 1 ? "Single Deck" : rules.deck == 2 ? "2 Decks" : "4+ Decks";
  text += " - ";
  text += rules.peekForBlackjack ? "American Style" : "European Style";
  text += rules.hitSoft17 ? "\nDealer Hit Soft 17" : "\nDealer Stand Soft 17";
  text += rules.allowDoubleAfterSplit ? "\nDouble After Split Allowed" : "\nDouble After Split Not Allowed";
  text += rules.surrenderKind == 0   ? "\nNo Surrender"
          : rules.surrenderKind == 1 ? "\nLate Surrender Available"
                                     : "\nSurrender against 2 to 10";
  return text;
}

// The comma depends on what is already written: soft and pair give "Soft, Pair", pair alone gives
// "Pair", and no kind at all gives empty text.
std::string HandTypes(bool hard, bool soft, bool pair) {
  if (hard && soft && pair) return "All Hands";
  std::string text = hard ? "Hard" : "";
  if (soft) text += hard ? ", Soft" : "Soft";
  if (pair) text += soft || hard ? ", Pair" : "Pair";
  return text;
}

}  // namespace TrainerRuleText

// The handlers keep `this` and tabs_ keeps the widgets' addresses, so this object must stay in
// place for as long as the tabs can fire. Call it before Show, which uses tabs_.
void TrainerRuleChoices::Bind(Node& panel, bool wideDecks, std::function<void()> changed) {
  wide_ = wideDecks;
  const char* names[] = {"deckTabs", "soft17Tabs", "doubleTabs", "surrenderTabs", "peekTabs"};
  // The order of names and counts must match the cases of the switch below and the indices in
  // Show. The wide form offers six deck counts but two surrender choices.
  const int counts[] = {wideDecks ? 6 : 3, 2, 2, wideDecks ? 2 : 3, 2};
  for (size_t i = 0; i < tabs_.size(); ++i) {
    auto& tabs = WidgetOf<engine::Slider>(panel.Require(names[i]));
    tabs.SetRange(0, static_cast<float>(counts[i] - 1), true);
    tabs.AddOnValueChanged([this, i, changed](float value) {
      // Set while Show moves the tabs; without this return, showing rules would play taps and run
      // `changed` as if the user had picked.
      if (quiet_) return;
      Tap();
      const int choice = static_cast<int>(std::lround(value));
      switch (i) {
        case 0:
          rules_.deck = wide_ ? kWideDecks[static_cast<size_t>(choice)] : kDecks[static_cast<size_t>(choice)];
          break;
        // On the yes/no tabs index 0 means yes, the same way round as in Show.
        case 1: rules_.hitSoft17 = choice == 0; break;
        case 2: rules_.allowDoubleAfterSplit = choice == 0; break;
        case 3: rules_.surrenderKind = choice; break;
        default: rules_.peekForBlackjack = choice == 0; break;
      }
      // rules_ and the labels are up to date before the callback runs, so it can read Rules() at
      // once.
      Labels();
      changed();
    });
    tabs_[i] = &tabs;
  }
  surrenderLabel_ = panel.Find("surrenderLabel");
  peekLabel_ = panel.Find("peekLabel");
}

// Does not run the `changed` callback; a caller that needs a new result asks for it itself, as the
// calculator's reset does with Calculate.
void TrainerRuleChoices::Show(const BlackjackTrainerRules& rules) {
  // rules_ keeps the given values even where no tab stands for them: with the narrow list, 6 decks
  // show on the third tab while Rules() still says 6. A caller may pass Rules() itself, since the
  // muted handlers leave rules_ alone.
  rules_ = rules;
  quiet_ = true;
  tabs_[0]->SetValue(static_cast<float>(wide_ ? IndexOf(kWideDecks, rules.deck) : IndexOf(kDecks, rules.deck)));
  tabs_[1]->SetValue(rules.hitSoft17 ? 0 : 1);
  tabs_[2]->SetValue(rules.allowDoubleAfterSplit ? 0 : 1);
  // The wide form has no third surrender tab, so kind 2 shows on tab 1 there.
  tabs_[3]->SetValue(static_cast<float>(std::clamp(rules.surrenderKind, 0, wide_ ? 1 : 2)));
  tabs_[4]->SetValue(rules.peekForBlackjack ? 0 : 1);
  quiet_ = false;
  Labels();
}

void TrainerRuleChoices::Labels() {
  if (surrenderLabel_ != nullptr) {
    // The calculator offers late surrender only, and names it so.
    surrenderLabel_->SetText(wide_ ? (rules_.surrenderKind == 1 ? "Late surrender" : "No surrender")
                                   : TrainerRuleText::Surrender(rules_.surrenderKind));
  }
  if (peekLabel_ != nullptr) peekLabel_->SetText(TrainerRuleText::Peek(rules_.peekForBlackjack));
}

// The menu.

void BlackjackTrainerMenuPanel::Awake() {
  Node& node = GetNode();
  OnNamed(node, "confirm", [this] {
    Tap();
    Dismiss();
    actions_.startPractice();
  });
  OnNamed(node, "cancel", [this] {
    Tap();
    // Play resumes from the hide's callback, after the panel has been set inactive, whereas the
    // confirm button starts practice straight after asking for the hide.
    Utility::AnimHide(GetNode(), [this] {
      GetNode().SetActive(false);
      actions_.resume();
    });
  });
  for (const char* page : kPages) OnNamed(node, page, [this, page] { OpenPage(page); });
  OnNamed(node, "strategyCharts", [this] { actions_.strategyCharts(); });
  OnNamed(node, "houseEdgeCalculator", [this] { actions_.calculator(); });
  OnNamed(node, "statistic", [this] { actions_.statistic(); });
  OnNamed(node, "aboutUs", [this] { actions_.aboutUs(); });
  OnNamed(node, "cardCountingPractice", [] {
    Tap();
    DialogManager::Show("This feature is under development, please wait!", 5);
  });
  OnNamed(node, "checkoutBlackjack", [this] {
    Tap();
    GetWorld().GetPlatform().OpenUrl(std::string(UrlDefine::ISOLATE_BLACKJACK));
  });
  OnNamed(node, "checkoutSpanish21", [this] {
    Tap();
    GetWorld().GetPlatform().OpenUrl(std::string(UrlDefine::ISOLATE_SPANISH21));
  });
  node.SetActive(false);
}

// The page is a sibling of the menu, not its child, so the menu's node needs a parent. It is kept
// in page_ and refilled at each opening.
void BlackjackTrainerMenuPanel::OpenPage(const std::string& page) {
  Tap();
  // One help page, made at the first that opens and filled from the trainer's texts as each does.
  if (page_ == nullptr) {
    page_ = &Node::Instantiate(*GetNode().Parent(), "blackjack/TrainerHelp", "trainerHelp");
    OnNamed(*page_, "confirm", [this] {
      Tap();
      Utility::AnimHide(*page_);
    });
    page_->SetActive(false);
  }
  const std::optional<std::string> text = GetWorld().GetResources().LoadText("texts/trainer/" + page);
  const std::string body = text.value_or("");
  // The first line is the title and the rest the message: "Hit\nTake a card" gives "Hit" and "Take
  // a card". Without a line feed the whole text is the title; the test for npos is needed because
  // npos + 1 wraps to 0 and would repeat the text as the message. A text that fails to load leaves
  // both empty.
  const size_t titleEnd = body.find('\n');
  page_->SetProperty("title", body.substr(0, titleEnd));
  page_->SetProperty("message", titleEnd == std::string::npos ? std::string() : body.substr(titleEnd + 1));
  page_->SetAsLastSibling();
  Utility::AnimShow(*page_);
}

// Shows one of the two buttons and hides the other: "confirm" starts a practice, "cancel" goes
// back to the drill in progress.
void BlackjackTrainerMenuPanel::OfferResume(bool fromPlay) {
  Node& node = GetNode();
  if (Node* start = node.Find("confirm")) start->SetActive(!fromPlay);
  if (Node* resume = node.Find("cancel")) resume->SetActive(fromPlay);
}

void BlackjackTrainerMenuPanel::FadeIn() {
  Raise(GetNode());
  Utility::AnimShow(GetNode());
}

void BlackjackTrainerMenuPanel::Show() {
  OfferResume(false);
  FadeIn();
}

void BlackjackTrainerMenuPanel::ShowFromGamePlay() {
  OfferResume(true);
  FadeIn();
}
void BlackjackTrainerMenuPanel::Dismiss() {
  // A call on a hidden panel does nothing, so callers need not know whether the menu is open.
  if (GetNode().ActiveSelf()) Utility::AnimHide(GetNode());
}

// The side panel.

void BlackjackTrainerDrillGamePlayPanel::Write(const char* part, std::string text) {
  // A part the template lacks is skipped, so a layout may leave out some of the texts.
  if (Node* node = GetNode().Find(part)) node->SetText(std::move(text));
}

// The start of a drill: the counters go to zero, the hands left to the full number, and the last
// mistake is cleared.
void BlackjackTrainerDrillGamePlayPanel::SetInfor(const BlackjackTrainerRules& rules, bool hard, bool soft, bool pair,
                                                  int hands) {
  Write("textRule", TrainerRuleText::Rule(rules));
  Write("textHandType", TrainerRuleText::HandTypes(hard, soft, pair));
  UpdateStatistic(hands, 0, 0, 0);
  ResetTextLastWrong();
}

// Whole percent, rounded down: 2 right of 3 gives 200 / 3 = 66. With nothing answered the result
// is 0, which also avoids dividing by zero.
int64_t AccuracyPercent(int64_t correct, int64_t answered) { return answered <= 0 ? 0 : correct * 100 / answered; }

void BlackjackTrainerDrillGamePlayPanel::UpdateStatistic(int handLeft, int64_t correct, int64_t wrong,
                                                         int64_t percent) {
  Write("textHandLeft", std::to_string(handLeft));
  Write("textCorrect", std::to_string(correct));
  Write("textWrong", std::to_string(wrong));
  Write("textAccuracy", std::to_string(percent) + "%");
}

// hand[0] and hand[1] are the player's cards and hand[2] the dealer's up card.
void BlackjackTrainerDrillGamePlayPanel::UpdateLastWrongHand(const TrainerHand& hand, BlackjackAction chosen,
                                                             BlackjackAction right) {
  Write("textLastWrong", "Hand: " + CardUtils::GetCardRankName(hand[0]) + "," + CardUtils::GetCardRankName(hand[1]) +
                             " vs " + CardUtils::GetCardRankName(hand[2]) +
                             "\nYou Choose: " + BlackjackTrainerServer::GetActionString(chosen) +
                             "\nYou Should :" + BlackjackTrainerServer::GetActionString(right));
}

void BlackjackTrainerDrillGamePlayPanel::ResetTextLastWrong() {
  // Keeps the three headings of UpdateLastWrongHand, so the text stays three lines high with no
  // mistake to show.
  Write("textLastWrong", "Hand: \nYou Choose: \nYou Should :");
}

// Statistics rows.

void TrainerStatRows::Make(Node& list) {
  Node& content = list.Require("content");
  scroll_ = list.Find("scroll");
  // One row for the hands played and 17 for the table in Show; the two must grow together. Make
  // appends to rows_, so it is to be called once, before the first Show.
  for (int i = 0; i < 18; ++i) {
    Node& row = Node::Instantiate(content, StatInfoItem::kTemplate, "row" + std::to_string(i));
    row.SetProperty("rowWidth", 1180);
    row.AddComponent<StatInfoItem>().SetShade(i % 2 == 1);
    rows_.push_back(&row);
  }
}

void TrainerStatRows::Show(const BlackjackTrainerStatReporter& r) {
  using R = BlackjackTrainerStatReporter;
  // Back to the top, so that a list scrolled down earlier does not open halfway.
  if (scroll_ != nullptr) scroll_->SetProperty("contentY", 0.0);
  rows_[0]->GetComponent<StatInfoItem>()->ShowBasic("Hand played: ", Money(r.Get(R::totalHand)), false);
  struct Row {
    const char* name;
    int64_t count, total;
  };
  // A count row is measured against all hands, an accuracy row against the hands of its own kind.
  // With 40 hard hands of 100, 30 of them right, "Hard hand" shows 40 percent and "Hard Accuracy"
  // 75.
  const Row rows[] = {
      {"Accuracy: ", r.GetTotalCorrect(), r.Get(R::totalHand)},
      {"Hard hand: ", r.Get(R::totalHard), r.Get(R::totalHand)},
      {"Hard Accuracy: ", r.Get(R::hardCorrect), r.Get(R::totalHard)},
      {"Soft hand: ", r.Get(R::totalSoft), r.Get(R::totalHand)},
      {"Soft Accuracy: ", r.Get(R::softCorrect), r.Get(R::totalSoft)},
      {"Pair hand: ", r.Get(R::totalPair), r.Get(R::totalHand)},
      {"Pair Accuracy: ", r.Get(R::pairCorrect), r.Get(R::totalPair)},
      {"Total Hit: ", r.Get(R::totalHit), r.Get(R::totalHand)},
      {"Hit Accuracy: ", r.Get(R::hitCorrect), r.Get(R::totalHit)},
      {"Total Stand: ", r.Get(R::totalStand), r.Get(R::totalHand)},
      {"Stand Accuracy: ", r.Get(R::standCorrect), r.Get(R::totalStand)},
      {"Total Double: ", r.Get(R::totalDouble), r.Get(R::totalHand)},
      {"Double Accuracy: ", r.Get(R::doubleCorrect), r.Get(R::totalDouble)},
      {"Total Split: ", r.Get(R::totalSplit), r.Get(R::totalHand)},
      {"Split Accuracy: ", r.Get(R::SplitCorrect), r.Get(R::totalSplit)},
      {"Total Surrender: ", r.Get(R::totalSurrender), r.Get(R::totalHand)},
      {"Surrender Accuracy: ", r.Get(R::surrenderCorrect), r.Get(R::totalSurrender)},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    const float percent =
        rows[i].total == 0 ? 0 : static_cast<float>(rows[i].count) * 100.0F / static_cast<float>(rows[i].total);
    // Row 0 holds the hands played, so entry i goes to row i + 1.
    rows_[i + 1]->GetComponent<StatInfoItem>()->SetInfo(rows[i].name, rows[i].count, rows[i].total, percent);
  }
}

void BlackjackTrainerDrillResultPanel::Awake() {
  rows_.Make(GetNode().Require("rows"));
  OnNamed(GetNode(), "confirm", [this] {
    Tap();
    Dismiss();
  });
  GetNode().SetActive(false);
}

void BlackjackTrainerDrillResultPanel::Show(BlackjackTrainerStatReporter reporter) {
  Raise(GetNode());
  // The rows are filled from the callback, which may run after Show has returned; the reporter is
  // therefore captured by value.
  Utility::AnimShow(GetNode(), [this, reporter] { rows_.Show(reporter); });
}

void BlackjackTrainerDrillResultPanel::Dismiss() {
  Utility::AnimHide(GetNode());
  // Called right after the hide is asked for, without waiting for it to end.
  dismissed_();
}

void BlackjackTrainerStatPanel::Awake() {
  rows_.Make(GetNode().Require("rows"));
  tabs_ = &WidgetOf<engine::Slider>(GetNode().Require("statTabs"));
  tabs_->SetRange(0, 1, true);
  // The value is ignored because OnToggleChanged reads the tab itself, which lets Open call the
  // same method.
  tabs_->AddOnValueChanged([this](float) { OnToggleChanged(); });
  OnNamed(GetNode(), "confirm", [this] {
    Tap();
    Dismiss();
  });
  GetNode().SetActive(false);
}

void BlackjackTrainerStatPanel::Open(bool fromPlay) {
  fromPlay_ = fromPlay;
  Tap();
  Raise(GetNode());
  Utility::AnimShow(GetNode());
  // The tab may stand where it was last time while the figures have moved on, so the rows are
  // summed again at each opening.
  OnToggleChanged();
}

void BlackjackTrainerStatPanel::OnToggleChanged() {
  // Tab 0 is the session, tab 1 all time; the halfway test avoids comparing floats for equality.
  const bool allTime = tabs_->Value() > 0.5F;
  rows_.Show(stats_.Summed(allTime ? stats_.AllTimeGroup() : stats_.SessionGroup()));
}

void BlackjackTrainerStatPanel::Dismiss() {
  Utility::AnimHide(GetNode());
  // Play is resumed just when Open was told that it came from play.
  if (fromPlay_) resumed_();
}

// The chart.

void BlackjackTrainerSettingPanel::Awake() {
  Node& node = GetNode();
  // Each pick by the user starts a routine of its own, and several can wait at once;
  // AnimUpdateTable sorts out which one fills the chart.
  choices_.Bind(node, false, [this] { StartRoutine(AnimUpdateTable()); });
  OnNamed(node, "confirm", [this] {
    Tap();
    Dismiss();
  });
  auto& tabs = WidgetOf<engine::Slider>(node.Require("groupTabs"));
  tabs.SetRange(0, 2, true);
  tabs.AddOnValueChanged([this](float value) {
    Tap();
    ShowGroup(static_cast<int>(std::lround(value)));
  });
  node.SetActive(false);
}

// Made when the chart first shows: its 360 cells are most of the trainer, and the rules above
// them are needed by every drill's set-up.
void BlackjackTrainerSettingPanel::BuildGrid() {
  // A grid that has cells is complete, so a later opening reuses it.
  if (!cells_.empty()) return;
  Node& node = GetNode();
  // One cell a row key and dealer key of each group; a group's rows fill the grid's height.
  Node& grid = node.Require("grid");
  constexpr float kWidth = 1120;
  constexpr float kHeight = 620;
  constexpr float kLabelWidth = 140;
  constexpr float kCellWidth = (kWidth - kLabelWidth) / 10;
  struct Group {
    BlackjackTrainerPlayerHandKind kind;
    int first, last;
  };
  const Group groups[] = {{BlackjackTrainerPlayerHandKind::Hard, 5, 21},
                          {BlackjackTrainerPlayerHandKind::Soft, 13, 21},
                          {BlackjackTrainerPlayerHandKind::Pair, 2, 11}};
  for (size_t g = 0; g < 3; ++g) {
    Node& group = Node::Create(grid, "group" + std::to_string(g));
    groups_[g] = &group;
    // Hard has 17 keys and a head, 18 rows of about 34 units; soft has 10 rows of 62, pairs 11 of
    // about 56. The cap of 74 would take hold with eight rows or fewer.
    const int rows = groups[g].last - groups[g].first + 2;  // the dealer's head row first
    const float rowHeight = std::min(kHeight / static_cast<float>(rows), 74.0F);
    // Gives the centre of a cell, with the grid's origin in its middle. Column -1 is the label
    // column, centred at -490; column 0 is centred at -560 + 140 + 49 = -371, and column 9 ends at
    // the right edge, 560. Row 0 is at the top.
    auto place = [&](Node& cell, int column, int row, float width) {
      const float x = column < 0 ? -kWidth / 2 + kLabelWidth / 2
                                 : -kWidth / 2 + kLabelWidth + kCellWidth * (static_cast<float>(column) + 0.5F);
      cell.SetLocalPosition({x, kHeight / 2 - rowHeight * (static_cast<float>(row) + 0.5F), 0});
      cell.SetSize({width, rowHeight - 4});
    };
    // Takes the parent's size, so the parent must have been placed first.
    auto label = [&](Node& parent, const std::string& text, float size) {
      Node& glyph = Node::Create(parent, "code", engine::LabelVisual{.text = text, .fontSize = size, .bold = true});
      glyph.SetSize(parent.Size());
      glyph.SetTint(engine::Color::Hex(0x141A18));
      return &glyph;
    };
    for (int d = 2; d <= 11; ++d) {
      Node& head =
          Node::Create(group, "head" + std::to_string(d),
                       engine::LabelVisual{.text = d == 11 ? "A" : std::to_string(d), .fontSize = 30, .bold = true});
      place(head, d - 2, 0, kCellWidth - 4);
      head.SetTint(engine::Color::Hex(0xE8C36A));
    }
    for (int key = groups[g].first; key <= groups[g].last; ++key) {
      const int row = key - groups[g].first + 1;
      std::string name = std::to_string(key);
      // The soft key is the total with the ace as 11, so 13 reads "A,2" and 21 reads "A,10".
      if (groups[g].kind == BlackjackTrainerPlayerHandKind::Soft) name = "A," + std::to_string(key - 11);
      if (groups[g].kind == BlackjackTrainerPlayerHandKind::Pair) {
        const std::string card = key == 11 ? "A" : std::to_string(key);
        name = card + "," + card;
      }
      Node& rowLabel = Node::Create(group, "row" + std::to_string(key),
                                    engine::LabelVisual{.text = name, .fontSize = 30, .bold = true});
      place(rowLabel, -1, row, kLabelWidth);
      rowLabel.SetTint(engine::Color::Hex(0xF4EFE2));
      for (int d = 2; d <= 11; ++d) {
        Node& cell = Node::Create(group, "cell" + std::to_string(key) + "_" + std::to_string(d),
                                  engine::RectVisual{.fill = engine::Color::Hex(0xFFFFFF), .radius = 6});
        place(cell, d - 2, row, kCellWidth - 4);
        // Cells wear the colour of None and an empty code until UpdateData fills them from a
        // table.
        cell.SetTint(BlackjackTrainerActionCell::ColourOf(BlackjackTrainerAction::None));
        label(cell, "", rowHeight > 50 ? 30 : 26);
        cells_.push_back(&cell.AddComponent<BlackjackTrainerActionCell>(groups[g].kind, key, d));
      }
    }
  }
  // The group tab can have been moved before the grid existed, when ShowGroup had nothing to
  // switch, so its present position is applied now.
  const float shown = node.Require("groupTabs").GetComponent<engine::Slider>()->Value();
  ShowGroup(static_cast<int>(std::lround(shown)));
}

void BlackjackTrainerSettingPanel::ShowGroup(int group) {
  for (size_t g = 0; g < groups_.size(); ++g) {
    // The entries are null until BuildGrid has run.
    if (groups_[g] != nullptr) groups_[g]->SetActive(static_cast<int>(g) == group);
  }
}

// Reads the settings once at most. SetRules sets the same flag, so rules handed over by another
// panel are not overwritten by the stored ones.
void BlackjackTrainerSettingPanel::LoadStored() {
  if (loaded_) return;
  loaded_ = true;
  choices_.Show(BlackjackTrainerSettings::Load());
}

const BlackjackTrainerRules& BlackjackTrainerSettingPanel::Rules() const { return choices_.Rules(); }

void BlackjackTrainerSettingPanel::SetRules(const BlackjackTrainerRules& rules) {
  loaded_ = true;
  choices_.Show(rules.Normalised());
}

void BlackjackTrainerSettingPanel::SaveSetting() const { BlackjackTrainerSettings::Save(Rules()); }

void BlackjackTrainerSettingPanel::AnimShow(BlackjackTrainerStrategyChartShowType type) {
  showType_ = type;
  Tap();
  // Must come before the routine below, which writes into cells_ and would find none.
  BuildGrid();
  Raise(GetNode());
  Utility::AnimShow(GetNode());
  if (!isInited_) {
    LoadStored();
    StartRoutine(AnimInit());
  }
  choices_.Show(Rules());
}

void BlackjackTrainerSettingPanel::ShowFromPracticeSettingPanel(const BlackjackTrainerRules& rules) {
  showType_ = BlackjackTrainerStrategyChartShowType::From_Practice;
  Tap();
  BuildGrid();
  Raise(GetNode());
  Utility::AnimShow(GetNode());
  // SetRules moves the tabs with their handlers muted, so no update starts by itself and the next
  // line has to start one. The first time it goes through AnimInit, which adds the spinner.
  SetRules(rules);
  StartRoutine(isInited_ ? AnimUpdateTable() : AnimInit());
}

engine::Routine BlackjackTrainerSettingPanel::AnimInit() {
  LoadingSpinner::GetInstance().Show();
  co_await AnimUpdateTable();
  LoadingSpinner::GetInstance().Hide();
  // Set after the first update has ended, so an opening before then starts the first load again.
  isInited_ = true;
}

engine::Routine BlackjackTrainerSettingPanel::AnimUpdateTable() {
  // A copy, because the user can pick other rules during the wait. If A is being computed when B
  // is picked, A's routine finds Rules() changed and ends, and B's fills the cells.
  const BlackjackTrainerRules rules = Rules();
  co_await holder_.CheckInitTable(rules);
  // Rules changed while the table was being computed: the later routine fills the chart.
  if (!(Rules() == rules)) co_return;
  const BlackjackTrainerCorrectAction* table = holder_.GetTable(rules);
  if (table == nullptr) co_return;
  for (BlackjackTrainerActionCell* cell : cells_) cell->UpdateData(*table, kFadeTime);
}

void BlackjackTrainerSettingPanel::Dismiss() {
  Utility::AnimHide(GetNode());
  // Closing during the first load must take the spinner away too, since AnimInit may still be
  // waiting.
  LoadingSpinner::GetInstance().Hide();
  switch (showType_) {
    case BlackjackTrainerStrategyChartShowType::From_GamePlay: links_.resumePlay(); break;
    case BlackjackTrainerStrategyChartShowType::From_Practice:
      // Saved before the set-up is shown again, and just on this path; a chart opened from play or
      // on its own leaves the settings alone.
      SaveSetting();
      links_.practice();
      break;
    case BlackjackTrainerStrategyChartShowType::None: break;
  }
}

// The drill set-up.

void BlackjackTrainerPracticeSettingPanel::Awake() {
  Node& node = GetNode();
  // Nothing here depends on a pick at once: the choices are read when practice starts or the chart
  // opens.
  choices_.Bind(node, false, [] {});
  slider_ = &WidgetOf<engine::Slider>(node.Require("timeSlider"));
  slider_->SetRange(0, 10, false);
  slider_->AddOnValueChanged([this](float value) { UpdateTextTime(value); });
  // The step buttons each move the time by half a second.
  OnNamed(node, "timeMinus", [this] { OnClickButtonTime(-1); });
  OnNamed(node, "timePlus", [this] { OnClickButtonTime(1); });
  // The order hard, soft, pair is also that of flags_, which the start reads by index.
  const char* toggles[] = {"hardHandToggle", "softHandToggle", "pairHandToggle"};
  for (size_t i = 0; i < kinds_.size(); ++i) kinds_[i] = &WidgetOf<engine::Toggle>(node.Require(toggles[i]));
  OnNamed(node, "confirm", [this] { OnClickStartPractice(); });
  OnNamed(node, "cancel", [this] {
    Tap();
    Utility::AnimHide(GetNode());
    links_.back();
  });
  OnNamed(node, "resetCommon", [this] { OnClickResetCommon(); });
  OnNamed(node, "viewChart", [this] {
    Tap();
    Utility::AnimHide(GetNode());
    // Hands over the picks as they stand; the chart stores them when it is dismissed.
    chart_.ShowFromPracticeSettingPanel(choices_.Rules());
  });
  OnNamed(node, "setupHelp", [] {
    Tap();
    DialogManager::Show(
        "Choose the table's rules, the kinds of hands to practise and the seconds for each hand "
        "(Off for no limit). Every hand comes back until you play it right.",
        0);
  });
  node.SetActive(false);
}

void BlackjackTrainerPracticeSettingPanel::Show() {
  Raise(GetNode());
  Utility::AnimShow(GetNode());
  // Undoes the lock that OnClickStartPractice puts on the button.
  if (Node* start = GetNode().Find("confirm")) ButtonOf(*start).SetInteractable(true);
  // The chart owns the rules between visits; it reads the settings here unless it has rules
  // already.
  chart_.LoadStored();
  choices_.Show(chart_.Rules());
  // A negative time means none has been chosen yet and becomes 2 seconds; 0 is a real choice,
  // "Off".
  if (time_ < 0) time_ = 2;
  slider_->SetValue(time_);
  // Called directly as well, so the text is right even if the slider already stood at this value
  // and reports no change.
  UpdateTextTime(time_);
  for (size_t i = 0; i < kinds_.size(); ++i) kinds_[i]->SetIsOnWithoutNotify(flags_[i]);
}

void BlackjackTrainerPracticeSettingPanel::UpdateTextTime(float value) {
  // Cuts down to a half second: 2.74 / 0.5 = 5.48 becomes 5, so 2.5. Below half a second the
  // result is 0, no limit.
  time_ = static_cast<float>(static_cast<int>(value / 0.5F)) * 0.5F;
  if (Node* text = GetNode().Find("timeText")) {
    text->SetText(time_ == 0 ? std::string("Off")
                             : BlackjackTrainerMiscUiController::TenthsText(static_cast<int>(std::lround(time_ * 10))));
  }
}

void BlackjackTrainerPracticeSettingPanel::OnClickButtonTime(int value) {
  Tap();
  // Steps from the slider's own position, not from the cut time_: at 2.7 the text says 2.5, and
  // one step down goes to 2.2, shown as 2.0.
  slider_->SetValue(slider_->Value() + static_cast<float>(value) * 0.5F);
}

void BlackjackTrainerPracticeSettingPanel::OnClickResetCommon() {
  Tap();
  // Resets the rules alone; the time and the kinds of hands stay as picked.
  choices_.Show({4, true, true, 0, true});
}

void BlackjackTrainerPracticeSettingPanel::OnClickStartPractice() {
  Tap();
  for (size_t i = 0; i < kinds_.size(); ++i) flags_[i] = kinds_[i]->IsOn();
  // With no kind chosen there is nothing to deal, so the panel stays open with its button still
  // live.
  if (!flags_[0] && !flags_[1] && !flags_[2]) {
    DialogManager::Show("Please select at least a hand type", 5);
    return;
  }
  Utility::AnimHide(GetNode());
  // Keeps a second tap during the hide from starting another drill; Show makes the button live
  // again.
  if (Node* start = GetNode().Find("confirm")) ButtonOf(*start).SetInteractable(false);
  // The chart gets the same rules as the drill, so it and the next set-up open on them.
  chart_.SetRules(choices_.Rules());
  links_.start({.rules = choices_.Rules().Normalised(),
                .hard = flags_[0],
                .soft = flags_[1],
                .pair = flags_[2],
                .timePerRound = time_});
}

// The calculator.

void BlackjackTrainerHouseEdgeCalculatorPanel::Awake() {
  Node& node = GetNode();
  choices_.Bind(node, true, [this] { Calculate(); });
  auto bind = [&](const char* name, int count, std::function<void(int)> set) {
    auto& tabs = WidgetOf<engine::Slider>(node.Require(name));
    tabs.SetRange(0, static_cast<float>(count - 1), true);
    // The setter is moved into the handler because the parameter ends with this call while the
    // handler lives on.
    tabs.AddOnValueChanged([this, set = std::move(set)](float value) {
      if (quiet_) return;
      Tap();
      set(static_cast<int>(std::lround(value)));
      Calculate();
    });
    return &tabs;
  };
  payout_ = bind("payoutTabs", 4, [this](int v) { rules_.blackjackPayOutRule = v; });
  // resplit_ is assigned further down; the handler reads the member when it runs, so the split tab
  // must not fire before Awake has finished.
  split_ = bind("splitTabs", 4, [this](int v) {
    rules_.splitTime = v;
    if (v == 0) {
      rules_.canResplitAce = false;
      // Without splits no aces can be split again, so the toggle goes off and is locked. It is
      // muted meanwhile because the tab's handler calculates once this setter returns.
      quiet_ = true;
      resplit_->SetIsOn(false);
      quiet_ = false;
    }
    resplit_->SetInteractable(v != 0);
  });
  double_ = bind("doubleRuleTabs", 5, [this](int v) { rules_.doubleRule = v; });
  resplit_ = &WidgetOf<engine::Toggle>(node.Require("resplitAceToggle"));
  resplit_->AddOnValueChanged([this](bool on) {
    if (quiet_) return;
    Tap();
    rules_.canResplitAce = on;
    Calculate();
  });
  OnNamed(node, "resetCommon", [this] {
    Tap();
    // Resets the shared rule tabs, with no callback; payout, split and double choices stay as they
    // are. Hence the call to Calculate.
    choices_.Show({4, true, true, 0, true});
    Calculate();
  });
  OnNamed(node, "cancel", [this] {
    Tap();
    Utility::AnimHide(GetNode());
    links_.viewChart(choices_.Rules());
  });
  OnNamed(node, "confirm", [this] {
    Tap();
    Utility::AnimHide(GetNode());
    links_.back();
  });
  node.SetActive(false);
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Show() {
  houseEdge_ = 0.64F;
  Raise(GetNode());
  Utility::AnimShow(GetNode());
  // Done once, so the choices of an earlier visit are still there when the panel opens again.
  if (!isInited_) Init();
  Calculate();
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Init() {
  isInited_ = true;
  rules_ = {};
  choices_.Show({8, true, true, 0, true});
  // Mutes this panel's own tabs and toggle; choices_ has a flag of its own. Show calls Calculate
  // after Init, one sum for all the controls.
  quiet_ = true;
  payout_->SetValue(0);
  split_->SetValue(3);
  double_->SetValue(0);
  resplit_->SetIsOn(false);
  resplit_->SetInteractable(true);
  quiet_ = false;
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Labels() {
  const char* splits[] = {"No split", "Up to 2 hands (1 time)", "Up to 3 hands (2 time)", "Up to 4 hands (3 time)"};
  const char* doubles[] = {"On any first two cards", "On any number of cards", "9-11 only", "10-11 only", "No Double"};
  // The clamps keep the index inside the text arrays, as CalculateHouseEdge does for its own.
  if (Node* label = GetNode().Find("splitLabel")) label->SetText(splits[std::clamp(rules_.splitTime, 0, 3)]);
  if (Node* label = GetNode().Find("doubleRuleLabel")) label->SetText(doubles[std::clamp(rules_.doubleRule, 0, 4)]);
}

void BlackjackTrainerHouseEdgeCalculatorPanel::Calculate() {
  // Five rules are copied from the shared tabs; payout, split, resplit and double rule are already
  // in rules_, written by their handlers. Both halves must be current before the sum.
  const BlackjackTrainerRules& picked = choices_.Rules();
  rules_.deck = picked.deck;
  rules_.hitSoft17 = picked.hitSoft17;
  rules_.allowDoubleAfterSplit = picked.allowDoubleAfterSplit;
  rules_.surrenderKind = picked.surrenderKind;
  rules_.dealerPeek = picked.peekForBlackjack;
  houseEdge_ = CalculateHouseEdge(rules_);
  if (Node* text = GetNode().Find("houseEdgeText")) text->SetText(HouseEdgeText(houseEdge_));
  Labels();
  // Reached on each opening and each change of a rule; with no ads manager it is skipped.
  if (AdsManager* ads = AdsManager::GetInstancce()) ads->CheckAndShowInterstitialAds();
}

}  // namespace baize

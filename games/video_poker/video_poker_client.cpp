/*
 * Runs the table side of a round over a server that answers inside the request call itself. The
 * entry buttons set hands and bet, OnDealClick asks for the deal, taps gather positions in held_,
 * and OnClickStartGame sends them; each OnResponse then starts the routine that shows the result.
 * inRound_ spans the deal to the final booking and bars changes of stake or layout, while dealt_
 * is up only while cards can be held or drawn. The server's credits run ahead of the screen, so
 * shownCredits_ keeps what the player has seen so far.
 */
#include "games/video_poker/video_poker_client.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "cards/card_2d.h"
#include "cards/card_hand_ranker.h"
#include "engine/world.h"
#include "games/video_poker/video_poker_rebuy_panel.h"
#include "shell/dialog_manager.h"
#include "shell/game_identity.h"
#include "shell/money_text.h"
#include "shell/my_player_data_saver.h"
#include "shell/player_pref_key.h"
#include "shell/sound_manager.h"
#include "shell/user_controller.h"
#include "stats/stat_controller.h"
#include "tablekit/fade.h"
#include "tablekit/first_round.h"

namespace baize {

namespace {

// Bounds handIndex_ in the stored setting and in the button's wrap. Widgets::layouts has four
// entries, so kHandCounts cannot grow past four without it.
constexpr int kHandLayouts = static_cast<int>(VideoPokerServer::kHandCounts.size());

StatReporter::StatReporterVideoPoker& Reporter() { return StatController::VideoPoker(); }

// Each paying category, best first: the name a won hand shows, its line in the summary, and its
// count in the statistics.
struct Category {
  PokerHandType type;
  const char* shown;
  const char* summary;
  void (StatReporter::StatReporterVideoPoker::*count)();
};
using Reports = StatReporter::StatReporterVideoPoker;
constexpr std::array<Category, 9> kCategories = {{
    {PokerHandType::RoyalFlush, "Royal Flush", "Royal Flush: ", &Reports::ReportRoyalFlush},
    {PokerHandType::StraightFlush, "Straight Flush", "Straight Flush: ", &Reports::ReportStraightFlush},
    {PokerHandType::FourOfKind, "Four Of Kind", "Four of a Kind: ", &Reports::ReportFourOfKind},
    {PokerHandType::FullHouse, "Full House", "Full House: ", &Reports::ReportFullHouse},
    {PokerHandType::Flush, "Flush", "Flush: ", &Reports::ReportFlush},
    {PokerHandType::Straight, "Straight", "Straight: ", &Reports::ReportStraight},
    {PokerHandType::ThreeOfKind, "Three Of Kind", "Three of a Kind: ", &Reports::ReportThreeOfKind},
    {PokerHandType::TwoPair, "Two Pair", "Two Pair: ", &Reports::ReportTwoPair},
    {PokerHandType::OnePair, "Jacks or better", "Jacks or Better: ", &Reports::ReportJacksOrBetter},
}};

// Null for a type without a row, such as the None that PayType gives a hand below the pay table,
// so a losing hand must be checked before use.
const Category* CategoryOf(PokerHandType type) {
  const auto* row = std::find_if(kCategories.begin(), kCategories.end(),
                                 [type](const Category& category) { return category.type == type; });
  return row != kCategories.end() ? row : nullptr;
}

}  // namespace

VideoPokerClient::VideoPokerClient(bool allInOne)
    : RoundTableScene(GameType::VIDEO_POKER, {.adStep = true, .ratePrompt = true}), allInOne_(allInOne) {}

VideoPokerClient::~VideoPokerClient() = default;

void VideoPokerClient::Awake() {
  server_ = std::make_unique<VideoPokerServer>(GetWorld(), *this, allInOne_);
  BuildWidgets();
  BindButtons();
  // Stored settings are read within their range, whatever the store holds.
  handIndex_ = std::clamp(MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerHandIndex, 0), 0, kHandLayouts - 1);
  betCredit_ =
      std::clamp(MyPlayerDataSaver::GetInt(PlayerPrefKey::VideoPokerBetCount, 1), 1, VideoPokerServer::kMaxBetCredit);
}

void VideoPokerClient::BindButtons() {
  BindTapped(widgets_.betOne, [this] { OnClickBetCreditCount(); });
  BindTapped(widgets_.betMax, [this] { OnClickBetMax(); });
  BindTapped(widgets_.hands, [this] { OnClickBetHandCount(); });
  BindTapped(widgets_.deal, [this] { OnDealClick(); });
  BindTapped(widgets_.draw, [this] { OnClickStartGame(); });
  BindTapped(widgets_.buy, [this] { OnClickShowRebuyButton(); });
}

// Stops a fade before putting its button away, so that one still running does not go on working on
// a hidden button.
void VideoPokerClient::HideButtons() {
  for (engine::Button* button :
       {widgets_.betOne, widgets_.betMax, widgets_.hands, widgets_.deal, widgets_.draw, widgets_.buy}) {
    Fade::Stop(button->GetNode());
    button->GetNode().SetActive(false);
  }
}

// Hiding everything first also clears the draw button, which is not among those faded in here.
void VideoPokerClient::ShowEntryButtons() {
  HideButtons();
  std::vector<engine::Button*> shown = {widgets_.betOne, widgets_.betMax, widgets_.hands, widgets_.deal};
  if (server_->IsAllInOne()) shown.insert(shown.begin(), widgets_.buy);
  for (engine::Button* button : shown) Fade::In(button->GetNode(), kButtonFade, 0);
  widgets_.hands->GetNode().SetProperty("text", "Hands " + std::to_string(HandCount()));
  SetReady();
}

// The layout is built before the roots are switched, since its root must exist to be shown;
// layouts not built yet have a null root and are skipped.
void VideoPokerClient::ShowLayout() {
  BuildLayout(static_cast<size_t>(handIndex_));
  for (int i = 0; i < kHandLayouts; ++i) {
    if (engine::Node* root = widgets_.layouts[static_cast<size_t>(i)].root) root->SetActive(i == handIndex_);
  }
}

void VideoPokerClient::ShowBet() {
  widgets_.payTable->SetProperty("credits", betCredit_);
  widgets_.bet->SetProperty("text",
                            std::to_string(betCredit_) + (HandCount() > 1 ? " x " + std::to_string(HandCount()) : ""));
  widgets_.hands->GetNode().SetProperty("text", "Hands " + std::to_string(HandCount()));
}

void VideoPokerClient::ShowCredits(const Money& credits) {
  shownCredits_ = credits;
  widgets_.credits->SetText(Utility::ConvertMoneyNormal(credits));
}

void VideoPokerClient::FirstStart() {
  RoundTableScene::FirstStart();
  StartRoutine(AnimFirstStart(), "round");
}

// Clears whatever the layouts already hold. One not yet built has no hands and null marks, hence
// the check, which AnimStartGame can omit because ShowLayout has built the current layout by then.
engine::Routine VideoPokerClient::AnimFirstStart() {
  HideButtons();
  for (Layout& layout : widgets_.layouts) {
    for (HandView& hand : layout.hands) {
      for (Card2D* card : hand.cards) card->SetID(-1);
      hand.result->SetActive(false);
    }
    for (engine::Node* mark : layout.held) {
      if (mark != nullptr) mark->SetActive(false);
    }
  }
  ShowLayout();
  ShowBet();
  ShowCredits(server_->GetTotalCredit());
  OnUserMoneyChange();
  co_await Wait(kFirstStartPause);
  OpenFirstRound();
  if (server_->IsAllInOne()) {
    Rebuy().Show();
  } else {
    ShowEntryButtons();
  }
}

// The stake is in credits, not chips: 5 credits on 10 hands asks for 50. A refusal opens a dialog,
// so callers test inRound_ first and let the short circuit keep a tap during a round silent.
bool VideoPokerClient::StakePasses(int stake) {
  if (Money(stake) <= server_->GetTotalCredit()) return true;
  if (server_->IsAllInOne()) {
    DialogManager::Show(kNotEnoughCredit, 0, [this] { OnClickShowRebuyButton(); }, true);
  } else {
    DialogManager::ShowNotEnoughMoneyIsolateVideoPoker();
  }
  return false;
}

// Prices the next hand count before adopting it: going from 5 to 10 hands at 3 credits needs 30,
// and with only 20 the index, the stored setting and the layout all stay as they were.
void VideoPokerClient::OnClickBetHandCount() {
  const int next = (handIndex_ + 1) % kHandLayouts;
  if (!inRound_ && StakePasses(VideoPokerServer::kHandCounts[static_cast<size_t>(next)] * betCredit_)) {
    handIndex_ = next;
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerHandIndex, handIndex_);
    ShowLayout();
    ShowBet();
  }
  SetReady();
}

// The stake checked is that of the raised bet over all hands: stepping from 4 credits on 3 hands
// asks for 15.
void VideoPokerClient::OnClickBetCreditCount() {
  const bool wraps = betCredit_ >= VideoPokerServer::kMaxBetCredit;
  // The wrap to one credit always passes.
  if (!inRound_ && StakePasses(wraps ? 0 : (betCredit_ + 1) * HandCount())) {
    betCredit_ = wraps ? 1 : betCredit_ + 1;
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, betCredit_);
    ShowBet();
  }
  SetReady();
}

void VideoPokerClient::OnClickBetMax() {
  if (!inRound_ && StakePasses(VideoPokerServer::kMaxBetCredit * HandCount())) {
    betCredit_ = VideoPokerServer::kMaxBetCredit;
    MyPlayerDataSaver::SetInt(PlayerPrefKey::VideoPokerBetCount, betCredit_);
    ShowBet();
  }
  SetReady();
}

void VideoPokerClient::OnDealClick() {
  if (inRound_ || !StakePasses(betCredit_ * HandCount())) {
    SetReady();
    return;
  }
  HideButtons();
  inRound_ = true;
  InitStartGame({});
  // On success the server has already called OnResponse by the time this returns, so the buttons
  // and inRound_ are settled beforehand. A refusal calls no listener, and the two are put back
  // here.
  if (!server_->RequestStartGame(betCredit_, HandCount())) {
    inRound_ = false;
    ShowEntryButtons();
  }
}

// Keeps a copy in deal_ before the cards move into the routine, because OnClickCard needs them for
// the other hands. The credits read here are already less the stake.
void VideoPokerClient::OnResponse(VideoPokerDealResponse response) {
  deal_ = response.cards;
  held_.clear();
  ShowCredits(server_->GetTotalCredit());
  StartRoutine(AnimStartGame(std::move(response.cards)), "round");
}

// The reference to the current layout stays right across the waits because handIndex_ changes only
// outside a round. Cards of the last round lose their lighting and their id here; only the first
// hand then gets faces.
engine::Routine VideoPokerClient::AnimStartGame(std::vector<int> cards) {
  Layout& layout = Current();
  for (HandView& hand : layout.hands) {
    for (Card2D* card : hand.cards) {
      card->DoNormalEffect();
      card->SetSpeedFlipCard(Speed());
      card->SetID(-1);
    }
    hand.result->SetActive(false);
  }
  for (engine::Node* mark : layout.held) mark->SetActive(false);
  widgets_.win->SetActive(false);
  co_await engine::NextFrame();
  HandView& first = layout.hands[0];
  for (size_t i = 0; i < cards.size(); ++i) {
    first.cards[i]->SetID(cards[i]);
    first.cards[i]->ShowCard(true);
    co_await Wait(kDealCardStep);
  }
  co_await Wait(kAfterDeal);
  // Raised after the last card and its pause, so neither a hold nor a draw is accepted while the
  // deal is still being shown.
  dealt_ = true;
  Fade::In(widgets_.draw->GetNode(), kButtonFade, 0);
  SetReady();
}

// Toggles a position in held_, which keeps tap order and no duplicates: tapping 3, 0, 3 leaves
// only 0. Taps outside the holding phase or the five positions change nothing.
void VideoPokerClient::OnClickCard(int position) {
  if (dealt_ && position >= 0 && position < VideoPokerServer::kCards) {
    Layout& layout = Current();
    const auto at = std::find(held_.begin(), held_.end(), position);
    // Worked out before held_ changes, because push_back and erase can invalidate the iterator.
    const bool hold = at == held_.end();
    if (hold) {
      held_.push_back(position);
    } else {
      held_.erase(at);
    }
    layout.held[static_cast<size_t>(position)]->SetActive(hold);
    // The other hands show a held card face up at once, and turn it down again when released.
    for (size_t h = 1; h < layout.hands.size(); ++h) {
      Card2D* card = layout.hands[h].cards[static_cast<size_t>(position)];
      card->SetID(deal_[static_cast<size_t>(position)]);
      if (hold) card->ShowCard(false);
    }
  }
  SetReady();
}

void VideoPokerClient::OnClickStartGame() {
  if (!dealt_) {
    SetReady();
    return;
  }
  // Cleared before the request, which answers at once, so a second tap on draw ends at the check
  // above.
  dealt_ = false;
  HideButtons();
  std::sort(held_.begin(), held_.end());
  server_->RequestDeal(held_);
}

// The server has booked the wins already: if it holds 105 credits after a win of 20, the panel
// starts from 85 and climbs back to 105. The total is read before the response is moved away.
void VideoPokerClient::OnResponse(VideoPokerDrawResponse response) {
  // The credits before the round's wins, which the show counts in hand by hand.
  ShowCredits(server_->GetTotalCredit() - Money(response.totalWinCredit));
  StartRoutine(AnimGamePlay(std::move(response)), "round");
}

// Shows the hands in turn: fill in the cards, count the hand in the statistics, then grey a loser
// or light a winner and add its win. Nothing is decided here; every card and win comes from the
// response.
engine::Routine VideoPokerClient::AnimGamePlay(VideoPokerDrawResponse draw) {
  Layout& layout = Current();
  // Capturing by reference holds over the waits because the response lives in the routine's own
  // frame.
  const auto isHeld = [&draw](size_t position) {
    return std::find(draw.held.begin(), draw.held.end(), static_cast<int>(position)) != draw.held.end();
  };
  for (size_t i = 0; i < VideoPokerServer::kCards; ++i) {
    if (!isHeld(i)) layout.hands[0].cards[i]->SetID(-1);
  }
  co_await Wait(kBeforeDraw);
  Money credits = shownCredits_;
  Money won;
  for (size_t h = 0; h < draw.hands.size() && h < layout.hands.size(); ++h) {
    const VideoPokerHandResult& result = draw.hands[h];
    HandView& hand = layout.hands[h];
    for (size_t i = 0; i < VideoPokerServer::kCards; ++i) {
      Card2D* card = hand.cards[i];
      // The first hand's held cards have been face up since the deal. In the other hands they are
      // set again without a pause, so only drawn cards take time.
      if (isHeld(i) && h == 0) continue;
      card->SetID(result.cards[i]);
      card->ShowCard(!isHeld(i));
      if (!isHeld(i)) co_await Wait(kDrawCardStep);
    }
    co_await Wait(kBeforeRating);
    // Counted for each hand, so a deal of ten hands adds ten rounds to the statistics.
    Reporter().ReportRound();
    const Category* category = CategoryOf(result.handType);
    if (category != nullptr) (Reporter().*category->count)();
    if (result.winCredit < 1) {
      Reporter().ReportLose();
      for (Card2D* card : hand.cards) card->DoBlackoutEffect(true, false);
      co_await Wait(kLoseShown);
      continue;
    }
    Reporter().ReportWin();
    // These are card ids, not positions, so the loop below matches them against the ids in
    // result.cards.
    const std::vector<int> lit = CardHandRanker::GetHighestCards(result.cards, result.hand);
    for (size_t i = 0; i < VideoPokerServer::kCards; ++i) {
      Card2D* card = hand.cards[i];
      if (std::find(lit.begin(), lit.end(), result.cards[i]) != lit.end()) {
        card->DoHighlightEffect(true);
      } else {
        card->DoBlackoutEffect(true, false);
      }
    }
    co_await Wait(kWinLit);
    // A hand that wins always has a paying category.
    hand.result->SetProperty("text", std::string(category->shown) + "  " + Utility::ConvertToKM(result.winCredit));
    hand.result->SetActive(true);
    SoundManager::PlayCashSound();
    credits += result.winCredit;
    won += result.winCredit;
    ShowCredits(credits);
    widgets_.winAmount->SetText(Utility::ConvertMoneyNormal(won));
    widgets_.win->SetActive(true);
    co_await Wait(kWinShown);
  }
  co_await Wait(kAfterLastHand);
  // Cleared every round, so a summary from an earlier one does not outlive a round of fewer hands
  // or without a win.
  summary_.clear();
  if (draw.hands.size() >= 5 && draw.totalWinCredit > 0) {
    summary_ = SummaryText(draw);
    DialogManager::Show(summary_, 0, {}, false, {}, kSummaryFont);
  }
  if (draw.totalWinCredit > 0) {
    SoundManager::PlayWinSoundEffect();
  } else {
    SoundManager::PlayLostSound();
  }
  // Takes the server's figure in place of the running count, since a bankroll change from outside
  // leaves the credits panel alone while inRound_ is set.
  ShowCredits(server_->GetTotalCredit());
  Reporter().Save();
  MyPlayerDataSaver::Save();
  inRound_ = false;
  OnUserMoneyChange();
  co_await Wait(kRoundEnd);
  EndRound({.won = draw.totalWinCredit > 0});
  // Comes last, so the next deal cannot be tapped until the closing pause and EndRound are done.
  ShowEntryButtons();
}

// Walks the categories in table order, one line for each that was made, such as "Flush: 1" and
// then "Jacks or Better: 3". Losing hands get no line.
std::string VideoPokerClient::SummaryText(const VideoPokerDrawResponse& draw) {
  if (draw.totalWinCredit <= 0) return {};
  std::string text;
  for (const Category& category : kCategories) {
    const auto count =
        std::count_if(draw.hands.begin(), draw.hands.end(),
                      [&category](const VideoPokerHandResult& hand) { return hand.handType == category.type; });
    if (count > 0) text += std::string(category.summary) + std::to_string(count) + "\n";
  }
  return text + "Total Win: " + Utility::ConvertMoneyNormal(Money(draw.totalWinCredit));
}

void VideoPokerClient::OnClickShowRebuyButton() {
  if (inRound_ || !server_->IsAllInOne()) {
    SetReady();
    return;
  }
  HideButtons();
  Rebuy().Show();
}

// The server checks the purchase again. If it refuses, the earlier credits stand and the offer
// names the full cost, 12 credits at 100 being 1200, or the price of one credit when the count was
// 0.
void VideoPokerClient::OnClickFinishRebuy(const Money& count, int64_t price) {
  // A count the bankroll no longer covers (the slider of an earlier opening) buys nothing.
  if (!server_->RequestBuyCredits(count, price)) {
    DialogManager::ShowNotEnoughMoney(count > 0 ? count * Money(price) : Money(price));
  }
  ShowCredits(server_->GetTotalCredit());
  OnUserMoneyChange();
  ShowEntryButtons();
}

void VideoPokerClient::OnBankrollChangedFromOutside() {
  OnUserMoneyChange();
  if (!inRound_) ShowCredits(server_->GetTotalCredit());
  if (!giftAsked_) return;
  // Dropped at once, so a later change of the bankroll does not announce the same gift again.
  giftAsked_ = false;
  const Money gift = server_->LastGift();
  if (server_->IsAllInOne()) {
    DialogManager::Show("You have received " + Utility::ConvertMoneyNormal(gift) + " chip", 0, [this] {
      // Showing an open panel again recomputes its prices and slider from the larger bankroll; the
      // pointer is null until the panel is first wanted.
      if (widgets_.rebuy != nullptr && widgets_.rebuy->IsShown()) widgets_.rebuy->Show();
    });
  } else {
    DialogManager::Show("You have received " + Utility::ConvertMoneyNormal(gift) + " credits", 0,
                        [this] { ShowCredits(server_->GetTotalCredit()); });
  }
}

}  // namespace baize

/*
 * Shows the outcome of a settled round and counts it in the game's statistics. The public shows
 * for win, lose, draw and tie keep one order: Reveal makes the parts exist, HideAllImmediately
 * clears the previous result and its timers, the new banner fades in, and Report counts the
 * outcome. A win runs as a chain in which each step starts the next: banner fade, amount fade,
 * then the amount's delayed hide. Durations pass through Scaled, so they follow speed_.
 */
#include "tablekit/game_result_panel.h"

#include <array>

#include "engine/tween.h"
#include "engine/world.h"
#include "shell/money_text.h"
#include "stats/stat_controller.h"
#include "tablekit/fade.h"

namespace baize {

namespace {

using G = GameType;
// The counts are bits: a full win is 1 + 8 + 16 = 25, for which Report makes three calls.
constexpr uint8_t kWon = kCountWin | kCountRound | kCountBiggest;
constexpr uint8_t kLost = kCountLose | kCountRound;
constexpr uint8_t kPush = kCountDraw | kCountRound;

// Where a game leaves a gap, its table counts that itself (or, for a pai gow push, nobody does).
constexpr std::array kReports = {
    ResultReport{G::JUBILEE_DRAW, kWon, kLost, kPush},
    ResultReport{G::CARIBEAN_POKER, kWon, kLost, kPush},
    ResultReport{G::BLACKJACK, kWon, kLost, kPush},
    ResultReport{G::BAN_LUCK, kWon, kLost, 0},
    ResultReport{G::BACCARAT, kWon, kLost, 0},
    ResultReport{G::PAI_GOW_POKER, kWon, kLost, 0},
    ResultReport{G::THREE_CARD_POKER, kWon, kLost, kPush},
    ResultReport{G::THREE_CARD_HOLDEM, kWon, kLost, kPush},
    ResultReport{G::HIGH_LOW, kCountBiggest, 0, 0},
    ResultReport{G::HORSE_RACE, kCountWin | kCountBiggest, 0, 0},
    ResultReport{G::LET_IT_RIDE, kWon, kLost, 0},
    ResultReport{G::WAR, kCountWin | kCountRound, kLost, 0},
    ResultReport{G::MIS_STUD, kWon, kLost, kPush},
    ResultReport{G::BONUS_SIX, kWon, kLost, 0},
    ResultReport{G::RED_DOG, kWon, kLost, kPush},
    ResultReport{G::ULTIMATE_TEXAS_HOLDEM, kWon, kLost, kPush},
    ResultReport{G::HIGH_CARD_FLUSH, kCountWin | kCountBiggest, kCountLose, kCountDraw},
    ResultReport{G::LUCKY_LADY_BLACKJACK, kWon, kLost, kPush},
    ResultReport{G::THREE_CARD_BLACKJACK, kWon, kLost, kPush},
    ResultReport{G::CRAZY_FOUR, kWon, kLost, kPush},
    ResultReport{G::POKER_WAR, kCountWin | kCountRound, kLost, kPush},
};

}  // namespace

ResultReport GetResultReport(GameType game) {
  for (const ResultReport& report : kReports) {
    if (report.game == game) return report;
  }
  return {game, 0, 0, 0};
}

GameResultPanel& AddGameResultPanel(engine::Node& parent, engine::Vec3 at, float scale) {
  engine::Node& result = engine::Node::Instantiate(parent, "prefab/GameResultPanel", "result");
  result.SetLocalPosition(at);
  result.SetLocalScale(scale);
  return result.AddComponent<GameResultPanel>();
}

// A panel given its parts only notes where the amount rests. One that finds them by name binds now
// if its template is made, or else stays inactive until OnTemplateMade.
void GameResultPanel::Awake() {
  if (!byName_) {
    if (parts_.winText != nullptr) winTextRest_ = parts_.winText->LocalPosition();
    return;
  }
  // Nothing shows on it until a round's result, so a table opens without making its items.
  if (GetNode().TemplatePending()) {
    GetNode().SetActive(false);
    return;
  }
  BindParts();
}

void GameResultPanel::OnTemplateMade() {
  // Parts handed to the constructor must not be replaced by a search for names.
  if (byName_) BindParts();
}

void GameResultPanel::BindParts() {
  engine::Node& panel = GetNode();
  // The order must match the fields of Parts, which are filled by position.
  parts_ = {&panel.Require("win"),         &panel.Require("lose"),    &panel.Require("draw"),
            &panel.Require("winParticle"), &panel.Require("winText"), &panel.Require("lostText")};
  winTextRest_ = parts_.winText->LocalPosition();
  // The template shows every banner; only a show brings one out.
  for (engine::Node* part : {parts_.win, parts_.lose, parts_.draw, parts_.winParticle, parts_.winText}) {
    part->SetActive(false);
  }
}

// Shows call this before they read parts_: on a panel bound by name the pointers are null until
// the template is made, and the null checks would then skip the banner silently.
void GameResultPanel::Reveal() {
  GetNode().SetActive(true);
  GetNode().MakeTemplate();
}

void GameResultPanel::Report(GameType gameType, uint8_t counts, const Money& winMoney) {
  StatReporter::BaseStatReporter* reporter = StatController::GetReporter(gameType);
  // A game without a reporter or with an empty mask counts nothing.
  if (reporter == nullptr || counts == kCountNothing) return;
  if ((counts & kCountWin) != 0) reporter->ReportWin();
  if ((counts & kCountLose) != 0) reporter->ReportLose();
  if ((counts & kCountDraw) != 0) reporter->ReportDraw();
  if ((counts & kCountRound) != 0) reporter->ReportRound();
  // The one use of winMoney, so outcomes without this bit pass 0.
  if ((counts & kCountBiggest) != 0) reporter->ReportBiggestWin(winMoney);
}

// Each of these tweens carries the chain on when it completes: textDue_ starts the amount,
// textRise_ sets its hide. Neither is held by the node's Fading, so Fade::Stop alone would not end
// them.
void GameResultPanel::CancelPendingText() {
  textDue_.Kill();
  textRise_.Kill();
}

void GameResultPanel::SetLoseText(const std::string& text) { GetNode().SetProperty("loseText", text); }

void GameResultPanel::HideAllImmediately() {
  CancelPendingText();
  for (engine::Node* node :
       {parts_.win, parts_.lose, parts_.draw, parts_.winParticle, parts_.winText, parts_.lostText}) {
    // A table may hand over only some of the parts.
    if (node == nullptr) continue;
    // Otherwise a hide still waiting could later put away a banner that has just been shown. The
    // alpha stays where the fade stood; the next show sets it again.
    Fade::Stop(*node);
    node->SetActive(false);
  }
}

void GameResultPanel::HideItem(engine::Node* item, float delay) {
  if (item == nullptr || !item->ActiveSelf()) return;
  // Out deactivates the item before this runs, so the alpha goes back to 1 unseen and the item is
  // opaque when next activated.
  Fade::Out(*item, Scaled(kItemFade), Scaled(delay), true, [ref = item->GetRef()] {
    if (engine::Node* node = ref.get()) node->SetGroupAlpha(1);
  });
}

void GameResultPanel::HideAll() {
  CancelPendingText();
  HideItem(parts_.win, 0);
  HideItem(parts_.lose, 0);
  HideItem(parts_.draw, 0);
  // At speed_ 1 the banners are gone after 0.5 s and the texts after 0.69 + 0.5 = 1.19 s.
  HideItem(parts_.winText, kTextHideDelay);
  HideItem(parts_.lostText, kTextHideDelay);
  if (parts_.winParticle != nullptr) parts_.winParticle->SetActive(false);
}

void GameResultPanel::AnimWinBanner(const Money& winMoney, float timeDelayFade) {
  if (engine::Node* win = parts_.win) {
    Fade::In(*win, Scaled(kBannerFade), 0);
    // The last win left the banner at 4; it has to grow from 1 again.
    win->SetLocalScale({1, 1, 1});
    engine::tween::ScaleTo(*win, 4, Scaled(kBannerFade)).SetEase(engine::Ease::OutElastic);
    // The amount follows the banner's fade in.
    textDue_ = engine::tween::Value(0, 1, Scaled(kBannerFade), [](float) {
               }).OnComplete([self = engine::MakeRef(*this), winMoney, timeDelayFade] {
      if (GameResultPanel* panel = self.get()) panel->AnimWinText(winMoney, timeDelayFade);
    });
  } else {
    // Without a banner there is no fade to wait for.
    AnimWinText(winMoney, timeDelayFade);
  }
  if (parts_.winParticle != nullptr) parts_.winParticle->SetActive(true);
}

void GameResultPanel::ShowWin(GameType gameType, const Money& winMoney, float timeDelayFade) {
  Reveal();
  HideAllImmediately();
  AnimWinBanner(winMoney, timeDelayFade);
  // Counted as the banner starts, so a hide during the animation does not lose the win.
  Report(gameType, GetResultReport(gameType).win, winMoney);
}

// Always from the same resting place, so that a run of wins leaves it where it was.
void GameResultPanel::AnimWinText(const Money& money, float timeDelayFade) {
  // Tables can call this directly, without ShowWin, so it brings the panel out itself.
  Reveal();
  engine::Node* text = parts_.winText;
  if (text == nullptr) return;
  Fade::Stop(*text);
  // A rise still running would set its own hide on the new amount when it completed.
  textRise_.Kill();
  text->SetText("+" + Utility::ConvertMoneyNormal(money));
  text->SetActive(true);
  text->SetGroupAlpha(0);
  text->SetLocalScale({1, 1, 1});
  text->SetLocalPosition(winTextRest_ - engine::Vec3{0, kTextDrop, 0});
  engine::tween::MoveTo(*text, winTextRest_, Scaled(kTextRise)).SetEase(engine::Ease::OutBounce);
  engine::tween::ScaleTo(*text, engine::Vec3{1.24F, 1.15F, 1}, Scaled(kTextRise)).SetEase(engine::Ease::OutElastic);
  // The hide is set once it is up: a hide set now would end its own fade in.
  const float stay = Scaled(kTextStay + timeDelayFade - kItemFade);
  // With timeDelayFade 2 at speed_ 1, stay is 0.75 + 2 - 0.5 = 2.25 s. After the 0.5 s fade in,
  // the hide begins at 2.75 s and is over at 3.6 s. Both times are fixed here, so a later speed
  // change does not touch them.
  const float fadeOut = Scaled(kTextFadeOut);
  textRise_ = engine::tween::GroupFadeTo(*text, 1, Scaled(kItemFade)).OnComplete([ref = text->GetRef(), stay, fadeOut] {
    engine::Node* node = ref.get();
    if (node == nullptr) return;
    Fade::Out(*node, fadeOut, stay, true, [ref] {
      if (engine::Node* hidden = ref.get()) hidden->SetGroupAlpha(1);
    });
  });
}

void GameResultPanel::ShowLose(GameType gameType) {
  Reveal();
  HideAllImmediately();
  if (engine::Node* lose = parts_.lose) {
    Fade::In(*lose, Scaled(kBannerFade), 0);
    engine::tween::MoveYTo(*lose, GetNode().LocalPosition().y, Scaled(kBannerFade));
  }
  Report(gameType, GetResultReport(gameType).lose, 0);
}

void GameResultPanel::ShowDraw(GameType gameType) {
  Reveal();
  HideAllImmediately();
  if (parts_.draw != nullptr) Fade::In(*parts_.draw, Scaled(kBannerFade), 0);
  Report(gameType, GetResultReport(gameType).draw, 0);
}

void GameResultPanel::ShowBaccaratTie(GameType gameType, const Money& winMoney, bool isTieWin) {
  Reveal();
  HideAllImmediately();
  if (isTieWin) {
    AnimWinBanner(winMoney, kBaccaratTieDelay);
  } else if (parts_.draw != nullptr) {
    Fade::In(*parts_.draw, Scaled(kBannerFade), 0);
  }
  // Baccarat's row has 0 for a draw, so the mask is given here instead. A paid tie bet also counts
  // as a draw, not as a win or a biggest win.
  if (gameType == GameType::BACCARAT) Report(gameType, kCountDraw | kCountRound, 0);
}

// The word is looked up at each show and replaces the label's text; ShowDraw sets none.
void GameResultText::ShowWin() {
  text_->SetActive(true);
  text_->SetText(engine::World::Current().Texts().Get("win"));
}

void GameResultText::ShowLose() {
  text_->SetActive(true);
  text_->SetText(engine::World::Current().Texts().Get("lose"));
}

}  // namespace baize

/*
 * Shows what a hand is worth on labels and, for some games, counts the event in that game's
 * statistics. The sliding label sends nearly all its shows through Slide, which drops a waiting
 * hide, restarts the movement and keeps the text; reporting comes after the label is up. The
 * coloured tag sends its marked shows through ShowMarked, which stores the new colours as resting
 * colours, and Show, ShowText and DoBlackOut later start from those. Durations are multiplied by
 * the speed, so a larger speed value makes a slower animation.
 */
#include "tablekit/hand_rank_item.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/tween.h"
#include "engine/world.h"
#include "shell/hand_texts.h"
#include "shell/money_run_animation.h"
#include "stats/stat_controller.h"
#include "tablekit/fade.h"
#include "tablekit/text_box_fitter.h"

namespace baize {

namespace {

using G = GameType;
constexpr int kRoyalValue = 900;
// The lowest total that reads as a bust: 21 is shown as its number, 22 as "Bust".
constexpr int kBustPoint = 22;
// A speed below this counts as never set; the field starts at 0.
constexpr float kSpeedFloor = 0.01F;

// Lucky Lady counts its blackjacks and busts as the other two-card games do; three-card
// blackjack counts no bust.
constexpr std::array kLabelReports = {
    LabelReport{G::JUBILEE_DRAW, true, false, false},
    LabelReport{G::CARIBEAN_POKER, true, false, false},
    LabelReport{G::PAI_GOW_POKER, true, false, false},
    LabelReport{G::THREE_CARD_POKER, true, false, false},
    LabelReport{G::THREE_CARD_HOLDEM, true, false, false},
    LabelReport{G::LET_IT_RIDE, true, false, false},
    LabelReport{G::MIS_STUD, true, false, false},
    LabelReport{G::BONUS_SIX, true, false, false},
    LabelReport{G::STUD5, true, false, false},
    LabelReport{G::ULTIMATE_TEXAS_HOLDEM, true, false, false},
    LabelReport{G::CRAZY_FOUR, true, false, false},
    LabelReport{G::BLACKJACK, false, true, true},
    LabelReport{G::SPANISH21, false, true, true},
    LabelReport{G::CARIBBEAN_BLACKJACK, false, true, true},
    LabelReport{G::LUCKY_LADY_BLACKJACK, false, true, true},
    LabelReport{G::THREE_CARD_BLACKJACK, false, true, false},
};

StatReporter::StatReportBlackjack* BlackjackReporter(GameType game) {
  // The cast gives null when the game's reporter is of another kind, so the caller must test the
  // result.
  return dynamic_cast<StatReporter::StatReportBlackjack*>(StatController::GetReporter(game));
}

std::string CrazyFourName(int value) {
  static constexpr std::array<const char*, 8> kNames = {"High card", "One Pair",      "Two Pair",       "Straight",
                                                        "Flush",     "Three of Kind", "Straight Flush", "Four of Kind"};
  // The hundreds pick the name: 345 / 100 is 3, "Straight". Negative values fall to 0 and anything
  // from 800 up is held at 7 on the next line, which keeps the index inside the table.
  const int category = value < 0 ? 0 : value / 100;
  return kNames[static_cast<size_t>(category > 7 ? 7 : category)];
}

}  // namespace

LabelReport GetLabelReport(GameType game) {
  for (const LabelReport& report : kLabelReports) {
    if (report.game == game) return report;
  }
  // A game without a row counts nothing.
  return {game, false, false, false};
}

// Writes the default back into the field, which is why it is not const. The result scales the
// slide: at 2 it lasts 1.5 seconds.
float HandRankItem::GetSpeed() {
  if (speed_ < kSpeedFloor) speed_ = 1;
  return speed_;
}

void HandRankItem::Slide(std::string text) {
  // A hide still waiting from an earlier ShowCustom would otherwise take the new text away.
  hide_.Cancel();
  engine::Node& node = GetNode();
  node.SetActive(true);
  // Put back to the start each time, so a label already at rest slides in again.
  node.SetLocalPosition(startPos_);
  engine::tween::MoveTo(node, endPos_, kSlideSeconds * GetSpeed()).SetEase(engine::Ease::OutBack);
  text_ = std::move(text);
  node.SetText(text_);
}

void HandRankItem::ShowPokerHandRank(int handValue, GameType game, bool isMyUserRank, bool isThreeCard) {
  Slide(Utility::GetRankStringFromInt(handValue, !isThreeCard));
  // The text is up by now for every hand; only the user's own hand of at least kRoyalValue, in a
  // game whose row asks for it, goes on to be counted.
  if (handValue < kRoyalValue || !isMyUserRank || !GetLabelReport(game).royalFlush) return;
  if (auto* poker = dynamic_cast<StatReporter::BaseStatReporterPoker*>(StatController::GetReporter(game))) {
    poker->ReportRoyalFlush();
  }
}

void HandRankItem::ShowCrazyFourPokerRank(int handValue) { Slide(CrazyFourName(handValue)); }

void HandRankItem::ShowHighCardFlushRank(int flushLength) { Slide(std::to_string(flushLength) + " cards flush"); }

void HandRankItem::ShowHighCardFlushStraightFlushHand(int count) {
  Slide(std::to_string(count) + " cards straight flush");
}

void HandRankItem::ShowBlackjackRank(const BlackjackHandRank& rank, bool isUser, GameType gameType) {
  // A blackjack never counts as a bust, whatever its point says, so at most one of the two reports
  // below is made.
  const bool bust = !rank.isBlackjack && rank.point >= kBustPoint;
  Slide(rank.isBlackjack ? "Blackjack" : bust ? "Bust" : std::to_string(rank.point));
  if (!isUser) return;
  const LabelReport report = GetLabelReport(gameType);
  StatReporter::StatReportBlackjack* reporter = BlackjackReporter(gameType);
  if (reporter == nullptr) return;
  if (rank.isBlackjack && report.blackjack) reporter->ReportBlackjack();
  // The text and the count are decided apart: in three-card blackjack a 22 reads "Bust" but its
  // row has bust off, so nothing is reported.
  if (bust && report.bust) reporter->ReportBusted();
}

// The win type's number indexes the names and is also cast to AcePlus, so the first six values of
// both enums must keep the order of kNames. Type 0 shows "AAA"; -1 or 6 shows "No Ace". Each call
// reports, a hand without an ace included.
void HandRankItem::ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType winType) {
  using StatReporter::AcePlus;
  static constexpr std::array<const char*, 6> kNames = {"AAA", "AAT", "AAx", "ATT", "ATx", "Axx"};
  const int index = static_cast<int>(winType);
  const bool won = index >= 0 && index < static_cast<int>(kNames.size());
  Slide(won ? kNames[static_cast<size_t>(index)] : "No Ace");
  StatController::ThreeCardBlackjack().ReportAcePlus(won ? static_cast<AcePlus>(index) : AcePlus::NoAce);
}

// There is no flag for whose hand it is: each call with a bust or a special hand adds to the
// statistics, so call it just for hands that should count. A free hand and a plain total are shown
// without a report.
void HandRankItem::ShowBanLuckRank(const BanLuckHandInfo& handInfo) {
  StatReporter::StatReportBanLuck& reporter = StatController::BanLuck();
  switch (handInfo.HandRank) {
    case BLHandRank::Bust:
      Slide("Busted");
      reporter.ReportBusted();
      return;
    case BLHandRank::FreeHand: Slide("FreeHand"); return;
    case BLHandRank::FiveDragon:
      Slide("Five Dragon");
      reporter.ReportFiveDragon();
      return;
    case BLHandRank::BanLuck:
      Slide("Ban Luck");
      reporter.ReportBanLuck();
      return;
    case BLHandRank::BanBan:
      Slide("Ban Ban");
      reporter.ReportBanBan();
      return;
    default: Slide(std::to_string(handInfo.point)); return;
  }
}

void HandRankItem::ShowCustom(const std::string& customRank, float lifeTime) {
  Slide(customRank);
  // The handle is kept so that a later show or Dismiss can cancel the timer. It must be set after
  // Slide, which cancels whatever handle is stored.
  if (lifeTime > 0) hide_ = GetWorld().Delays().After(lifeTime, GetNode(), [this] { Dismiss(); });
}

// Bypasses Slide, so the node's position is left as it stands, but a waiting hide still has to be
// cancelled.
void HandRankItem::ShowBaccaratHankRank(int point) {
  hide_.Cancel();
  GetNode().SetActive(true);
  text_ = std::to_string(point);
  GetNode().SetText(text_);
}

void HandRankItem::Dismiss() {
  hide_.Cancel();
  GetNode().SetActive(false);
}

void HandRankTextItem::SetSpeed(float speed) {
  BaseUiController::SetSpeed(speed);
  // The fitter animates the box on its own, so it needs the same speed to keep pace with the tag.
  if (parts_.fitter != nullptr) parts_.fitter->SetSpeed(speed);
}

void HandRankTextItem::Recolour(engine::Color text, engine::Color background, float seconds) {
  if (parts_.text != nullptr) engine::tween::ColorTo(*parts_.text, text, seconds);
  if (parts_.background != nullptr) engine::tween::ColorTo(*parts_.background, background, seconds);
  // The tint runs over the given seconds, but the colour property takes its final value at once.
  WriteTextColor(text);
}

void HandRankTextItem::WriteTextColor(engine::Color text) {
  if (parts_.text == nullptr || parts_.textColorProperty == nullptr) return;
  const auto byte = [](float channel) {
    // Clamped first, so each channel fits two hex digits; 0.5 * 255 is 127.5, which rounds to 128
    // and prints as "80".
    return static_cast<unsigned>(std::lround(std::clamp(channel, 0.F, 1.F) * 255));
  };
  // Room for "#", six digits and the closing null.
  std::array<char, 8> hex{};
  std::snprintf(hex.data(), hex.size(), "#%02x%02x%02x", byte(text.r), byte(text.g), byte(text.b));
  parts_.text->SetProperty(parts_.textColorProperty, std::string(hex.data()));
}

// Without willApplyCurrentColor the tag keeps the colours it has now, for instance the dimmed ones
// after DoBlackOut.
void HandRankTextItem::Show(bool anim, bool willApplyCurrentColor) {
  engine::Node& node = GetNode();
  node.SetActive(true);
  if (anim) {
    Fade::To(node, 1, kFade * speed_);
    if (willApplyCurrentColor) Recolour(textColor_, backgroundColor_, kQuick * speed_);
  } else if (willApplyCurrentColor) {
    if (parts_.text != nullptr) parts_.text->SetTint(textColor_);
    if (parts_.background != nullptr) parts_.background->SetTint(backgroundColor_);
    WriteTextColor(textColor_);
  }
}

void HandRankTextItem::ShowMarked(const std::string& rank, engine::Color text, engine::Color background) {
  engine::Node& node = GetNode();
  node.SetAsLastSibling();
  node.SetActive(true);
  Fade::To(node, 1, kQuick * speed_);
  // Stored as the resting colours, so a later Show or ShowText comes back to this mark.
  textColor_ = text;
  backgroundColor_ = background;
  Recolour(text, background, timeFadeColor_ * speed_);
  if (parts_.text != nullptr) parts_.text->SetText(rank);
  // Told only after the new text is in place.
  if (parts_.fitter != nullptr) parts_.fitter->AnimChangeText();
}

void HandRankTextItem::ShowYellowHandRank(int handValue) {
  ShowYellowHandRank(Utility::GetRankStringFromInt(handValue, true));
}

void HandRankTextItem::ShowRedHandRank(int handValue) {
  ShowRedHandRank(Utility::GetRankStringFromInt(handValue, true));
}

void HandRankTextItem::ShowYellowHandRank(const std::string& text) {
  ShowMarked(text, marks_.betterText, marks_.betterBackground);
}

void HandRankTextItem::ShowRedHandRank(const std::string& text) {
  ShowMarked(text, marks_.worseText, marks_.worseBackground);
}

// Passing the stored colours back in leaves them unchanged, and undoes a dimming on screen.
void HandRankTextItem::ShowText(const std::string& text) { ShowMarked(text, textColor_, backgroundColor_); }

void HandRankTextItem::DoBlackOut() {
  constexpr float kDim = 111.F / 255;
  GetNode().SetAsLastSibling();
  // The factor is about 0.435, so a red background of (1, 0, 0) turns to (0.435, 0, 0). The result
  // goes straight to Recolour and not into the fields, which is what keeps the resting colours.
  const engine::Color dimmed{backgroundColor_.r * kDim, backgroundColor_.g * kDim, backgroundColor_.b * kDim, 1};
  Recolour({kDim, kDim, kDim, 1}, dimmed, kQuick * speed_);
  GetNode().SetActive(true);
}

void HandRankTextItem::Dismiss(bool anim) {
  engine::Node& node = GetNode();
  if (!anim) {
    // A fade still running would go on changing the alpha after it is set to 0 here.
    Fade::Stop(node);
    node.SetGroupAlpha(0);
    node.SetActive(false);
    return;
  }
  // Starts the fade from full, even when a fade in was only halfway.
  node.SetGroupAlpha(1);
  Fade::Out(node, kFade * speed_);
  if (parts_.fitter != nullptr) parts_.fitter->AnimDismiss();
}

void HandRankTextItem::UpdateMoneyText(const Money& money) {
  if (parts_.money != nullptr) parts_.money->UpdateMoneyValue(money);
}

HandRankItem& AddSlidingHandLabel(engine::Node& label, float slide) {
  const engine::Vec3 rest = label.LocalPosition();
  // With the label at x 100 and a slide of 60 it starts at 40 and comes to rest at 100.
  auto& item = label.AddComponent<HandRankItem>(engine::Vec3{rest.x - slide, rest.y, 0}, rest);
  label.SetActive(false);
  return item;
}

}  // namespace baize

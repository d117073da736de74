// The labels that say what a hand is worth on the table. HandRankItem slides a hand's name in
// beside it, one show per family of games, and some shows count the event in the game's
// statistics: which reporter counts what is a table by game. A table must show a counted hand
// once a round. HandRankTextItem is the pai gow tag: a coloured box that marks the better and the
// worse hand, by its rank or by a text of its own, and can grey itself out without forgetting its
// colours.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/delayed_calls.h"
#include "engine/math.h"
#include "engine/node.h"
#include "shell/base_ui_controller.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "tablekit/family_hand_values.h"
#include "tablekit/table_widgets.h"

namespace baize {

class AdvanceTextContentSizeFitter;
class MoneyRunAnimation;

// What a label counts for a game: royal flushes of the poker games, blackjacks and busts.
struct LabelReport {
  GameType game;
  bool royalFlush;
  bool blackjack;
  bool bust;
};
LabelReport GetLabelReport(GameType game);

class HandRankItem : public engine::Component, public SpeedWidget, public HandWidget {
 public:
  static constexpr float kSlideSeconds = 0.75F;

  // The label is the node's own text; it slides from start to end.
  HandRankItem(engine::Vec3 startPos, engine::Vec3 endPos) : startPos_(startPos), endPos_(endPos) {}
  // Where the label comes to rest from its next showing on, for a hand whose row grows; it still
  // slides in from as far to the left.
  void SetRestPos(engine::Vec3 endPos) {
    startPos_ = startPos_ + (endPos - endPos_);
    endPos_ = endPos;
  }
  engine::Vec3 RestPos() const { return endPos_; }

  void ShowPokerHandRank(int handValue, GameType game, bool isMyUserRank, bool isThreeCard);
  void ShowCrazyFourPokerRank(int handValue);
  void ShowHighCardFlushRank(int flushLength);
  void ShowHighCardFlushStraightFlushHand(int count);
  void ShowBlackjackRank(const BlackjackHandRank& rank, bool isUser, GameType gameType);
  void ShowThreeCardBlackjackAcePlusWinType(ThreeCardBlackjackAcePlusWinType winType);
  void ShowBanLuckRank(const BanLuckHandInfo& handInfo);
  // Hidden lifeTime seconds of real time later when above 0; otherwise up until dismissed.
  void ShowCustom(const std::string& customRank, float lifeTime);
  void ShowNoBlackjack() { ShowCustom("No Blackjack", 0); }
  // At once, without the slide.
  void ShowBaccaratHankRank(int point);
  void Dismiss();

  void SetSpeed(float speed) override { speed_ = speed; }
  void ResetForNextHand() override { Dismiss(); }
  // A speed never set reads 1.
  float GetSpeed();
  const std::string& Text() const { return text_; }

 private:
  void Slide(std::string text);

  engine::Vec3 startPos_;
  engine::Vec3 endPos_;
  float speed_ = 0;
  std::string text_;
  engine::DelayHandle hide_;
};

// A hand's name on the template's label: it slides in from slide units to the left of where the
// label stands, and is hidden until shown.
HandRankItem& AddSlidingHandLabel(engine::Node& label, float slide = 60);

// The colours of the kit's hand tag for the better and the worse hand: yellow text on white,
// grey text on red.
struct HandRankMarks {
  engine::Color betterText{1, 1, 0.5F, 1};
  engine::Color betterBackground{1, 1, 1, 1};
  engine::Color worseText{200.F / 255, 200.F / 255, 200.F / 255, 1};
  engine::Color worseBackground{1, 0, 0, 1};
};

class HandRankTextItem : public BaseUiController {
 public:
  struct Parts {
    engine::Node* background = nullptr;
    engine::Node* text = nullptr;
    MoneyRunAnimation* money = nullptr;
    AdvanceTextContentSizeFitter* fitter = nullptr;
    // A text drawn by a template, whose tint does not colour it, takes its colour through this
    // property as "#rrggbb".
    const char* textColorProperty = nullptr;
  };
  using Marks = HandRankMarks;
  static constexpr float kFade = 0.5F;
  static constexpr float kQuick = 0.25F;

  HandRankTextItem(Parts parts, engine::Color textColor, engine::Color backgroundColor, Marks marks = {})
      : parts_(parts), marks_(marks), textColor_(textColor), backgroundColor_(backgroundColor) {}

  void SetSpeed(float speed) override;
  void Show(bool anim, bool willApplyCurrentColor);
  // The better hand: yellow text on white.
  void ShowYellowHandRank(int handValue);
  // The worse hand: grey text on red.
  void ShowRedHandRank(int handValue);
  // The same marks with a text of the table's own ("A-K").
  void ShowYellowHandRank(const std::string& text);
  void ShowRedHandRank(const std::string& text);
  // A text in the tag's resting colours: its last marks, else those it was made with.
  void ShowText(const std::string& text);
  // Dims the tag; its resting colours stay for a later Show.
  void DoBlackOut();
  void Dismiss(bool anim);
  void UpdateMoneyText(const Money& money);
  engine::Color TextColor() const { return textColor_; }

 private:
  void ShowMarked(const std::string& rank, engine::Color text, engine::Color background);
  void Recolour(engine::Color text, engine::Color background, float seconds);
  void WriteTextColor(engine::Color text);

  Parts parts_;
  Marks marks_;
  engine::Color textColor_;
  engine::Color backgroundColor_;
  float timeFadeColor_ = 0.5F;
};

}  // namespace baize

// GameResultPanel: the win, lose and push banners a table shows when a round is settled, with the
// "+" amount after a win; and the point where most games' finished rounds reach their statistics.
// What each show counts is a table by game (ResultReport): where a game counts a round itself, its
// gap here is deliberate. GameResultText is a plainer banner label.
#pragma once

#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tween.h"
#include "shell/base_ui_controller.h"
#include "shell/game_type.h"
#include "shell/money.h"
#include "tablekit/table_widgets.h"

namespace baize {

// What one outcome adds to a game's reporter.
enum ResultCount : uint8_t {
  kCountNothing = 0,
  kCountWin = 1,
  kCountLose = 2,
  kCountDraw = 4,
  kCountRound = 8,
  kCountBiggest = 16,
};

struct ResultReport {
  GameType game;
  uint8_t win;
  uint8_t lose;
  uint8_t draw;
};

// The row of a game; all zero for a game the panel does not count.
ResultReport GetResultReport(GameType game);

class GameResultPanel : public BaseUiController, public SpeedWidget {
 public:
  struct Parts {
    engine::Node* win = nullptr;
    engine::Node* lose = nullptr;
    engine::Node* draw = nullptr;
    engine::Node* winParticle = nullptr;
    engine::Node* winText = nullptr;  // the "+" amount, a label
    engine::Node* lostText = nullptr;
  };
  static constexpr float kBannerFade = 1;
  static constexpr float kItemFade = 0.5F;
  static constexpr float kTextHideDelay = 0.69F;
  static constexpr float kTextDrop = 58.25F;
  static constexpr float kTextRise = 1;
  static constexpr float kTextStay = 0.75F;
  static constexpr float kTextFadeOut = 0.85F;
  static constexpr float kBaccaratTieDelay = 2;

  explicit GameResultPanel(Parts parts) : parts_(parts) {}
  // On the look's result panel: its parts found by name once a show makes its template, the
  // panel put away until then.
  GameResultPanel() : byName_(true) {}

  void SetSpeed(float speed) override { BaseUiController::SetSpeed(speed); }

  void HideAllImmediately();
  void HideAll();
  void HideItem(engine::Node* item, float delay);
  void ShowWin(GameType gameType, const Money& winMoney, float timeDelayFade);
  // The banner names no amount.
  void ShowLose(GameType gameType);
  void ShowDraw(GameType gameType);
  // The lose banner's words, "Dealer wins" until a table says otherwise (one with no dealer's hand).
  void SetLoseText(const std::string& text);
  // The tie bet paid: the win banner with its amount; lost: the push banner. Baccarat counts a
  // draw and a round either way.
  void ShowBaccaratTie(GameType gameType, const Money& winMoney, bool isTieWin);
  void AnimWinText(const Money& money, float timeDelayFade);

 protected:
  void Awake() override;
  void OnTemplateMade() override;

 private:
  void BindParts();
  // A show brings the panel out first; on the look's panel that makes its items.
  void Reveal();
  void AnimWinBanner(const Money& winMoney, float timeDelayFade);
  // A hide or a later banner stops the amount still to come after a win.
  void CancelPendingText();
  static void Report(GameType gameType, uint8_t counts, const Money& winMoney);
  float Scaled(float seconds) const { return seconds * speed_; }

  Parts parts_;
  bool byName_ = false;
  engine::Vec3 winTextRest_;   // where the "+" amount comes to rest, whatever ran before
  engine::TweenRef textDue_;   // the win banner's fade in, after which the amount comes
  engine::TweenRef textRise_;  // the amount's fade in, after which its hide is set
};

// The look's result panel under `parent`, named "result", at `at` and `scale`.
GameResultPanel& AddGameResultPanel(engine::Node& parent, engine::Vec3 at, float scale = 1);

// A plain banner label: the localised "win" or "lose", or only shown.
class GameResultText : public engine::Component {
 public:
  explicit GameResultText(engine::Node& text) : text_(&text) {}
  void ShowWin();
  void ShowLose();
  void ShowDraw() { text_->SetActive(true); }
  void Dismiss() { text_->SetActive(false); }

 private:
  engine::Node* text_;
};

}  // namespace baize

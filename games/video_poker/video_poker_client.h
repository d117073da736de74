// VideoPokerClient: the video poker table. The player picks the hands (1, 3, 5 or 10) and the
// credits a hand (bet one steps 1..5 and wraps, bet max takes 5); the deal shows five cards on the
// first hand, a tap holds or releases a card there, and every other hand shows the held cards at
// once. The draw completes the hands one by one, each lit as it is rated: its winning cards
// bright, the rest grey, its name and win beside it, and the credits counting up. Five or ten
// hands with a win end on a summary of the hands made.
//
// The server books at once: the deal takes the stake, the draw pays every hand before the table
// shows the first. Since the credits stand for chips of the bankroll, the money panel shows the
// money left outside them, which no round moves; the credits panel reveals the wins as they show.
//
// In the collection the credits are bought in the purchase panel (it opens as the table does); in
// a single-game edition a credit is a chip and the money panel is put away.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "games/video_poker/video_poker_server.h"
#include "tablekit/round_table_scene.h"

namespace baize {

class Card2D;
class VideoPokerRebuyPanel;

class VideoPokerClient : public RoundTableScene, public VideoPokerListener {
 public:
  static constexpr const char* kTemplate = "tables/VideoPoker";
  static constexpr const char* kNotEnoughCredit = "Not enough credit, please rebuy!";

  // Pauses of a round, seconds at speed 1.
  static constexpr double kFirstStartPause = 0.2;
  static constexpr double kDealCardStep = 0.2;
  static constexpr double kAfterDeal = 0.5;
  static constexpr double kBeforeDraw = 0.2;
  static constexpr double kDrawCardStep = 0.1;
  static constexpr double kBeforeRating = 0.3;
  static constexpr double kLoseShown = 0.35;
  static constexpr double kWinLit = 0.4;
  static constexpr double kWinShown = 0.45;
  static constexpr double kAfterLastHand = 0.6;
  static constexpr double kRoundEnd = 0.3;
  static constexpr float kButtonFade = 0.3F;
  static constexpr int kSummaryFont = 45;

  struct HandView {
    std::array<Card2D*, VideoPokerServer::kCards> cards{};
    engine::Node* result = nullptr;
  };
  struct Layout {
    engine::Node* root = nullptr;
    std::vector<HandView> hands;
    std::array<engine::Node*, VideoPokerServer::kCards> held{};  // the first hand's marks
  };
  struct Widgets {
    std::array<Layout, 4> layouts;  // 1, 3, 5, 10 hands; each made when first shown
    engine::Node* felt = nullptr;
    engine::Node* payTable = nullptr;
    engine::Node* credits = nullptr;
    engine::Node* bet = nullptr;
    engine::Node* win = nullptr;  // the round's win so far, shown from the first winning hand
    engine::Node* winAmount = nullptr;
    engine::Node* ui = nullptr;
    VideoPokerRebuyPanel* rebuy = nullptr;  // made when first shown
    engine::Button* betOne = nullptr;
    engine::Button* betMax = nullptr;
    engine::Button* hands = nullptr;
    engine::Button* deal = nullptr;
    engine::Button* draw = nullptr;
    engine::Button* buy = nullptr;
  };

  explicit VideoPokerClient(bool allInOne);
  ~VideoPokerClient() override;

  VideoPokerServer& Server() const { return *server_; }
  const Widgets& GetWidgets() const { return widgets_; }
  int HandCount() const { return VideoPokerServer::kHandCounts[static_cast<size_t>(handIndex_)]; }
  int BetCredit() const { return betCredit_; }
  bool InRound() const { return inRound_; }
  const std::vector<int>& HeldPositions() const { return held_; }
  // What the credits panel shows: the wins are counted in as their hands show.
  const Money& ShownCredits() const { return shownCredits_; }
  // The summary of the last round of five or ten hands with a win; empty otherwise.
  const std::string& LastSummary() const { return summary_; }

  void OnClickBetHandCount();
  void OnClickBetCreditCount();
  void OnClickBetMax();
  void OnDealClick();
  void OnClickCard(int position);
  void OnClickStartGame();
  void OnClickShowRebuyButton();
  void OnClickFinishRebuy(const Money& count, int64_t price);

  // The summary's text of a round's hands, or empty when nothing won.
  static std::string SummaryText(const VideoPokerDrawResponse& draw);

 protected:
  void Awake() override;
  void FirstStart() override;
  void RequestFreeChips() override {
    giftAsked_ = true;
    server_->RequestGetMoneyAfterWatchAds();
  }
  Money StakesOnFelt() const override { return server_->IsAllInOne() ? server_->CreditValue() : Money(0); }
  void OnBankrollChangedFromOutside() override;

  void OnResponse(VideoPokerDealResponse response) override;
  void OnResponse(VideoPokerDrawResponse response) override;

 private:
  void BuildWidgets();
  // A layout's hands are made the first time it is shown: most players keep to one, and the
  // table opens sooner without the other three's ninety cards.
  void BuildLayout(size_t index);
  // The purchase panel, made the first time it is wanted: a table of the stand-alone machine
  // never shows it, and the collection's opens sooner without it.
  VideoPokerRebuyPanel& Rebuy();
  void BindButtons();
  void HideButtons();
  void ShowEntryButtons();
  void ShowLayout();
  void ShowBet();
  void ShowCredits(const Money& credits);
  // Whether a stake in credits can be played; if not, the offer of more credits.
  bool StakePasses(int stake);
  Layout& Current() { return widgets_.layouts[static_cast<size_t>(handIndex_)]; }

  engine::Routine AnimFirstStart();
  engine::Routine AnimStartGame(std::vector<int> cards);
  engine::Routine AnimGamePlay(VideoPokerDrawResponse draw);

  std::unique_ptr<VideoPokerServer> server_;
  Widgets widgets_;
  std::vector<int> deal_;
  std::vector<int> held_;
  std::string summary_;
  Money shownCredits_;
  int handIndex_ = 0;
  int betCredit_ = 1;
  bool allInOne_;
  bool inRound_ = false;
  bool dealt_ = false;
  bool giftAsked_ = false;  // the next refresh names the free chips the table asked for
};

}  // namespace baize

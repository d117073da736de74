// HigherHandRankPanel: the offer of one more card after a hand that is not good yet. It says what
// the player could win instead of lose, and on request lists each better hand one more card could
// make, with its chance, the hand's cards that would take part lit, and on a tap the cards left
// that would complete it. Yes tells the table at once; no video or survey plays.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "shell/money.h"
#include "shell/poker_hand_type.h"
#include "tablekit/table_kit_hooks.h"

namespace baize {

class Card2D;

enum class HigherHandRankPanelAdsType { VideoNetworkReward = 0, SurveyAds = 1 };

// One better hand of the offer, on its row of the detail list.
class HigherHandRankDetailItem : public engine::Component {
 public:
  static constexpr float kCardScale = 0.6F;
  static constexpr float kCardStep = 104;
  static constexpr float kPossibleScale = 0.55F;
  static constexpr float kPossibleStep = 92;
  static constexpr double kDealGap = 0.05;
  static constexpr size_t kLeftAlignedFrom = 10;

  // The strip lies under its row, placed by the look; it fades in and out over that time.
  explicit HigherHandRankDetailItem(float timeShowPossibleCard) : timeShowPossibleCard_(timeShowPossibleCard) {}

  void SetInfo(PokerHandType pokerHandType, const std::vector<int>& listCardID,
               const std::vector<int>& listPossibleCard, const std::vector<int>& listCardLeft);
  // "You have 4.3% to have a\nFull House", the figure and the name in green.
  static std::string ChanceText(PokerHandType pokerHandType, size_t possible, size_t left);
  // The hand's cards that take part in that hand type.
  static std::vector<int> GetHIghestHand(PokerHandType pokerHandType, const std::vector<int>& listCardID);
  // The name of a hand type; the flush of one suit reads "Flush".
  static std::string GetTextHandType(PokerHandType pokerHandType);
  void OnClickPossibleCard();
  void OnClickClosePossibleCard();

  PokerHandType HandType() const { return pokerHandType_; }
  const std::vector<Card2D*>& Cards() const { return listCard_; }
  const std::vector<Card2D*>& PossibleCards() const { return possibleCards_; }

 protected:
  void Awake() override;

 private:
  engine::Routine AnimPossibleCards();

  float timeShowPossibleCard_;
  PokerHandType pokerHandType_ = PokerHandType::None;
  std::vector<int> listPossibleCardID_;
  std::vector<Card2D*> listCard_;
  std::vector<Card2D*> possibleCards_;
  // Set when the strip's deal starts, so that a tap during it deals nothing twice.
  bool didInitPossibleCards_ = false;
};

class HigherHandRankPanel : public engine::Component, public HigherHandOffer {
 public:
  static constexpr std::string_view kItemTemplate = "prefab/HigherHandDetailItem";
  static constexpr float kTimeShowDetailPanel = 0.3F;
  static constexpr float kTimeShowPossibleCards = 0.25F;

  // Made on first use under the function canvas, hidden until Show.
  static HigherHandRankPanel& GetInstance();

  engine::Routine SetInfo(HigherHands listType, Money winMoney, Money loseMoney, std::vector<int> listCard,
                          std::vector<int> listCardLeft) override;
  void Show() override;
  void OnClickDetail();
  void OnClickYes();
  void OnClickClose();
  static HigherHandRankPanelAdsType GetAdsType();
  // The offer's wording for that kind and those amounts.
  static std::string OfferText(HigherHandRankPanelAdsType type, const Money& winMoney, const Money& loseMoney);

  // The rows of the current offer, in the server's order.
  std::vector<HigherHandRankDetailItem*> ShownItems() const;

 protected:
  void Awake() override;

 private:
  engine::Node* Part(std::string_view name) const;

  std::vector<engine::Ref<HigherHandRankDetailItem>> listDetailItem_;
  // Counts the fillings: one that a newer offer has overtaken adds no more rows.
  int offer_ = 0;
};

// The panel as the base table offers it.
struct HigherHandOfferPanel final : HigherHandOffer {
  engine::Routine SetInfo(HigherHands listType, Money winMoney, Money loseMoney, std::vector<int> listCard,
                          std::vector<int> listCardLeft) override {
    return HigherHandRankPanel::GetInstance().SetInfo(std::move(listType), winMoney, loseMoney, std::move(listCard),
                                                      std::move(listCardLeft));
  }
  void Show() override { HigherHandRankPanel::GetInstance().Show(); }
};

}  // namespace baize

#include "games/house_poker/mississippi_stud/mis_stud_views.h"

#include <array>

#include "cards/card_hand.h"
#include "engine/node.h"
#include "games/house_poker/mississippi_stud/mis_stud_server.h"
#include "shell/game_identity.h"

namespace baize {

namespace {

using Rows = PokerPayOutPanelController;

constexpr std::array<PayoutRowText, Rows::kRows> kStreetRows = {{{"Royal flush", ""},
                                                                 {"Straight flush", ""},
                                                                 {"Four of a kind", ""},
                                                                 {"Full house", ""},
                                                                 {"Flush", ""},
                                                                 {"Straight", ""},
                                                                 {"Three of a kind", ""},
                                                                 {"Two pair", ""},
                                                                 {"Pair of fives or less", "Lose"}}};
// A category each paying row pays, so the pays shown are read from the rule the server pays by.
constexpr std::array<int, Rows::Lost> kStreetCategories = {
    CardHandRank::ROYAL_FLUSH_RANK,   CardHandRank::STRAIGHT_FLUSH_RANK, CardHandRank::FOUR_OF_KIND_RANK,
    CardHandRank::FULL_HOUSE_RANK,    CardHandRank::FLUSH_RANK,          CardHandRank::STRAIGHT_RANK,
    CardHandRank::THREE_OF_KIND_RANK, CardHandRank::TWO_PAIR_RANK};
constexpr int kPairOfJacks = CardHandRank::ONE_PAIR_RANK + 11;
constexpr int kPairOfSixes = CardHandRank::ONE_PAIR_RANK + 6;

}  // namespace

std::vector<HouseRowCardView::DealStep> MisStudCardView::DealSteps() {
  using R = Row;
  return {{R::Player, 0, false, kBetweenCards}, {R::Player, 1, false, kBetweenCards},
          {R::Player, 0, true, kBetweenCards},  {R::Player, 1, true, kBeforeCommunity},
          {R::Player, 2, false, kBetweenCards}, {R::Player, 3, false, kBetweenCards},
          {R::Player, 4, false, kBetweenCards}};
}

engine::Routine MisStudCardView::ShowHighestThreeCard(CardHand hand, bool isWin) {
  const std::vector<SpriteCard*>& five = Cards(Row::Player);
  std::vector<SpriteCard*> community;
  for (size_t i = MisStudServer::kOwnCards; i < five.size(); ++i) community.push_back(five[i]);
  co_await AnimShowHighestThreeCard(std::move(hand), isWin, five, std::move(community));
}

engine::Routine MisStudCardView::AnimSixCard(int cardId) {
  sixCards_ = Cards(Row::Player);
  co_await BaseCardControllerPoker::AnimSixCard({}, &sixCards_, cardId, kBetweenCards * 2);
}

engine::Routine MisStudCardView::ShowHighestCardSixCard(CardHand hand, bool isWin) {
  // The five and the extra card already dealt beside them: six views, so the base adds none.
  co_await BaseCardControllerPoker::ShowHighestCardSixCard(std::move(hand), isWin, &sixCards_);
}

std::string MisStudChipView::StreetSpot(int street, int k) {
  return "street" + std::to_string(street) + "_" + std::to_string(k);
}

void MisStudChipView::AddStreet(int street, const Money& ante, int count) {
  streetCounts_.at(static_cast<size_t>(street)) = count;
  for (int k = 0; k < count; ++k) Add(StreetSpot(street, k), ante);
}

engine::Routine MisStudChipView::AnimAddChipWin(const Money& ante, int multiple) {
  const Money win = ante * Money(multiple);
  std::vector<Win> wins = {{kAnte, win}};
  for (int street = 0; street < kStreets; ++street) {
    for (int k = 0; k < streetCounts_.at(static_cast<size_t>(street)); ++k)
      wins.push_back({StreetSpot(street, k), win});
  }
  co_await HouseChipView::AnimAddChipWin(std::move(wins));
}

MisStudPayoutTable::MisStudPayoutTable(float yOpen, float yClose)
    : ThreeCardBonusPayoutTable(yOpen, yClose, "Hand pays", kStreetRows) {}

void MisStudPayoutTable::Start() {
  ThreeCardBonusPayoutTable::Start();
  for (int row = 0; row < Rows::Lost; ++row) {
    if (PayoutTableItem* item = Item(static_cast<Row>(row))) {
      item->UpdateTextPayout(PayOf(MisStudServer::StreetPayTable(), kStreetCategories[static_cast<size_t>(row)]));
    }
  }
}

void MisStudPayoutTable::AddRowsAboveLoss(PayoutSection& section) {
  jacksOrBetter_ = &AddRow(section, "Jacks or better");
  jacksOrBetter_->UpdateTextPayout(MisStudServer::kJacksOrBetterPays);
  sixesToTens_ = &AddRow(section, "Sixes to tens", "Push");
}

void MisStudPayoutTable::HightLight(int handValue, bool isLoss) {
  const int hand = isLoss ? PAYOUT_PANEL_LOSE_HAND_INDEX : handValue;
  PayoutTableItem* item = GetItemStandardPoker(hand, 0);
  if (item == nullptr) item = hand >= kPairOfJacks ? jacksOrBetter_ : hand >= kPairOfSixes ? sixesToTens_ : nullptr;
  if (item != nullptr) HightlightItem(item, hand != PAYOUT_PANEL_LOSE_HAND_INDEX, false);
  ScrollToTop();
}

void MisStudSettingPanel::Awake() {
  BaseSettingShowHintPanel::Awake();
  // The collection does not offer a switch that would do nothing.
  if (Utility::IsAllInOneApp()) {
    if (engine::Node* node = GetNode().Find(PartName(TableSwitch::ShowHint))) node->SetActive(false);
  }
}

}  // namespace baize

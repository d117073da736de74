// PaiGowHandLabels: the names of the four hands on the felt, each under its row and each the
// kit's hand tag, and the badge of each hand's showdown beside its name. The player's names are
// gold while his split is valid and red while it is not; the dealer's are cream. A low hand without a pair reads by its
// two cards ("A-K"), so the player sees which two cards decide it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "cards/card_hand_comparer.h"
#include "engine/node.h"
#include "games/pai_gow/pai_gow_card_view.h"

namespace baize {

class HandRankTextItem;

class PaiGowHandLabels {
 public:
  enum class Hand { UserLow, UserHigh, DealerLow, DealerHigh };

  struct Parts {
    std::array<engine::Node*, 4> labels{};  // by Hand
    std::array<engine::Node*, 4> badges{};
  };

  explicit PaiGowHandLabels(Parts parts);

  // The name of a row's hand, its joker played for the row: "Pair of King", "A-K", "Flush".
  static std::string HandText(std::span<const int> row);

  void ShowUser(std::span<const int> two, std::span<const int> five, bool valid);
  void ShowDealer(std::span<const int> two, std::span<const int> five);
  // The dealer's hands one after the other.
  void ShowDealerLow(std::span<const int> two);
  void ShowDealerHigh(std::span<const int> five);
  // The player's names leave while his cards are moved for him.
  void HideUser();
  // The badges of the low or the high hands, from the player's side.
  void ShowResult(bool low, CardHandCompareResult result);
  void HideBadges();
  void HideAll();
  // A hand's name and badge go where its cards go, about the same centre; the default place is home.
  void MoveTo(Hand hand, engine::Vec3 centre, PaiGowCardView::HandPlace place, float seconds);
  const engine::Node* Label(Hand hand) const { return parts_.labels[static_cast<size_t>(hand)]; }
  const engine::Node* Badge(Hand hand) const { return parts_.badges[static_cast<size_t>(hand)]; }

 private:
  void ShowBadge(Hand hand, CardHandCompareResult result);

  Parts parts_;
  std::array<HandRankTextItem*, 4> tags_{};  // on the labels
  std::array<engine::Vec3, 4> labelHomes_{};
  std::array<engine::Vec3, 4> badgeHomes_{};
};

}  // namespace baize

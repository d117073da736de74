/*
 * Builds the nodes of a blackjack felt from a BlackjackTableLayout and hands them out as the parts
 * that other views take. BuildBlackjackFelt comes first: it hangs the bet rings, win places, info
 * panels and text pills under the parent and returns pointers to them in a BlackjackFelt.
 * AddBlackjackChips then passes its chipNodes to a new chip view, and BlackjackStripParts picks
 * out the texts of the win and lose strip. The pointers lead to nodes in the parent's tree, so the
 * result must not be used once those are gone.
 */
#include "games/blackjack/blackjack_felt.h"

#include "cards/card_view.h"
#include "shell/money_run_animation.h"
#include "tablekit/game_result_panel.h"
#include "tablekit/hand_rank_item.h"

namespace baize {

// The height is the card's top edge plus infoRise. A rightward hand is anchored at the middle of
// its first card, so the middle of its full slot lies (maxWidth - card width) / 2 further right:
// with a scaled card 100 wide and a maxWidth of 300, that is 100. Such a place therefore needs a
// maxWidth, and pot must be an index into the layout's pots.
engine::Vec3 PotInfoPlace(const BlackjackTableLayout& layout, int pot) {
  const HandPlace& hand = layout.cards.pots[static_cast<size_t>(pot)];
  float x = hand.anchor.x;
  // A hand that grows rightward is read from its first card: the panel sits over its slot.
  if (hand.growth == HandGrowth::Rightward) x += (hand.maxWidth - CardView::kWidth * hand.scale) / 2;
  return {x, hand.anchor.y + CardView::kHeight * hand.scale / 2 + layout.infoRise, 0};
}

void PlaceFeltPrint(engine::Node& cloth, const BlackjackTableLayout& layout) {
  engine::Node& print = engine::Node::Instantiate(cloth, "kit/FeltPrint", "feltPrint");
  print.SetLocalPosition(layout.feltPrint);
  print.SetSize({layout.feltPrintWidth, 0});
  print.SetProperty("oneLine", layout.feltPrintOneLine);
}

// A text in its own holder: the kit's strip shows, hides and fades a text's parent.
engine::Node& AddBlackjackPill(engine::Node& parent, const std::string& name, engine::Vec3 at,
                               const std::string& colour) {
  engine::Node& holder = engine::Node::Create(parent, name + "Holder");
  holder.SetLocalPosition(at);
  // The holder starts hidden while the text node itself stays active, so callers show the pill
  // through its parent.
  holder.SetActive(false);
  engine::Node& node = engine::Node::Instantiate(holder, "kit/Pill", name);
  node.SetProperty("textColor", colour);
  node.SetProperty("fontSize", 34);
  return node;
}

BlackjackFeltChips AddBlackjackChips(engine::Node& table, const BlackjackFelt& felt) {
  engine::Node& player = engine::Node::Create(table, "player");
  player.SetLocalPosition({0, -470, 0});
  engine::Node& dealer = engine::Node::Create(table, "dealer");
  dealer.SetLocalPosition({0, 330, 0});
  auto& chips = table.AddComponent<BlackjackChipView>();
  chips.SetPlayerAnchor(&player);
  chips.SetDealerAnchor(&dealer);
  chips.SetSpots(felt.chipNodes);
  return {&chips, &dealer};
}

HandRankItem& AddBlackjackHandLabel(engine::Node& text) {
  // The pill's holder was created inactive, and the label inside it could not be seen until the
  // holder is switched on.
  text.Parent()->SetActive(true);
  return text.AddComponent<HandRankItem>(engine::Vec3{-80, 0, 0}, engine::Vec3{0, 0, 0});
}

// Panels are passed as holders, so hiding one hides its text as well. Each call adds another
// MoneyRunAnimation to the win panel, so call it once for a felt.
BaseMiscController::Parts BlackjackStripParts(const BlackjackFelt& felt) {
  return {.moneyWinPanel = felt.winPanel->Parent(),
          .moneyWinText = &felt.winPanel->AddComponent<MoneyRunAnimation>(),
          .noWinObject = felt.noWinSign->Parent(),
          .winText = felt.sideBetText,
          .loseText = felt.noWinSign};
}

// The "+" amount stands under the banner rather than over its words.
GameResultPanel& BuildBlackjackBanner(engine::World& world, const BlackjackTableLayout& layout) {
  return AddGameResultPanel(world.LayerRoot(engine::Layer::GameUi), layout.bannerBesideHand, layout.bannerScale);
}

BlackjackFelt BuildBlackjackFelt(engine::Node& parent, const BlackjackTableLayout& layout) {
  BlackjackFelt felt;
  felt.chipNodes.dealtPots = layout.dealtPots;
  felt.chipNodes.surrender = layout.surrender;
  const auto place = [&parent](const char* name, engine::Vec3 at) -> engine::Node* {
    engine::Node& node = engine::Node::Create(parent, name);
    node.SetLocalPosition(at);
    return &node;
  };
  const auto pill = [&parent](const char* name, engine::Vec3 at, const char* colour) {
    return &AddBlackjackPill(parent, name, at, colour);
  };
  for (int spot = 0; spot < BlackjackChipView::kSpots; ++spot) {
    const BlackjackSpotPlace& at = layout.spots[static_cast<size_t>(spot)];
    // An absent spot keeps null nodes; the chip view then builds no stake for it and ignores calls
    // that name it.
    if (!at.present) continue;
    engine::Node& ring = engine::Node::Instantiate(parent, "kit/BetSpot", "spot" + std::to_string(spot));
    ring.SetLocalPosition(at.bet);
    ring.SetProperty("label", at.label);
    BlackjackChipView::SpotNodes& nodes = felt.chipNodes.spots[static_cast<size_t>(spot)];
    nodes.bet = &ring;
    nodes.frame = &ring;
    // Only pots take doubles and wins from their spot entry. The two side bets get their win
    // places from lists of their own after the loop.
    if (spot < BlackjackChipView::kPots) {
      for (int i = 0; i < BlackjackChipView::kDoublePlaces; ++i) {
        nodes.doubles[static_cast<size_t>(i)] = place("double", at.doubles[static_cast<size_t>(i)]);
      }
      for (const engine::Vec3& win : at.wins) nodes.winPlaces.push_back(place("win", win));
    }
  }
  const auto places = [&place](const std::vector<engine::Vec3>& points, const char* name) {
    std::vector<engine::Node*> nodes;
    for (const engine::Vec3& point : points) nodes.push_back(place(name, point));
    return nodes;
  };
  felt.chipNodes.spots[BlackjackChipView::kMatchSpot].winPlaces = places(layout.matchWinPlaces, "matchWin");
  felt.chipNodes.spots[BlackjackChipView::k213Spot].winPlaces = places(layout.sideBet213WinPlaces, "sideBetWin");
  felt.chipNodes.bonusPlaces = places(layout.bonusPlaces, "bonusWin");
  engine::Node& insurance = engine::Node::Instantiate(parent, "kit/BetSpot", "insurance");
  insurance.SetLocalPosition(layout.insurance);
  insurance.SetProperty("label", std::string("Insurance"));
  insurance.SetActive(false);
  felt.chipNodes.insurance = &insurance;
  // One panel for each pot the cards have a place for, pushed in order so that the index in
  // potInfo is the pot.
  for (int pot = 0; pot < static_cast<int>(layout.cards.pots.size()); ++pot) {
    engine::Node& info = engine::Node::Instantiate(parent, "blackjack/PotInfo", "potInfo" + std::to_string(pot));
    info.SetLocalPosition(PotInfoPlace(layout, pot));
    info.SetActive(false);
    felt.potInfo.push_back(&info);
  }
  // Absent spots push a null here, which keeps the index equal to the spot; readers have to test
  // the entry.
  for (const auto& spot : felt.chipNodes.spots) felt.trailPlaces.push_back(spot.bet);
  felt.sideBetText = pill("sideBetText", layout.sideBetText, "#E8C36A");
  felt.noWinSign = pill("noWinSign", layout.noWinSign, "#B9B4A8");
  felt.winPanel = pill("winPanel", layout.winPanel, "#E8C36A");
  felt.bonusSign = pill("bonusSign", layout.bonusStart, "#E8C36A");
  felt.bonusStart = place("bonusStart", layout.bonusStart);
  felt.bonusFinish = place("bonusFinish", layout.bonusFinish);
  felt.dealerLabel = pill("dealerLabel", layout.dealerLabel, "#F4EFE2");
  // Enough places that the smallest prize still shows a stack.
  constexpr int kJackpotPlaces = 20;
  constexpr float kJackpotGap = 60;
  engine::Node& jackpot = engine::Node::Create(parent, "jackpotPlaces");
  jackpot.SetLocalPosition(layout.jackpotRow);
  for (int i = 0; i < kJackpotPlaces; ++i) {
    engine::Node& at = engine::Node::Create(jackpot, "jackpot");
    // Centres the row on its parent: place 0 lies at (0 - 9.5) * 60 = -570 and place 19 at +570.
    // The float divisor matters, since 19 / 2 in integers gives 9 and would shift the row by half
    // a gap.
    at.SetLocalPosition({(static_cast<float>(i) - (kJackpotPlaces - 1) / 2.0F) * kJackpotGap, 0, 0});
  }
  felt.jackpotPlaces = &jackpot;
  return felt;
}

}  // namespace baize

// The places of a blackjack table as data, and the one builder that prints them on the felt: a
// ring per pot and side bet (kit/BetSpot), the double and win places, the insurance ring, a total
// panel per pot (blackjack/PotInfo) and the strip's signs; and on the cloth itself, under the cards,
// the rules' print (kit/FeltPrint). Each game of the family passes its own
// layout (classic/, spanish21/); the table builder wires the nodes into the views.
//
// Interface for the table builder:
//   BuildBlackjackFelt(parent, layout)  every node under parent, whose space is the chip view's
//                                       (put the chip view's container at the same place).
//   BlackjackFelt::chipNodes            ready for BlackjackChipView::SetSpots.
//   BlackjackFelt::potInfo[pot]         the blackjack/PotInfo items, for BlackjackPotInfo.
//   BlackjackFelt::sideBetText, noWinSign, winPanel, bonusSign, bonusStart/Finish, dealerLabel
//                                       the strip's parts: kit/Pill items, each in a holder
//                                       node of its own (its parent), inactive, as the kit's
//                                       strip fades a text's parent.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/world.h"
#include "games/blackjack/blackjack_card_view.h"
#include "games/blackjack/blackjack_chip_view.h"
#include "tablekit/misc_controller.h"

namespace baize {

class GameResultPanel;
class HandRankItem;

struct BlackjackSpotPlace {
  engine::Vec3 bet;
  std::array<engine::Vec3, BlackjackChipView::kDoublePlaces> doubles{};
  std::array<engine::Vec3, BlackjackChipView::kDoubledWinStacks> wins{};
  std::string label;
  bool present = false;
};

struct BlackjackTableLayout {
  BlackjackCardLayout cards;
  std::array<BlackjackSpotPlace, BlackjackChipView::kSpots> spots{};
  std::vector<engine::Vec3> matchWinPlaces;
  std::vector<engine::Vec3> sideBet213WinPlaces;
  std::vector<engine::Vec3> bonusPlaces;
  engine::Vec3 insurance;
  engine::Vec3 sideBetText;  // shared by the Match and 21+3 wins
  engine::Vec3 noWinSign;
  engine::Vec3 winPanel;
  engine::Vec3 bonusStart;
  engine::Vec3 bonusFinish;
  engine::Vec3 dealerLabel;
  // A banner table's result: beside a lone hand, or between the two hands of a split, never over
  // a hand or its total.
  engine::Vec3 bannerBesideHand{560, 60, 0};
  engine::Vec3 bannerBetweenHands{0, 120, 0};
  float bannerScale = 0.8F;
  // The ace jackpot's chips are laid out along this row, between the dealer and the hands.
  engine::Vec3 jackpotRow{0, 150, 0};
  engine::Vec3 sliderPlace{0, -330, 0};  // a side bet's stake picker, when it has one
  // The rules printed on the cloth (kit/FeltPrint "feltPrint"), centred here, this wide: by
  // default in the band between the spots and the dock, its lines in one row.
  engine::Vec3 feltPrint{0, -321, 0};
  float feltPrintWidth = 1500;
  bool feltPrintOneLine = true;
  float infoRise = 40;  // a pot's total panel sits this far above its cards' top edge
  std::vector<int> dealtPots{0};
  BlackjackChipView::SurrenderStyle surrender = BlackjackChipView::SurrenderStyle::ByCount;
};

struct BlackjackFelt {
  BlackjackChipView::Nodes chipNodes;
  std::vector<engine::Node*> potInfo;
  std::vector<engine::Node*> trailPlaces;
  engine::Node* sideBetText = nullptr;
  engine::Node* noWinSign = nullptr;
  engine::Node* winPanel = nullptr;
  engine::Node* bonusSign = nullptr;
  engine::Node* bonusStart = nullptr;
  engine::Node* bonusFinish = nullptr;
  engine::Node* dealerLabel = nullptr;
  engine::Node* jackpotPlaces = nullptr;
};

// Where a pot's total panel goes: centred over the hand's first slot row.
engine::Vec3 PotInfoPlace(const BlackjackTableLayout& layout, int pot);

BlackjackFelt BuildBlackjackFelt(engine::Node& parent, const BlackjackTableLayout& layout);
// A text of the felt (kit/Pill) at a place, in an inactive holder of its own, as the felt's are.
engine::Node& AddBlackjackPill(engine::Node& parent, const std::string& name, engine::Vec3 at,
                               const std::string& colour);
// The chip view on the felt's node over the felt's spots, its chips coming from the player's edge
// and going to the dealer's.
struct BlackjackFeltChips {
  BlackjackChipView* view = nullptr;
  engine::Node* dealer = nullptr;  // the dealer's edge
};
BlackjackFeltChips AddBlackjackChips(engine::Node& table, const BlackjackFelt& felt);
// A hand's label on a felt text (the dealer's, say), its holder shown.
HandRankItem& AddBlackjackHandLabel(engine::Node& text);
// The side-bet strip's parts on the felt: its win text, the win panel counting up, the no-win sign.
BaseMiscController::Parts BlackjackStripParts(const BlackjackFelt& felt);
// The kit's win, lose and push banners beside the lone hand.
GameResultPanel& BuildBlackjackBanner(engine::World& world, const BlackjackTableLayout& layout);
// The print on the frame's cloth (BlackjackFrame::cloth), for PrintOnFelt.
void PlaceFeltPrint(engine::Node& cloth, const BlackjackTableLayout& layout);

}  // namespace baize

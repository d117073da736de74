// The video poker table's widgets: its felt from the template, the four layouts of hands made at
// the template's places (each when first shown), the purchase panel, and the frame with its buttons.
#include "games/video_poker/video_poker_table.h"

#include <array>
#include <cstdint>
#include <string>

#include "cards/card_2d.h"
#include "engine/world.h"
#include "games/video_poker/video_poker_client.h"
#include "games/video_poker/video_poker_rebuy_panel.h"
#include "shell/custom_slider.h"
#include "shell/game_identity.h"
#include "shell/hand_texts.h"
#include "tablekit/felt_print.h"
#include "tablekit/part_tap.h"
#include "tablekit/speed_panel_controller.h"
#include "tablekit/table_frame.h"
#include "tablekit/user_money_panel.h"

namespace baize {

namespace {

using engine::Node;

// The cards' scale in each layout: the first hand's, then the others'.
struct LayoutScale {
  float first;
  float others;
};
constexpr std::array<LayoutScale, 4> kScales = {{{1.45F, 1.45F}, {0.95F, 0.75F}, {0.95F, 0.72F}, {0.85F, 0.49F}}};
constexpr float kCardGap = 14;  // between two cards of a hand, unscaled
constexpr int kDenseText = 26;
// A hold mark stands just above its card, clear of the card's index.
constexpr float kMarkLift = 32;
constexpr const char* kRebuyTemplate = "tables/VideoPokerRebuy";
// The purchase panel's centre: 960, 515 on the canvas from its top left.
constexpr engine::Vec3 kRebuyCentre = {0, 25, 0};

}  // namespace

void VideoPokerClient::BuildWidgets() {
  engine::World& world = GetWorld();
  const TableFelt laid = LayFelt(world, kTemplate, "videoPoker");
  Node& felt = laid.felt;
  // The machine is named by the least hand it pays; its pays stand in the pay table beside. The
  // glass above the hands keeps to one line: ten hands' results stand close under it.
  PrintOnFelt(
      felt,
      {.title = std::string(Utility::GetHandTypeString(VideoPokerServer::kPayTable.back().type, GameType::VIDEO_POKER)),
       .lines = {}});
  Node& ui = laid.ui;

  widgets_.felt = &felt;
  widgets_.payTable = &felt.Require("payTable");
  std::string perCredit;
  for (const VideoPokerServer::PayRow& row : VideoPokerServer::kPayTable) {
    perCredit += (perCredit.empty() ? "" : " ") + std::to_string(row.perCredit);
  }
  widgets_.payTable->SetProperty("perCredit", perCredit);
  widgets_.payTable->SetProperty("royalAtMax", int64_t{VideoPokerServer::kRoyalAtMaxBet});
  widgets_.credits = &felt.Require("credits");
  widgets_.bet = &felt.Require("bet");
  widgets_.win = &felt.Require("win");
  widgets_.winAmount = &felt.Require("winAmount");

  widgets_.ui = &ui;

  // The frame: no tray and no jackpot.
  const TableFrame frame = BuildTableFrame(world, {.title = "Video Poker"});
  SetSpeedPanelController(&frame.AddSpeedMarks(Game(), {760, 380, 0}, SpeedIconTap::Shows, true));
  widgets_.buy = frame.AddActionButton("buy", "Buy");
  widgets_.betOne = frame.AddActionButton("betOne", "Bet One");
  widgets_.betMax = frame.AddActionButton("betMax", "Bet Max");
  widgets_.hands = frame.AddActionButton("hands", "Hands 1");
  widgets_.deal = frame.AddActionButton("deal", "Deal", true);
  widgets_.draw = frame.AddActionButton("draw", "Draw", true);

  SetController(server_.get(), nullptr, nullptr);
  SetUserMoneyPanel(frame.money);
}

VideoPokerRebuyPanel& VideoPokerClient::Rebuy() {
  if (widgets_.rebuy != nullptr) return *widgets_.rebuy;
  Node& panel = Node::Instantiate(*widgets_.ui, kRebuyTemplate, "rebuyPanel");
  // Over the felt and the hands, under the bars and the dock.
  panel.SetAsFirstSibling();
  panel.SetLocalPosition(kRebuyCentre);
  VideoPokerRebuyPanel::Parts parts{.root = &panel,
                                    .moneyLeft = &panel.Require("moneyLeft"),
                                    .chosenPrice = &panel.Require("chosenPrice"),
                                    .moreChips = &panel.Require("moreChips"),
                                    .close = &panel.Require("closeRebuy"),
                                    .confirm = &panel.Require("confirmRebuy")};
  for (size_t i = 0; i < parts.prices.size(); ++i) parts.prices[i] = &panel.Require("price" + std::to_string(i));
  parts.slider = &panel.Require("creditSlider").AddComponent<CustomSlider>();
  widgets_.rebuy = &panel.AddComponent<VideoPokerRebuyPanel>(parts);
  widgets_.rebuy->onConfirm = [this](const Money& count, int64_t price) { OnClickFinishRebuy(count, price); };
  widgets_.rebuy->onClose = [this] { ShowEntryButtons(); };
  return *widgets_.rebuy;
}

void VideoPokerClient::BuildLayout(size_t l) {
  Layout& layout = widgets_.layouts[l];
  if (layout.root != nullptr) return;
  Node& felt = *widgets_.felt;
  const int hands = VideoPokerServer::kHandCounts[l];
  layout.root = &Node::Create(felt, "layout" + std::to_string(hands));
  for (int h = 0; h < hands; ++h) {
    const engine::Vec3 middle = felt.Require("hand" + std::to_string(hands) + "_" + std::to_string(h)).LocalPosition();
    const float scale = h == 0 ? kScales[l].first : kScales[l].others;
    const float step = (CardView::kWidth + kCardGap) * scale;
    HandView view;
    for (int i = 0; i < VideoPokerServer::kCards; ++i) {
      Card2D& card = Card2D::Create(*layout.root, "card" + std::to_string(h) + "_" + std::to_string(i));
      card.GetNode().SetLocalPosition({middle.x + step * static_cast<float>(i - 2), middle.y, 0});
      card.GetNode().SetLocalScale(scale);
      card.SetID(-1);
      if (h == 0) BindTapped(&ButtonOf(card.GetNode()), [this, i] { OnClickCard(i); });
      view.cards[static_cast<size_t>(i)] = &card;
    }
    const float halfHeight = CardView::kHeight * scale / 2;
    if (h == 0) {
      for (int i = 0; i < VideoPokerServer::kCards; ++i) {
        Node& mark = Node::Instantiate(*layout.root, "kit/Pill", "held" + std::to_string(i));
        mark.SetProperty("text", "HELD");
        mark.SetProperty("fontSize", kDenseText);
        mark.SetProperty("minWidth", 100);
        mark.SetLocalPosition({middle.x + step * static_cast<float>(i - 2), middle.y + halfHeight + kMarkLift, 0});
        mark.SetActive(false);
        layout.held[static_cast<size_t>(i)] = &mark;
      }
    }
    Node& result = Node::Instantiate(*layout.root, "kit/Pill", "result" + std::to_string(h));
    result.SetProperty("fontSize", kDenseText);
    result.SetLocalPosition({middle.x, middle.y - halfHeight, 0});
    result.SetActive(false);
    view.result = &result;
    layout.hands.push_back(view);
  }
}

}  // namespace baize

namespace baize::games {

void BuildVideoPokerTable(engine::Node& root) {
  engine::Node::Create(root, "videoPokerTable").AddComponent<VideoPokerClient>(Utility::IsAllInOneApp());
}

}  // namespace baize::games

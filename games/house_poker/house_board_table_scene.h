// HouseBoardTableScene: the base of the house poker tables whose board is turned street by street
// against the dealer's two cards (Jubilee Draw, Three Card Hold'em, Ultimate Texas Hold'em). On
// HouseTableScene it holds what those tables do alike: the flow's spots laid on the chip view's
// named spots, each spot's pill, the hand's decision buttons (hidden with the betting ones, shown
// a set at a time), the labels, banner and side-bet signs hidden at the first start, the settings
// read, the free chips asked of the server, and the builders of their felt: the cards with their
// places, the chips with their spots, the side-bet signs, the pay table beside the felt, the hand
// labels, the banner and the frame.
//
// How to use it: derive HouseBoardTable<Table, Server, Widgets>, whose Widgets derives
// BoardWidgets with the game's view types and adds its own. Its BuildWidgets lays them with the
// builders below, registers those that follow the speed and those a hand resets, and ends with
// FinishTable.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cards/card_hand_comparer.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/house_chip_view.h"
#include "tablekit/house_row_card_view.h"
#include "tablekit/house_table_scene.h"
#include "tablekit/payout_panel.h"

namespace baize {

class BaseGameServer;
class BaseMiscController;
class BaseSettingPanel;
class GameResultPanel;
class HandRankItem;
class HouseCardView;
class JackpotChips;
struct TableFrame;

// The widgets every board table has, in its own view types, the same as a closed-hand table's;
// absent ones stay null.
template <class Cards, class Chips, class PayTable, class Settings = BaseSettingPanel>
using BoardWidgets = ClosedHandWidgets<Cards, Chips, PayTable, Settings>;

// The felt's anchors of the cards: <user><i><suffix>, <dealer><i><suffix> and board<i>, the shoe
// they are dealt from and the pile they are swept to.
struct BoardCardPlaces {
  const char* user = "user";
  const char* dealer = "dealer";
  const char* suffix = "";
  const char* shoe = "shoe";
  const char* pile = "pile";
  std::optional<engine::Vec3> dealRotation = engine::Vec3{0, 0, 40};
};
// The felt's anchors the chips come from and go to, and where a jackpot's stacks stand.
struct BoardChipPlaces {
  const char* player = "chipsFromPlayer";
  const char* dealer = "chipsFromDealer";
  const char* winPlaces = "winPlaces";
};

class HouseBoardTableScene : public HouseTableScene {
 public:
  // The chips of the tables that take any stake from one chip to a billion.
  static inline const std::vector<int64_t> kWideTrayChips = {1, 5, 10, 25, 100, 1'000, 1'000'000, 1'000'000'000};
  static constexpr float kMiscFade = 0.3F;

  // A bet spot on the felt: its name in the chip view, its anchor, which of the flow's spots it
  // holds (0 the ante, then each side bet; -1 a bet of the hand), whether it is a side bet, and the
  // pill that shows what lies on it (none: no pill; several spots may count into one).
  struct Spot {
    const char* name;
    const char* node;
    int flowSpot = -1;
    bool sideBet = false;
    const char* pill = nullptr;
  };

 protected:
  using HouseTableScene::HouseTableScene;

  // Registers the common widgets for the shared overrides.
  template <class W>
  void KeepWidgets(const W& w) {
    kit_ = {.misc = w.misc,
            .settings = w.settings,
            .labels = {w.userHand, w.dealerHand, w.qualifiedText},
            .result = w.result};
  }

  // The builders, in the order a table calls them.
  // The card view under `parent`, at the felt's places.
  template <class Cards>
  static Cards& AddBoardCards(engine::Node& parent, const engine::Node& felt, const BoardCardPlaces& places = {}) {
    auto& cards = engine::Node::Create(parent, "cards").AddComponent<Cards>();
    PlaceCards(cards, felt, places);
    return cards;
  }
  static void PlaceCards(HouseCardView& cards, const engine::Node& felt, const BoardCardPlaces& places);
  // The chip view's anchors and spots on the felt; the felt's print (`printed`) takes no taps: chips
  // reach a spot from the tray.
  void LayChips(HouseChipView& chips, engine::Node& felt, const BoardChipPlaces& places, std::vector<Spot> spots,
                std::initializer_list<const char*> printed);
  // The pay table left of the felt, clear of the screen's edge.
  template <class Pays>
  static Pays& AddSidePayTable(engine::Node& table) {
    engine::Node& node = SidePayTableNode(table);
    auto& pays = node.AddComponent<Pays>(kSidePayOpen, kSidePayClosed);
    pays.SetWidth(PayoutPanelController::kWidth);
    return pays;
  }
  // The side bets' signs on the felt, with the push sign where a side bet can push; their pills
  // size themselves to the words.
  static BaseMiscController& AddSideBetSigns(engine::Node& felt, bool push);
  // A hand's name over the felt, hidden, sliding in from `slide` to the right of where it rests;
  // without a colour in the pill's own.
  static HandRankItem& AddHandLabel(engine::Node& ui, const char* name, engine::Vec3 rest, float slide,
                                    const char* color = nullptr);
  // The banner of the hand's outcome, at `at` over the felt.
  static GameResultPanel& AddResultPanel(engine::Node& ui, engine::Vec3 at);
  // The frame with the poker jackpot, its tray, the bar's settings icon opening `settings`, and the
  // speed marks under the bar's speed icon, which step the level.
  TableFrame BuildFrame(const std::string& title, BaseSettingPanel& settings);
  // A decision of the hand, in the dock, hidden with the betting buttons and bound to its action
  // when the table starts.
  engine::Button* AddDecision(const TableFrame& frame, const char* name, const char* text, bool gold,
                              std::function<void()> action);
  // The server the base table asks (jackpot, higher hand), the money panel and the tray; the
  // not-enough-money offer's free chips go to the server's own request.
  template <class Server>
  void FinishTable(Server& server, JackpotChips& chips, const TableFrame& frame) {
    FinishTable(server, chips, frame, [&server] { server.RequestGetMoneyAfterWatchAds(); });
  }
  void FinishTable(BaseGameServer& server, JackpotChips& chips, const TableFrame& frame,
                   std::function<void()> requestFreeChips);

  // The chip view's name of the flow's spot (the first laid for it); none for a spot not laid.
  const char* ChipSpotOf(int flowSpot) const;
  // The hand's decisions shown, every other button hidden, and the table ready for a tap.
  void ShowDecisions(std::vector<engine::Button*> shown);
  // The hand's labels gone.
  void DismissLabels();
  // The trail marking a decision's spot, or gone.
  using HouseTableScene::TrailTo;
  void TrailTo(const engine::Node* spot);
  void DismissTrail();
  // Every booked win shown.
  void Reveal();
  // The banner of the main bets' outcome, with its sound; a win's amount counts in after the delay,
  // a loss names `loss`.
  void ShowOutcome(CardHandCompareResult outcome, const Money& win, float winDelay, const Money& loss);
  // The winnings lie on the spots and cover their pills.
  void SetPaying(bool paying) { paying_ = paying; }

  void OnTableStart() override;
  // The labels, the banner and the side-bet signs start hidden; a hand's end leaves them to its own
  // clearing.
  void ResetTableWidgets() override;
  void ReadTableSettings() override;
  void HideButtons() override;
  void ShowStakes(const Money& onTable, const Money& available) override;
  void PlaceChips(int spot, const Money& added, const Money& spotTotal) override;
  void ClearChips(int spot) override;
  void RequestFreeChips() override;
  // A game that clears more at a hand's end extends this.
  void ResetRoundWidgets() override { paying_ = false; }

 private:
  static constexpr float kSidePayOpen = 110;
  static constexpr float kSidePayClosed = 700;
  static engine::Node& SidePayTableNode(engine::Node& table);

  struct Kit {
    BaseMiscController* misc = nullptr;
    BaseSettingPanel* settings = nullptr;
    std::vector<HandRankItem*> labels;
    GameResultPanel* result = nullptr;
  };
  struct Pill {
    engine::Node* node = nullptr;
    std::vector<std::string> spots;
  };

  Kit kit_;
  HouseChipView* chips_ = nullptr;
  std::vector<Spot> spots_;
  std::vector<Pill> pills_;
  std::vector<engine::Button*> decisions_;
  std::vector<std::pair<engine::Button*, std::function<void()>>> actions_;
  std::function<void()> requestFreeChips_;
  bool paying_ = false;
};

// A board table that owns its server and its widgets: the kit's ClosedHandTable on this base, which
// makes the server in Awake, then calls the game's BuildWidgets and keeps the common widgets.
template <class Table, class GameServer, class GameWidgets>
using HouseBoardTable = ClosedHandTable<Table, GameServer, GameWidgets, HouseBoardTableScene>;

}  // namespace baize

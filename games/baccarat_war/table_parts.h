// The parts the family's tables build alike: the table under its scene's root, the felt laid with
// its print, the card view on it, and a part shown or hidden whether or not the felt has it.
#pragma once

#include <string>
#include <utility>

#include "engine/node.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "tablekit/closed_hand_table_scene.h"
#include "tablekit/felt_print.h"
#include "tablekit/table_frame.h"

namespace baize {

// The table on a node of that name under the root of its scene.
template <class Table>
void AddTableTo(engine::Node& root, const char* name) {
  engine::Node::Create(root, name).AddComponent<Table>();
}

// The felt from the table's template, its print on it.
inline TableFelt LayPrintedFelt(engine::World& world, const std::string& feltTemplate, const std::string& name,
                                const FeltPrintText& print) {
  const TableFelt laid = LayFelt(world, feltTemplate, name);
  PrintOnFelt(laid.felt, print);
  return laid;
}

// The card view in the felt's own space, so that its anchors are the cards' places, with its hole
// and trap piles at the felt's.
template <class Cards, class... Args>
Cards& AddFeltCards(engine::Node& felt, Args&&... args) {
  auto& cards = engine::Node::Create(felt, "cards").AddComponent<Cards>(std::forward<Args>(args)...);
  ClosedHandTableScene::LayCardPiles(cards, felt);
  return cards;
}

inline void SetShown(engine::Node* node, bool shown) {
  if (node != nullptr) node->SetActive(shown);
}
inline void SetShown(engine::Button* button, bool shown) {
  if (button != nullptr) button->GetNode().SetActive(shown);
}

}  // namespace baize

// PaiGowMove: one card swap that turns the dealt rows into the set hands, and the one applier of
// a list of them, shared by the views, the server and the help.
#pragma once

#include <span>
#include <vector>

namespace baize {

// A card of the dealt two-card row that leaves it, and the card of the dealt five-card row that
// takes its place. A joker is named by the card it plays as.
struct PaiGowMove {
  int originCard = -1;
  int destinationCard = -1;
  bool operator==(const PaiGowMove&) const = default;
};

// A two-card row and a five-card row, as dealt or as set.
struct PaiGowRows {
  std::vector<int> two;
  std::vector<int> five;
};

// The rows after the swaps, the joker kept as 52. Each card of a move is found in its row by
// id, else, when the id is the joker's card (jokerPlayAs), as the joker; a move whose card is in
// neither form is skipped.
PaiGowRows ApplyMoves(std::span<const int> two, std::span<const int> five, std::span<const PaiGowMove> moves,
                      int jokerPlayAs);

}  // namespace baize

/*
 * Turns the number of a house way into text: a name, or a marked-up description of its rules.
 * Constant tables are laid out in the same way order, so one index picks matching entries from all
 * of them, and a new or moved way has to change in each. The lookups pass their index through one
 * range check first and fall back to a fixed entry when it fails. The description is built by
 * appending the way's own paragraphs and then the ones common to all ways. Nothing here changes
 * after start-up, and callers receive strings of their own, so calls can come in any order.
 */
#include "games/pai_gow/house_way_names.h"

#include <array>
#include <string_view>

namespace baize {

namespace {

// Indexed by the enum value, so entry order must follow the numbering of PaiGowAiType. The last
// entry also serves as the answer for an unknown value, so appending a way changes that answer
// too. Two entries hold the same text, so a name can't be turned back into an index. An
// initializer longer than kHouseWayCount fails to compile, but a shorter one compiles and leaves
// empty names at the end; the same holds for the other tables of this size.
constexpr std::array<std::string_view, kHouseWayCount> kCasinoNames = {
    "Canterbury Park", "Foxwoods",    "British Columbia", "Great Britain", "Santa Ana Star",
    "Canterbury",      "Four Queens", "Golden Nugget",    "MGM Grand",     "Canterbury",
};

// Shared by the two settings lookups as their answer for an index outside the tables. It equals
// entry 0 of kShortNames, so a caller of HouseWayShortName can't tell an unknown index from way 0
// by the result.
constexpr std::string_view kUnknownName = "Minesota";

// Region names rather than casino names: index 4 is a state here and a single casino in
// kCasinoNames. For the Las Vegas ways the version number is the index minus 5, so index 6 is v1
// and index 9 is v4; moving those rows would renumber what a stored index shows.
constexpr std::array<std::string_view, kHouseWayCount> kShortNames = {
    "Minesota",      "Foxwoods",     "British Columbia", "Great Britain", "New Mexico",
    "Atlantic City", "Las Vegas v1", "Las Vegas v2",     "Las Vegas v3",  "Las Vegas v4",
};

// The longer form of kShortNames, row for row, and the one used when cloud names are off. The
// version numbers must stay in step with the short names, as index 7 is version 2 in both.
constexpr std::array<std::string_view, kHouseWayCount> kDetailedNames = {
    "casinos in Minesota",
    "casinos in Foxwoods",
    "casinos in British Columbia, Canada",
    "casinos in Great Britain",
    "casinos in New Mexico",
    "casinos in Atlantic City",
    "casinos in Las Vegas version 1",
    "casinos in Las Vegas version 2",
    "casinos in Las Vegas version 3",
    "casinos in Las Vegas version 4",
};

// Replaces kDetailedNames when cloud names are on. It must keep the same element type and size as
// that table, because HouseWayDetailedName chooses between the two arrays in one expression. Rows
// 2 and 3 read the same in both tables, so the switch has no visible effect for those ways.
constexpr std::array<std::string_view, kHouseWayCount> kCloudDetailedNames = {
    "Canterbury Park casino in Shakopee, Minnesota",
    "Foxwoods casinos in Connecticut",
    "casinos in British Columbia, Canada",
    "casinos in Great Britain",
    "Santa Ana Star casino in New Mexico",
    "Harborlight Plaza in Atlantic City",
    "Four Queens casino in Las Vegas",
    "Golden Nugget casino in Las Vegas",
    "MGM Grand casino in Las Vegas",
    "Flamingo Tallwick casino in Las Vegas",
};

// Must pass before an index is cast to size_t: a negative value such as -1 would become a huge
// unsigned number and read far outside the table. With the ten ways 0 to 9, both -1 and 10 are
// refused. Takes an int so that stored settings and cast enum values go through the same test.
bool Known(int type) { return type >= 0 && type < kHouseWayCount; }

// A paragraph of the chooser: a kind of hand and the way's sentences for it.
struct RulePart {
  // Held without the colon and bold tags, which AddPart supplies; writing them here would double
  // them.
  std::string_view heading;
  // A single line break separates the rules within a part. Blank lines are left to AddPart, so
  // that a blank line in the finished text marks a new part.
  std::string_view sentences;
};

// Paragraphs that read the same for every way, kept once instead of in each row of kOwn. The array
// takes its size from the list and is walked by a range loop, so a part can be added without
// changing a count. List order is display order.
constexpr RulePart kShared[] = {
    {"No Pair",
     "The second and the third high card will be placed in the Low Hand; the highest and all remaining cards will be "
     "played in the High Hand."},
    {"One Pair",
     "Use the highest two single cards in the Low Hand; place the pair and all remaining cards in the High Hand."},
    {"Three Of A Kind",
     "Always play in high hand. Exception: Split three aces, leaving a pair of aces in the high hand."},
    {"Three pair", "Always play the highest pair in the Low Hand."},
    {"Two Three-of-a-kinds", "Play the lowest 3 of a kind as the high hand and split the higher 3 of a kind"},
};

// One row for each way, in the index order of the name tables, with five parts in display order.
// Every row needs all five: a missing part would still compile as an empty one and show as a bare
// bold colon. Headings are repeated in each row, so rewording one means changing it in all the
// rows. The text is only joined for display here, so editing a sentence changes what these
// functions return and no decision they make. The extra braces are needed because std::array wraps
// a built-in array, both for the table and for each row.
constexpr std::array<std::array<RulePart, 5>, kHouseWayCount> kOwn = {{
    {{{"Two Pair",
       "Always split aces with any other pair. No exceptions.\nLow-Low or Low-Medium split. Exception: If an Ace or "
       "King can play in the Low hand.\nMedium-Medium or Low-High split. Exception: If an Ace with a Face can play in "
       "the Low hand.\nMedium-High or High-High always split. No exceptions."},
      {"Four Of A Kind",
       "Apply the Two Pair rule.\nException: If one pair or three-of-a-kind are with the four-of-a-kind, always play "
       "the highest pair in the Low Hand."},
      {"Full House",
       "Play the pair in the Low Hand and the three of a kind in the High Hand\nFull House with another pair - play "
       "the highest pair in the Low Hand, and the Full House in theHigh Hand."},
      {"Straight, Flush, Straight Flush",
       "Six and seven card straights always play the highest two cards possible for the Low Hand while still playing "
       "a straight in the High Hand. \nIf two pair are with the straight/flush, apply two pair rule."},
      {"Five Aces", "Always play a pair of Aces in the Low hand."}}},
    {{{"Two Pair",
       "Big Pair is Aces, Kings, Queens, Jacks: Place small pair in front.\nBig Pair is 10s, 9s, 8s, 7s: Place both "
       "pair in back if you can put an Ace in front, otherwise split.\nBig Pair is 6s, 5s, 4s, 3s: Place both pair in "
       "back if you can place a King or higher in front, otherwise split."},
      {"Four Of A Kind",
       "Aces, Kings, Queens, Jacks: Always split.\n10s, 9s, 8s, 7s: Play four of a kind in back if you can put at "
       "least a King up front; otherwise split.\n6s and below: never split."},
      {"Full House", "Put highest permissible pair in front."},
      {"Straight, Flush, Straight Flush",
       "With Two Pair: Play according to two-pair strategy.\nWith One Pair: Place highest possible two cards (pair or "
       "no pair) in front that will leave any complete hand in back.\nWith an Ace and a pair of Kings, Queens, Jacks "
       "or 10s, play the Ace in front and pair in back if front hand can be improved."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Low with Low/Medium: Split unless holding a King/Queen or King/Jack or better, then play two pairs in high "
       "hand.\n Low with High: Split unless holding an Ace, then play two pairs in high hand.\nMedium with Medium: "
       "Split unless holding an Ace, then play two pairs in high hand.\nHigh with Medium/High: Always split.\nAces "
       "with any Pair: Always split."},
      {"Four Of A Kind",
       "J, Q, K, A always split.\n7, 8, 9, 10 split, unless there is an Ace to play in low hand;\n2, 3, 4, 5, 6 never "
       "split, keep in high hand\nPlay four of a kind in high hand and the pair in low hand.\nSplit four Aces unless "
       "the three of a kind is Kings."},
      {"Full House",
       "Split the Full House.\nwhere the pair is 2 and the odd cards are an Ace and a King, then play the Ace, King "
       "in the low hand & maintaining the Full House in the high hand\nFull House and a Pair, play the highest Pair in "
       "the low hand."},
      {"Straight, Flush, Straight Flush",
       "With Two Pairs: Use Two Pairs rule.\nPlay pair in low hand if a Straight, Flush or Straight Flush can "
       "bepreserved in high hand. If not, play the same as No Pair.\nWith an Ace and a pair of Kings, Queens, Jacks "
       "or 10s, play the Ace in front and pair in back if front hand can be improved."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Low Pair + Low Pair or Low Pair + Medium Pair: Split unless holding a King or better, in which case both pairs "
       "at the back and next highest two cards at the front\nLow Pair + High Pair or Medium Pair + Medium Pair: Split "
       "unless holding an Ace in which case both pairs at the back and next highest two cards at the front\nMedium "
       "Pair + High Pair or High Pair + High Pair or Pair of Aces + Any other pair: Always split"},
      {"Four Of A Kind",
       "With a pair or three of kind: Play Pair in front\nWhen four Aces: Always split\nWhen J, Q, K: split unless "
       "an Ace can be played in front.\nWhen 7, 8, 9 or 10: Split unless a King or better can be played in "
       "front\nWhen 2, 3, 4, 5, 6: Keep together and play Four of a Kind in back"},
      {"Full House",
       "Always split unless includes a pair of two’s and there is an Ace and a King to play in front\nFull House and "
       "a Pair, play the highest Pair in front."},
      {"Straight, Flush, Straight Flush",
       "With Two Pairs: Use Two Pairs rule.\nWith two pair: Play pair in the front only if a Straight, Flush or "
       "Straight Flush can be played in the back\nWith Three of a Kind: Play pair front"},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Low/Low or Low/Medium - Split unless there is an Ace or King.\nMedium/Medium or Low/High - Split unless "
       "there is an Ace and a Face (a ten is not a face).\nMedium/High or High/High: Always split\nAces - Always "
       "split aces with any other pair."},
      {"Four Of A Kind", "Apply the two pair rule."},
      {"Full House", "Play the pair in the low hand, and the three of a kind in the high hand."},
      {"Straight, Flush, Straight Flush",
       "Always play the Straight, Flush or Straight Flush, unless there are two pair, if so apply the two pair rule"},
      {"Five Aces", "Always play a pair of Aces in the Low hand."}}},
    {{{"Two Pair",
       "Low/Low or Low/Medium: Split unless holding a king or better, then play two pair in the back.\nLow/High or "
       "Medium/Medium: Split unless holding an Ace, then play two pair in the back.\nMedium/High or High/High or "
       "Aces: Always split"},
      {"Four Of A Kind",
       "With a pair or three of kind: Play Pair in front\nAces: Always split.\nJack through King: split unless an "
       "Ace can be played in front.\n7 through 10: Split unless a king or better can be played in front.\n2 through "
       "6: Always keep together."},
      {"Full House",
       "Always split unless includes a pair of two’s and there is an Ace and a King to play in front\nWith two pairs: "
       "Play the highest pair in front"},
      {"Straight, Flush, Straight Flush",
       "With two pair: Use two pair rule.\nWith three of a kind: Play pair in front."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Always split aces with any other pair. No exceptions.\nFace card pair and pair 6's or higher - always "
       "split\nAny two pair 6's or under - never split\nWith any other 2 pair, split unless the hand contains an "
       "ace - then play the ace in the low hand"},
      {"Four Of A Kind",
       "Aces: Split unless a pair of 7's or higher can be played in low hand.\nJack through king: Split unless hand "
       "also contains a pair of 10's or higher.\n7 through 10: Split unless a pair or ace and picture can be played "
       "in the low hand.\n2 through 6: Always keep together."},
      {"Full House", "Split except with pair of 2's and an ace/king can be played in low hand."},
      {"Straight, Flush, Straight Flush",
       "5 or 6 card straight with a pair - use the pair as the low hand.\n5 or 6 card flush with a pair - use the "
       "pair as the low hand.\nStraight with 2 pair - play the 2 pair rule.\nFlush with 2 pair - play the 2 pair "
       "rule.\nSplit 2 pair 10's and higher, or a pair of aces and any other pair.\nAny other two pair with ace - "
       "play the 2 pair as high and the ace in the low hand.\nSplit the royal flush if an ace, king or a pair can be "
       "played in the low hand while retaining a straight or flush in the high hand."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Split if: Pair of Aces and any other pair.\nSplit if: Pair of Jacks or better and 6's or better and an Ace "
       "singleton.\nPlay two pair in back\nSplit if: One pair is 7's or greater and no Ace singleton."},
      {"Four of a Kind",
       "Aces: Split unless a pair of 7's or higher can be played in low hand.\nJack through king: Split unless hand "
       "also contains a pair of 10's or higher.\n7 through 10: Split unless an Ace or better can be played in "
       "front.\n2 through 6: Always keep together."},
      {"Full House",
       "Split except with pair of 2's and an Ace/King can be played in Low Hand.\nFull House with another pair - play "
       "the highest pair in the Low Hand, and the Full House in the High Hand."},
      {"Straight, Flush, Straight Flush",
       "Play as two pair if: Any two pair and an Ace singleton\nPlay as two pair if: Pair of Aces and any other "
       "pair.\nPlay as two pair if: Pair of Jacks and pair of 6's or higher.\nPlay Straight or Flush over Straight "
       "Flush to improve front hand to King or better"},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Low/Low: never split any two low pairs.\nLow/Medium or Low/High: Split unless holding an Ace, then play two "
       "pair in high hand.\nMedium/Medium: Split unless holding an Ace, then play two pair in high hand."},
      {"Four Of A Kind",
       "With a pair or three of kind: Play Pair in front\nFour Aces: split four Aces except if you have a pair of "
       "King\nFace Cards and Aces: Always split.\n7 through 10: Split unless an Ace can be played in front.\n2's "
       "thru 6's: Never split, play in high hand."},
      {"Full House",
       "Three-of-a-Kind and pair: Always split and play pair in front hand.\nException: When the hand contains a "
       "pair of 2's, an Ace, King and Three-Of-A-Kind, you will play A, K as low hand and the full house in the high "
       "hand\nThree-of-a-Kind and two pair: Play highest of the pairs in front hand."},
      {"Straight, Flush, Straight Flush",
       "With two low pair:  play straight or flush unless you can play two low pair in the high hand with at least "
       "an Ace in the low hand.\nWith two pair: Use two pair rule.\nWith three of a kind: Play pair in front.\nWith "
       "Ace or Joker and pair of 10's, Jacks, Queens or Kings: play Ace or Joker in front hand and pair in high hand, "
       "unless a straight or flush can be maintained with an Ace in the low hand."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
    {{{"Two Pair",
       "Split the two pair except both pairs are 6's or less.\nSplit the two pair except both pairs are 10's or less "
       "plus ace singleton.\nSplit the two pair except one pair of face cards,one pair of 5's or less, and an ace "
       "singleton."},
      {"Four Of A Kind",
       "Aces: Split unless a pair of 7's or higher can be played in front.\nJack through king: Split unless hand "
       "also contains a pair of 10's or higher.\n7 through 10: Split unless an ace and a face card or better can be "
       "played in front.\n2 through 6: Always keep together."},
      {"Full House",
       "Always split unless includes a pair of two’s and an ace/king can be played in front\nFull House and a Pair, "
       "play the highest Pair in front."},
      {"Straight, Flush, Straight Flush",
       "Play as two pair if: Aces and any other pair.\nPlay as two pair if: both pairs 10's or over.\nPlay as two "
       "pair if: both pairs 10's or under with an ace singleton."},
      {"Five Aces", "Split unless pair of Kings can be played in front."}}},
}};

// Appends to the caller's string, so the order of calls is the order of paragraphs. A part with
// heading "No Pair" adds the line "<b>No Pair:</b>" and then its sentences, with no line break
// after them.
void AddPart(std::string& text, const RulePart& part) {
  // The separator goes before a part and not after it, so the text neither starts nor ends with
  // blank lines. This relies on the caller starting with an empty string: ten parts then get nine
  // separators.
  if (!text.empty()) text += "\n\n";
  text += "<b>";
  text += part.heading;
  text += ":</b>\n";
  // Appended unchanged, with the line breaks between rules kept as they stand in the table.
  text += part.sentences;
}

}  // namespace

// The enum value itself is the table index. A value outside the table gets the last entry, unlike
// the settings lookups, which answer with kUnknownName.
std::string GetHouseWayName(PaiGowAiType type) {
  const int index = static_cast<int>(type);
  // The table holds views of string literals; the explicit std::string makes the copy that the
  // caller owns.
  return std::string(Known(index) ? kCasinoNames[static_cast<size_t>(index)] : kCasinoNames.back());
}

// Takes a plain int because a stored setting may hold a number that is no way at all; such a
// number yields a name instead of an error.
std::string HouseWayShortName(int type) {
  return std::string(Known(type) ? kShortNames[static_cast<size_t>(type)] : kUnknownName);
}

// Builds the text anew on each call: the way's five parts first, then the five shared ones. For
// index 1 it opens with that way's "Two Pair" rules and ends with the shared part on two
// three-of-a-kinds.
std::string HouseWayDescription(PaiGowAiType type) {
  const int index = static_cast<int>(type);
  std::string text;
  // An unknown value falls back to row 0, so the description is never empty. The index is settled
  // before the loop starts, and the loop refers to the row in place without copying it.
  for (const RulePart& part : kOwn[static_cast<size_t>(Known(index) ? index : 0)]) AddPart(text, part);
  // Must follow the way's own parts, since the text is by then not empty and the first shared part
  // gets its separating blank line.
  for (const RulePart& part : kShared) AddPart(text, part);
  return text;
}

std::string HouseWayDetailedName(int type, bool cloudNamesOn) {
  // Tested before the cloud switch, so an unknown index gives the same bare name whether the
  // switch is on or off, without the "casinos in" wording of the table rows.
  if (!Known(type)) return std::string(kUnknownName);
  // The switch picks the table and the index then picks the row. For index 5 with the switch off
  // the result is "casinos in Atlantic City"; with it on, the row names one casino in that city.
  return std::string((cloudNamesOn ? kCloudDetailedNames : kDetailedNames)[static_cast<size_t>(type)]);
}

}  // namespace baize

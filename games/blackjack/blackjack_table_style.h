// What sets one blackjack game's table apart from the family's one table: its felt, the cloud
// tally of its ace jackpot, how it shows results, its texts, and every wait of its play-back.
// A variant of the family gives one of these and its server, nothing else of the table.
#pragma once

#include <string>
#include <vector>

#include "games/blackjack/blackjack_felt.h"
#include "tablekit/table_frame.h"

namespace baize {

// The play-back's waits, in seconds times the speed unless marked plain; classic by default.
// A wait "after" a card routine counts from the moment it starts: the table waits while the cards
// move, as a dealer talks while dealing.
struct BlackjackWaits {
  double afterDeal = 0;       // the opening deal started, before anything else
  double beforeSideBets = 3;  // more, when a side bet was placed
  double beforeLabel = 1.5;   // the side bets done, before the player's label
  double naturalLead = 1.5;   // a natural without side bets, before its play-back
  double naturalEnd = 0;      // a blackjack that is settled with the round, before the result
  // Match the Dealer: its lead, its text stays, paid chips settle, the flying win and its panel,
  // and the chips' sweep, won or lost.
  double matchLead = 0;
  double matchShownWin = 1.5;
  double matchShownLoss = 1.3;
  double matchPaid = 0.5;
  double winText = 0.65;
  double winPanel = 1;
  double matchSweptWin = 3.5;
  double matchSweptLoss = 0.75;
  double matchAfter = 0.5;
  // 21+3: a lead, its text, the pay table's row, a win's extra stay, and after its sweep.
  double lead213 = 0.87;
  double text213 = 0.25;
  double row213 = 0.95;
  double win213 = 0.95;
  double after213 = 1;
  double afterLabel = 0;  // the player's label before the first buttons or the peek
  double aceLead = 0;     // "Dealer have ace!" shown, before the insurance offer
  // The peek: its notice, then the hole card lifts; its end counts from the lift.
  double peekLead = 1;
  double peek = 2.85;           // to the buttons, or to the "no blackjack" notice
  double peekBlackjack = 2.5;   // to the round's end
  double noBlackjack = 0;       // the peek's "no blackjack" notice (none when 0)
  double beforeButtons = 0;     // the deal shown, before the first buttons
  double insured = 0.7;         // insurance chips down, before the notice
  double insuranceLead = 0;     // the notice, before the peek
  double insurancePeek = 2.05;  // the peek's lift, to its outcome
  double dealerBlackjackLead = 0.35;
  double dealerBlackjack = 0.75;  // the dealer's blackjack shown, before the insurance is paid
  double insurancePaid = 1;
  double insuranceSwept = 0.5;
  double insuranceClear = 1;  // "no blackjack" after an insurance offer
  double insuranceLost = 0.75;
  double naturalDealer = 0.5;  // the hole card turned against a natural, before its label
  double naturalLabel = 1.5;
  double naturalAfter = 2;
  double hitCard = 1;  // a card started to its pot, before the pot's label
  double hit = 0;      // the label shown, before the next buttons
  double doubled = 0;  // the doubled stake down, before its card
  double split = 0.5;  // the split hands shown, before their buttons
  // Play moving on to another pot: the trail goes there first, the buttons this much later.
  double standMove = 0.3;
  double hitMove = 0.15;
  double doubleMove = 0.65;
  double surrenderMove = 0.15;
  double surrender = 1;
  double holeCard = 0.95;  // the dealer's hole card turned, before its label
  double dealerLabel = 0.5;
  double dealerCard = 0.7;
  double shownOnly = 1;  // each step of showing the dealer's two cards without a draw
  // Between the dealer's draws: a tenth of the total plus this, or with drawJitter a random
  // pause of drawPause plus up to drawJitter.
  double drawPause = 0.6;
  double drawJitter = 0;
  bool pauseByTotal = true;
  double bustSwept = 0;      // each busted pot's chips sent away, before the dealer shows
  double bustRing = 0;       // then, when above 0, its ring fades out and the table waits again
  double beforeResults = 1;  // the dealer done, before the banner or the first pot
  double splitBeforeResults = 2;
  double bannerStay = 3;
  double potResult = 1.15;
  double superBonus = 1.18;
  double potWinText = 0.35;
  double potWinPanel = 0.85;
  double potBeforeOutcome = 0.5;
  double cleanUpLead = 0;
  double shuffleNotice = 2.15;
  bool shuffleNoticeScaled = true;  // else plain seconds, whatever the speed
};

// A side bet as the table offers it, in the server's order: the words of its ask, and how its
// stake is placed.
struct BlackjackSideBetStyle {
  std::string enterText;
  std::string skipText;
  // Chosen on the table's slider, from none to one hand's bet, starting halfway; else chips.
  bool chosenOnSlider = false;
  // Else the settings switch it: the first as Match the Dealer, the second as 21+3.
  bool alwaysOn = false;
};

// Which of the family's stored settings a table reads: all of them, only the shoe's (decks,
// shuffle, soft 17), or none (its rules alone).
enum class BlackjackSettingsRead { All, Shoe, None };

// What sets one game's table apart.
struct BlackjackTableStyle {
  BlackjackTableLayout layout;
  std::string jackpotKey;  // the cloud tally of its ace jackpot
  // Spanish 21 shows and counts every pot's result on its own panel; classic shows one banner for
  // the round (a split's banner counts hands, not money).
  bool resultsByPot = false;
  std::string noBlackjackText = "No Blackjack";
  std::string dealerBlackjackText = "Blackjack";
  std::string noMatchText = "No Match The Dealer bonus";
  BlackjackSettingsRead settingsRead = BlackjackSettingsRead::All;
  // Insurance asks the bankroll for one hand's whole bet, though it takes half.
  bool insuranceAsksWholeBet = false;
  // The dealer's cards turn whenever a hand is left standing, a blackjack or not, and stay down
  // only when every hand is bust; else they show only while a hand is left for them to beat.
  bool dealerShownUnlessAllBust = false;
  // A natural settled at the deal pays two thirds of its return on its pot and a third on the
  // layout's bonus place, as one blackjack payout.
  bool naturalPaidInThirds = false;
  BlackjackWaits waits;
};

// What a table offers beyond the classic one's betting and bar; the classic's by default.
struct BlackjackTableOptions {
  std::vector<BlackjackSideBetStyle> sideBets = {{.enterText = "Bet Match", .skipText = "No Match"},
                                                 {.enterText = "Bet 21+3", .skipText = "No 21+3"}};
  bool hasRebet = true;
  bool hasSettings = true;
  JackpotFactory jackpot;  // the pill; none: the ace jackpot's, under the style's jackpotKey
};

}  // namespace baize

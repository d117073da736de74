// The Ultimate Texas Hold'em felt: the dealer's cards, the board of five, the six bet spots (trips,
// ante, blind, play, bad beat, six-card; the play bet stands as up to four stacks of one ante),
// the player's two cards, the win places of side bets and jackpots, the side-bet labels.
// Every place is written in the table's own coordinates (origin at the centre, y up); the engine
// reads each named part's centre. The bars, the pay table and the banners are the kit's own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // Puts an item's centre at (cx, cy) of the table.
    component Placed: Item {
        property real cx: 0
        property real cy: 0
        x: table.width / 2 + cx - width / 2
        y: table.height / 2 - cy - height / 2
    }
    component Anchor: Placed { width: 2; height: 2 }

    FeltPrint {
        // The house rules left of the dealer's cards; the table prints them from its server's rules.
        objectName: "feltPrint"
        x: 505
        y: 128
        width: table.width / 2 - 80 - Theme.cardWidth / 2 - Theme.gapL - x
        horizontalAlignment: Text.AlignRight
        titleSize: Theme.textS
        spacing: 2
    }
    Placed { cx: -80; cy: 296; width: Theme.cardWidth; height: Theme.cardHeight; CardSlot { anchors.fill: parent } }
    Placed { cx: 80; cy: 296; width: Theme.cardWidth; height: Theme.cardHeight; CardSlot { anchors.fill: parent } }
    Anchor { objectName: "dealer0"; cx: -80; cy: 296 }
    Anchor { objectName: "dealer1"; cx: 80; cy: 296 }

    Repeater {
        model: 5
        Placed {
            cx: -330 + 165 * index; cy: 52
            width: Theme.cardWidth; height: Theme.cardHeight
            CardSlot { anchors.fill: parent }
        }
    }
    Anchor { objectName: "board0"; cx: -330; cy: 52 }
    Anchor { objectName: "board1"; cx: -165; cy: 52 }
    Anchor { objectName: "board2"; cx: 0; cy: 52 }
    Anchor { objectName: "board3"; cx: 165; cy: 52 }
    Anchor { objectName: "board4"; cx: 330; cy: 52 }

    // The spots, left to right: the side bets at the ends, the hand's bets between.
    Placed { cx: -462; cy: -212; width: spotTrips.width; height: spotTrips.height
             BetSpot { id: spotTrips; objectName: "trips"; label: "Trips" } }
    Placed { cx: -277; cy: -212; width: spotAnte.width; height: spotAnte.height
             BetSpot { id: spotAnte; objectName: "ante"; label: "Ante" } }
    Placed { cx: -92; cy: -212; width: spotBlind.width; height: spotBlind.height
             BetSpot { id: spotBlind; objectName: "blind"; label: "Blind" } }
    Placed { cx: 93; cy: -212; width: spotPlay.width; height: spotPlay.height
             BetSpot { id: spotPlay; objectName: "play"; label: "Play" } }
    Placed { cx: 278; cy: -212; width: spotBadBeat.width; height: spotBadBeat.height
             BetSpot { id: spotBadBeat; objectName: "badBeat"; label: "Bad beat" } }
    Placed { cx: 463; cy: -212; width: spotSix.width; height: spotSix.height
             BetSpot { id: spotSix; objectName: "sixCard"; label: "Six-card" } }
    // One stack an ante on the play spot: the first in the middle, the others fanned around it.
    Anchor { objectName: "play0"; cx: 93; cy: -212 }
    Anchor { objectName: "play1"; cx: 93 + 30; cy: -212 + 12 }
    Anchor { objectName: "play2"; cx: 93 - 30; cy: -212 + 12 }
    Anchor { objectName: "play3"; cx: 93; cy: -212 + 24 }

    // The player's two cards, fanned so that both corners show.
    Anchor { objectName: "user0"; cx: 680; cy: -200 }
    Anchor { objectName: "user1"; cx: 820; cy: -208 }
    Anchor { objectName: "shoe"; cx: 0; cy: 620 }
    Anchor { objectName: "pile"; cx: -1100; cy: 300 }

    // Where side-bet and jackpot win stacks are laid out, in order.
    Item {
        objectName: "winPlaces"
        anchors.fill: parent
        Anchor { objectName: "place0"; cx: 450; cy: 190 }
        Anchor { objectName: "place1"; cx: 535; cy: 190 }
        Anchor { objectName: "place2"; cx: 620; cy: 190 }
        Anchor { objectName: "place3"; cx: 705; cy: 190 }
        Anchor { objectName: "place4"; cx: 790; cy: 190 }
        Anchor { objectName: "place5"; cx: 875; cy: 190 }
        Anchor { objectName: "place6"; cx: 450; cy: 110 }
        Anchor { objectName: "place7"; cx: 535; cy: 110 }
        Anchor { objectName: "place8"; cx: 620; cy: 110 }
        Anchor { objectName: "place9"; cx: 705; cy: 110 }
        Anchor { objectName: "place10"; cx: 790; cy: 110 }
        Anchor { objectName: "place11"; cx: 875; cy: 110 }
    }
    Anchor { objectName: "chipsFromPlayer"; cx: -600; cy: -620 }
    Anchor { objectName: "chipsFromDealer"; cx: 0; cy: 460 }

    // The glow that circles the spot to act on.
    Item {
        objectName: "trail"
        width: 34
        height: 34
        Rectangle { anchors.centerIn: parent; width: 34; height: 34; radius: 17; color: Theme.gold; opacity: 0.25 }
        Rectangle { anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.goldLight }
    }

    // What lies on the felt.
    FeltText {
        x: table.width / 2 - 740 - width / 2
        y: table.height / 2 + 232 - height / 2
        text: "On the table"
        dim: true
    }
    Placed {
        cx: -740; cy: -290; width: stake.width; height: stake.height
        Pill { id: stake; objectName: "stakeLabel"; money: true; text: "0" }
    }

    // The side bets' words: what won, that nothing won or that the blind pushed, and the win.
    Placed {
        objectName: "winLabel"
        cx: 690; cy: 55; width: winText.width; height: winText.height
        Pill { id: winText; objectName: "winText"; textColor: Theme.gold; fontSize: Theme.textM }
    }
    Placed {
        objectName: "noWin"
        cx: 690; cy: 55; width: noWinText.width; height: noWinText.height
        Pill { id: noWinText; objectName: "noWinText" }
    }
    Placed {
        objectName: "push"
        cx: 690; cy: 55; width: pushText.width; height: pushText.height
        Pill { id: pushText; objectName: "pushText"; textColor: Theme.cream }
    }
    Placed {
        objectName: "winPanel"
        cx: 690; cy: -15; width: winAmount.width; height: winAmount.height
        Pill { id: winAmount; objectName: "winAmount"; money: true; textColor: Theme.gold; fontSize: Theme.textM; text: "0" }
    }
}

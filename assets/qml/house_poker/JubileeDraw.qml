// The Jubilee Draw felt: the dealer's cards, the five-card board, the six bet spots, the places
// where the player's cards land, the win places of side bets and jackpots, and the side-bet
// labels. Every place is written in the table's own coordinates (origin at the centre, y up);
// the engine reads each named part's centre. The bars, the pay table and the banners are the
// kit's own templates, set beside this one.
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
        // The house rules in the open cloth right of the dealer's cards, clear of their hand's pill;
        // the table prints them from its server's rules.
        objectName: "feltPrint"
        x: table.width / 2 + 420
        y: 250
        width: 500
        titleSize: Theme.textS
        spacing: 4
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

    // The spots, left to right; the flop spot takes its bet as two stacks side by side.
    Placed { cx: -437; cy: -212; width: spotBonus.width; height: spotBonus.height
             BetSpot { id: spotBonus; objectName: "bonus"; label: "Bonus" } }
    Placed { cx: -262; cy: -212; width: spotAnte.width; height: spotAnte.height
             BetSpot { id: spotAnte; objectName: "ante"; label: "Ante" } }
    Placed { cx: -87; cy: -212; width: spotFlop.width; height: spotFlop.height
             BetSpot { id: spotFlop; objectName: "flop"; label: "Flop" } }
    Placed { cx: 88; cy: -212; width: spotTurn.width; height: spotTurn.height
             BetSpot { id: spotTurn; objectName: "turn"; label: "Turn" } }
    Placed { cx: 263; cy: -212; width: spotRiver.width; height: spotRiver.height
             BetSpot { id: spotRiver; objectName: "river"; label: "River" } }
    Placed { cx: 438; cy: -212; width: spotC5.width; height: spotC5.height
             BetSpot { id: spotC5; objectName: "c5"; label: "C5" } }
    Anchor { objectName: "flop0"; cx: -87 - 30; cy: -212 }
    Anchor { objectName: "flop1"; cx: -87 + 30; cy: -212 }

    // The player's two cards, fanned so that both corners show.
    Anchor { objectName: "user0"; cx: 650; cy: -200 }
    Anchor { objectName: "user1"; cx: 790; cy: -208 }
    Anchor { objectName: "shoe"; cx: 0; cy: 620 }
    Anchor { objectName: "pile"; cx: -1100; cy: 300 }

    // Where side-bet and jackpot win stacks are laid out, in order.
    Item {
        objectName: "winPlaces"
        anchors.fill: parent
        Anchor { objectName: "place0"; cx: 450; cy: 240 }
        Anchor { objectName: "place1"; cx: 535; cy: 240 }
        Anchor { objectName: "place2"; cx: 620; cy: 240 }
        Anchor { objectName: "place3"; cx: 705; cy: 240 }
        Anchor { objectName: "place4"; cx: 790; cy: 240 }
        Anchor { objectName: "place5"; cx: 875; cy: 240 }
        Anchor { objectName: "place6"; cx: 450; cy: 150 }
        Anchor { objectName: "place7"; cx: 535; cy: 150 }
        Anchor { objectName: "place8"; cx: 620; cy: 150 }
        Anchor { objectName: "place9"; cx: 705; cy: 150 }
        Anchor { objectName: "place10"; cx: 790; cy: 150 }
        Anchor { objectName: "place11"; cx: 875; cy: 150 }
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

    // The side bets' words: what won, that nothing won, and the win counting up.
    Placed {
        objectName: "winLabel"
        cx: 690; cy: 95; width: winText.width; height: winText.height
        Pill { id: winText; objectName: "winText"; textColor: Theme.gold; fontSize: Theme.textM }
    }
    Placed {
        objectName: "noWin"
        cx: 690; cy: 95; width: noWinText.width; height: noWinText.height
        Pill { id: noWinText; objectName: "noWinText" }
    }
    Placed {
        objectName: "winPanel"
        cx: 690; cy: 25; width: winAmount.width; height: winAmount.height
        Pill { id: winAmount; objectName: "winAmount"; money: true; textColor: Theme.gold; fontSize: Theme.textM; text: "0" }
    }
}

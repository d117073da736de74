// The felt of the Bonus Six table: the player's six places in one row, the five bet spots under
// them (the insurance, the ante, both re-bets and the sixth card), the factor table, the label of
// the hand, and the unseen anchors that cards and chips fly between. The top bar, the dock and the
// result banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    Row {
        id: cards
        x: 560
        y: 160
        spacing: 20
        CardSlot { objectName: "card0" }
        CardSlot { objectName: "card1" }
        CardSlot { objectName: "card2" }
        CardSlot { objectName: "card3" }
        CardSlot { objectName: "card4" }
        CardSlot { objectName: "card5" }
    }
    FeltText {
        x: cards.x
        y: cards.y - 46
        text: "Your cards"
        dim: true
    }
    FeltText {
        // Over the sixth place: it is played only when bought.
        x: cards.x + 5 * (Theme.cardWidth + cards.spacing)
        y: cards.y - 46
        text: "Sixth card"
        dim: true
    }
    Pill {
        objectName: "userHandLabel"
        x: 1040
        y: 392
        textColor: Theme.gold
        minWidth: 300
    }

    Row {
        id: spots
        x: 600
        y: 470
        spacing: 34
        BetSpot { objectName: "insuranceSpot"; label: "Insurance"; ring: 110 }
        BetSpot { objectName: "anteSpot"; label: "Ante"; ring: 120 }
        BetSpot { objectName: "rebet1Spot"; label: "Re-bet"; ring: 110 }
        BetSpot { objectName: "rebet2Spot"; label: "Re-bet"; ring: 110 }
        BetSpot { objectName: "buySpot"; label: "Sixth card"; ring: 110 }
    }
    FeltPrint {
        // Under the spots and above the result banner, centred on it: the cloth's widest empty band,
        // between the stake label and the win places, room for each line whole. The table prints it
        // from its server's rules.
        objectName: "feltPrint"
        x: 320
        y: 700
        width: 1320
        oneLine: true
    }
    // The marker that orbits the spot or the place where the player acts.
    Rectangle {
        objectName: "trail"
        width: 22
        height: 22
        radius: 11
        color: Theme.goldLight
        border.width: 2
        border.color: Theme.gold
    }

    StakeOnTable {
        x: 40
        y: 790
    }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 124
        maxHeight: 420
    }

    // Cards come from a shoe above the top right and go to the discard pile above the top left.
    Anchor { objectName: "holePos"; x: 1700; y: -400 }
    Anchor { objectName: "trapPos"; x: 230; y: -400 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where the jackpot's and the win's rows of stacks stand, in order: three rows of three right
    // of the spots. The holder spans the felt, so each place reads in the felt's own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1705; y: 610 }
        Anchor { objectName: "slot1"; x: 1785; y: 610 }
        Anchor { objectName: "slot2"; x: 1865; y: 610 }
        Anchor { objectName: "slot3"; x: 1705; y: 705 }
        Anchor { objectName: "slot4"; x: 1785; y: 705 }
        Anchor { objectName: "slot5"; x: 1865; y: 705 }
        Anchor { objectName: "slot6"; x: 1705; y: 800 }
        Anchor { objectName: "slot7"; x: 1785; y: 800 }
        Anchor { objectName: "slot8"; x: 1865; y: 800 }
    }
}

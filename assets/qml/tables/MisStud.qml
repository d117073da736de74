// The felt of the Mississippi Stud table: the player's five places in one row (two own cards,
// then the three community cards), the ante and both bonus spots under the own cards, three
// street spots under each community card (a bet of k antes fills the first k), the pay table, the
// labels of the hand and of the side bets, and the unseen anchors that cards and chips fly
// between. The top bar, the dock and the result banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    // A street's place for one ante: a small ring printed on the felt, never tapped.
    component StreetRing: Rectangle {
        width: 76
        height: 76
        radius: width / 2
        color: "transparent"
        border.width: 3
        border.color: Theme.goldPrint
        opacity: 0.8
    }
    // One street: three rings under its community card, the first on top.
    component Street: Column {
        id: street
        property int index: 0
        property string title: ""
        width: 76
        spacing: 10
        StreetRing { objectName: "street" + street.index + "_0" }
        StreetRing { objectName: "street" + street.index + "_1" }
        StreetRing { objectName: "street" + street.index + "_2" }
        FeltText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: street.title
            dim: true
            font.pixelSize: Theme.textS
        }
    }

    Row {
        id: cards
        x: 600
        y: 190
        spacing: 24
        CardSlot { objectName: "card0" }
        CardSlot { objectName: "card1" }
        CardSlot { objectName: "card2" }
        CardSlot { objectName: "card3" }
        CardSlot { objectName: "card4" }
    }
    FeltText {
        x: cards.x
        y: cards.y - 46
        text: "Your cards"
        dim: true
    }
    FeltText {
        x: cards.x + 2 * (Theme.cardWidth + cards.spacing)
        y: cards.y - 46
        text: "Community cards"
        dim: true
    }
    FeltPrint {
        // Between the hand's name and the win stacks; the table prints it from its server's rules.
        objectName: "feltPrint"
        x: 1480
        y: 490
        width: 400
        titleSize: Theme.textS
        spacing: 4
    }
    Pill {
        objectName: "userHandLabel"
        x: 1480
        y: 420
        textColor: Theme.gold
        minWidth: 300
    }

    Row {
        id: spots
        x: 540
        y: 396
        // Room between the rings for the marker beside the six-card spot.
        spacing: 24
        BetSpot { objectName: "sixCardSpot"; label: "Six-card"; ring: 110 }
        BetSpot { objectName: "threeCardSpot"; label: "Three-card"; ring: 110 }
    }
    BetSpot {
        objectName: "anteSpot"
        label: "Ante"
        ring: 120
        x: 806
        y: 646
    }
    // Under the community card each street turns.
    Street { index: 0; title: "1st"; x: 985; y: 430 }
    Street { index: 1; title: "2nd"; x: 1159; y: 430 }
    Street { index: 2; title: "3rd"; x: 1333; y: 430 }
    // The marker that orbits the spot where the player acts.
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

    // What a side bet did: the hand that paid, or the hand that did not over the notice that
    // nothing paid; the notice that the stake came back; and the win.
    Item {
        objectName: "sideWinBanner"
        x: 60
        y: 700
        width: 440
        height: Theme.pillHeight
        Pill {
            objectName: "sideWinText"
            anchors.centerIn: parent
            textColor: Theme.gold
            minWidth: 360
        }
    }
    Item {
        objectName: "sideLoseBanner"
        x: 60
        y: 700 - Theme.pillHeight - Theme.gapXS
        width: 440
        height: Theme.pillHeight
        Pill {
            objectName: "sideLoseText"
            anchors.centerIn: parent
            textColor: Theme.lose
            minWidth: 360
        }
    }
    Item {
        objectName: "noWinObject"
        x: 60
        y: 700
        width: 440
        height: Theme.pillHeight
        Item {
            anchors.fill: parent
            Pill {
                objectName: "noWinText"
                anchors.centerIn: parent
                textColor: Theme.lose
                minWidth: 360
            }
        }
    }
    Item {
        objectName: "pushObject"
        x: 60
        y: 700
        width: 440
        height: Theme.pillHeight
        Item {
            anchors.fill: parent
            Pill {
                objectName: "pushText"
                anchors.centerIn: parent
                textColor: Theme.cream
                minWidth: 360
            }
        }
    }
    Rectangle {
        objectName: "sideWinPanel"
        x: 80
        y: 696
        width: 400
        height: 64
        radius: 32
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.gold
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapS
            Text {
                text: "YOU WIN"
                color: Theme.goldPrint
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.letterSpacing: Theme.printSpacing
            }
            Text {
                objectName: "sideWinAmount"
                text: "0"
                color: Theme.cream
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textM
                font.weight: Font.DemiBold
            }
        }
    }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 124
        maxHeight: 420
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // The six-card bonus card, beside the five.
    Anchor { objectName: "sixCardPos"; x: 1545; y: 295 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where jackpot and side-bet win stacks stand, and a raise's pays beyond even money, in order:
    // two rows right of the streets. The holder spans the felt, so each place reads in the felt's
    // own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1590; y: 700 }
        Anchor { objectName: "slot1"; x: 1678; y: 700 }
        Anchor { objectName: "slot2"; x: 1766; y: 700 }
        Anchor { objectName: "slot3"; x: 1854; y: 700 }
        Anchor { objectName: "slot4"; x: 1590; y: 810 }
        Anchor { objectName: "slot5"; x: 1678; y: 810 }
        Anchor { objectName: "slot6"; x: 1766; y: 810 }
        Anchor { objectName: "slot7"; x: 1854; y: 810 }
    }
}

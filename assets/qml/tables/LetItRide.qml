// The felt of the Let It Ride table: the player's three places beside the two community cards, the
// five bet spots (six-card and three-card bonuses and the three equal bets), the final hand's and
// the bonuses' pay tables, the labels of the hand and of the side bets, and the unseen anchors that
// cards and chips fly between. The top bar, the dock and the result banners are templates of their
// own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    // The player's three, then the two community cards, turned one at a time.
    Row {
        id: userCards
        x: 600
        y: 232
        spacing: 16
        CardSlot { objectName: "userCard0" }
        CardSlot { objectName: "userCard1" }
        CardSlot { objectName: "userCard2" }
    }
    Row {
        id: communityCards
        anchors.left: userCards.right
        anchors.leftMargin: 60
        y: 232
        spacing: 16
        CardSlot { objectName: "communityCard0" }
        CardSlot { objectName: "communityCard1" }
    }
    FeltText {
        anchors.horizontalCenter: userCards.horizontalCenter
        y: 176
        text: "Your cards"
        dim: true
    }
    FeltText {
        anchors.horizontalCenter: communityCards.horizontalCenter
        y: 176
        text: "Community cards"
        dim: true
    }
    // Where the six-card bonus card lands once the five have slid left.
    Item {
        objectName: "sixCardPos"
        x: communityCards.x + 166 + 166 - 83
        y: 232
        width: Theme.cardWidth
        height: Theme.cardHeight
    }
    Pill {
        objectName: "userHandLabel"
        anchors.horizontalCenter: table.horizontalCenter
        y: 462
        textColor: Theme.gold
        minWidth: 360
    }

    Row {
        id: spots
        x: 520
        y: 572
        // room between the rings for the marker
        spacing: 24
        BetSpot { objectName: "sixCardSpot"; label: "Six-card" }
        BetSpot { objectName: "threeCardSpot"; label: "Three-card" }
        BetSpot { objectName: "bet1Spot"; label: "Bet 1" }
        BetSpot { objectName: "bet2Spot"; label: "Bet 2" }
        BetSpot { objectName: "bet0Spot"; label: "Bet 3" }
    }
    // The marker beside the ring of the spot where the player acts, clear of its pill and label.
    Item {
        objectName: "trail"
        width: 34
        height: 34
        Rectangle { anchors.centerIn: parent; width: 34; height: 34; radius: 17; color: Theme.gold; opacity: 0.25 }
        Rectangle { anchors.centerIn: parent; width: 18; height: 18; radius: 9; color: Theme.goldLight }
    }

    FeltPrint {
        // Right of the cards once the sixth has joined them, over the win stacks; the table prints it
        // from its server's rules.
        objectName: "feltPrint"
        x: 1550
        y: 190
        width: 350
        titleSize: Theme.textS
    }

    StakeOnTable {
        x: 40
        y: 770
    }

    // What a side bet did, under the cards: the hand that paid, or the hand that did not over
    // the notice that nothing paid; the notice that the stake came back; and the win.
    Item {
        objectName: "sideWinBanner"
        x: 809
        y: 510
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
        x: 809
        y: 510 - Theme.pillHeight - Theme.gapXS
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
        x: 809
        y: 510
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
        x: 809
        y: 510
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
        x: 829
        y: 506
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
        maxHeight: 400  // the title and seven whole rows
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where jackpot and bonus win stacks stand, in order: two rows right of the cards' lower edge,
    // above the felt's print. The holder spans the felt, so each place reads in the felt's
    // own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1600; y: 580 }
        Anchor { objectName: "slot1"; x: 1688; y: 580 }
        Anchor { objectName: "slot2"; x: 1776; y: 580 }
        Anchor { objectName: "slot3"; x: 1864; y: 580 }
        Anchor { objectName: "slot4"; x: 1600; y: 690 }
        Anchor { objectName: "slot5"; x: 1688; y: 690 }
        Anchor { objectName: "slot6"; x: 1776; y: 690 }
        Anchor { objectName: "slot7"; x: 1864; y: 690 }
    }
}

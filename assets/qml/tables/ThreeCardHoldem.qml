// The felt of the Three Card Hold'em table: the dealer's two places, the three board places, the
// player's two, the four bet spots (Pair, ante and the two bets of the hand), the Pair pay table,
// the labels of hands and of the Pair bet, and the unseen anchors that cards and chips fly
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

    Row {
        id: dealerCards
        x: 802
        y: 130
        spacing: 16
        CardSlot { objectName: "dealerCard0Pos" }
        CardSlot { objectName: "dealerCard1Pos" }
    }
    Pill {
        objectName: "dealerHandLabel"
        x: 1150
        y: 207
        textColor: Theme.cream
        minWidth: 300
    }

    FeltPrint {
        // The house rules on the open cloth right of the board; the table prints them from its
        // server's rules.
        objectName: "feltPrint"
        x: 1250
        y: 392
        width: 620
        horizontalAlignment: Text.AlignLeft
        titleSize: Theme.textS
        spacing: 2
    }
    Row {
        id: board
        x: 719
        y: 400
        spacing: 16
        CardSlot { objectName: "board0" }
        CardSlot { objectName: "board1" }
        CardSlot { objectName: "board2" }
    }
    Pill {
        // "Dealer's hand less than pair of fours", over the board while a win is paid.
        objectName: "qualifiedText"
        x: 1222
        y: 410
        textColor: Theme.gold
        fontSize: Theme.textM
        minWidth: 640
    }

    CardSlot { objectName: "userCard0Pos"; x: 1350; y: 660 }
    CardSlot { objectName: "userCard1Pos"; x: 1516; y: 660 }
    Pill {
        objectName: "userHandLabel"
        x: 1350
        y: 598
        textColor: Theme.gold
        minWidth: 316
    }

    Row {
        id: spots
        x: 615
        y: 626
        spacing: 14
        BetSpot { objectName: "pairSpot"; label: "Pair" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "flopSpot"; label: "Bet 1" }
        BetSpot { objectName: "riverSpot"; label: "Bet 2" }
    }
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
        y: 770
    }

    // What the Pair bet did: the hand that paid, or the notice that nothing did, and the win.
    Item {
        objectName: "pairWinBanner"
        x: 200
        y: 650
        width: 360
        height: Theme.pillHeight
        Pill {
            objectName: "pairWinText"
            anchors.centerIn: parent
            textColor: Theme.gold
            minWidth: 360
        }
    }
    Item {
        objectName: "noPairObject"
        x: 200
        y: 650
        width: 360
        height: Theme.pillHeight
        Item {
            anchors.fill: parent
            Pill {
                objectName: "noPairText"
                anchors.centerIn: parent
                textColor: Theme.lose
                minWidth: 360
            }
        }
    }
    Rectangle {
        objectName: "pairWinPanel"
        x: 220
        y: 646
        width: 320
        height: 64
        radius: 32
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.gold
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapS
            Text {
                text: "PAIR WINS"
                color: Theme.goldPrint
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.letterSpacing: Theme.printSpacing
            }
            Text {
                objectName: "pairWinAmount"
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
    Anchor { objectName: "holePos"; x: 1700; y: 230 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where jackpot and Pair win stacks stand, in order: two rows right of the board. The holder
    // spans the felt, so each place reads in the felt's own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1410; y: 420 }
        Anchor { objectName: "slot1"; x: 1498; y: 420 }
        Anchor { objectName: "slot2"; x: 1586; y: 420 }
        Anchor { objectName: "slot3"; x: 1674; y: 420 }
        Anchor { objectName: "slot4"; x: 1762; y: 420 }
        Anchor { objectName: "slot5"; x: 1850; y: 420 }
        Anchor { objectName: "slot6"; x: 1410; y: 530 }
        Anchor { objectName: "slot7"; x: 1498; y: 530 }
        Anchor { objectName: "slot8"; x: 1586; y: 530 }
        Anchor { objectName: "slot9"; x: 1674; y: 530 }
        Anchor { objectName: "slot10"; x: 1762; y: 530 }
        Anchor { objectName: "slot11"; x: 1850; y: 530 }
    }
}

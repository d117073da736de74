// The felt of the Caribbean Stud table: the dealer's five places over the player's five, the five
// bet spots (six-card bonus, power play, ante and the two stacks of the raise), the raise and
// six-card pay tables, the labels of hands and of the side bets, and the unseen anchors that cards
// and chips fly between. The top bar, the dock and the result banners are templates of their own.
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
        x: 560
        y: 128
        spacing: 16
        CardSlot { objectName: "dealerCard0" }
        CardSlot { objectName: "dealerCard1" }
        CardSlot { objectName: "dealerCard2" }
        CardSlot { objectName: "dealerCard3" }
        CardSlot { objectName: "dealerCard4" }
    }
    FeltPrint {
        // The house rules beside the dealer's cards, under the speed marks; the table prints them
        // from its server's rules.
        objectName: "feltPrint"
        anchors.left: dealerCards.right
        anchors.leftMargin: Theme.gapL
        y: 178
        width: table.width - x - 40
        horizontalAlignment: Text.AlignLeft
        titleSize: Theme.textS
        spacing: 2
    }
    Pill {
        objectName: "dealerHandLabel"
        x: 1406
        y: 342
        textColor: Theme.cream
        minWidth: 300
    }

    Row {
        id: userCards
        x: 560
        y: 370
        spacing: 16
        CardSlot { objectName: "userCard0" }
        CardSlot { objectName: "userCard1" }
        CardSlot { objectName: "userCard2" }
        CardSlot { objectName: "userCard3" }
        CardSlot { objectName: "userCard4" }
    }
    Pill {
        objectName: "userHandLabel"
        x: 1406
        y: 458
        textColor: Theme.gold
        minWidth: 300
    }
    Pill {
        // "Dealer not qualified", between the hands' names while the ante is paid.
        objectName: "qualifiedText"
        x: 1406
        y: 400
        textColor: Theme.gold
        minWidth: 360
    }

    Row {
        id: spots
        x: 560
        y: 604
        spacing: 10
        BetSpot { objectName: "sixCardSpot"; label: "Six-card" }
        BetSpot { objectName: "powerPlaySpot"; label: "Power play" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "raise0Spot"; label: "Raise" }
        BetSpot { objectName: "raise1Spot"; label: "Raise" }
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

    // What a side bet did: the hand that paid, or the hand that did not over the notice that
    // nothing paid; the notice that the stake came back; and the win.
    Item {
        objectName: "sideWinBanner"
        x: 60
        y: 640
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
        y: 640 - Theme.pillHeight - Theme.gapXS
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
        y: 640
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
        y: 640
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
        y: 636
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
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where jackpot and side-bet win stacks stand, and a raise's pays beyond even money, in order:
    // two rows right of the spots. The holder spans the felt, so each place reads in the felt's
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

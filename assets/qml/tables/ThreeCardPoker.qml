// The felt of the Three Card Poker table: the dealer's three places over the player's three, the
// four bet spots (six-card bonus, pair plus, ante and play), the ante bonus, six-card and pair plus
// pay tables, the labels of hands and of the side bets, and the unseen anchors that cards and
// chips fly between. The top bar, the dock and the result banners are templates of their own.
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
        x: 700
        y: 128
        spacing: 16
        CardSlot { objectName: "dealerCard0" }
        CardSlot { objectName: "dealerCard1" }
        CardSlot { objectName: "dealerCard2" }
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
        x: 1240
        y: 330
        textColor: Theme.cream
        minWidth: 300
    }

    Row {
        id: userCards
        x: 700
        y: 370
        spacing: 16
        CardSlot { objectName: "userCard0" }
        CardSlot { objectName: "userCard1" }
        CardSlot { objectName: "userCard2" }
    }
    Pill {
        objectName: "userHandLabel"
        x: 1240
        y: 446
        textColor: Theme.gold
        minWidth: 300
    }
    Pill {
        // "Dealer not qualified", between the hands' names while the ante is paid.
        objectName: "qualifiedText"
        x: 1240
        y: 388
        textColor: Theme.gold
        minWidth: 360
    }

    Row {
        id: spots
        x: 620
        y: 604
        spacing: 10
        BetSpot { objectName: "sixCardSpot"; label: "Six-card" }
        BetSpot { objectName: "pairPlusSpot"; label: "Pair plus" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "playSpot"; label: "Play" }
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

    // Right of the spots, under the win stacks: what lies on the felt.
    Row {
        x: 1380
        y: 842
        spacing: Theme.gapS
        FeltText { anchors.verticalCenter: parent.verticalCenter; text: "On the table"; dim: true; font.pixelSize: Theme.textS }
        Pill { objectName: "stakeLabel"; money: true; text: "0"; minWidth: 200 }
    }

    // What a side bet did, right of the spots between the player's hand name and the win stacks:
    // the hand that paid, or the notice that nothing paid (a named loss takes the same place);
    // and the win, whose amount first flies up from the win stacks to the panel.
    Item {
        objectName: "sideWinBanner"
        x: 1380
        y: 524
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
        x: 1380
        y: 524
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
        x: 1380
        y: 524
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
    Rectangle {
        objectName: "sideWinPanel"
        x: 1400
        y: 520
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
    Text {
        objectName: "flyingWin"
        width: 400
        height: 64
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.goldLight
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textM
        font.weight: Font.DemiBold
        visible: false
    }
    Anchor { objectName: "flyFrom"; x: 1600; y: 640 }
    Anchor { objectName: "flyTo"; x: 1600; y: 470 }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 124
        maxHeight: 600  // the ante bonus, the six-card title and six whole rows
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where jackpot, side-bet and ante bonus win stacks stand, in order:
    // two rows right of the spots. The holder spans the felt, so each place reads in the felt's
    // own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1590; y: 712 }
        Anchor { objectName: "slot1"; x: 1678; y: 712 }
        Anchor { objectName: "slot2"; x: 1766; y: 712 }
        Anchor { objectName: "slot3"; x: 1854; y: 712 }
        Anchor { objectName: "slot4"; x: 1590; y: 818 }
        Anchor { objectName: "slot5"; x: 1678; y: 818 }
        Anchor { objectName: "slot6"; x: 1766; y: 818 }
        Anchor { objectName: "slot7"; x: 1854; y: 818 }
    }
}

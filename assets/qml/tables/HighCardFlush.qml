// The felt of the High Card Flush table: the dealer's seven places over the player's seven,
// fanned so each card shows its index; the six bet spots (straight flush, flush, ante and the three
// raises), the pay table of both side bets, the labels of hands and of the side bets, and the unseen
// anchors that cards and chips fly between. The top bar, the dock and the result banners are
// templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    // A card's place in a fanned row: unseen, one outline is printed under the whole row.
    component CardPlace: Item { width: Theme.cardWidth; height: Theme.cardHeight }
    component RowOutline: Rectangle {
        radius: Theme.cardRadius
        color: Theme.shade
        border.width: 2
        border.color: Theme.slotLine
    }

    RowOutline { x: dealerCards.x; y: dealerCards.y; width: dealerCards.width; height: dealerCards.height }
    RowOutline { x: userCards.x; y: userCards.y; width: userCards.width; height: userCards.height }

    Row {
        id: dealerCards
        x: 560
        y: 124
        spacing: -40
        CardPlace { objectName: "dealerCard0" }
        CardPlace { objectName: "dealerCard1" }
        CardPlace { objectName: "dealerCard2" }
        CardPlace { objectName: "dealerCard3" }
        CardPlace { objectName: "dealerCard4" }
        CardPlace { objectName: "dealerCard5" }
        CardPlace { objectName: "dealerCard6" }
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
        x: 1402
        y: 326
        textColor: Theme.cream
        minWidth: 300
    }

    Row {
        id: userCards
        x: 560
        y: 364
        spacing: -40
        CardPlace { objectName: "userCard0" }
        CardPlace { objectName: "userCard1" }
        CardPlace { objectName: "userCard2" }
        CardPlace { objectName: "userCard3" }
        CardPlace { objectName: "userCard4" }
        CardPlace { objectName: "userCard5" }
        CardPlace { objectName: "userCard6" }
    }
    Pill {
        objectName: "userHandLabel"
        x: 1402
        y: 462
        textColor: Theme.gold
        minWidth: 300
    }
    Pill {
        // "Dealer not qualified", between the hands' names while the ante is paid.
        objectName: "qualifiedText"
        x: 1402
        y: 394
        textColor: Theme.gold
        minWidth: 360
    }

    Row {
        id: spots
        x: 500
        y: 600
        spacing: 10
        BetSpot { objectName: "straightFlushSpot"; label: "Straight\nflush" }
        BetSpot { objectName: "flushSpot"; label: "Flush" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "raise0Spot"; label: "Raise" }
        BetSpot { objectName: "raise1Spot"; label: "2x" }
        BetSpot { objectName: "raise2Spot"; label: "3x" }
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
        x: 1600
        y: 596
    }

    // What a side bet did, under the hands' names at the right, over the stake label: the hand that
    // paid, or the notice that nothing paid; and the win, whose amount first flies up from the
    // spots to the panel.
    Item {
        objectName: "sideWinBanner"
        x: 1402
        y: 530
        width: 390
        height: Theme.pillHeight
        Pill {
            objectName: "sideWinText"
            anchors.centerIn: parent
            textColor: Theme.gold
            minWidth: 340
        }
    }
    Item {
        objectName: "sideLoseBanner"
        x: 1402
        y: 530
        width: 390
        height: Theme.pillHeight
        Pill {
            objectName: "sideLoseText"
            anchors.centerIn: parent
            textColor: Theme.lose
            minWidth: 340
        }
    }
    Item {
        objectName: "noWinObject"
        x: 1402
        y: 530
        width: 390
        height: Theme.pillHeight
        Item {
            anchors.fill: parent
            Pill {
                objectName: "noWinText"
                anchors.centerIn: parent
                textColor: Theme.lose
                minWidth: 340
            }
        }
    }
    Rectangle {
        objectName: "sideWinPanel"
        x: 1402
        y: 526
        width: 390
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
    Anchor { objectName: "flyFrom"; x: 580; y: 760 }
    Anchor { objectName: "flyTo"; x: 1684; y: 558 }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 114
        maxHeight: 720
    }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where side-bet win stacks stand, in order: two rows right of the spots, under the stake
    // label. The holder spans the felt, so each place reads in the felt's own space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 1616; y: 832 }
        Anchor { objectName: "slot1"; x: 1704; y: 832 }
        Anchor { objectName: "slot2"; x: 1792; y: 832 }
        Anchor { objectName: "slot3"; x: 1880; y: 832 }
        Anchor { objectName: "slot4"; x: 1616; y: 902 }
        Anchor { objectName: "slot5"; x: 1704; y: 902 }
        Anchor { objectName: "slot6"; x: 1792; y: 902 }
        Anchor { objectName: "slot7"; x: 1880; y: 902 }
    }
}

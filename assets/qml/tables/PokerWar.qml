// The felt of the Poker War table: the dealer's two places over the player's one, the four bet
// spots (perfect match, ante, trade and raise), the perfect match's pay table, the label of the
// comparison and the side bet's signs, and the unseen anchors that cards and chips fly between.
// The top bar, the dock and the result banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    FeltText {
        anchors.right: dealerCards.left
        anchors.rightMargin: Theme.gapL
        y: dealerCards.y + 80
        text: "Dealer"
        dim: true
    }
    Row {
        id: dealerCards
        x: 900
        y: 124
        spacing: 20
        CardSlot { objectName: "dealerCard0" }
        CardSlot { objectName: "dealerCard1" }
    }

    FeltText {
        anchors.right: userCard.left
        anchors.rightMargin: Theme.gapL
        y: userCard.y + 80
        text: "You"
        dim: true
    }
    CardSlot {
        id: userCard
        objectName: "userCard0"
        x: 985
        y: 360
    }
    Pill {
        // Which side is higher, beside the player's card.
        objectName: "resultLabel"
        x: 1180
        y: 437
        textColor: Theme.gold
        minWidth: 360
    }

    Row {
        id: spots
        x: 680
        y: 580
        spacing: 24
        BetSpot { objectName: "perfectMatchSpot"; label: "Perfect\nmatch" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "tradeSpot"; label: "Trade" }
        BetSpot { objectName: "raiseSpot"; label: "Raise" }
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
        // Under the pay table, clear of the result banner at the right.
        x: 150
        y: 596
    }

    // What a side bet did, under the hands' names at the right, over the stake label: the hand that
    // paid, or the notice that nothing paid; and the win, whose amount first flies up from the
    // spots to the panel.
    Item {
        objectName: "sideWinBanner"
        x: 1280
        y: 310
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
        x: 1280
        y: 310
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
        x: 1280
        y: 310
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
        x: 1280
        y: 306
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
    // Low at the left, under the stake and left of the spots, where nothing lands or opens; the
    // table writes it from its server's rules.
    FeltPrint { objectName: "feltPrint"; x: 30; y: 730; width: 620 }
    Anchor { objectName: "flyFrom"; x: 740; y: 640 }
    Anchor { objectName: "flyTo"; x: 1562; y: 338 }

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

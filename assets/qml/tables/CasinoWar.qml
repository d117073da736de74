// The felt of the Casino War table: the dealer's card over the player's, each with the place of
// its war card beside it; the tie, ante and war spots; the one-line result label, the tie bet's
// signs and win panel, and the unseen anchors that cards and chips fly between. The top bar, the
// dock and the result banners are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }
    // A card's place: its outline printed on the felt.
    component CardPlace: Rectangle {
        width: Theme.cardWidth
        height: Theme.cardHeight
        radius: Theme.cardRadius
        color: Theme.shade
        border.width: 2
        border.color: Theme.slotLine
    }

    Row {
        x: 770
        y: 124
        spacing: 40
        CardPlace { objectName: "dealerCard0" }
        CardPlace { objectName: "dealerCard1"; opacity: 0.6 }
    }
    FeltText { objectName: "dealerTitle"; x: 1150; y: 136; text: "Dealer"; dim: true }
    // Beside the dealer's name, set as it is; the table writes it from its server's rules.
    FeltPrint { objectName: "feltPrint"; x: 1150; y: 184; width: 700; horizontalAlignment: Text.AlignLeft; spacing: 2 }

    Row {
        x: 770
        y: 364
        spacing: 40
        CardPlace { objectName: "userCard0" }
        CardPlace { objectName: "userCard1"; opacity: 0.6 }
    }
    FeltText { x: 1150; y: 374; text: "Player"; dim: true }
    Pill {
        // "Both card equal", "User card higher", "Dealer card higher".
        objectName: "handLabel"
        x: 1150
        y: 474
        textColor: Theme.gold
        minWidth: 320
    }

    Row {
        id: spots
        x: 690
        y: 600
        spacing: 20
        BetSpot { objectName: "tieSpot"; label: "Tie" }
        BetSpot { objectName: "anteSpot"; label: "Ante" }
        BetSpot { objectName: "warSpot"; label: "War" }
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
    // Where the surrendered half stops on its way to the dealer.
    Anchor { objectName: "surrenderSplit"; x: 1260; y: 420 }

    StakeOnTable {
        // Under the pay table, clear of the result banner at the right.
        x: 150
        y: 596
    }

    PayoutPanel {
        objectName: "payTable"
        x: 40
        y: 124
        maxHeight: 330
    }

    // What the tie bet did, right of the hands: the win, whose amount flies up from the
    // spots to the panel, or the notice that there was no tie.
    Item {
        objectName: "sideWinBanner"
        x: 1490
        y: 334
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
        x: 1490
        y: 334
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
        x: 1490
        y: 334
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
        x: 1490
        y: 330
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
    Anchor { objectName: "flyFrom"; x: 760; y: 700 }
    Anchor { objectName: "flyTo"; x: 1685; y: 362 }

    // Cards come from the shoe at the top right and go to the discard pile at the top left.
    Anchor { objectName: "holePos"; x: 1700; y: 200 }
    Anchor { objectName: "trapPos"; x: 230; y: -200 }
    // Chips come from the player's side and go to the dealer's.
    Anchor { objectName: "playerChips"; x: 960; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 60 }
    // Where a tie win's ten stacks stand, one tie bet each: two rows low at the left, under the
    // pay table, clear of the spots' rings and names, and low enough that the stacks sweep to
    // the player beneath them. The holder spans the felt, so each place reads in the felt's own
    // space.
    Item {
        objectName: "winSlots"
        width: table.width
        height: table.height
        Anchor { objectName: "slot0"; x: 100; y: 795 }
        Anchor { objectName: "slot1"; x: 170; y: 795 }
        Anchor { objectName: "slot2"; x: 240; y: 795 }
        Anchor { objectName: "slot3"; x: 310; y: 795 }
        Anchor { objectName: "slot4"; x: 380; y: 795 }
        Anchor { objectName: "slot5"; x: 100; y: 865 }
        Anchor { objectName: "slot6"; x: 170; y: 865 }
        Anchor { objectName: "slot7"; x: 240; y: 865 }
        Anchor { objectName: "slot8"; x: 310; y: 865 }
        Anchor { objectName: "slot9"; x: 380; y: 865 }
        // The kit lays one stack fewer than its places: this one closes the row.
        Anchor { objectName: "slot10"; x: 380; y: 865 }
    }
}

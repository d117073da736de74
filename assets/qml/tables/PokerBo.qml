// The felt of the PokerBo table: five card places under the bar, the hand's name beneath them,
// the straight-up pay table at the right under the speed marks, the board of nine spots printed
// with their pays (four suit spots over five hand spots), what lies on the table and the round's
// win at the left, and the unseen anchors that cards and chips fly between. A spot's `amount` is
// its stake (left of its chips), `win` what it won with its pay (over its printed pays), `winScale`
// that label's size by the pay, and `look` how it stands (the board table's looks). The top bar
// and the dock are templates of their own.
import QtQuick
import Baize
import kit

Item {
    id: table
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // An unseen place that cards or chips go to; its centre is the point.
    component Anchor: Item { width: 0; height: 0 }

    // One field of the cloth: its name, its pays, the stake in a pill, the chips in the middle.
    component Spot: Item {
        id: spot
        signal tapped()
        property string label: ""
        property string pays: ""
        property color labelColor: Theme.goldPrint
        property string amount: ""
        property string win: ""
        property real winScale: 1
        property string look: ""
        readonly property bool lit: look === "won" || look === "unplayed"

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            color: spot.look === "won" ? Qt.rgba(0.91, 0.765, 0.416, 0.22) : Theme.shade
            opacity: spot.look === "lost" ? 0.55 : 1
            border.width: spot.lit || spot.look === "delete" ? 5 : 3
            border.color: spot.look === "delete" ? Theme.lose : (spot.lit ? Theme.gold : Theme.printLine)
            Behavior on color { ColorAnimation { duration: Theme.highlightFade } }
            Rectangle {
                // Pressed: the field fills faintly.
                anchors.fill: parent
                radius: parent.radius
                color: Qt.rgba(0.91, 0.765, 0.416, 0.14)
                visible: area.pressed
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            text: spot.label
            color: spot.labelColor
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: 1.5
        }
        Text {
            // The win, with its pay, stands where the pays are printed.
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            visible: spot.win === ""
            text: spot.pays
            color: Theme.goldPrintDim
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textDense
            font.weight: Font.Medium
        }
        Pill {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: spot.amount !== ""
            text: spot.amount
            money: true
            minWidth: 90
        }
        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            visible: spot.win !== ""
            text: spot.win
            money: true
            textColor: Theme.gold
            minWidth: 90
            // The richer the pay, the larger the win.
            scale: spot.winScale
            transformOrigin: Item.Bottom
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: spot.tapped()
        }
    }

    Row {
        x: 553
        y: 128
        spacing: 16
        CardSlot { objectName: "card0" }
        CardSlot { objectName: "card1" }
        CardSlot { objectName: "card2" }
        CardSlot { objectName: "card3" }
        CardSlot { objectName: "card4" }
    }
    Pill {
        objectName: "handLabel"
        x: 810
        y: 352
        textColor: Theme.gold
        minWidth: 300
    }

    PayTable {
        objectName: "payTable"
        x: 1548
        y: 196
        width: 352
        title: "Straight up pays"
        rowHeight: 32
        fontSize: Theme.textDense
    }

    StakeOnTable {
        x: 40
        y: 140
        spacing: Theme.gapS
        pillWidth: 240
    }
    Rectangle {
        objectName: "winPanel"
        x: 40
        y: 290
        width: 440
        height: 64
        radius: 32
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.gold
        visible: false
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
                objectName: "winAmount"
                text: "0"
                color: Theme.cream
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textM
                font.weight: Font.DemiBold
            }
        }
    }

    // The suits, paid by how many of the five show them.
    Row {
        x: 180
        y: 420
        spacing: 24
        Spot { objectName: "spades"; width: 320; height: 216; label: "♠ Spades"; labelColor: Theme.cream }
        Spot { objectName: "clubs"; width: 320; height: 216; label: "♣ Clubs"; labelColor: Theme.cream }
        Spot { objectName: "diamonds"; width: 320; height: 216; label: "♦ Diamonds"; labelColor: "#F08A7A" }
        Spot { objectName: "hearts"; width: 320; height: 216; label: "♥ Hearts"; labelColor: "#F08A7A" }
    }
    // The hand the five make: one of these wins every deal.
    Row {
        x: 178
        y: 652
        spacing: 16
        Spot { objectName: "highCard"; width: 300; height: 226; label: "High card" }
        Spot { objectName: "pair"; width: 300; height: 226; label: "One pair" }
        Spot { objectName: "twoPair"; width: 300; height: 226; label: "Two pair" }
        Spot { objectName: "threeOfKind"; width: 300; height: 226; label: "Three of a kind" }
        Spot { objectName: "straightUp"; width: 300; height: 226; label: "Straight up" }
    }

    Anchor { objectName: "holePos"; x: 1500; y: -200 }
    Anchor { objectName: "trapPos"; x: 420; y: -200 }
    Anchor { objectName: "playerChips"; x: 200; y: 1000 }
    Anchor { objectName: "dealerChips"; x: 960; y: 110 }
}

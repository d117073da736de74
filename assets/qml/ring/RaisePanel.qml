// The amount of a bet or raise: the amount large in the middle, the smallest and largest at the
// ends of the slider, minus and plus, (where the game has them) shares of the pot, and a cancel.
import QtQuick
import Baize
import kit

Item {
    id: panel
    property string low: ""
    property string high: ""
    // The row of pot shares, where the game has one. It keeps its height while a share is hidden,
    // so the panel's size is known before it first draws and never jumps under the finger.
    property bool pots: false

    width: 860
    height: (pots ? Theme.tap : 0) + 64 + Theme.tap + 2 * Theme.gapXS

    component PotButton: Item {
        id: pot
        signal tapped()
        property string text: ""
        property string detail: ""
        width: 170
        height: Theme.tap
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusM
            color: area.pressed ? Theme.slateDeep : Theme.slate
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Column {
            anchors.centerIn: parent
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: pot.text
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: pot.detail
                color: Theme.goldPrint
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textS
            }
        }
        MouseArea { id: area; anchors.fill: parent; onClicked: pot.tapped() }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        // Opaque like every popup: the felt's print must not show through the amount.
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
    }

    // Back to the turn's buttons: on the panel's own near corner, away from the confirm button
    // under the thumb and from the seats over the panel, so a quick second tap never lands on it.
    IconButton {
        objectName: "cancel"
        icon: "x"
        glyph: "\u00d7"
        iconSize: 40
        x: Theme.gapXS
        y: Theme.gapXS
        Rectangle {
            z: -1
            anchors.centerIn: parent
            width: 80
            height: width
            radius: width / 2
            color: Theme.slate
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
    }

    // The cancel takes a column of its own at the near end.
    Column {
        id: column
        x: Theme.tap + Theme.gapS
        y: Theme.gapXS
        width: panel.width - x - Theme.gapM
        spacing: 0

        Item {
            width: parent.width
            height: Theme.tap
            visible: panel.pots
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapXS
                PotButton { objectName: "quarter"; text: "1/4 POT" }
                PotButton { objectName: "half"; text: "1/2 POT" }
                PotButton { objectName: "threeQuarters"; text: "3/4 POT" }
                PotButton { objectName: "fullPot"; text: "POT" }
            }
        }
        Item {
            width: parent.width
            height: 64
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "MIN " + panel.low
                color: Theme.creamDim
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textS
            }
            Pill {
                objectName: "amount"
                anchors.centerIn: parent
                money: true
                minWidth: 240
                fontSize: Theme.textL
                textColor: Theme.gold
            }
            Text {
                textFormat: Text.PlainText
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "MAX " + panel.high
                color: Theme.creamDim
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textS
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapS
            IconButton { id: minus; objectName: "minus"; icon: "minus"; glyph: "−" }
            SliderBar {
                objectName: "slider"
                // The slider takes the room the minus and plus leave.
                width: column.width - (minus.visible ? 2 * (Theme.tap + Theme.gapS) : 0)
                stepSize: 1
            }
            IconButton { objectName: "plus"; icon: "plus"; glyph: "+" }
        }
    }
}

// The bar along the bottom: the bankroll at the left, the chip tray beside it and the
// action buttons under the right thumb. Its dark reaches past the canvas to the window's edges.
// Named parts: tray (chips go in it) and actions (buttons go in it).
import QtQuick
import Baize

Item {
    id: dock
    property string bankroll: ""
    property string bankrollLabel: "BANKROLL"
    property alias tray: trayRow.data
    property alias actions: actionRow.data

    width: Theme.canvasWidth
    height: Theme.dockHeight

    Rectangle {
        x: -Theme.bleed
        width: dock.width + 2 * Theme.bleed
        height: dock.height + Theme.bleed
        color: Theme.barFill
    }
    Rectangle {
        // The gold line the dock hangs from.
        x: -Theme.bleed
        width: dock.width + 2 * Theme.bleed
        height: 2.5
        color: Theme.dockLine
    }

    Column {
        id: bank
        x: Theme.edge + 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2
        spacing: -2
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            text: dock.bankrollLabel
            color: Theme.gold
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.capsSpacing * 0.6
        }
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            text: dock.bankroll
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textMoney
            font.weight: Font.Bold
        }
    }

    Item {
        // The bankroll as a tap target: a table opens bankroll management or the refill from it.
        objectName: "bankrollTap"
        signal tapped()
        width: bank.x + Math.max(bank.width, 252)
        height: dock.height
        MouseArea {
            anchors.fill: parent
            onClicked: parent.tapped()
        }
    }

    Row {
        id: trayRow
        objectName: "tray"
        // Just right of the bankroll, whatever buttons the dock shows: a tray that followed the
        // buttons would slide under the finger between two taps. The room to its right holds
        // three buttons.
        x: Math.max(bank.x + bank.width, 300) + Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
    }

    Row {
        id: actionRow
        objectName: "actions"
        anchors.right: parent.right
        anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        spacing: 30
    }
}

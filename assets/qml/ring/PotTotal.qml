// The pot's total on the felt: "POT" in felt print over the amount.
import QtQuick
import Baize

Item {
    id: total
    property string amount: ""
    width: Math.max(240, figure.implicitWidth + 2 * Theme.gapL)
    height: Theme.pillHeight  // one height with the bubbles and names round it

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.pillFill
        border.width: 2
        border.color: Theme.hairline
    }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gapS
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: "POT"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: Theme.printSpacing
        }
        Text {
            id: figure
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: total.amount
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textL
            font.weight: Font.Bold
        }
    }
}

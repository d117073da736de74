// A won pot on its way to the winner: the pot's name and the amount under its chips.
import QtQuick
import Baize

Item {
    id: item
    property string title: ""
    property string amount: ""
    width: 10
    height: 10

    Rectangle {
        // Under the chips, clear of their foot.
        objectName: "potWinLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        width: col.implicitWidth + 2 * Theme.gapM
        height: col.implicitHeight + Theme.gapS
        radius: Theme.radiusM
        color: Theme.gold
        Column {
            id: col
            anchors.centerIn: parent
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                visible: text !== ""
                text: item.title
                color: Theme.ink
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.letterSpacing: Theme.capsSpacing * 0.5
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: item.amount
                color: Theme.ink
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textM
                font.weight: Font.Bold
            }
        }
    }
}

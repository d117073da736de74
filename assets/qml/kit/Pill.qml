// A dark rounded label on the felt: a bet's amount, a hand's name, a short note.
import QtQuick
import Baize

Rectangle {
    id: pill
    property string text: ""
    property color textColor: Theme.cream
    property int fontSize: Theme.textS
    // Money uses the money face and a heavier weight.
    property bool money: false
    property int minWidth: 120

    implicitWidth: Math.max(minWidth, label.implicitWidth + 2 * Theme.gapM + 6)
    implicitHeight: Theme.pillHeight
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.pillFill

    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        id: label
        anchors.centerIn: parent
        text: pill.text
        color: pill.textColor
        font.family: pill.money ? Theme.moneyFamily : Theme.uiFamily
        font.pixelSize: pill.fontSize
        font.weight: pill.money ? Font.DemiBold : Font.Medium
    }
}

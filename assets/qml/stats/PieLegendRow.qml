// One line of a pie's legend: the slice's colour, its name and its counting value.
import QtQuick
import Baize

Item {
    id: legend
    property color color: Theme.gold
    property string name: ""
    property string value: ""

    width: 760
    height: 58

    Rectangle {
        width: 30
        height: 30
        radius: 8
        anchors.verticalCenter: parent.verticalCenter
        color: legend.color
    }
    Text {
        textFormat: Text.PlainText
        x: 50
        width: 520
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: legend.name
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }
    Text {
        // One fixed place, whatever the fill before.
        textFormat: Text.PlainText
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: legend.value
        color: Theme.gold
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textS
        font.weight: Font.DemiBold
    }
}

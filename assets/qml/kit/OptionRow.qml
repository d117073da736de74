// One choice of a list where a single row is chosen: a radio mark, the name, a figure on the right.
import QtQuick
import Baize

Item {
    id: row
    signal tapped()

    property bool on: false
    property string text: ""
    property string detail: ""
    readonly property bool pressed: area.pressed

    width: 680
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusM
        color: row.on ? Qt.rgba(0.91, 0.765, 0.416, 0.14) : (area.pressed ? Qt.rgba(1, 1, 1, 0.05) : "transparent")
        border.width: row.on ? 2 : 0
        border.color: Theme.hairline
    }
    Rectangle {
        id: mark
        x: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: "transparent"
        border.width: 3
        border.color: row.on ? Theme.gold : Theme.creamDim
        Rectangle {
            anchors.centerIn: parent
            width: 20
            height: 20
            radius: 10
            color: Theme.gold
            visible: row.on
        }
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        anchors.left: mark.right
        anchors.leftMargin: Theme.gapM
        anchors.right: figure.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        elide: Text.ElideRight
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textM
        font.weight: Font.Medium
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        id: figure
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        text: row.detail
        color: Theme.gold
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textM
        font.weight: Font.DemiBold
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.tapped()
    }
}

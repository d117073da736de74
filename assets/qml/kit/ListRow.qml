// One row of a list: a caption and a detail at the right, the whole width a tap target.
import QtQuick
import Baize

Item {
    id: row
    signal tapped()

    property string text: ""
    property string detail: ""
    property color detailColor: Theme.gold
    property bool divider: true

    width: parent ? parent.width : 600
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: Qt.rgba(0.957, 0.937, 0.886, 0.08)
        visible: area.pressed
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        anchors.left: parent.left
        anchors.leftMargin: 17
        anchors.right: detailText.left
        anchors.rightMargin: Theme.gapS
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        elide: Text.ElideRight
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textRow
    }
    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        id: detailText
        anchors.right: parent.right
        anchors.rightMargin: 17
        anchors.verticalCenter: parent.verticalCenter
        text: row.detail
        color: row.detailColor
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textRow
        font.weight: Font.DemiBold
    }
    Rectangle {
        visible: row.divider
        anchors.bottom: parent.bottom
        x: 17
        width: parent.width - 34
        height: 1
        color: Qt.rgba(0.957, 0.937, 0.886, 0.1)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.tapped()
    }
}

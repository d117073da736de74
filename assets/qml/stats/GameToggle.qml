// One game in the statistics panel's strip: a toggle, gold while it is the game shown, with a
// "new" marker for the newest game.
import QtQuick
import Baize

Item {
    id: toggle
    signal toggled(bool on)
    property bool on: false
    property string text: ""
    property bool fresh: false

    width: Math.max(220, caption.implicitWidth + 2 * Theme.gapM)
    height: Theme.tap

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: Theme.radiusM
        color: toggle.on ? Theme.gold : Theme.pillFill
        border.width: 2
        border.color: toggle.on ? Theme.goldLight : Theme.hairline
        Behavior on color { ColorAnimation { duration: Theme.highlightFade } }
    }
    Text {
        id: caption
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: toggle.text
        color: toggle.on ? Theme.ink : Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
        font.weight: toggle.on ? Font.DemiBold : Font.Normal
    }
    Rectangle {
        objectName: "newMarker"
        visible: toggle.fresh
        anchors.right: parent.right
        anchors.top: parent.top
        width: 88
        height: 40
        radius: 20
        color: Theme.lose
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "NEW"
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: toggle.toggled(!toggle.on)
    }
}

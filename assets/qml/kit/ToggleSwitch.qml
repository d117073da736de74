// An on/off switch with an optional caption to its left; the whole row is the tap target.
import QtQuick
import Baize

Item {
    id: toggle
    signal toggled(bool on)

    property bool on: false
    property string text: ""

    implicitWidth: (text === "" ? 0 : caption.implicitWidth + Theme.gapL) + track.width + 6
    implicitHeight: Theme.tap
    width: Math.max(Theme.tap, implicitWidth)
    height: implicitHeight

    Item {
        anchors.fill: parent
        opacity: toggle.enabled ? 1 : Theme.disabledOpacity

        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            id: caption
            anchors.left: parent.left
            anchors.right: track.left
            anchors.rightMargin: Theme.gapL
            anchors.verticalCenter: parent.verticalCenter
            visible: toggle.text !== ""
            text: toggle.text
            elide: Text.ElideRight
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Medium
        }
        Rectangle {
            id: track
            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 58
            radius: height / 2
            color: toggle.on ? Theme.gold : Theme.slateDeep
            border.width: 2
            border.color: toggle.on ? Theme.goldLight : Qt.rgba(1, 1, 1, 0.12)
            Behavior on color { ColorAnimation { duration: Theme.toggleSlide } }

            Rectangle {
                id: knob
                width: 46
                height: 46
                radius: 23
                anchors.verticalCenter: parent.verticalCenter
                x: toggle.on ? parent.width - width - 6 : 6
                color: toggle.on ? Theme.cream : "#C9CFCB"
                scale: area.pressed ? 0.9 : 1
                Behavior on x { NumberAnimation { duration: Theme.toggleSlide; easing.type: Easing.OutCubic } }
                Behavior on scale { NumberAnimation { duration: Theme.pressIn } }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            toggle.on = !toggle.on
            toggle.toggled(toggle.on)
        }
    }
}

// A horizontal slider: press anywhere on the bar and drag the knob. Reports every change.
import QtQuick
import Baize

Item {
    id: slider
    signal moved(real value)

    property real value: 0
    property real from: 0
    property real to: 1
    // 0 slides freely; otherwise the value snaps to whole steps from `from`.
    property real stepSize: 0

    readonly property real fraction: to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))
    readonly property bool pressed: area.pressed

    width: 600
    height: Theme.tap

    function placeAt(px) {
        const f = Math.max(0, Math.min(1, (px - knob.width / 2) / (width - knob.width)))
        let v = from + f * (to - from)
        if (stepSize > 0)
            v = from + Math.round((v - from) / stepSize) * stepSize
        if (v !== value) {
            value = v
            moved(v)
        }
    }

    Item {
        anchors.fill: parent
        opacity: slider.enabled ? 1 : Theme.disabledOpacity

        Rectangle {
            id: track
            x: knob.width / 2
            width: parent.width - knob.width
            anchors.verticalCenter: parent.verticalCenter
            height: 14
            radius: 7
            color: Theme.slateDeep
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
        Rectangle {
            anchors.left: track.left
            anchors.verticalCenter: track.verticalCenter
            width: slider.fraction * track.width
            height: track.height
            radius: track.radius
            color: Theme.gold
        }
        Rectangle {
            id: knob
            width: 64
            height: 64
            radius: 32
            anchors.verticalCenter: parent.verticalCenter
            x: slider.fraction * (slider.width - width)
            border.width: 2
            border.color: Theme.goldDeep
            scale: area.pressed ? 1.08 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressIn } }
            gradient: Gradient {
                GradientStop { position: 0; color: "#FFF8E6" }
                GradientStop { position: 1; color: Theme.goldLight }
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        // A slider inside a scrolling list keeps its drag.
        preventStealing: true
        onPressed: mouse => slider.placeAt(mouse.x)
        onPositionChanged: mouse => slider.placeAt(mouse.x)
    }
}

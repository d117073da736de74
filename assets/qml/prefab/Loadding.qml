// The loading sign: a light dim that holds taps back while something slow is set up, and a gold
// dot on a ring that the engine turns (part `spinner`).
import QtQuick
import Baize

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        x: -Theme.bleed
        y: -Theme.bleed
        width: parent.width + 2 * Theme.bleed
        height: parent.height + 2 * Theme.bleed
        color: Qt.rgba(0.01, 0.03, 0.02, 0.45)
        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onWheel: wheel => wheel.accepted = true
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 200
        height: 200
        radius: 100
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline

        Item {
            objectName: "spinner"
            anchors.centerIn: parent
            width: 120
            height: 120

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 10
                border.color: Qt.rgba(0.91, 0.765, 0.416, 0.25)
            }
            Rectangle {
                width: 28
                height: 28
                radius: 14
                x: (parent.width - width) / 2
                y: -9
                color: Theme.gold
            }
        }
    }
}

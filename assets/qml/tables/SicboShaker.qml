// The Sic Bo dice shaker: a dark mask, the plate, the glass cover, three dice and the light of the
// reveal, over the middle of the board; the result box stays in the band below. Made at the first
// roll, in the felt's "shaker" place.
import QtQuick
import Baize
import kit

Item {
    id: shaker
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: shaker.width + 2 * Theme.bleed
        height: shaker.height + 2 * Theme.bleed
        color: Qt.rgba(0.01, 0.03, 0.02, 0.62)
    }
    Item {
        objectName: "bowl"
        x: 960
        y: 440
        width: 0
        height: 0
        Rectangle {
            objectName: "glow"
            anchors.centerIn: parent
            width: 560
            height: 560
            radius: 280
            color: "transparent"
            border.width: 18
            border.color: Qt.rgba(0.953, 0.851, 0.561, 0.5)
        }
        Item {
            objectName: "plate"
            x: 0
            y: 90
            width: 0
            height: 0
            Rectangle {
                anchors.centerIn: parent
                width: 520
                height: 150
                radius: 75
                color: "#2A1B10"
                border.width: 6
                border.color: Theme.goldDeep
            }
        }
        Item {
            objectName: "die0"; x: -110; y: 40; width: 0; height: 0
            Die { objectName: "face0"; anchors.centerIn: parent; size: 96 }
        }
        Item {
            objectName: "die1"; x: 0; y: 62; width: 0; height: 0
            Die { objectName: "face1"; anchors.centerIn: parent; size: 96 }
        }
        Item {
            objectName: "die2"; x: 110; y: 36; width: 0; height: 0
            Die { objectName: "face2"; anchors.centerIn: parent; size: 96 }
        }
        Item {
            objectName: "cover"
            x: 0
            y: -40
            width: 0
            height: 0
            Rectangle {
                anchors.centerIn: parent
                width: 440
                height: 330
                radius: 200
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(0.85, 0.93, 0.95, 0.55) }
                    GradientStop { position: 1; color: Qt.rgba(0.55, 0.7, 0.72, 0.35) }
                }
                border.width: 5
                border.color: Qt.rgba(0.95, 0.98, 1, 0.7)
            }
        }
    }
    Rectangle {
        objectName: "resultPanel"
        x: 960 - width / 2
        y: 772
        width: 560
        height: 116
        radius: Theme.radiusM
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
        Row {
            anchors.centerIn: parent
            spacing: Theme.gapS
            Die { objectName: "result0"; size: 76; anchors.verticalCenter: parent.verticalCenter }
            Die { objectName: "result1"; size: 76; anchors.verticalCenter: parent.verticalCenter }
            Die { objectName: "result2"; size: 76; anchors.verticalCenter: parent.verticalCenter }
            Text {
                textFormat: Text.PlainText
                objectName: "resultText"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.gapS
                text: "3 Points"
                color: Theme.gold
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textL
                font.weight: Font.Bold
            }
        }
    }
}

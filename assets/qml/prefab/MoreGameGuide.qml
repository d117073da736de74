// The hint that there are more games behind the menu button. Named parts: panelMoreGameButton
// (a ring the engine sets on the scene's menu button), panelGuide (the note, with its ok), mask.
import QtQuick
import Baize
import kit

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: parent.width + 2 * Theme.bleed
        height: parent.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
    }

    Item {
        objectName: "panel"
        anchors.fill: parent

    Item {
        // Where the menu button is: a gold ring round it.
        objectName: "panelMoreGameButton"
        x: 14
        y: 1
        width: Theme.tap
        height: Theme.tap
        Rectangle {
            anchors.centerIn: parent
            width: 104
            height: 104
            radius: 52
            color: "transparent"
            border.width: 4
            border.color: Theme.gold
        }
        Image {
            anchors.centerIn: parent
            width: 46
            height: 46
            sourceSize: Qt.size(92, 92)
            source: Theme.asset("icons/grid.png")
        }
    }

    Rectangle {
        objectName: "panelGuide"
        x: 190
        y: 200
        width: 760
        height: column.implicitHeight + 2 * Theme.gapXL
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.gold

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapXL
            spacing: Theme.gapL
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                text: "More games"
                color: Theme.gold
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textL
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: Theme.printSpacing
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                text: "More tables wait behind the menu button, up in the corner. The same chips play at all of them."
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
            }
            ActionButton {
                objectName: "ok"
                anchors.right: parent.right
                gold: true
                text: "Got it"
            }
        }
    }
    }
}

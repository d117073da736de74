// The collection's "what's new", shown once after an update. Named parts: ok, checkout (the
// newest game; the engine hides it, and its line newestEntry, when the build lacks that table and
// makes ok the gold one).
import QtQuick
import Baize
import kit

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    // One line of the log: a gold dot, its title and what it means.
    component Entry: Row {
        property string title
        property string detail
        width: parent ? parent.width : 0
        spacing: Theme.gapM
        Rectangle {
            y: 14
            width: 14
            height: 14
            radius: 7
            color: Theme.gold
        }
        Column {
            width: parent.width - 14 - Theme.gapM
            spacing: 4
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                text: title
                color: Theme.cream
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textM
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                text: detail
                wrapMode: Text.WordWrap
                lineHeight: 1.15
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }
        }
    }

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
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "panel"
        anchors.centerIn: parent
        width: 1160
        height: column.implicitHeight + 2 * Theme.gapXL
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline

        Rectangle {
            anchors.fill: parent
            anchors.margins: 10
            radius: Theme.radiusL - 6
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(0.91, 0.765, 0.416, 0.18)
        }

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapXL - 24
            spacing: Theme.gapL

            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "What's new"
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
                horizontalAlignment: Text.AlignHCenter
                text: "Version 95"
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }

            // The newest game's line shows only where its table is, as its button does.
            Entry {
                objectName: "newestEntry"
                title: "Poker War"
                detail: "One card for you against two for the dealer, whose higher card counts. Trade yours once, then stand or raise."
            }
            Entry {
                title: "Daily tickets"
                detail: "Thirty free slot tickets each day. The count-down on the top bar shows when the next ones come."
            }
            Entry {
                title: "Easier to read"
                detail: "Larger cards, amounts and buttons at every table, and a menu that shows each game at a glance."
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapL
                topPadding: Theme.gapS
                ActionButton { objectName: "ok"; text: "OK" }
                ActionButton { objectName: "checkout"; gold: true; text: "Play Poker War" }
            }
        }
    }
}

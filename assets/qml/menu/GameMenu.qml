// The collection's game menu over a table: the games under four tabs, in a grid that scrolls
// by dragging, with the rate and contact buttons below. The engine fills the four panels with
// GameTile items. Named parts: tabs, close, scroll (content: allPanel, pokerPanel,
// blackjackPanel, otherPanel), empty (emptyTitle, emptyDetail), count, rate, contact.
import QtQuick
import Baize
import kit

Item {
    id: menu
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    readonly property int columns: 5
    readonly property int tileGap: 24

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: menu.width + 2 * Theme.bleed
        height: menu.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        // Nothing under the menu may be tapped, dragged or scrolled.
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: frame
        objectName: "panel"
        x: 60
        y: 20
        width: menu.width - 2 * x
        height: menu.height - 2 * y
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

        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            x: Theme.gapXL
            anchors.verticalCenter: tabs.verticalCenter
            text: "Tables"
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textL
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.printSpacing
        }
        Tabs {
            id: tabs
            objectName: "tabs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 840
            labels: "All|Poker|Blackjack|Other"
        }
        IconButton {
            objectName: "close"
            anchors.right: parent.right
            anchors.rightMargin: 22
            anchors.verticalCenter: tabs.verticalCenter
            icon: "x"
            glyph: "\u2715"
        }
        Rectangle {
            x: Theme.gapXL
            y: 152
            width: parent.width - 2 * x
            height: 1
            color: Theme.hairline
        }

        Flickable {
            id: scroll
            objectName: "scroll"
            x: Theme.gapXL
            y: 176
            width: parent.width - 2 * x
            height: footer.y - y - Theme.gapS
            clip: true
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            pixelAligned: true

            Column {
                id: content
                objectName: "content"
                width: scroll.width
                topPadding: 8
                bottomPadding: 8
                Grid { objectName: "allPanel"; anchors.horizontalCenter: parent.horizontalCenter; columns: menu.columns; spacing: menu.tileGap }
                Grid { objectName: "pokerPanel"; anchors.horizontalCenter: parent.horizontalCenter; columns: menu.columns; spacing: menu.tileGap }
                Grid { objectName: "blackjackPanel"; anchors.horizontalCenter: parent.horizontalCenter; columns: menu.columns; spacing: menu.tileGap }
                Grid { objectName: "otherPanel"; anchors.horizontalCenter: parent.horizontalCenter; columns: menu.columns; spacing: menu.tileGap }
            }
        }
        Rectangle {
            // The list fades out under its lower edge, so a cut row reads as "more below".
            x: scroll.x
            y: scroll.y + scroll.height - height
            width: scroll.width
            height: 56
            visible: scroll.contentHeight > scroll.height + 1 && !scroll.atYEnd
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0.055, 0.102, 0.086, 0) }
                GradientStop { position: 1; color: Theme.dialogFill }
            }
        }
        Rectangle {
            // Where the view is in a list longer than it.
            visible: scroll.contentHeight > scroll.height + 1
            x: scroll.x + scroll.width + 14
            y: scroll.y + Math.max(0, Math.min(1 - scroll.visibleArea.heightRatio, scroll.visibleArea.yPosition)) * scroll.height
            width: 6
            height: Math.max(40, scroll.visibleArea.heightRatio * scroll.height)
            radius: 3
            color: Qt.rgba(0.957, 0.937, 0.886, scroll.moving ? 0.55 : 0.3)
        }

        Column {
            objectName: "empty"
            visible: false
            anchors.horizontalCenter: scroll.horizontalCenter
            anchors.verticalCenter: scroll.verticalCenter
            width: 1100
            spacing: Theme.gapM
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                sourceSize: Qt.size(192, 192)
                source: Theme.asset("icons/grid.png")
                opacity: 0.5
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                objectName: "emptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: ""
                color: Theme.cream
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textXL
                font.weight: Font.Bold
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                objectName: "emptyDetail"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.2
                text: ""
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
            }
        }

        Item {
            id: footer
            x: Theme.gapXL
            y: parent.height - height - Theme.gapM
            width: parent.width - 2 * x
            height: Theme.buttonHeight
            Rectangle {
                y: -Theme.gapM
                width: parent.width
                height: 1
                color: Theme.hairline
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                objectName: "count"
                anchors.verticalCenter: parent.verticalCenter
                text: ""
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapL
                ActionButton { objectName: "rate"; text: "Rate us" }
                ActionButton { objectName: "contact"; text: "Contact us" }
            }
        }
    }
}

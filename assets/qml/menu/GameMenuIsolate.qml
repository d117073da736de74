// A single-game edition's menu over its table: the game's statistics page (or, without one,
// a word about the app), the rate and contact buttons and the maker's other games, which the
// engine adds as GameTile items. Named parts: title, icon, close, statPanel, aboutUsPanel,
// rate, contact, allGames, promoted (scroll, with its content container).
import QtQuick
import Baize
import kit

Item {
    id: menu
    property string title: ""
    property string icon: ""
    property string version: ""

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Rectangle {
        objectName: "mask"
        x: -Theme.bleed
        y: -Theme.bleed
        width: menu.width + 2 * Theme.bleed
        height: menu.height + 2 * Theme.bleed
        color: Theme.maskFill
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -Theme.bleed
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: frame
        objectName: "panel"
        anchors.centerIn: parent
        width: body.width + 2 * Theme.gapXL
        height: 180 + body.height + Theme.gapXL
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

        Row {
            x: Theme.gapXL
            y: 34
            spacing: Theme.gapM
            Image {
                width: 96
                height: 96
                sourceSize: Qt.size(192, 192)
                source: menu.icon === "" ? "" : Theme.asset(menu.icon)
                smooth: true
                mipmap: true
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                text: menu.title
                color: Theme.cream
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textXL + 4
                font.weight: Font.Bold
            }
        }
        IconButton {
            objectName: "close"
            anchors.right: parent.right
            anchors.rightMargin: 22
            y: 27
            icon: "x"
            glyph: "\u2715"
        }
        Rectangle {
            x: Theme.gapXL
            y: 156
            width: parent.width - 2 * x
            height: 1
            color: Theme.hairline
        }

        Row {
            id: body
            x: Theme.gapXL
            y: 180
            spacing: Theme.gapXL

            Column {
                id: side
                width: 600
                spacing: Theme.gapL

                Item {
                    // The statistics page of the game goes here.
                    objectName: "statPanel"
                    visible: false
                    width: parent.width
                    height: 420
                }
                Column {
                    objectName: "aboutUsPanel"
                    width: parent.width
                    spacing: Theme.gapM
                    Text {
                        textFormat: Text.PlainText  // names from people and the cloud are never markup
                        width: parent.width
                        text: "Baize Casino Tables"
                        color: Theme.gold
                        font.family: Theme.titleFamily
                        font.pixelSize: Theme.textL
                        font.weight: Font.Bold
                    }
                    Text {
                        textFormat: Text.PlainText  // names from people and the cloud are never markup
                        width: parent.width
                        text: menu.version
                        color: Theme.creamDim
                        font.family: Theme.uiFamily
                        font.pixelSize: Theme.textS
                    }
                    Text {
                        textFormat: Text.PlainText  // names from people and the cloud are never markup
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.2
                        text: "Your chips stay on this device, and the table plays without a network. Tell us what you think: it shapes the next tables."
                        color: Theme.cream
                        font.family: Theme.uiFamily
                        font.pixelSize: Theme.textM
                    }
                }
                Column {
                    width: parent.width
                    spacing: Theme.gapM
                    ActionButton { objectName: "rate"; width: parent.width; text: "Rate this game" }
                    ActionButton { objectName: "contact"; width: parent.width; text: "Contact us" }
                    ActionButton { objectName: "allGames"; width: parent.width; text: "All our games" }
                }
            }

            Column {
                objectName: "promoted"
                spacing: Theme.gapM
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    text: "More tables from us"
                    color: Theme.gold
                    font.family: Theme.titleFamily
                    font.pixelSize: Theme.textS
                    font.weight: Font.Bold
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: Theme.printSpacing
                }
                Flickable {
                    id: scroll
                    objectName: "scroll"
                    width: 3 * 320 + 2 * 24 + 12
                    height: Math.min(contentHeight, 2 * 300 + 24 + 12)
                    clip: true
                    contentWidth: width
                    contentHeight: content.height
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.VerticalFlick
                    pixelAligned: true
                    Grid {
                        id: content
                        objectName: "content"
                        topPadding: 12
                        leftPadding: 12
                        columns: 3
                        spacing: 24
                    }
                }
            }
        }
    }
}

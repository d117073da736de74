// One game in a menu: its drawn icon and its name, with marks for the table being played, a
// new game and a promoted one. Named parts: iconFrame (centred on the icon; its child
// newGameEffect is the light that runs round a new game), playingText, adsImage.
import QtQuick
import Baize

Item {
    id: tile
    signal tapped()

    property string title: ""
    // A path inside the assets, or the file URL of a picture kept on the device.
    property string icon: ""
    // The newest game: a gold edge and a ribbon.
    property bool fresh: false

    width: 320
    height: 300

    Item {
        id: body
        anchors.fill: parent
        scale: area.pressed ? Theme.pressScale : 1
        opacity: tile.enabled ? 1 : Theme.disabledOpacity
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut } }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusL
            color: area.pressed ? Qt.rgba(0.957, 0.937, 0.886, 0.08) : Theme.panelFill
            border.width: 2
            border.color: tile.fresh ? Theme.gold : Theme.hairline
        }

        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            x: 12
            y: 218
            width: parent.width - 24
            height: 78
            text: tile.title
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            lineHeight: 0.9
            color: Theme.cream
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
        }
    }

    Item {
        id: iconFrame
        objectName: "iconFrame"
        x: (tile.width - width) / 2
        y: 16
        width: 200
        height: 200
        scale: body.scale

        Rectangle {
            // Stands in while the picture is missing.
            anchors.fill: parent
            radius: 36
            color: Theme.slateDeep
            visible: picture.status !== Image.Ready
        }
        Image {
            id: picture
            anchors.fill: parent
            // Decoded at the size it is shown in device pixels, and never past twice the canvas:
            // thirty tiles at a fixed 400 held about 20 MB on a screen showing them at 200.
            readonly property int decoded: Math.ceil(iconFrame.width * Math.min(2, stage.pixelScale))
            sourceSize: Qt.size(decoded, decoded)
            source: tile.icon === "" ? "" : (tile.icon.startsWith("file:") ? tile.icon : Theme.asset(tile.icon))
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }

        Item {
            objectName: "playingText"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            // The newest game's ribbon holds the corner: the mark moves left, clear of it.
            anchors.horizontalCenterOffset: tile.fresh
                ? Math.min(0, tile.width / 2 - ribbon.width + 6 - Theme.gapS - width / 2) : 0
            // Across the tile's upper edge, like the new game's ribbon.
            y: -30
            width: playing.implicitWidth + 2 * Theme.gapM
            height: 46
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.gold
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                id: playing
                anchors.centerIn: parent
                text: "PLAYING"
                color: Theme.ink
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.letterSpacing: Theme.capsSpacing * 0.6
            }
        }

        Rectangle {
            objectName: "adsImage"
            visible: false
            x: -12
            y: -12
            width: ad.implicitWidth + 2 * Theme.gapS
            height: 44
            radius: 10
            color: Theme.dark
            border.width: 2
            border.color: Theme.gold
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                id: ad
                anchors.centerIn: parent
                text: "AD"
                color: Theme.gold
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
            }
        }

        Item {
            // The light that runs round the icon; the engine moves it.
            objectName: "newGameEffect"
            visible: false
            width: 44
            height: 44
            Rectangle { anchors.centerIn: parent; width: 44; height: 44; radius: 22; color: Qt.rgba(0.953, 0.851, 0.561, 0.16) }
            Rectangle { anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: Qt.rgba(0.953, 0.851, 0.561, 0.38) }
            Rectangle { anchors.centerIn: parent; width: 14; height: 14; radius: 7; color: "#FFF6D8" }
        }
    }

    Rectangle {
        id: ribbon
        // The newest game's ribbon across its top-right corner.
        visible: tile.fresh
        x: tile.width - width + 6
        y: -10
        width: fresh.implicitWidth + 2 * Theme.gapS
        height: 44
        radius: 10
        color: Theme.gold
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            id: fresh
            anchors.centerIn: parent
            text: "NEW"
            color: Theme.ink
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: Theme.capsSpacing * 0.6
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: tile.tapped()
    }
}

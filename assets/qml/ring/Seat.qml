// One player at a ring table: the face on a disc with the turn timer round it (drawn by the
// engine), and a plate with the name and the chips in front of the player. The plate lights up
// gold while it is this seat's turn; an all-in seat's ribbon takes the place of its empty stack,
// so the face stays in view; a seat that has collected a pot shows what it won across its face.
// The engine dims a folded seat.
import QtQuick
import Baize

Item {
    id: seat
    property string name: ""
    property string stack: ""
    property string picture: "avatars/avatar_0.png"
    property bool user: false
    property bool turn: false
    property bool allIn: false
    property bool folded: false
    property string winText: ""

    width: 280
    height: 222

    Item {
        objectName: "avatar"
        x: (seat.width - 124) / 2
        y: 2
        width: 124
        height: 124

        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: width / 2
            color: seat.turn ? Theme.gold : Theme.dark
            opacity: seat.turn ? 1 : 0.8
        }
        Image {
            anchors.fill: parent
            source: Theme.asset(seat.picture)
            sourceSize: Qt.size(248, 248)
            smooth: true
            mipmap: true
        }
        Rectangle {
            // Folded: the face goes dark under the engine's dimming.
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.55)
            visible: seat.folded
        }
    }

    Rectangle {
        id: plate
        y: 118
        width: seat.width
        height: 104
        radius: Theme.radiusM
        color: Theme.pillFill
        border.width: seat.turn ? 3 : (seat.user ? 2 : 1)
        border.color: seat.turn ? Theme.gold : Theme.hairline

        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: seat.name
            color: seat.turn ? Theme.gold : Theme.goldPrintDim
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.DemiBold
        }
        Text {
            id: stackText
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            visible: !seat.allIn  // nothing left: the ribbon says so
            text: seat.stack
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM + 4
            font.weight: Font.Bold
        }
    }

    Rectangle {
        // All in: a ribbon on the stack's line, under the name and clear of the face.
        objectName: "allInRibbon"
        visible: seat.allIn
        anchors.horizontalCenter: parent.horizontalCenter
        y: plate.y + stackText.y + (stackText.height - height) / 2
        width: 148
        height: 44
        radius: 22
        color: "#B8232F"
        border.width: 2
        border.color: Theme.gold
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "ALL IN"
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: Theme.capsSpacing
        }
    }

    Rectangle {
        // What the seat collected, over its face.
        visible: seat.winText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64 - height / 2
        width: winLabel.implicitWidth + 2 * Theme.gapM
        height: Theme.pillHeight
        radius: height / 2
        color: Theme.gold
        Text {
            id: winLabel
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: seat.winText
            color: Theme.ink
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textM
            font.weight: Font.Bold
        }
    }
}

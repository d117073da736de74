// One computer seat at the Ban Luck table: its cards fanned above a plate with the player's
// name, the seat's result from the banker's side, and its stake, points and cards; the
// special-hand banner under the plate, and the reveal button over the face-down cards. The
// engine dims a seat that waits or is settled: its plate and name fade, while its figures and
// result stay clear to read.
import QtQuick
import Baize
import kit

Item {
    id: seat
    width: 300
    height: 352

    // Where the seat's cards fan out and its chips come from and go home to.
    Item { objectName: "cards"; x: seat.width / 2; y: 66; width: 0; height: 0 }
    Item { objectName: "home"; x: seat.width / 2; y: 210; width: 0; height: 0 }

    Item {
        id: plate
        y: 136
        width: seat.width
        height: 150

        Rectangle {
            objectName: "shade"
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.pillFill
            border.width: 1
            border.color: Theme.hairline

            Text {
                objectName: "name"
                textFormat: Text.PlainText
                x: Theme.gapS
                y: 6
                width: parent.width - 2 * Theme.gapS - 150
                elide: Text.ElideRight
                color: Theme.goldPrint
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
                font.weight: Font.DemiBold
            }
        }
        // The result, seen from the banker, the player: a win is a seat the banker beat.
        component Marker: Rectangle {
            property alias text: caption.text
            // Inset as far from the top as from the side, its ends round with the plate's
            // corner, clear of the edge.
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapXS
            y: Theme.gapXS
            width: 140
            height: 32
            radius: height / 2
            visible: false
            Text {
                id: caption
                textFormat: Text.PlainText
                anchors.centerIn: parent
                color: Theme.ink
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textDense
                font.weight: Font.Bold
            }
        }
        Marker { objectName: "win"; text: "YOU WIN"; color: Theme.win }
        Marker { objectName: "lose"; text: "YOU LOSE"; color: Theme.lose }
        Marker { objectName: "draw"; text: "DRAW"; color: Theme.push }

        Text {
            objectName: "info"
            textFormat: Text.RichText  // the table's own figures, never a person's text
            x: Theme.gapS
            y: 4
            width: parent.width - 2 * Theme.gapS
            color: Theme.cream
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textDense
            lineHeight: 1.02
        }
    }

    Pill {
        objectName: "special"
        anchors.horizontalCenter: parent.horizontalCenter
        y: plate.y + plate.height + 6
        textColor: Theme.gold
        fontSize: Theme.textDense
        minWidth: 200
    }

    ActionButton {
        objectName: "reveal"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 66 - height / 2
        text: "Reveal"
        fontSize: Theme.textM
        implicitWidth: 220
    }
}

// One better hand of the offer: its chance beside the player's cards, those that take part lit.
// A tap on the row deals the cards that would complete it into `possibleCards` below; a tap
// there puts them away. The engine places the cards in `cards` and `possibleCards`.
import QtQuick
import Baize

Column {
    width: 1464
    spacing: Theme.gapXS

    Rectangle {
        objectName: "row"
        signal tapped()
        width: parent.width
        height: 160
        radius: Theme.radiusM
        color: Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Theme.hairline

        // Centred by the text's own measure (the engine holds the label at its empty size).
        Item {
            x: Theme.gapM
            width: 700
            height: chance.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: chance
                objectName: "chance"
                textFormat: Text.RichText  // the engine's own figures, never a person's text
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }
        }
        Item {
            objectName: "cards"
            x: 760
            width: 680
            height: parent.height
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
    }
    Rectangle {
        objectName: "possibleCards"
        signal tapped()
        width: parent.width
        height: 150
        radius: Theme.radiusM
        color: Qt.rgba(0, 0, 0, 0.25)
        visible: false
        MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
    }
}

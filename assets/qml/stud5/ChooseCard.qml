// After the first two cards: the user taps the card to show. The bar below runs down the time.
import QtQuick
import Baize
import kit

Item {
    id: chooser
    property real timeLeft: 1
    width: 620
    height: column.implicitHeight + 2 * Theme.gapM

    component Pick: Item {
        id: pick
        signal tapped()
        property int card: -1
        width: Theme.cardWidth
        height: Theme.cardHeight
        scale: area.pressed ? Theme.pressScale : 1
        Card { anchors.fill: parent; card: pick.card }
        MouseArea { id: area; anchors.fill: parent; onClicked: pick.tapped() }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        // Opaque like every popup: nothing of the table shows through the cards to pick.
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
    }
    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapM
        spacing: Theme.gapS
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: "TAP THE CARD TO SHOW"
            color: Theme.gold
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
            font.weight: Font.Bold
            font.letterSpacing: Theme.capsSpacing
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapL
            Pick { objectName: "card0" }
            Pick { objectName: "card1" }
        }
        Rectangle {
            width: 540
            height: 12
            radius: 6
            color: Theme.slateDeep
            Rectangle {
                width: parent.width * chooser.timeLeft
                height: parent.height
                radius: 6
                color: chooser.timeLeft > 0.3 ? Theme.gold : Theme.lose
            }
        }
    }
}

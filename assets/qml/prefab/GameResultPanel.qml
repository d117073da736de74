// The result of a round over the middle of the felt. `win` is drawn at a quarter of its size:
// the engine grows it fourfold as it fades in. `winText` is the "+" amount under it; `lose` and
// `draw` come at full size. `loseText` is the lose banner's words: a table without a dealer's hand
// says its own. `winParticle` is the sparkle around a win, still art (no particles).
import QtQuick
import Baize

Item {
    id: panel
    width: 1200
    height: 420
    property string loseText: "Dealer wins"

    component Banner: Text {
        textFormat: Text.PlainText  // the table's own words
        anchors.centerIn: parent
        color: Theme.gold
        font.family: Theme.titleFamily
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: Theme.printSpacing
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.55)
    }

    Item {
        objectName: "winParticle"
        anchors.centerIn: parent
        width: 900
        height: 300
        Repeater {
            model: 14
            Rectangle {
                readonly property real angle: index / 14 * 2 * Math.PI
                x: parent.width / 2 + Math.cos(angle) * 430 * (index % 2 ? 1 : 0.86) - width / 2
                // a flat ring, so that its lowest sparks stay above the amount
                y: parent.height / 2 + Math.sin(angle) * 100 * (index % 2 ? 1 : 0.8) - height / 2
                width: index % 3 ? 10 : 16
                height: width
                radius: width / 2
                color: index % 2 ? Theme.goldLight : Theme.gold
                opacity: 0.8
            }
        }
    }
    Item {
        objectName: "win"
        anchors.centerIn: parent
        width: 300
        height: 50
        Banner { text: "You win"; font.pixelSize: 30 }
    }
    Item {
        objectName: "lose"
        anchors.centerIn: parent
        width: 900
        height: 140
        Banner { text: panel.loseText; color: Theme.cream; font.pixelSize: 96 }
    }
    Item {
        objectName: "draw"
        anchors.centerIn: parent
        width: 900
        height: 140
        Banner { text: "Push"; color: Theme.cream; font.pixelSize: 96 }
    }
    Text {
        objectName: "winText"
        textFormat: Text.PlainText  // an amount the engine formats
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 110
        color: Theme.gold
        font.family: Theme.moneyFamily
        font.pixelSize: 56
        font.weight: Font.Bold
        style: Text.Raised
        styleColor: Qt.rgba(0, 0, 0, 0.55)
    }
    Text {
        objectName: "lostText"
        textFormat: Text.PlainText
        visible: false
        color: Theme.cream
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textL
    }
}

// The developers' test scene: one slate button per trial, five card places and the last line
// said. Named parts: ads, jackpot, parse, unaffected, affected, cards, omaha, trim, card0 to
// card4, said.
import QtQuick
import Baize
import kit

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Text {
        textFormat: Text.PlainText  // names from people and the cloud are never markup
        x: Theme.edge
        y: 40
        text: "Developer tests"
        color: Theme.gold
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textXL
        font.weight: Font.Bold
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        columns: 4
        spacing: Theme.gapM
        ActionButton { objectName: "ads"; width: 440; fontSize: Theme.textM + 2; text: "Show ads" }
        ActionButton { objectName: "jackpot"; width: 440; fontSize: Theme.textM + 2; text: "Push jackpot" }
        ActionButton { objectName: "parse"; width: 440; fontSize: Theme.textM + 2; text: "Test parsing" }
        ActionButton { objectName: "omaha"; width: 440; fontSize: Theme.textM + 2; text: "Omaha wait" }
        ActionButton { objectName: "unaffected"; width: 440; fontSize: Theme.textM + 2; text: "Money as number" }
        ActionButton { objectName: "affected"; width: 440; fontSize: Theme.textM + 2; text: "Money as text" }
        ActionButton { objectName: "cards"; width: 440; fontSize: Theme.textM + 2; text: "Show cards" }
        ActionButton { objectName: "trim"; width: 440; fontSize: Theme.textM + 2; text: "Trim images" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 480
        spacing: Theme.gapL
        Repeater {
            model: 5
            delegate: Card {
                required property int index
                objectName: "card" + index
                card: -1
            }
        }
    }

    Pill {
        objectName: "said"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 800
        minWidth: 600
        text: "Tap a trial"
    }
}

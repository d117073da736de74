// The developers' test scene: one slate button per trial, five card places and the last line
// said, and the money counter the money trial runs. Named parts: ads, jackpot, parse, money,
// unaffected, affected, cards, omaha, trim, account, card0 to card4, moneyPanel, said.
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
        y: 120
        columns: 4
        spacing: Theme.gapM
        ActionButton { objectName: "ads"; width: 420; fontSize: Theme.textM + 2; text: "Show ads" }
        ActionButton { objectName: "video"; width: 420; fontSize: Theme.textM + 2; text: "Reward video" }
        ActionButton { objectName: "jackpot"; width: 420; fontSize: Theme.textM + 2; text: "Push jackpot" }
        ActionButton { objectName: "parse"; width: 420; fontSize: Theme.textM + 2; text: "Test parsing" }
        ActionButton { objectName: "omaha"; width: 420; fontSize: Theme.textM + 2; text: "Omaha wait" }
        ActionButton { objectName: "money"; width: 420; fontSize: Theme.textM + 2; text: "Run money" }
        ActionButton { objectName: "unaffected"; width: 420; fontSize: Theme.textM + 2; text: "Money as number" }
        ActionButton { objectName: "affected"; width: 420; fontSize: Theme.textM + 2; text: "Money as text" }
        ActionButton { objectName: "cards"; width: 420; fontSize: Theme.textM + 2; text: "Show cards" }
        ActionButton { objectName: "trim"; width: 420; fontSize: Theme.textM + 2; text: "Trim images" }
        ActionButton { objectName: "account"; width: 420; fontSize: Theme.textM + 2; text: "Create account" }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 590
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

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 870
        spacing: Theme.gapL
        Pill {
            objectName: "moneyPanel"
            minWidth: 320
            money: true
            fontSize: Theme.textM
            text: "0"
        }
        Pill {
            objectName: "said"
            minWidth: 600
            fontSize: Theme.textM
            text: "Tap a trial"
        }
    }
}

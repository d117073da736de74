// The developers' test scene: one slate button per trial, the money counter the money trial runs
// and the last line said, and a stage for the five card places or a chart trial's chart. Named
// parts: ads, video, jackpot, parse, money, unaffected, affected, cards, omaha, trim, account,
// barChart, pieChart, moneyPanel, said, cardRow with card0 to card4, charts (the engine adds
// the charts).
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

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.edge
        y: 30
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

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 130
        columns: 5
        spacing: Theme.gapS
        ActionButton { objectName: "ads"; width: 356; fontSize: Theme.textS; text: "Show ads" }
        ActionButton { objectName: "video"; width: 356; fontSize: Theme.textS; text: "Reward video" }
        ActionButton { objectName: "jackpot"; width: 356; fontSize: Theme.textS; text: "Push jackpot" }
        ActionButton { objectName: "parse"; width: 356; fontSize: Theme.textS; text: "Test parsing" }
        ActionButton { objectName: "omaha"; width: 356; fontSize: Theme.textS; text: "Omaha wait" }
        ActionButton { objectName: "money"; width: 356; fontSize: Theme.textS; text: "Run money" }
        ActionButton { objectName: "unaffected"; width: 356; fontSize: Theme.textS; text: "Money as number" }
        ActionButton { objectName: "affected"; width: 356; fontSize: Theme.textS; text: "Money as text" }
        ActionButton { objectName: "cards"; width: 356; fontSize: Theme.textS; text: "Show cards" }
        ActionButton { objectName: "trim"; width: 356; fontSize: Theme.textS; text: "Trim images" }
        ActionButton { objectName: "account"; width: 356; fontSize: Theme.textS; text: "Create account" }
        ActionButton { objectName: "barChart"; width: 356; fontSize: Theme.textS; text: "Bar chart" }
        ActionButton { objectName: "pieChart"; width: 356; fontSize: Theme.textS; text: "Pie chart" }
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 556
        width: 1300
        height: 500
        Row {
            objectName: "cardRow"
            anchors.centerIn: parent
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
        Item {
            objectName: "charts"
            anchors.fill: parent
        }
    }
}

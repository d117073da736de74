// One row of a statistics page: a label, a number and a percentage, or in a hand row the five
// cards of the best or worst hand. The engine writes every text; the row only lays them out.
import QtQuick
import Baize
import kit

Item {
    id: row
    property string label: ""
    property string count: ""
    property string percent: ""
    property bool showPercent: true
    property bool shade: false      // every other row is a little darker
    property bool hand: false       // shows cards in place of the figures
    property int card0: -1
    property int card1: -1
    property int card2: -1
    property int card3: -1
    property int card4: -1
    property int rowWidth: 1200

    width: rowWidth
    height: hand ? 150 : 64

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusS
        color: row.shade ? Qt.rgba(0.957, 0.937, 0.886, 0.06) : "transparent"
    }
    Text {
        textFormat: Text.PlainText
        x: Theme.gapM
        width: row.hand ? row.width * 0.4 : row.width * 0.52
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        text: row.label
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textRow
    }
    Text {
        textFormat: Text.PlainText
        visible: !row.hand
        anchors.right: parent.right
        anchors.rightMargin: row.showPercent ? 200 : Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        text: row.count
        color: Theme.cream
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textRow
        font.weight: Font.DemiBold
    }
    Text {
        textFormat: Text.PlainText
        visible: !row.hand && row.showPercent
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        horizontalAlignment: Text.AlignRight
        text: row.percent
        color: Theme.gold
        font.family: Theme.moneyFamily
        font.pixelSize: Theme.textRow
    }
    Row {
        visible: row.hand
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapM
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        Repeater {
            model: [row.card0, row.card1, row.card2, row.card3, row.card4]
            delegate: Card {
                required property int modelData
                width: 92
                height: 130
                card: modelData
            }
        }
    }
}

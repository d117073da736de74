// The jackpot in the top bar: a gold-edged well with its name in slab caps and the sum.
// It is a button too, for games that open a jackpot panel; its tap target is the bar's height.
import QtQuick
import Baize

Item {
    id: jackpot
    signal tapped()

    property string label: "JACKPOT"
    property string amount: ""

    implicitWidth: Math.max(440, row.implicitWidth + 2 * 30)
    width: implicitWidth
    height: Theme.tap

    Rectangle {
        id: well
        anchors.centerIn: parent
        width: parent.width
        height: 72
        radius: height / 2
        color: Theme.wellFill
        border.width: 2
        border.color: Theme.gold
        scale: area.pressed ? 0.97 : 1
        Behavior on scale { NumberAnimation { duration: area.pressed ? Theme.pressIn : Theme.pressOut } }

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 26
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                anchors.baseline: figure.baseline
                text: jackpot.label
                color: Theme.gold
                font.family: Theme.titleFamily
                font.pixelSize: Theme.textS
                font.weight: Font.Bold
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 2
            }
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                id: figure
                text: jackpot.amount
                color: Theme.cream
                font.family: Theme.moneyFamily
                font.pixelSize: Theme.textL
                font.weight: Font.DemiBold
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: jackpot.tapped()
    }
}

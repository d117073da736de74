// A pay table: a titled panel of rows, each a hand and what it pays, a row lit in gold for a win
// or in red for a loss. Rows come as a list of [name, pays] pairs, or as text with one
// "name|pays" a line, which is what the engine can hand over as a single property. `lights`
// lights rows too, one letter a row: "w" a win, "l" a loss, anything else none.
import QtQuick
import Baize

Panel {
    id: table
    property var rows: []
    property int highlight: -1
    property string lights: ""
    property int rowHeight: 52
    property int fontSize: Theme.textRow
    property int inset: 17

    readonly property var entries: {
        if (typeof rows === "string")
            return rows.split("\n").filter(line => line.trim() !== "").map(line => line.split("|"))
        return rows || []
    }

    width: 400
    height: contentTop + entries.length * rowHeight + padding

    Column {
        width: parent.width
        Repeater {
            model: table.entries
            delegate: Item {
                id: row
                required property var modelData
                required property int index
                readonly property bool lost: table.lights.charAt(index) === "l"
                readonly property bool lit: index === table.highlight || table.lights.charAt(index) === "w"
                width: parent.width
                height: table.rowHeight

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 1
                    anchors.bottomMargin: 1
                    radius: Theme.radiusS
                    color: row.lost ? Theme.lose : Theme.gold
                    opacity: row.lit || row.lost ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.highlightFade } }
                }
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    anchors.left: parent.left
                    anchors.leftMargin: table.inset
                    anchors.right: pays.left
                    anchors.rightMargin: Theme.gapS
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData[0] ?? ""
                    elide: Text.ElideRight
                    color: row.lit || row.lost ? Theme.ink : Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: table.fontSize
                    font.weight: row.lit || row.lost ? Font.DemiBold : Font.Medium
                }
                Text {
                    textFormat: Text.PlainText  // names from people and the cloud are never markup
                    id: pays
                    anchors.right: parent.right
                    anchors.rightMargin: table.inset
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData[1] ?? ""
                    color: row.lit || row.lost ? Theme.ink : Theme.gold
                    font.family: Theme.moneyFamily
                    font.pixelSize: table.fontSize
                    font.weight: Font.Bold
                }
            }
        }
    }
}

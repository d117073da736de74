// The pots by name once there are side pots: one pill a pot, "MAIN POT 1,500", "SIDE POT 400".
// lines: one "name|amount" a line.
import QtQuick
import Baize

Item {
    id: pots
    property string lines: ""
    readonly property var entries: lines === "" ? [] : lines.split("\n")
    width: row.implicitWidth
    height: 56

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapS
        Repeater {
            model: pots.entries
            delegate: Rectangle {
                required property string modelData
                readonly property var parts: modelData.split("|")
                width: inner.implicitWidth + 2 * Theme.gapM
                height: 56
                radius: 28
                color: Theme.pillFill
                border.width: 1
                border.color: Theme.hairline
                Row {
                    id: inner
                    anchors.centerIn: parent
                    spacing: Theme.gapXS + 4
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.parts[0]
                        color: Theme.goldPrint
                        font.family: Theme.uiFamily
                        font.pixelSize: Theme.textS
                        font.weight: Font.Bold
                        font.letterSpacing: Theme.capsSpacing * 0.5
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.parent.parts.length > 1 ? parent.parent.parts[1] : ""
                        color: Theme.cream
                        font.family: Theme.moneyFamily
                        font.pixelSize: Theme.textS
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}

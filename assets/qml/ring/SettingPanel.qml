// A ring table's settings between hands: a row per setting (name, minus, slider, plus, value),
// the choices of a game (the stud deal pattern), a row of on/off switches (Omaha's) and Play.
import QtQuick
import Baize
import kit

Item {
    id: panel
    property string title: ""
    width: 1240
    // Between the top bar and the dock with three rows and two choices.
    height: column.implicitHeight + 2 * Theme.gapS

    component SettingRow: Item {
        id: row
        property string label: ""
        property string value: ""
        property string limit: ""  // a fixed figure over the slider's far end
        property bool named: false  // its values are names, wider than figures: a shorter slider
        width: 1160
        height: Theme.tap
        Text {
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 250
            text: row.label
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textM
            font.weight: Font.Medium
        }
        Row {
            x: 250
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapS
            IconButton { objectName: "minus"; icon: "minus"; glyph: "−" }
            SliderBar {
                objectName: "slider"
                width: row.named ? 400 : 560
                stepSize: 1
                // Over the far end of the track, clear of the knob's travel.
                Text {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.bottom: parent.verticalCenter
                    anchors.bottomMargin: 26
                    visible: text !== ""
                    text: row.limit
                    color: Theme.creamDim
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textS
                }
            }
            IconButton { objectName: "plus"; icon: "plus"; glyph: "+" }
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.value
            color: Theme.gold
            font.family: Theme.moneyFamily
            font.pixelSize: Theme.textL
            font.weight: Font.Bold
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusL
        color: Theme.dialogFill
        border.width: 2
        border.color: Theme.hairline
    }
    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapS
        spacing: 0
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: panel.title
            color: Theme.gold
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textL
            font.weight: Font.Bold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: Theme.printSpacing
        }
        SettingRow { objectName: "row0" }
        SettingRow { objectName: "row1" }
        SettingRow { objectName: "row2" }
        SettingRow { objectName: "row3" }
        SettingRow { objectName: "row4" }
        OptionRow { objectName: "choice0"; width: 1160 }
        OptionRow { objectName: "choice1"; width: 1160 }
        OptionRow { objectName: "choice2"; width: 1160 }
        Item { width: 1; height: Theme.gapXS }
        // Omaha's switches flank Play, so the panel keeps the height of five rows.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3 * Theme.gapL
            ToggleSwitch { objectName: "switch0"; width: 320; anchors.verticalCenter: parent.verticalCenter }
            ActionButton {
                objectName: "play"
                anchors.verticalCenter: parent.verticalCenter
                text: "Play"
                gold: true
            }
            ToggleSwitch { objectName: "switch1"; width: 320; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}

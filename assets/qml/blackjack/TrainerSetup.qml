// A drill's set-up: the table's rules, the kinds of hands, and the time for each hand.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Practice set-up"
    message: ""
    confirmText: "Start practice"
    cancelText: "Back"
    panelWidth: 1780

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL
        TrainerRules { width: 1000 }
        Column {
            width: 620
            spacing: 0
            ToggleSwitch { objectName: "hardHandToggle"; width: parent.width; text: "Hard hands" }
            ToggleSwitch { objectName: "softHandToggle"; width: parent.width; text: "Soft hands" }
            ToggleSwitch { objectName: "pairHandToggle"; width: parent.width; text: "Pairs" }
            Item {
                width: parent.width
                height: Theme.tap
                Text {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Time a hand"
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textM
                }
                Text {
                    objectName: "timeText"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "2"
                    color: Theme.gold
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textL
                    font.weight: Font.Bold
                }
            }
            Row {
                spacing: Theme.gapS
                IconButton { objectName: "timeMinus"; icon: "minus"; glyph: "\u2212" }
                SliderBar {
                    objectName: "timeSlider"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 620 - 2 * (Theme.tap + Theme.gapS)
                    from: 0
                    to: 10
                    value: 2
                }
                IconButton { objectName: "timePlus"; icon: "plus"; glyph: "+" }
            }
            Row {
                spacing: Theme.gapS
                ActionButton { objectName: "resetCommon"; text: "Common"; width: 196; fontSize: Theme.textM }
                ActionButton { objectName: "viewChart"; text: "Chart"; width: 196; fontSize: Theme.textM }
                ActionButton { objectName: "setupHelp"; text: "Help"; width: 196; fontSize: Theme.textM }
            }
        }
    }
}

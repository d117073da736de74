// The house-edge calculator: a wider set of rules than the charts, summed into an edge.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "House edge calculator"
    message: ""
    confirmText: "Back"
    cancelText: "Chart"
    panelWidth: 1800

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL
        TrainerRules { width: 1000; spacing: 2; deckLabels: "1|2|4|5|6|8"; surrenderLabels: "No surrender|Late surrender" }
        Column {
            width: 640
            spacing: 2
            Tabs { objectName: "payoutTabs"; width: parent.width; labels: "3:2|6:5|7:5|1:1" }
            Tabs { objectName: "splitTabs"; width: parent.width; labels: "None|2|3|4" }
            Text {
                objectName: "splitLabel"
                textFormat: Text.PlainText
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }
            Tabs { objectName: "doubleRuleTabs"; width: parent.width; labels: "Any 2|Any|9-11|10-11|No" }
            Text {
                objectName: "doubleRuleLabel"
                textFormat: Text.PlainText
                color: Theme.creamDim
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textS
            }
            ToggleSwitch { objectName: "resplitAceToggle"; width: parent.width; text: "Resplit aces" }
            Row {
                spacing: Theme.gapM
                Text {
                    textFormat: Text.PlainText
                    height: Theme.buttonHeight
                    verticalAlignment: Text.AlignVCenter
                    text: "Edge"
                    color: Theme.cream
                    font.family: Theme.uiFamily
                    font.pixelSize: Theme.textM
                }
                Text {
                    objectName: "houseEdgeText"
                    textFormat: Text.PlainText
                    width: 250
                    height: Theme.buttonHeight
                    verticalAlignment: Text.AlignVCenter
                    text: "0.66%"
                    color: Theme.gold
                    font.family: Theme.moneyFamily
                    font.pixelSize: Theme.textHero
                    font.weight: Font.Bold
                }
                ActionButton { objectName: "resetCommon"; text: "Common"; width: 200; fontSize: Theme.textM }
            }
        }
    }
}

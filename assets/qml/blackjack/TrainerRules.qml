// The five rules of a strategy table as segmented choices, each with its caption; the surrender
// and peek choices also spell out what they mean. The engine writes every choice and label.
import QtQuick
import Baize
import kit

Column {
    id: rules
    property string deckLabels: "1|2|4 or more"
    property string surrenderLabels: "Not Allowed|Any up card|2 through 10"
    property int captionWidth: 250
    width: 980
    spacing: 6

    component RuleRow: Row {
        property string caption: ""
        property alias tabsName: tabs.objectName
        property alias labels: tabs.labels
        spacing: Theme.gapS
        Text {
            textFormat: Text.PlainText
            visible: rules.captionWidth > 0
            width: rules.captionWidth
            height: Theme.tap
            verticalAlignment: Text.AlignVCenter
            text: parent.caption
            color: Theme.goldPrint
            font.family: Theme.titleFamily
            font.pixelSize: Theme.textS
        }
        Tabs { id: tabs; width: rules.captionWidth > 0 ? rules.width - rules.captionWidth - Theme.gapS : rules.width }
    }
    component RuleLabel: Text {
        textFormat: Text.PlainText
        x: rules.captionWidth > 0 ? rules.captionWidth + Theme.gapS : 0
        width: rules.width - x
        color: Theme.creamDim
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textS
    }

    RuleRow { caption: "Decks"; tabsName: "deckTabs"; labels: rules.deckLabels }
    RuleRow { caption: "Soft 17"; tabsName: "soft17Tabs"; labels: "Dealer Hit|Dealer Stand" }
    RuleRow { caption: "Double after split"; tabsName: "doubleTabs"; labels: "Allowed|Not Allowed" }
    RuleRow { caption: "Surrender"; tabsName: "surrenderTabs"; labels: rules.surrenderLabels }
    RuleLabel { objectName: "surrenderLabel" }
    RuleRow { caption: "Hole card"; tabsName: "peekTabs"; labels: "Peek|No peek" }
    RuleLabel { objectName: "peekLabel" }
}

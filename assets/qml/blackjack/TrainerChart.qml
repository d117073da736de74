// The strategy chart: the table of the chosen rules, one group of rows at a time; the engine lays
// the cells in "grid" and writes every choice.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Strategy chart"
    message: ""
    confirmText: "Close"
    cancelText: ""
    panelWidth: 1840

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapL
        Column {
            spacing: Theme.gapS
            Tabs { objectName: "groupTabs"; width: 1120; labels: "Hard|Soft|Pairs" }
            Item { objectName: "grid"; width: 1120; height: 620 }
        }
        TrainerRules { width: 600; captionWidth: 0; spacing: 2; surrenderLabels: "None|Any|2 to 10" }
    }
}

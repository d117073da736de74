// The settings of a house poker table: its switches, then the pay tables to choose from. A game's
// layout holds only the switches it reads. The pays come from the engine.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame

    // One pay table to choose; the chosen one is ringed in gold.
    component TableChoice: Item {
        id: choice
        signal tapped()
        property bool highlighted: false
        property alias title: table.title
        property alias rows: table.rows
        width: 440
        height: table.height
        PayTable {
            id: table
            width: parent.width
            rowHeight: 50
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusL
            color: "transparent"
            border.width: choice.highlighted ? 4 : 0
            border.color: Theme.gold
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }

    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1560

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL

        Column {
            width: 520
            spacing: 0
            ToggleSwitch { objectName: "sixCardToggle"; width: parent.width; text: "Six-card bonus" }
            ToggleSwitch { objectName: "threeCardToggle"; width: parent.width; text: "Pair plus" }
            ToggleSwitch { objectName: "showHandRankToggle"; width: parent.width; text: "Show hand names" }
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
            ToggleSwitch { objectName: "trainerToggle"; width: parent.width; text: "Hints" }
        }

        Row {
            spacing: Theme.gapM
            TableChoice {
                objectName: "sixCardTable0"
                title: "Table A"
            }
            TableChoice {
                objectName: "sixCardTable2"
                title: "Table C"
            }
        }
    }
}

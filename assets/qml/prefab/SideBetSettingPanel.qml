// The settings of a house poker table: its switches, then the pay tables to choose from. A game's
// layout holds only the switches it reads. The pays come from the engine.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame

    // One pay table to choose: a segment of the chooser above the tables, gold when chosen. It
    // holds its table's rows; the table below shows the chosen segment's.
    component TableChoice: Rectangle {
        id: choice
        signal tapped()
        property bool highlighted: false
        property string title: ""
        property var rows: ""
        width: Theme.tap
        height: Theme.tap
        radius: Theme.radiusM
        color: highlighted ? Theme.gold : Theme.slate
        border.width: 2
        border.color: highlighted ? Theme.goldLight : Theme.hairline
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            anchors.centerIn: parent
            text: choice.title
            color: choice.highlighted ? Theme.ink : Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textM
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }

    // The pays of the chosen one of several tables, under the segments that choose it.
    component TableChooser: Column {
        id: chooser
        property string title: ""
        property list<Item> choices
        readonly property var chosen: {
            for (let i = 0; i < choices.length; ++i)
                if (choices[i].highlighted) return choices[i]
            return null
        }
        // Wide enough for five segments of a full tap target.
        width: 5 * Theme.tap + 4 * Theme.gapXS
        spacing: Theme.gapS
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapXS
            children: chooser.choices
        }
        PayTable {
            width: parent.width
            rowHeight: 46
            title: chooser.title + (chooser.chosen ? "  ·  table " + chooser.chosen.title : "")
            rows: chooser.chosen ? chooser.chosen.rows : ""
        }
    }

    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1800

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL

        Column {
            width: 440
            spacing: 0
            ToggleSwitch { objectName: "sixCardToggle"; width: parent.width; text: "Six-card bonus" }
            ToggleSwitch { objectName: "threeCardToggle"; width: parent.width; text: "Pair plus" }
            ToggleSwitch { objectName: "showHandRankToggle"; width: parent.width; text: "Show hand names" }
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
            ToggleSwitch { objectName: "trainerToggle"; width: parent.width; text: "Hints" }
        }

        TableChooser {
            title: "Six-card bonus"
            choices: [
                TableChoice { objectName: "sixCardTable0"; title: "A" },
                TableChoice { objectName: "sixCardTable1"; title: "B" },
                TableChoice { objectName: "sixCardTable2"; title: "C" },
                TableChoice { objectName: "sixCardTable3"; title: "D" }
            ]
        }
        TableChooser {
            title: "Pair plus"
            choices: [
                TableChoice { objectName: "threeCardTable0"; title: "A" },
                TableChoice { objectName: "threeCardTable1"; title: "B" },
                TableChoice { objectName: "threeCardTable2"; title: "C" },
                TableChoice { objectName: "threeCardTable3"; title: "D" },
                TableChoice { objectName: "threeCardTable4"; title: "E" }
            ]
        }
    }
}

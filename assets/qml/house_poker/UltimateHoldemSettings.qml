// The Ultimate Texas Hold'em settings: the side bets offered, the hand names, the cards after a
// fold and the hints; then the trips, bad-beat and six-card pay tables to choose from. The pays
// come from the engine.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame

    // One pay table to choose: a segment, gold when chosen, holding its table's rows.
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
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: choice.title
            color: choice.highlighted ? Theme.ink : Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textM
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: choice.tapped() }
    }

    // The pays of the chosen table under the segments that choose it.
    component TableChooser: Column {
        id: chooser
        property string title: ""
        property list<Item> choices
        readonly property var chosen: {
            for (let i = 0; i < choices.length; ++i)
                if (choices[i].highlighted) return choices[i]
            return null
        }
        width: 420
        spacing: Theme.gapS
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapXS
            children: chooser.choices
        }
        PayTable {
            width: parent.width
            rowHeight: 46
            title: chooser.title + (chooser.chosen ? "  ·  " + chooser.chosen.title : "")
            rows: chooser.chosen ? chooser.chosen.rows : ""
        }
    }

    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1840

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapL

        Column {
            width: 440
            spacing: 0
            ToggleSwitch { objectName: "tripsToggle"; width: parent.width; text: "Trips bet" }
            ToggleSwitch { objectName: "badBeatToggle"; width: parent.width; text: "Bad beat bet" }
            ToggleSwitch { objectName: "sixCardToggle"; width: parent.width; text: "Six-card bonus" }
            ToggleSwitch { objectName: "showHandRankToggle"; width: parent.width; text: "Show hand names" }
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
            ToggleSwitch { objectName: "trainerToggle"; width: parent.width; text: "Hints" }
        }
        TableChooser {
            title: "Trips"
            choices: [
                TableChoice { objectName: "tripsTable1"; title: "1" },
                TableChoice { objectName: "tripsTable2"; title: "2" }
            ]
        }
        TableChooser {
            title: "Bad beat"
            choices: [
                TableChoice { objectName: "badBeatTable1"; title: "1" },
                TableChoice { objectName: "badBeatTable2"; title: "2" }
            ]
        }
        TableChooser {
            title: "Six-card bonus"
            choices: [
                TableChoice { objectName: "sixCardTable0"; title: "A" },
                TableChoice { objectName: "sixCardTable1"; title: "B" }
            ]
        }
    }
}

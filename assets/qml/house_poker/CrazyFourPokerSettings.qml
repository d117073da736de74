// The Crazy Four Poker settings: Queen Up, the six-card bonus and its pay table, and the dealer's
// cards shown after a fold.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1240

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapXL

        Column {
            width: 520
            spacing: 0
            ToggleSwitch { objectName: "queenUpToggle"; width: parent.width; text: "Queen Up" }
            ToggleSwitch { objectName: "sixCardToggle"; width: parent.width; text: "Six-card bonus" }
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
        }

        PayTableChooser {
            title: "Six-card bonus"
            choices: [
                PayTableChoice { objectName: "sixCardTable0"; title: "A" },
                PayTableChoice { objectName: "sixCardTable1"; title: "B" },
                PayTableChoice { objectName: "sixCardTable2"; title: "C" },
                PayTableChoice { objectName: "sixCardTable3"; title: "D" }
            ]
        }
    }
}

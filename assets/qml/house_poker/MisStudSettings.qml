// The Mississippi Stud settings: the three-card and six-card bonuses and their pay tables, the
// cards after a fold, and the hints.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 1840

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapL

        Column {
            width: 420
            spacing: 0
            ToggleSwitch { objectName: "threeCardToggle"; width: parent.width; text: "Three-card bonus" }
            ToggleSwitch { objectName: "sixCardToggle"; width: parent.width; text: "Six-card bonus" }
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
            ToggleSwitch { objectName: "trainerToggle"; width: parent.width; text: "Hints" }
        }

        PayTableChooser {
            title: "Three-card bonus"
            choices: [
                PayTableChoice { objectName: "threeCardTable0"; title: "A" },
                PayTableChoice { objectName: "threeCardTable1"; title: "B" },
                PayTableChoice { objectName: "threeCardTable2"; title: "C" },
                PayTableChoice { objectName: "threeCardTable3"; title: "D" },
                PayTableChoice { objectName: "threeCardTable4"; title: "E" }
            ]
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

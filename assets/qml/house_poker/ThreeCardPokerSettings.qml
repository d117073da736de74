// The Three Card Poker settings: the six-card bonus and pair plus with their pay tables, and the
// dealer's cards shown after a fold.
import QtQuick
import Baize
import kit

DialogFrame {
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
            ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Dealer's cards after a fold" }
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
        PayTableChooser {
            title: "Pair plus"
            choices: [
                PayTableChoice { objectName: "threeCardTable0"; title: "A" },
                PayTableChoice { objectName: "threeCardTable1"; title: "B" },
                PayTableChoice { objectName: "threeCardTable2"; title: "C" },
                PayTableChoice { objectName: "threeCardTable3"; title: "D" },
                PayTableChoice { objectName: "threeCardTable4"; title: "E" }
            ]
        }
    }
}

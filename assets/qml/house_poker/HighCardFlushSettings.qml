// The High Card Flush settings: the flush and straight-flush bets, and the dealer's cards shown
// after a fold.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Table settings"
    message: ""
    confirmText: "Done"
    cancelText: ""
    panelWidth: 900

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 640
        spacing: 0
        ToggleSwitch { objectName: "flushBetToggle"; width: parent.width; text: "Flush bet" }
        ToggleSwitch { objectName: "straightFlushBetToggle"; width: parent.width; text: "Straight flush bet" }
        ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Dealer's cards after a fold" }
    }
}

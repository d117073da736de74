// The Jubilee Draw settings: the two side bets, the hints and the cards shown after a fold.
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
        ToggleSwitch { objectName: "bonusBetToggle"; width: parent.width; text: "Bonus bet" }
        ToggleSwitch { objectName: "c5BetToggle"; width: parent.width; text: "C5 bet" }
        ToggleSwitch { objectName: "trainerToggle"; width: parent.width; text: "Hints" }
        ToggleSwitch { objectName: "showCardAfterFoldToggle"; width: parent.width; text: "Cards after a fold" }
    }
}

// The dialog manager's layer over the whole canvas. Its message boxes are made from
// prefab/DialogItem on top of it; the one box here is the not-enough-chips question of
// bankroll management, with its way to free chips.
import QtQuick
import Baize
import kit

Item {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    DialogFrame {
        objectName: "notEnoughMoneyBankrollPanel"
        visible: false
        panelWidth: 1000
        confirmText: "Open"
        cancelText: "Cancel"

        ActionButton {
            objectName: "freeChips"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Free chips"
        }
    }
}

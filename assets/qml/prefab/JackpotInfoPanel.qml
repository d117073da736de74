// The jackpot's rules: which cards count (the message) and what each hand takes from the pot.
// The engine writes both; the prizes come as "hand|pays" lines.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame
    property string prizes: ""

    title: "Progressive jackpot"
    message: ""
    confirmText: "OK"
    cancelText: ""
    panelWidth: 1000

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 720
        spacing: Theme.gapM
        Text {
            textFormat: Text.PlainText  // names from people and the cloud are never markup
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "A fee of 2 chips a round feeds one pot shared by every player."
            color: Theme.cream
            font.family: Theme.uiFamily
            font.pixelSize: Theme.textS
        }
        PayTable {
            objectName: "prizeTable"
            width: parent.width
            title: "Jackpot pays"
            rows: frame.prizes
        }
    }
}

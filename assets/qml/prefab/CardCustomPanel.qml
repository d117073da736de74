// The card-back chooser: every back the player can pick, the chosen one ringed in gold. Named
// parts: back0 .. back5 (taps; the standard back first, then cardBack_1 .. cardBack_5), each with
// its ring highlight; the frame's mask, panel and confirm (closes).
import QtQuick
import Baize
import kit

DialogFrame {
    title: "Card Back"
    message: "Every card dealt face down shows the back you choose."
    confirmText: "OK"
    panelWidth: 1320

    Row {
        spacing: 28
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        Repeater {
            model: ["cardBack/cardBack.png", "cardBack/cardBack_1.png", "cardBack/cardBack_2.png",
                    "cardBack/cardBack_3.png", "cardBack/cardBack_4.png", "cardBack/cardBack_5.png"]
            delegate: Item {
                id: entry
                required property int index
                required property string modelData
                signal tapped()
                objectName: "back" + index
                width: Theme.cardWidth + 24
                height: Theme.cardHeight + 24

                Rectangle {
                    objectName: "highlight"
                    anchors.fill: parent
                    radius: Theme.cardRadius + 10
                    color: "transparent"
                    border.width: 6
                    border.color: Theme.gold
                    visible: false
                }
                Card {
                    anchors.centerIn: parent
                    faceUp: false
                    back: entry.modelData
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: entry.tapped()
                }
            }
        }
    }
}

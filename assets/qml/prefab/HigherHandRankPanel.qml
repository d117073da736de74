// The offer of one more card: what it could win, and on request each better hand it could make
// with its chance. The engine writes the offer (rich text, its own colours) and fills the rows
// of `detailPanel` with HigherHandDetailItem.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "One more card"
    message: ""
    confirmText: "Yes"
    cancelText: "Close"
    panelWidth: 1560

    Column {
        width: parent.width
        spacing: Theme.gapM

        // Sized from the text's own measure: the engine holds the label at the size it was
        // adopted with, one line while the offer is still empty.
        Item {
            width: parent.width
            height: offer.implicitHeight
            Text {
                id: offer
                objectName: "moneyText"
                textFormat: Text.RichText  // the engine's own offer, never a person's text
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                lineHeight: 1.15
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
            }
        }
        ActionButton {
            objectName: "detailButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Show the chances"
        }
        Column {
            objectName: "detailPanel"
            width: parent.width
            spacing: Theme.gapS
            visible: false
        }
    }
}

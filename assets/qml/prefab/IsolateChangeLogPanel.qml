// A single-game edition's notice of a new game of the maker. The engine writes the notice's
// text, whose game name comes from the cloud. Named parts: text, confirm (to its store page),
// cancel.
import QtQuick
import Baize
import kit

DialogFrame {
    title: "New from us"
    confirmText: "Take a look"
    cancelText: "Later"
    panelWidth: 1000

    Text {
        objectName: "text"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        lineHeight: 1.2
        text: ""
        color: Theme.cream
        font.family: Theme.uiFamily
        font.pixelSize: Theme.textM
    }
}

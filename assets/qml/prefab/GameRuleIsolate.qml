// The rules of the edition's game, in a scrolling page.
import QtQuick
import Baize
import kit

DialogFrame {
    id: frame
    title: "How to play"
    message: ""
    confirmText: "OK"
    cancelText: ""
    panelWidth: 1400

    Flickable {
        objectName: "scroll"
        width: parent.width
        height: Math.min(560, page.height)
        clip: true
        contentHeight: page.height
        Column {
            id: page
            objectName: "content"
            width: parent.width
            Text {
                textFormat: Text.PlainText  // names from people and the cloud are never markup
                objectName: "ruleText"
                width: parent.width
                wrapMode: Text.WordWrap
                color: Theme.cream
                font.family: Theme.uiFamily
                font.pixelSize: Theme.textM
                lineHeight: 1.25
            }
        }
    }
}

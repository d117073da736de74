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

    // Sized from the text's own measure: the engine holds the label at the size it was adopted
    // with, which is one line while the page is still empty.
    Flickable {
        objectName: "scroll"
        width: parent.width
        height: Math.min(560, rule.implicitHeight)
        clip: true
        contentHeight: rule.implicitHeight
        Column {
            id: page
            objectName: "content"
            width: parent.width
            Text {
                id: rule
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

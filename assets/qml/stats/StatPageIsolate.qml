// A single-game edition's statistics page, inside its menu. Named parts: title, rowScroll
// (rows go in its content), statReset.
import QtQuick
import Baize
import kit

Item {
    id: page
    property string title: ""

    width: 600
    height: 420

    Text {
        textFormat: Text.PlainText
        width: parent.width - (reset.visible ? reset.width + Theme.gapS : 0)
        height: reset.visible ? reset.height : 56
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        text: page.title
        color: Theme.gold
        font.family: Theme.titleFamily
        font.pixelSize: Theme.textL
        font.weight: Font.Bold
    }
    ActionButton {
        id: reset
        objectName: "statReset"
        anchors.right: parent.right
        width: 200
        text: "Reset"
    }
    Flickable {
        id: scroll
        objectName: "rowScroll"
        y: reset.visible ? Theme.buttonHeight + Theme.gapXS : 64
        width: parent.width
        height: parent.height - y
        clip: true
        contentWidth: width
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: rows
            objectName: "content"
            width: parent.width
        }
    }
    ScrollIndicator {
        view: scroll
        x: page.width - 4
    }
}

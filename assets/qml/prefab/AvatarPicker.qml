// The avatar picker: a row of round portraits that scrolls by drag. The engine fills the row
// named "content" with copies of prefab/AvatarItem and marks the chosen one.
import QtQuick
import Baize

Item {
    width: 1040
    height: 260

    Flickable {
        objectName: "scroll"
        anchors.fill: parent
        contentWidth: content.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: content
            objectName: "content"
            height: parent.height
            spacing: Theme.gapL
            leftPadding: Theme.gapL
            rightPadding: Theme.gapL
        }
    }
}

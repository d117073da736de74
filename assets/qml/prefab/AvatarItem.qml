// One avatar of the picker: the portrait in a round frame, ringed in gold when chosen. The
// engine sets `picture` (a file URL, "" while it downloads) and `chosen`; a tap picks it.
import QtQuick
import Baize

Item {
    id: item
    property string picture: ""
    property bool chosen: false
    signal tapped()
    width: 220
    height: 220
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.dialogFill
        border.width: item.chosen ? 6 : 2
        border.color: item.chosen ? Theme.gold : Theme.hairline
    }
    Image {
        anchors.centerIn: parent
        width: parent.width - 28
        height: parent.height - 28
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectCrop
        source: item.picture
        visible: item.picture !== ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: item.tapped()
    }
}

// A titled panel whose rows scroll by dragging, with a thin bar that shows where the view is.
// The engine treats the named Flickable as its scroll view and puts rows into "content".
import QtQuick
import Baize

Panel {
    id: list
    default property alias rows: column.data
    property alias spacing: column.spacing
    readonly property alias flickable: scroll

    width: 640
    height: 600

    Flickable {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent
        anchors.rightMargin: 14
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true

        Column {
            id: column
            objectName: "content"
            width: scroll.width
        }
    }

    Rectangle {
        // The scroll indicator: only when there is more than fits.
        readonly property real track: scroll.height
        visible: scroll.contentHeight > scroll.height + 1
        x: list.width - list.padding - width - 2
        y: scroll.y + Math.max(0, Math.min(1 - scroll.visibleArea.heightRatio, scroll.visibleArea.yPosition)) * track
        width: 6
        height: Math.max(40, scroll.visibleArea.heightRatio * track)
        radius: 3
        color: Qt.rgba(0.957, 0.937, 0.886, scroll.moving ? 0.55 : 0.3)
        Behavior on color { ColorAnimation { duration: Theme.highlightFade } }
    }
}
